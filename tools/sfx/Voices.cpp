/*
 * Renders each kind of note sample by sample: take the time of the sample, work out a pitch or
 * filter setting, step the oscillators or filters, scale by an envelope, then fade the tail.
 * Oscillators, filters and the noise generator carry state from one sample to the next, so each
 * call makes its own and runs the samples in order. Nothing is shared between notes.
 */
#include "tools/sfx/Voices.h"

#include <algorithm>

namespace sfx {

Signal Bubble(int rate, double hz, double seconds, double rise) {
    // The pitch follows hz * rise^(1 - e^(-t / (0.21 * seconds))). With rise 2 and 0.07 s, it has
    // climbed to about 1.55 * hz after 14.7 ms. The logarithm needs rise above zero.
    Signal out = MakeSignal(rate, seconds);
    Osc osc;
    double glide = 0.6 * seconds, logRise = Log(rise);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = out.Time(i);
        // Pitch rises fastest at the start, like a bubble closing at the surface.
        double f = hz * Exp(logRise * (1.0 - Exp(-t / (0.35 * glide))));
        // Read before Sine moves the phase on, so the harmonic stays aligned with the fundamental.
        double ph = osc.Phase();
        double v = osc.Sine(f, rate) + 0.15 * Sin(2.0 * kTwoPi * ph);
        out[i] = v * Perc(t, 0.002, 0.25 * seconds);
    }
    FadeTail(out);
    return out;
}

Signal Bell(int rate, double hz, double seconds, double ratio, double index) {
    Signal out = MakeSignal(rate, seconds);
    Osc carrier, modulator;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = out.Time(i);
        double depth = index * Exp(-t / (0.12 * seconds));
        double m = modulator.Sine(hz * ratio, rate);
        double ph = carrier.Phase();
        // Called only to advance the phase; the audible sine is computed below with the modulation
        // added.
        carrier.Sine(hz, rate);
        out[i] = Sin(kTwoPi * ph + depth * m) * Perc(t, 0.0015, 0.28 * seconds);
    }
    FadeTail(out);
    return out;
}

Signal Noise(int rate, double seconds, uint64_t seed, NoiseBand band, double q,
             const std::function<double(double)>& cutoffHz, const std::function<double(double)>& level) {
    Signal out = MakeSignal(rate, seconds);
    // The same seed repeats the same noise.
    Rng rng(seed);
    Svf filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = out.Time(i);
        Svf::Out f = filter.Process(rng.Bipolar(), cutoffHz(t), q, rate);
        double v = band == NoiseBand::Low ? f.low : band == NoiseBand::Band ? f.band : f.high;
        out[i] = v * level(t);
    }
    FadeTail(out);
    return out;
}

Signal RobotSyllable(int rate, double seconds, double hz0, double hz1, Vowel vowel, double wobble, double wobbleHz) {
    Signal out = MakeSignal(rate, seconds);
    Osc source, lfo;
    Svf formant1, formant2;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = out.Time(i);
        // The vibrato multiplies the pitch, so a wobble of 0.05 swings it 5% at any height.
        double f = ExpRamp(t, 0.0, 0.7 * seconds, hz0, hz1) * (1.0 + wobble * lfo.Sine(wobbleHz, rate));
        double buzz = source.Square(f, rate, 0.3);
        double v = formant1.Band(buzz, vowel.f1, 4.0, rate) + 0.7 * formant2.Band(buzz, vowel.f2, 6.0, rate);
        // Soft start and a quick close, as a syllable rather than a tone.
        double env = Adsr(t, 0.008, 0.05, 0.7, seconds - 0.02, 0.006);
        out[i] = v * env;
    }
    FadeTail(out);
    return out;
}

Signal Thump(int rate, double seconds, double hz0, double hz1, double tau) {
    Signal out = MakeSignal(rate, seconds);
    Osc osc;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = out.Time(i);
        // From 150 to 50 Hz with tau 0.1, the pitch is about 87 Hz after 30 ms.
        double f = hz1 + (hz0 - hz1) * Exp(-t / (0.3 * tau));
        out[i] = osc.Sine(f, rate) * Perc(t, 0.0015, tau);
    }
    FadeTail(out);
    return out;
}

}  // namespace sfx
