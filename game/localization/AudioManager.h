// AudioManager.h — music and UI sounds of the game, through the engine's mixer.
//
//   Core::Audio()->PlayMusic(AudioManager::LobbyMusic);
//
// With no audio device the engine's mixer is silent and so is this; nothing else changes.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace zaridid {

class AudioManager : public engine::Component {
public:
    static constexpr const char* LobbyMusic = "Audio/lobby";

    void Init();
    void PlayMusic(const std::string& clip);
    void PlaySound(const std::string& clip);
    bool Inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace zaridid
