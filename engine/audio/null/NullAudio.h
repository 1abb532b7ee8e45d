// NullAudio.h — the mixer used when there is no audio device: it keeps state and plays nothing.
//
//   NullAudioMixer mixer;
//   mixer.PlaySound("Audio/click");
//   EXPECT_EQ(mixer.PlayedSounds(), std::vector<std::string>{"Audio/click"});
//
// Volumes and the current music behave as on a real device, so settings screens and
// saved preferences work the same when silent. It loads no files and checks no clip names.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class NullAudioMixer : public AudioMixer {
public:
    void SetVolume(AudioGroup group, float volume01) override;
    float Volume(AudioGroup group) const override { return volumes_[int(group)]; }
    void PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    void PlaySound(std::string_view clip) override { played_.emplace_back(clip); }
    bool IsSilent() const override { return true; }
    const std::string& CurrentMusic() const override { return music_; }

    bool MusicLoops() const { return loop_; }
    // Every PlaySound since construction or the last ClearPlayed, in order.
    const std::vector<std::string>& PlayedSounds() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    float volumes_[2] = {1.0f, 1.0f};
    std::string music_;
    bool loop_ = false;
    std::vector<std::string> played_;
};

}  // namespace engine
