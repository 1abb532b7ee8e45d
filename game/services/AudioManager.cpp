#include "game/services/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/config/GameSettings.h"

namespace zaridid {

namespace {
void SetGroupVolume(engine::AudioGroup group, bool mute) {
    if (engine::Engine::Exists())
        if (auto* mixer = engine::Engine::Get().Audio()) mixer->SetVolume(group, mute ? 0.0f : 1.0f);
}

// One of the clips, or nothing when the list is empty.
const std::string* PickOne(const std::vector<std::string>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[size_t(engine::Random::Shared().Range(0, int(clips.size())))];
}
}  // namespace

void AudioManager::Init(const GameSettings* settings) {
    settings_ = settings;
    engine::Button::clickSound = [this](engine::Button&) { PlayClick(); };
    SetGroupVolume(engine::AudioGroup::Music, IsMusicMuted());
    SetGroupVolume(engine::AudioGroup::Sounds, IsSoundMuted());
    inited_ = true;
}

void AudioManager::MuteMusic(bool shouldMute) {
    engine::Prefs::SetFloat(MusicVolumeKey, shouldMute ? 0.0f : 1.0f);
    engine::Prefs::Save();
    SetGroupVolume(engine::AudioGroup::Music, shouldMute);
}

void AudioManager::MuteSound(bool shouldMute) {
    engine::Prefs::SetFloat(SoundVolumeKey, shouldMute ? 0.0f : 1.0f);
    engine::Prefs::Save();
    SetGroupVolume(engine::AudioGroup::Sounds, shouldMute);
}
bool AudioManager::IsMusicMuted() { return engine::Prefs::GetFloat(MusicVolumeKey, 1.0f) == 0.0f; }
bool AudioManager::IsSoundMuted() { return engine::Prefs::GetFloat(SoundVolumeKey, 1.0f) == 0.0f; }

void AudioManager::OnDestroy() { engine::Button::clickSound = nullptr; }

void AudioManager::PlayLobbyTheme() {
    const std::string* clip = settings_ ? PickOne(settings_->Audio.LobbyClips) : nullptr;
    PlayMusic(clip ? *clip : std::string(LobbyMusic));
}

void AudioManager::PlayClick() { PlayUI(UISoundType::Click); }

void AudioManager::PlayUI(UISoundType type) {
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
    if (clip && !clip->empty()) PlaySound(*clip);
}

void AudioManager::PlayMusic(const std::string& clip) {
    if (auto* mixer = engine::Engine::Get().Audio()) mixer->PlayMusic(clip, true);
}

void AudioManager::PlaySound(const std::string& clip) {
    if (auto* mixer = engine::Engine::Get().Audio()) mixer->PlaySound(clip);
}

}  // namespace zaridid
