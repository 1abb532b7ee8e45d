// PlayerData.h — the root of the player's state.
//
// Made empty when the registry is first used; the save load or a new game fills it and
// then calls Init().
#pragma once

namespace zaridid {

class PlayerData {
public:
    void NewGame() { newGame_ = true; }
    void Init() { initialized_ = true; }
    bool Initialized() const { return initialized_; }
    bool IsNewGame() const { return newGame_; }

private:
    bool initialized_ = false;
    bool newGame_ = false;
};

}  // namespace zaridid
