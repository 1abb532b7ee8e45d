/*
 * Maps the two members of the welcome-back settings to their JSON names, which match the C++ names
 * exactly.
 */
#include "game/config/WelcomeBackSettings.h"

#include "game/config/JsonRead.h"

namespace zaridid {

const FieldTable<WelcomeBackSettings>& WelcomeBackSettings::JsonFields() {
    static const FieldTable<WelcomeBackSettings> t{{"MinSecondsToFire", &WelcomeBackSettings::MinSecondsToFire},
                                                   {"MoneyBoxMultiplayer", &WelcomeBackSettings::MoneyBoxMultiplayer}};
    return t;
}

}  // namespace zaridid
