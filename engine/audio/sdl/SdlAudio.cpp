/*
 * Opens the SDL audio device, or falls back to a silent mixer, and plays clips by path through two
 * caches, one of sound chunks and one of music tracks. A play call looks its clip up, loads it on
 * the first request and hands the result to SDL_mixer. Volumes are kept as floats from 0 to 1 and
 * become SDL_mixer's integers only when passed on. The mixer owns what it has loaded until its
 * destructor, which stops playback before freeing anything.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {
constexpr int kChannels = 16;  // enough for taps, coins and a reward jingle at once

// Rounds to the nearest step of SDL_mixer's scale, which ends at 128: 0.8 gives 102.4 and so 102.
// The argument must already be clamped and not NaN, as SetVolume ensures.
int MixVolume(float volume01) { return int(std::lround(volume01 * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<AudioMixer> SdlAudioMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("audio: no audio ({}), running silent", SDL_GetError());
        return std::make_unique<NullAudioMixer>();
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info("audio: no device ({}), running silent", Mix_GetError());
        // No SdlAudioMixer exists yet whose destructor would do this, so the subsystem started
        // above is shut down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioMixer>();
    }
    // Ogg support may be loaded on demand; without it .wav clips still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("audio: no Ogg Vorbis support: {}", Mix_GetError());
    Mix_AllocateChannels(kChannels);
    auto mixer = std::unique_ptr<SdlAudioMixer>(new SdlAudioMixer());
    // Comes after the channels are allocated, because Mix_Volume(-1) reaches only channels that
    // exist.
    mixer->SetVolume(AudioGroup::Music, 1.0f);
    mixer->SetVolume(AudioGroup::Sounds, 1.0f);
    return mixer;
}

SdlAudioMixer::~SdlAudioMixer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [clip, track] : tracks_)
        if (track) Mix_FreeMusic(track);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioMixer::SetVolume(AudioGroup group, float volume01) {
    // std::clamp would let a NaN through, since its comparisons with NaN are false.
    if (std::isnan(volume01)) volume01 = 0.0f;
    volume01 = std::clamp(volume01, 0.0f, 1.0f);
    volumes_[int(group)] = volume01;
    if (group == AudioGroup::Music)
        Mix_VolumeMusic(MixVolume(volume01));
    else
        Mix_Volume(-1, MixVolume(volume01));
}

Mix_Chunk* SdlAudioMixer::Chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto file = Resources::FindFile(clip, {".ogg", ".wav"})) {
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk) Log::Warning("audio: cannot read {}: {}", *file, Mix_GetError());
    } else {
        Log::Warning("audio: there is no {}.ogg or .wav", clip);
    }
    // A failed load is stored as null too, so later requests neither search the disk nor log
    // again; a file added afterwards is not noticed.
    chunks_.emplace(clip, chunk);
    return chunk;
}

Mix_Music* SdlAudioMixer::Music(const std::string& clip) {
    if (auto it = tracks_.find(clip); it != tracks_.end()) return it->second;
    Mix_Music* track = nullptr;
    if (auto file = Resources::FindFile(clip, {".ogg", ".wav"})) {
        track = Mix_LoadMUS(file->c_str());
        if (!track) Log::Warning("audio: cannot read {}: {}", *file, Mix_GetError());
    } else {
        Log::Warning("audio: there is no music {}.ogg or .wav", clip);
    }
    tracks_.emplace(clip, track);
    return track;
}

void SdlAudioMixer::PlayMusic(std::string_view clip, bool loop) {
    std::string name(clip);
    // Scenes ask for their music on every entry; restarting the same piece would stutter.
    if (name == music_ && Mix_PlayingMusic()) return;
    Mix_HaltMusic();
    // Cleared before loading, so if the new track is missing or will not start, CurrentMusic() is
    // empty rather than naming the piece just halted.
    music_.clear();
    Mix_Music* track = Music(name);
    if (!track) return;
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        Log::Warning("audio: cannot play {}: {}", name, Mix_GetError());
        return;
    }
    music_ = std::move(name);
}

void SdlAudioMixer::StopMusic() {
    Mix_HaltMusic();
    music_.clear();
}

void SdlAudioMixer::PlaySound(std::string_view clip) {
    // A muted group costs nothing, not even the first decode.
    if (volumes_[int(AudioGroup::Sounds)] <= 0.0f) return;
    if (Mix_Chunk* chunk = Chunk(std::string(clip)))
        Mix_PlayChannel(-1, chunk, 0);  // every channel busy: this one is skipped
}

}  // namespace engine
