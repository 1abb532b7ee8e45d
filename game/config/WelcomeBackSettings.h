// WelcomeBackSettings.h — "Data/WelcomeBack": when the offline-income box is offered.
//
//   if (absentSeconds >= Core::GameData()->WelcomeBack.MinSecondsToFire) ...   // no box
#pragma once

#include "game/config/JsonFwd.h"

namespace zaridid {

struct WelcomeBackSettings {
    // Absences this long or longer get no offline-income box.
    double MinSecondsToFire = 0;
    // Carried by the file; no rule reads it.
    double MoneyBoxMultiplayer = 0;

    static const FieldTable<WelcomeBackSettings>& JsonFields();
};

}  // namespace zaridid
