// WebAudio.h — the AudioMixer over Web Audio (emscripten only).
//
//   engine::WebAudioMixer audio;
//   engine.SetAudio(&audio);
//   audio.PlaySound("Audio/click");           // silent until the player's first tap
//
// Browsers start sound only after a gesture: the page starts the audio context on the
// first tap (zaridid_web.js). Sounds asked for before that are skipped; the music asked
// for is remembered and starts then. Clips are the same .ogg or .wav files as on the
// desktop, served beside the page (not in the data pack the first screen waits for) and
// listed in kSoundList; the page fetches and decodes each once, when it is first needed
// and never before the first interactive frame. A clip that is not listed, cannot be
// fetched or decoded stays silent (logged once); the game goes on.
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

    // The resource holding the sound files beside the page, one path a line
    // ("Audio/Sfx/clicks_1.wav"), written by the web build.
    static constexpr const char* kSoundList = "Audio/files.txt";

private:
    // The file of a clip, relative to the page, or empty (logged once) when there is none.
    std::string FileOf(std::string_view clip);
    const std::unordered_set<std::string>& Shipped();

    float volumes_[2] = {1, 1};
    std::string music_;
    std::unordered_set<std::string> missing_;
    std::unordered_set<std::string> shipped_;
    bool shippedRead_ = false;
};

}  // namespace engine
