// WebAudio.h — the AudioMixer over Web Audio (emscripten only).
//
//   engine::WebAudioMixer audio;
//   engine.SetAudio(&audio);
//   audio.PlaySound("Audio/click");           // silent until the player's first tap
//
// Browsers start sound only after a gesture: the page starts the audio context on the
// first tap (zaridid_web.js). Sounds asked for before that are skipped; the music asked
// for is remembered and starts then. Clips are the same .ogg or .wav files as on the
// desktop, decoded once by the browser.
#pragma once

#include <string>
#include <unordered_set>

#include "engine/audio/AudioMixer.h"

namespace engine {

class WebAudioMixer : public AudioMixer {
public:
    void SetVolume(AudioGroup group, float volume01) override;
    float Volume(AudioGroup group) const override { return volumes_[int(group)]; }
    void PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    void PlaySound(std::string_view clip) override;
    bool IsSilent() const override { return false; }
    const std::string& CurrentMusic() const override { return music_; }

private:
    // The file of a clip, or empty (logged once) when there is none.
    std::string FileOf(std::string_view clip);

    float volumes_[2] = {1, 1};
    std::string music_;
    std::unordered_set<std::string> missing_;
};

}  // namespace engine
