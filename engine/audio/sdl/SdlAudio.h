// SdlAudio.h — the AudioMixer over SDL2_mixer.
//
//   std::unique_ptr<AudioMixer> audio = SdlAudioMixer::Open();   // never null
//   audio->PlaySound("Audio/coin");
//
// Open() returns the null mixer, after one information line, when SDL audio or the
// device cannot start, so the game runs silent on machines without sound. Clips are .ogg
// or .wav files found through Resources and decoded once; a missing clip is reported
// once and plays nothing. Asking for the music that is already playing keeps it going.
// It does not stream from memory, fade or place sounds in space.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioMixer : public AudioMixer {
public:
    static std::unique_ptr<AudioMixer> Open();
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    void SetVolume(AudioGroup group, float volume01) override;
    float Volume(AudioGroup group) const override { return volumes_[int(group)]; }
    void PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    void PlaySound(std::string_view clip) override;
    bool IsSilent() const override { return false; }
    const std::string& CurrentMusic() const override { return music_; }

private:
    SdlAudioMixer() = default;
    Mix_Chunk* Chunk(const std::string& clip);
    Mix_Music* Music(const std::string& clip);

    float volumes_[2] = {1.0f, 1.0f};
    std::string music_;
    // A null entry is a clip that was reported missing.
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> tracks_;
};

}  // namespace engine
