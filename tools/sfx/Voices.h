// Voices.h — the instruments the clips and the lobby music are played on. Each call renders
// one note into a fresh Signal of the given length, starting at t = 0; the caller mixes it
// in where it belongs.
//
//   Signal tap = Bubble(44100, NoteHz(72), 0.07, 1.9);
//   Mix(clip, Bell(44100, NoteHz(96), 0.3, 2.0, 1.0), 0.05, 0.6);
//
// Pitches are in Hz; use NoteHz(midi) so everything stays on the game's scale (C major
// pentatonic for effects, the lobby tune is in C major too).
#pragma once

#include <cstdint>
#include <functional>

#include "tools/sfx/Dsp.h"

namespace sfx {

// A liquid "bloop": a sine whose pitch glides up by `rise` (2 = an octave) as it fades,
// with a touch of second harmonic for body.
Signal Bubble(int rate, double hz, double seconds, double rise);

// FM chime: carrier at `hz`, modulator at `ratio` x hz whose depth `index` fades faster
// than the note, so the tone starts bright and mellows. Whole ratios ring like glass,
// ratios such as 1.41 sound like struck metal (coins).
Signal Bell(int rate, double hz, double seconds, double ratio, double index);

enum class NoiseBand { Low, Band, High };
// Noise through a state-variable filter whose cutoff and level follow the given curves.
Signal Noise(int rate, double seconds, uint64_t seed, NoiseBand band, double q,
             const std::function<double(double)>& cutoffHz, const std::function<double(double)>& level);

// One syllable of the lab robot: a buzzy pulse through two vowel formants, gliding from
// `hz0` to `hz1`, with a quick vibrato (`wobble` = depth as a fraction of the pitch).
struct Vowel { double f1, f2; };
Signal RobotSyllable(int rate, double seconds, double hz0, double hz1, Vowel vowel, double wobble, double wobbleHz);

// A low thump whose pitch falls from hz0 to hz1 (kick drums, a chest landing).
Signal Thump(int rate, double seconds, double hz0, double hz1, double tau);

}  // namespace sfx
