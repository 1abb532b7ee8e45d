#include "engine/audio/null/NullAudio.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullAudioMixer::SetVolume(AudioGroup group, float volume01) {
    // A NaN from a broken slider or a corrupt preference must not stick.
    if (std::isnan(volume01)) volume01 = 0.0f;
    volumes_[int(group)] = std::clamp(volume01, 0.0f, 1.0f);
}

void NullAudioMixer::PlayMusic(std::string_view clip, bool loop) {
    music_ = std::string(clip);
    loop_ = loop;
}

void NullAudioMixer::StopMusic() {
    music_.clear();
    loop_ = false;
}

}  // namespace engine
