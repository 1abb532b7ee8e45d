#include "game/core/UserDataManager.h"

#include "engine/core/Log.h"
#include "game/core/Core.h"
#include "game/model/PlayerData.h"

namespace zaridid {

void UserDataManager::LoadLocal() {
    // No save format yet: every run is a new game.
    NewGame();
    loaded_ = true;
}

void UserDataManager::NewGame() {
    PlayerData* player = Core::Player();
    if (!player) return;
    player->DefaultStart();
    engine::Log::Info("player data ready (new game)");
}

}  // namespace zaridid
