/*
 * Keeps the switches, volumes and mute states of the music and the UI sounds, and turns them into
 * two group volumes of the mixer. Init loads the stored mute states and subscribes to the device
 * settings; later changes arrive through ApplySettings. Update moves the music's volume a little
 * each frame, and Push combines it with the listener and hands it on. Clips start separately,
 * through PlayMusic and PlaySound, so music can run at volume 0.
 */
#include "game/services/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/config/GameSettings.h"
#include "game/services/LocalSettings.h"

namespace zaridid {

namespace {
// Null while no engine exists, so callers check it before use.
engine::AudioMixer* Mixer() { return engine::Engine::Exists() ? engine::Engine::Get().Audio() : nullptr; }

// One of the clips, or nothing when the list is empty.
const std::string* PickOne(const std::vector<std::string>& clips) {
    // The random range needs at least one entry. The returned pointer refers into the settings'
    // list and is valid only as long as that list is unchanged.
    if (clips.empty()) return nullptr;
    return &clips[size_t(engine::Random::Shared().Range(0, int(clips.size())))];
}
}  // namespace

void AudioManager::Init(const GameSettings* settings, LocalSettings* local) {
    settings_ = settings;
    // On a repeated Init the old subscription must go before local_ is replaced, since the token
    // belongs to the old object.
    if (local_ && localToken_) local_->onSettingsChanged.Remove(localToken_);
    local_ = local;
    localToken_ = local ? local->onSettingsChanged.Add([this] { ApplySettings(); }) : 0;
    themeSource.loop = true;
    // The hook is shared by all buttons and captures this object, so OnDestroy has to clear it.
    engine::Button::clickSound = [this](engine::Button&) { PlayClick(); };
    // Reading the stored state and writing it back leaves exactly 0 or 1 in the preferences: a
    // stored 0.5 counts as not muted and becomes 1.
    MuteMusic(IsMusicMuted());
    MuteSound(IsSoundMuted());
    ApplySettings();
    inited_ = true;
}

void AudioManager::ApplySettings() {
    themeSource.enabled = !local_ || local_->Music();
    for (AudioSource& s : uiSources) s.enabled = !local_ || local_->Sound();
    Push();
}

// Switched-off music is pushed as 0 while its source keeps its volume, so switching it on resumes
// at the current level. The sound switch is not part of this product; PlayUI checks it instead.
void AudioManager::Push() const {
    engine::AudioMixer* mixer = Mixer();
    if (!mixer) return;
    // Every frame pushes; the mixer hears only of a change.
    const float music = themeSource.enabled ? listener_ * themeSource.volume : 0.0f;
    // MuteSound gives all UI sources the same volume, so the first one stands for the group.
    const float sounds = listener_ * uiSources[0].volume;
    if (mixer->Volume(engine::AudioGroup::Music) != music) mixer->SetVolume(engine::AudioGroup::Music, music);
    if (mixer->Volume(engine::AudioGroup::Sounds) != sounds) mixer->SetVolume(engine::AudioGroup::Sounds, sounds);
}

void AudioManager::MuteMusic(bool shouldMute) {
    engine::Prefs::SetFloat(MusicVolumeKey, shouldMute ? 0.0f : 1.0f);
    engine::Prefs::Save();
    themeSource.volume = shouldMute ? 0.0f : 1.0f;
    // The fade aims where the mute says, so it neither brings muted music back nor lowers
    // music just unmuted.
    themeVolume = themeSource.volume;
    Push();
}

void AudioManager::MuteSound(bool shouldMute) {
    engine::Prefs::SetFloat(SoundVolumeKey, shouldMute ? 0.0f : 1.0f);
    engine::Prefs::Save();
    for (AudioSource& s : uiSources) s.volume = shouldMute ? 0.0f : 1.0f;
    Push();
}
bool AudioManager::IsMusicMuted() { return engine::Prefs::GetFloat(MusicVolumeKey, 1.0f) == 0.0f; }
bool AudioManager::IsSoundMuted() { return engine::Prefs::GetFloat(SoundVolumeKey, 1.0f) == 0.0f; }

void AudioManager::Mute() {
    // Starts the delay after which Update accepts a touch as an unmute.
    muteTime = now_;
    listener_ = 0;
    Push();
}

void AudioManager::Unmute() {
    listener_ = 1;
    Push();
}

void AudioManager::OnDestroy() {
    engine::Button::clickSound = nullptr;
    if (local_ && localToken_) local_->onSettingsChanged.Remove(localToken_);
    local_ = nullptr;
}

void AudioManager::PlayLobbyTheme() {
    const std::string* clip = settings_ ? PickOne(settings_->Audio.LobbyClips) : nullptr;
    // The fade target comes from the stored mute state, so muted music starts but stays at 0. The
    // fade continues from the source's present volume, even halfway through a fade-out.
    themeVolume = engine::Prefs::GetFloat(MusicVolumeKey, 1.0f);
    adjustThemeVol = true;
    themeSource.clip = clip ? *clip : std::string(LobbyMusic);
    PlayMusic(themeSource.clip);
    themeIsPlaying = true;
    ApplySettings();
}

// Update does the rest: from volume 1 the fade takes 2 seconds, and the mixer is stopped on a
// later frame.
void AudioManager::PauseLobbyTheme() { themeIsPlaying = false; }

void AudioManager::SetThemeVolume(float vol) {
    themeVolume = vol;
    adjustThemeVol = true;
}

void AudioManager::Update(float dt) {
    now_ += dt;
    if (listener_ < 1 && engine::Input::Get().Pointer().down && now_ - muteTime > kUnmuteOnTouchAfter) listener_ = 1;
    float& v = themeSource.volume;
    if (themeIsPlaying) {
        if (adjustThemeVol) {
            const float target = maxThemeVolume * themeVolume;
            if (v < target) {
                // The cap makes the equality test below exact: at 0.95 with a step of 0.1 and a
                // target of 1, the volume lands on 1 and the fade ends.
                v = std::min(v + dt, target);
                if (v == target) adjustThemeVol = false;
            } else if (v > target) {
                // A step can pass the target and is then pulled back: 0.5 with dt 0.1 gives 0.3,
                // which becomes 0.4 when that is the target.
                v -= 2 * dt;
                if (v < target) {
                    v = target;
                    adjustThemeVol = false;
                }
            } else {
                adjustThemeVol = false;
            }
        }
        // Applies even with no fade running, so a lowered maxThemeVolume takes effect at once.
        v = std::clamp(v, 0.0f, maxThemeVolume);
    } else if (v > 0) {
        v = std::max(0.0f, v - dt * 0.5f);
    } else if (engine::AudioMixer* mixer = Mixer(); mixer && !mixer->CurrentMusic().empty()) {
        mixer->StopMusic();
    }
    Push();
}

void AudioManager::PlayClick() { PlayUI(UISoundType::Click); }

void AudioManager::PlayUI(UISoundType type) {
    // The counter keeps growing and the remainder picks the source: 5 gives source 1.
    AudioSource& source = uiSources[size_t(lastUiSource % kUiSources)];
    if (!source.enabled) return;
    // The turn is used up even when no clip is found below.
    ++lastUiSource;
    if (!settings_) return;
    const AudioSettings& a = settings_->Audio;
    const std::string* clip = nullptr;
    switch (type) {
        case UISoundType::Click: clip = PickOne(a.Clicks); break;
        case UISoundType::PopupShow: clip = PickOne(a.PopupShow); break;
        case UISoundType::PopupHide: clip = PickOne(a.PopupHide); break;
        case UISoundType::ManufactureProduceBtnClick: clip = &a.ManufactureProduceBtnClick; break;
        case UISoundType::ManufactureGetXPClick: clip = &a.ManufactureGetXPClick; break;
        case UISoundType::ManufactureClick: clip = &a.ManufactureClick; break;
        case UISoundType::StoreBuy: clip = &a.StoreBuy; break;
        case UISoundType::ExchangeBuy: clip = &a.ExchangeBuy; break;
        case UISoundType::TimeRewind: clip = &a.TimeRewind; break;
        case UISoundType::ChestRewardDrop: clip = &a.ChestRewardDrop; break;
        case UISoundType::ChestRewardDisappear: clip = &a.ChestRewardDisappear; break;
        case UISoundType::CardUpgradeBtnClick: clip = &a.CardUpgradeBtnClick; break;
        case UISoundType::UpgradeSfx: clip = &a.UpgradeSfx; break;
        case UISoundType::DialogAppear: clip = &a.DialogAppear; break;
        case UISoundType::DialogTalk: clip = &a.DialogTalk; break;
        case UISoundType::DialogLaugth: clip = &a.DialogLaugth; break;
        case UISoundType::ExperienceCollision: clip = &a.ExperienceCollision; break;
    }
    // Null means an empty list or an unknown type; an empty name means the settings leave that
    // single clip unset.
    if (!clip || clip->empty()) return;
    source.clip = *clip;
    source.pitch = 1;
    PlaySound(*clip);
}

void AudioManager::PlayMusic(const std::string& clip) {
    if (engine::AudioMixer* mixer = Mixer()) mixer->PlayMusic(clip, true);
}

void AudioManager::PlaySound(const std::string& clip) {
    if (engine::AudioMixer* mixer = Mixer()) mixer->PlaySound(clip);
}

}  // namespace zaridid
