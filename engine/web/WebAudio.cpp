#include "engine/web/WebAudio.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

extern "C" {
void zw_audio_volume(int group, float volume);
void zw_audio_music(const char* path, int loop);
void zw_audio_stop_music();
void zw_audio_sound(const char* path);
}

namespace engine {

void WebAudioMixer::SetVolume(AudioGroup group, float volume01) {
    float v = std::clamp(volume01, 0.0f, 1.0f);
    volumes_[int(group)] = v;
    zw_audio_volume(int(group), v);
}

std::string WebAudioMixer::FileOf(std::string_view clip) {
    std::string name(clip);
    if (missing_.count(name)) return {};
    auto file = Resources::FindFile(name, {".ogg", ".wav"});
    if (!file) {
        Log::Warning("audio: there is no {}.ogg or .wav under {}", name, Resources::Root());
        missing_.insert(name);
        return {};
    }
    return *file;
}

void WebAudioMixer::PlayMusic(std::string_view clip, bool loop) {
    std::string file = FileOf(clip);
    if (file.empty()) return;
    music_ = std::string(clip);
    zw_audio_music(file.c_str(), loop);
}

void WebAudioMixer::StopMusic() {
    music_.clear();
    zw_audio_stop_music();
}

void WebAudioMixer::PlaySound(std::string_view clip) {
    std::string file = FileOf(clip);
    if (!file.empty()) zw_audio_sound(file.c_str());
}

}  // namespace engine
