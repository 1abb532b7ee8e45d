/*
 * Chooses clips from the game settings and hands them to the engine's mixer, doing nothing when
 * there is no mixer. Init hooks the click sound into the callback shared by the engine's buttons,
 * and OnDestroy unhooks it.
 */
#include "game/localization/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/config/GameSettings.h"
#include "game/core/Core.h"

namespace zaridid {

namespace {
// One of the clips, or nothing when the list is empty.
const std::string* PickOne(const std::vector<std::string>& clips) {
    if (clips.empty()) return nullptr;
    // Range leaves out its upper bound, so three clips give index 0 to 2. The pointer refers into
    // the caller's list.
    return &clips[size_t(engine::Random::Shared().Range(0, int(clips.size())))];
}
}  // namespace

void AudioManager::Init() {
    engine::Button::clickSound = [this](engine::Button&) { PlayClick(); };
    inited_ = true;
}

// The callback holds this manager's pointer, so it must not outlive the manager.
void AudioManager::OnDestroy() { engine::Button::clickSound = nullptr; }

void AudioManager::PlayLobbyTheme() {
    const GameSettings* settings = Core::GameSettings();
    const std::string* clip = settings ? PickOne(settings->Audio.LobbyClips) : nullptr;
    PlayMusic(clip ? *clip : std::string(LobbyMusic));
}

void AudioManager::PlayClick() {
    const GameSettings* settings = Core::GameSettings();
    // Without settings or click clips a tap stays silent; unlike the lobby theme, there is no
    // fallback clip.
    if (const std::string* clip = settings ? PickOne(settings->Audio.Clicks) : nullptr) PlaySound(*clip);
}

void AudioManager::PlayMusic(const std::string& clip) {
    if (auto* mixer = engine::Engine::Get().Audio()) mixer->PlayMusic(clip, true);
}

void AudioManager::PlaySound(const std::string& clip) {
    if (auto* mixer = engine::Engine::Get().Audio()) mixer->PlaySound(clip);
}

}  // namespace zaridid
