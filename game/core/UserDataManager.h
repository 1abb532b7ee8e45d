// UserDataManager.h — the save file: loaded once during the preload, written while playing.
//
//   Core::UserDataManager()->LoadLocal();   // the save, or a new game
//   Core::UserDataManager()->NewGame();     // the player data becomes a new game
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class UserDataManager : public engine::Component {
public:
    // Loads the save file or starts a new game; the player data is initialised after it.
    void LoadLocal();
    // A new game in the registry's player data (its stored preferences wiped).
    void NewGame();
    // Writes the player data now. There is no save file yet, so nothing is written.
    void SaveLocal() {}
    bool Loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

}  // namespace zaridid
