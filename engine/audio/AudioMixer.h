// AudioMixer.h — music and sound effects in two groups with their own volumes.
//
//   mixer.SetVolume(AudioGroup::Music, 0.8f);
//   mixer.PlayMusic("Audio/lobby", /*loop=*/true);
//   mixer.PlaySound("Audio/click");
//
// Clips are resource paths without extension (ogg or wav under data/). When no audio
// device opens the null mixer is used and the game goes on silently; callers never
// need to know which one they have.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class AudioGroup { Music = 0, Sounds = 1 };

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual void SetVolume(AudioGroup group, float volume01) = 0;
    virtual float Volume(AudioGroup group) const = 0;
    virtual void PlayMusic(std::string_view clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PlaySound(std::string_view clip) = 0;
    virtual bool IsSilent() const = 0;
    // The clip that PlayMusic last started, empty when stopped.
    virtual const std::string& CurrentMusic() const = 0;
};

}  // namespace engine
