#include "game/localization/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace zaridid {

void AudioManager::Init() { inited_ = true; }

void AudioManager::PlayMusic(const std::string& clip) {
    if (auto* mixer = engine::Engine::Get().Audio()) mixer->PlayMusic(clip, true);
}

void AudioManager::PlaySound(const std::string& clip) {
    if (auto* mixer = engine::Engine::Get().Audio()) mixer->PlaySound(clip);
}

}  // namespace zaridid
