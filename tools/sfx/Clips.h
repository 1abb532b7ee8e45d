// Clips.h — every clip the game names in the audio section of its settings, with the
// recipe that synthesises it.
//
//   for (const ClipDef& c : AllClips()) Save(c.file, c.loop ? FinishLoop(c.make(), ...) : ...);
//
// `member` is the settings member the clip belongs to (list members such as Clicks have
// several clips); `file` is its path under data/Audio without ".wav", so the game's
// resource path is "Audio/" + file. Recipes are pure: the same call gives the same samples.
#pragma once

#include <vector>

#include "tools/sfx/Dsp.h"

namespace sfx {

constexpr int kEffectRate = 44100;  // the mixer's own rate: no resampling on play
constexpr int kMusicRate = 22050;   // half, to keep the loop small; it has no content above 10 kHz

struct ClipDef {
    const char* member;
    const char* file;
    bool loop;          // music: seamless loop, no fades, whole-loop loudness
    bool list;          // the member is a list of clips (one is picked at random)
    double minSeconds;  // bounds the generator enforces
    double maxSeconds;
    Signal (*make)();
};

const std::vector<ClipDef>& AllClips();

Signal MakeLobbyLoop();  // Music.cpp

}  // namespace sfx
