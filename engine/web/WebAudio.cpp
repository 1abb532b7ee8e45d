/*
 * Turns clip names into listed file names and hands these to the page script, which does the
 * playing. PlayMusic and PlaySound both go through FileOf, which looks the name up in the sound
 * list, read at the first lookup, and remembers names it failed to find. Volumes and the music's
 * name are kept here, so reading them back does not ask the page.
 */
#include "engine/web/WebAudio.h"

#include <algorithm>
#include <fstream>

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

const std::unordered_set<std::string>& WebAudioMixer::Shipped() {
    if (!shippedRead_) {
        // Set before the read, so a missing or empty list is tried and warned about once, not at
        // every sound.
        shippedRead_ = true;
        std::ifstream in(Resources::Root() + "/" + kSoundList);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) shipped_.insert(line);
        if (shipped_.empty()) Log::Warning("audio: no sound files are listed in {}; the game stays silent", kSoundList);
    }
    return shipped_;
}

std::string WebAudioMixer::FileOf(std::string_view clip) {
    std::string name(clip);
    if (missing_.count(name)) return {};
    for (const char* ext : {".ogg", ".wav"})
        if (Shipped().count(name + ext)) return name + ext;
    Log::Warning("audio: there is no {}.ogg or .wav beside the page", name);
    missing_.insert(name);
    return {};
}

void WebAudioMixer::PlayMusic(std::string_view clip, bool loop) {
    std::string file = FileOf(clip);
    if (file.empty()) return;
    // An unlisted clip has returned by now and leaves the earlier music's name in place.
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
