// AudioManager.h — music and UI sounds of the game, through the engine's mixer.
//
//   Core::Audio()->PlayLobbyTheme();          // one of the settings' lobby clips
//   Core::Audio()->PlayClick();               // what every Button plays when tapped
//
// With no audio device the engine's mixer is silent and so is this; nothing else changes.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace zaridid {

class AudioManager : public engine::Component {
public:
    // Played when the settings asset names no lobby clip.
    static constexpr const char* LobbyMusic = "Audio/Music/lobby";

    // Also makes every Button play one of the settings' click sounds.
    void Init();
    void PlayLobbyTheme();
    void PlayClick();
    void PlayMusic(const std::string& clip);
    void PlaySound(const std::string& clip);
    bool Inited() const { return inited_; }

private:
    void OnDestroy() override;
    bool inited_ = false;
};

}  // namespace zaridid
