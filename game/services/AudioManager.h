// AudioManager.h — music and UI sounds of the game, through the engine's mixer.
//
//   Core::Audio()->Init(Core::GameSettings());  // the settings' clip tables
//   Core::Audio()->PlayLobbyTheme();          // one of the settings' lobby clips
//   Core::Audio()->PlayClick();               // what every Button plays when tapped
//   Core::Audio()->PlayUI(UISoundType::ExchangeBuy);
//
// With no audio device the engine's mixer is silent and so is this; nothing else changes.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace zaridid {

class GameSettings;

enum class UISoundType {
    Click = 0,
    PopupShow = 1,
    PopupHide = 2,
    ManufactureProduceBtnClick = 3,
    ManufactureGetXPClick = 4,
    ManufactureClick = 5,
    StoreBuy = 6,
    ExchangeBuy = 7,
    TimeRewind = 8,
    ChestRewardDrop = 9,
    ChestRewardDisappear = 10,
    CardUpgradeBtnClick = 11,
    UpgradeSfx = 12,
    DialogAppear = 13,
    DialogTalk = 14,
    DialogLaugth = 15,
    ExperienceCollision = 16
};

class AudioManager : public engine::Component {
public:
    // Played when the settings asset names no lobby clip.
    static constexpr const char* LobbyMusic = "Audio/Music/lobby";

    static constexpr const char* MusicVolumeKey = "SettingsMusicVolume";
    static constexpr const char* SoundVolumeKey = "SettingsSoundVolume";

    // Also makes every Button play one of the settings' click sounds, and applies the
    // stored mute states. `settings` (the clip tables) outlives this; without it the sounds
    // are silent and the lobby plays LobbyMusic.
    void Init(const GameSettings* settings);
    // Muting persists in the preferences (volume 0 or 1) and outlives a reset of progress.
    void MuteMusic(bool shouldMute);
    void MuteSound(bool shouldMute);
    static bool IsMusicMuted();
    static bool IsSoundMuted();
    void PlayLobbyTheme();
    void PlayClick();
    // The settings' clip for the type (a random one of a list); any other value plays nothing.
    void PlayUI(UISoundType type);
    void PlayMusic(const std::string& clip);
    void PlaySound(const std::string& clip);
    bool Inited() const { return inited_; }

private:
    void OnDestroy() override;
    const GameSettings* settings_ = nullptr;
    bool inited_ = false;
};

}  // namespace zaridid
