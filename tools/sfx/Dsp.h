// Dsp.h — the synthesiser's building blocks: math, noise, oscillators, envelopes, filters,
// echo and reverb, all on mono buffers of doubles.
//
//   Signal s = MakeSignal(44100, 0.2);
//   Osc osc;
//   for (size_t i = 0; i < s.size(); ++i) s[i] = osc.Sine(NoteHz(76), s.rate) * Perc(s.Time(i), 0.002, 0.03);
//
// Every sound must come out bit for bit the same on every build (the committed WAV files
// are compared with a fresh run), so the math here uses only +, -, *, / and sqrt, which
// IEEE 754 rounds the same everywhere; no libm transcendental reaches a sample. It is not
// a real-time engine: no SIMD, no block processing, no allocation-free guarantees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Deterministic replacements for <cmath>; accurate to about 1e-14, plenty for 16-bit audio.
double Sin(double x);
double Cos(double x);
double Tan(double x);
double Exp(double x);
double Log(double x);  // natural logarithm, x > 0
double Exp2(double x);
double Tanh(double x);
double DbToGain(double db);
// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractions detune.
double NoteHz(double midi);

// xorshift64*: the same stream for the same seed on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint32_t NextU32();
    double Uniform();  // [0, 1)
    double Bipolar();  // [-1, 1)
    int Below(int n);  // [0, n)

private:
    uint64_t state_;
};

struct Signal {
    int rate = 44100;
    std::vector<double> s;

    size_t size() const { return s.size(); }
    double& operator[](size_t i) { return s[i]; }
    double operator[](size_t i) const { return s[i]; }
    double Time(size_t i) const { return double(i) / rate; }
    double Seconds() const { return double(s.size()) / rate; }
    size_t Frame(double seconds) const;  // clamped to the buffer
};

Signal MakeSignal(int rate, double seconds);
// Adds `src` into `dst` from `atSeconds` on; what falls past the end is dropped.
void Mix(Signal& dst, const Signal& src, double atSeconds, double gain = 1.0);
// A raised-cosine fade over the last `seconds`, so a note cut at the end of its buffer
// lands on zero instead of clicking.
void FadeTail(Signal& sig, double seconds = 0.005);
// Scales the signal to the given RMS (no change when silent).
void LevelTo(Signal& sig, double rms);

// Phase accumulator; the frequency may change on every sample. Square and saw are
// band-limited with polyBLEP so bright sweeps do not fold back into noise.
class Osc {
public:
    explicit Osc(double phase01 = 0.0) : phase_(phase01) {}
    double Sine(double hz, int rate);
    double Tri(double hz, int rate);
    double Saw(double hz, int rate);
    double Square(double hz, int rate, double duty = 0.5);
    double Phase() const { return phase_; }

private:
    double Advance(double hz, int rate);  // returns the phase before the step
    double phase_;
};

// Envelopes are functions of the time since the note began.
// A raised-sine attack to 1, then an exponential decay with time constant `tau`.
double Perc(double t, double attack, double tau);
// Attack, decay to `sustain`, hold until `release` starts, exponential release (tau).
double Adsr(double t, double attack, double decay, double sustain, double releaseAt, double releaseTau);
// Straight and geometric interpolation from v0 at t0 to v1 at t1, held outside.
double Ramp(double t, double t0, double t1, double v0, double v1);
double ExpRamp(double t, double t0, double t1, double v0, double v1);

// Zero-delay-feedback state-variable filter; the cutoff may move every sample.
class Svf {
public:
    struct Out { double low, band, high; };
    Out Process(double x, double hz, double q, int rate);
    double Low(double x, double hz, double q, int rate) { return Process(x, hz, q, rate).low; }
    double Band(double x, double hz, double q, int rate) { return Process(x, hz, q, rate).band; }
    double High(double x, double hz, double q, int rate) { return Process(x, hz, q, rate).high; }

private:
    double ic1_ = 0, ic2_ = 0;
    double lastHz_ = -1, lastQ_ = -1, a1_ = 0, a2_ = 0, a3_ = 0, k_ = 0;
};

class OnePole {
public:
    double Low(double x, double hz, int rate);
    double High(double x, double hz, int rate) { return x - Low(x, hz, rate); }

private:
    double y_ = 0, lastHz_ = -1, a_ = 0;
};

// Direct-form biquad with RBJ cookbook designs; used for the loudness weighting.
class Biquad {
public:
    static Biquad HighShelf(double hz, double q, double gainDb, int rate);
    static Biquad HighPass(double hz, double q, int rate);
    double Process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Feedback echo with a darkening low-pass in the loop; returns only the echoes.
class Echo {
public:
    Echo(double seconds, double feedback, double dampHz, int rate);
    double Process(double x);

private:
    std::vector<double> buf_;
    size_t pos_ = 0;
    double feedback_, dampHz_;
    int rate_;
    OnePole damp_;
};

// A small Schroeder/Moorer room: eight damped combs into four all-passes; returns the wet
// signal only. `size` 0..1 sets the decay, `damp` 0..1 how fast highs die.
class Reverb {
public:
    Reverb(double size, double damp, int rate);
    double Process(double x);

private:
    struct Comb { std::vector<double> buf; size_t pos = 0; double store = 0; };
    struct AllPass { std::vector<double> buf; size_t pos = 0; };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    double feedback_, damp_;
};

// Adds `wet` of a reverb of `src` onto it in place (the tail is cut at the buffer's end).
void AddReverb(Signal& sig, double wet, double size, double damp);
void AddEcho(Signal& sig, double wet, double seconds, double feedback, double dampHz);

}  // namespace sfx
