// Master.h — turning a synthesised Signal into the 16-bit clip the game ships, measuring
// clips, and the RIFF/WAVE file format.
//
//   Pcm pcm = FinishEffect(signal, kEffectLoudness);    // DC removed, faded, level set
//   ClipStats st = Measure(pcm, /*loop=*/false);
//   WriteBytes("data/Audio/Sfx/x.wav", EncodeWav(pcm));
//
// Loudness is a K-weighted mean square (the curve broadcast meters use), taken over the
// loudest 100 ms of an effect and over the whole of a music loop, in dB like LUFS. Levels
// are set by loudness and then capped so no sample goes above -1 dBFS; a clip that hits
// the cap first comes out quieter, and the report says so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfx/Dsp.h"

namespace sfx {

constexpr double kPeakCeilingDb = -1.0;
constexpr double kEffectLoudness = -14.0;  // short-term, loudest 100 ms
constexpr double kMusicLoudness = -21.0;   // whole loop: the music sits under the sounds

struct Pcm {
    int rate = 44100;
    std::vector<int16_t> s;
    double Seconds() const { return double(s.size()) / rate; }
};

struct ClipStats {
    double seconds = 0;
    double peakDb = -200, rmsDb = -200, loudnessDb = -200;  // loudness as defined above
    double dc = 0;                                          // mean sample, full scale = 1
    int first = 0, last = 0;                                // end samples
    int seamStep = 0;                                       // |last - first|: the jump when looping
    double rmsStep = 0;                                     // typical jump between neighbours
};

// Effects: 20 Hz DC blocker, short fades at both ends (so they start and stop on zero),
// loudness to `targetDb`, peak cap, rounding to 16 bits. `peakLimited` tells whether the
// cap, not the loudness target, set the level.
Pcm FinishEffect(Signal sig, double targetDb, bool* peakLimited = nullptr);
// Loops: no fades (the last sample flows into the first), whole-loop loudness, peak cap.
Pcm FinishLoop(Signal sig, double targetDb, bool* peakLimited = nullptr);

ClipStats Measure(const Pcm& pcm, bool loop);

std::vector<uint8_t> EncodeWav(const Pcm& pcm);  // mono, 16-bit PCM
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace sfx
