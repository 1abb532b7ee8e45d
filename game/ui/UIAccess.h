// UIAccess.h — what windows read most: the player once its data is ready, its current
// planet, and the UI sounds.
//
//   if (PlanetSave* planet = ReadyPlanet()) ...        // null until the player data is ready
//   PlayUISound(UISoundType::StoreBuy);                 // silent without an audio service
#pragma once

#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/services/AudioManager.h"
#include "game/startup/Core.h"

namespace zaridid {

inline PlayerData* ReadyPlayer() {
    PlayerData* player = Core::Player();
    return player && player->Initialized() ? player : nullptr;
}

inline PlanetSave* ReadyPlanet() {
    PlayerData* player = ReadyPlayer();
    return player ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

inline void PlayUISound(UISoundType sound) {
    if (AudioManager* audio = Core::Audio()) audio->PlayUI(sound);
}

}  // namespace zaridid
