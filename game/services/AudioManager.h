// AudioManager.h — music and UI sounds of the game, through the engine's mixer.
//
//   Core::Audio()->Init(Core::GameSettings(), Core::LocalSettings());
//   Core::Audio()->PlayLobbyTheme();          // one of the settings' lobby clips, faded in
//   Core::Audio()->PlayUI(UISoundType::ExchangeBuy);
//   Core::Audio()->PauseLobbyTheme();         // fades out, then the music stops
//
// One looping music source (`themeSource`, the mixer's "Music" group) and four UI sources
// used in turn (`uiSources`, the "Sounds" group). Two independent layers decide whether
// something is heard: a source plays only when it is enabled (the device settings "MUSIC"
// and "SOUND", LocalSettings) and its volume is 1 (the mute states "SettingsMusicVolume"
// and "SettingsSoundVolume", kept by the settings popup). Mute()/Unmute() silence
// everything at once (the global listener), as a full-screen advertisement does; a touch
// more than a second after a Mute brings the sound back, so a lost Unmute never leaves the
// game silent for good.
//
// The music's volume follows `themeVolume` × `maxThemeVolume`: it rises by 1 per second,
// falls by 2 per second when above, and after PauseLobbyTheme falls by 0.5 per second to 0,
// where the music stops. With no audio device the engine's mixer is silent and so is this;
// nothing else changes.
#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class GameSettings;
class LocalSettings;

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

// What a source of the game's own is: the mixer mixes; this keeps what the rules switch.
struct AudioSource {
    bool enabled = true;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::string clip;
};

class AudioManager : public engine::Component {
public:
    // Played when the settings asset names no lobby clip.
    static constexpr const char* LobbyMusic = "Audio/Music/lobby";

    static constexpr const char* MusicVolumeKey = "SettingsMusicVolume";
    static constexpr const char* SoundVolumeKey = "SettingsSoundVolume";
    static constexpr int kUiSources = 4;
    // Game seconds after a Mute before a touch may bring the sound back.
    static constexpr float kUnmuteOnTouchAfter = 1.0f;

    AudioSource themeSource;
    std::array<AudioSource, kUiSources> uiSources;
    int lastUiSource = 0;
    bool themeIsPlaying = false;
    float themeVolume = 1;
    float maxThemeVolume = 1;
    bool adjustThemeVol = true;
    float muteTime = 0;

    // Also makes every Button play one of the settings' click sounds, applies the stored
    // mute states and follows `local` (its changes re-apply it). `settings` (the clip
    // tables) and `local` outlive this; without settings the sounds are silent and the
    // lobby plays LobbyMusic; without `local` every source is enabled.
    void Init(const GameSettings* settings, LocalSettings* local = nullptr);
    // Muting persists in the preferences (volume 0 or 1) and outlives a reset of progress.
    void MuteMusic(bool shouldMute);
    void MuteSound(bool shouldMute);
    static bool IsMusicMuted();
    static bool IsSoundMuted();
    void PlayLobbyTheme();
    void PauseLobbyTheme();
    // A new target factor for the music's volume, reached by the fade.
    void SetThemeVolume(float vol);
    // The global listener: everything silent, and back.
    void Mute();
    void Unmute();
    float ListenerVolume() const { return listener_; }
    // The music source and the UI sources enabled by the settings (`local`), as after a change.
    void ApplySettings();

    void PlayClick();
    // Through the next UI source: nothing, and the turn stays, when sounds are off; the
    // settings' clip for the type (a random one of a list); any other value plays nothing.
    void PlayUI(UISoundType type);
    void PlayMusic(const std::string& clip);
    void PlaySound(const std::string& clip);
    bool Inited() const { return inited_; }

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // What the sources and the listener make of the mixer's two group volumes.
    void Push() const;

    const GameSettings* settings_ = nullptr;
    LocalSettings* local_ = nullptr;
    engine::EventToken localToken_ = 0;
    float listener_ = 1;
    // Game seconds since Init.
    float now_ = 0;
    bool inited_ = false;
};

}  // namespace zaridid
