/*
 * Builds the deterministic arithmetic first and then every sound primitive on top of it. Sin and
 * Exp carry most of the load: oscillators, envelopes, fades and filter coefficients all come down
 * to them. Buffer helpers work on whole signals, while oscillators, filters and delays take one
 * sample per call and keep phase or history between calls. Use a separate object for each voice
 * and feed it samples in time order.
 */
#include "tools/sfx/Dsp.h"

#include <algorithm>
#include <cmath>

namespace sfx {

// [SECTION] math
// Range reduction plus short series; floor, ldexp, frexp and sqrt are exact in IEEE 754.

namespace {
// ln 2 split in two: the high part ends in zero bits, so k * kLn2Hi in Exp is exact, and the low
// part then restores the remaining digits.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLn10 = 2.30258509299404568402;

// Taylor coefficients, folded at compile time: the series below then cost no division.
struct Series {
    double sinStep[11];  // 1 / (n (n - 1)) for n = 3, 5, ..., 23
    double expInv[15];   // 1 / n for n = 1..14 (index n)
    double logInv[16];   // 1 / (2k + 1)
    constexpr Series() : sinStep(), expInv(), logInv() {
        for (int k = 0; k < 11; ++k) sinStep[k] = 1.0 / double((2 * k + 3) * (2 * k + 2));
        for (int n = 1; n < 15; ++n) expInv[n] = 1.0 / double(n);
        for (int k = 0; k < 16; ++k) logInv[k] = 1.0 / double(2 * k + 1);
    }
};
constexpr Series kSeries;

// sin on [-pi/2, pi/2] by its Taylor series to x^21 (error below 3e-16).
double SinCore(double x) {
    double x2 = x * x;
    double sum = 1.0;
    // Nested from the innermost term outwards, so factorials build up by themselves: 1/6 at k = 0,
    // times 1/20 at k = 1, gives 1/5!.
    for (int k = 9; k >= 0; --k) sum = 1.0 - x2 * kSeries.sinStep[k] * sum;
    return x * sum;
}
}  // namespace

double Sin(double x) {
    double r = x - std::floor(x / kTwoPi + 0.5) * kTwoPi;  // [-pi, pi]
    // Reflects the outer quarters inwards, since sin(pi - r) = sin(r): r = 3 becomes 0.1416, where
    // the short series is accurate.
    if (r > kPi / 2) r = kPi - r;
    else if (r < -kPi / 2) r = -kPi - r;
    return SinCore(r);
}

double Cos(double x) { return Sin(x + kPi / 2); }

double Tan(double x) { return Sin(x) / Cos(x); }

double Exp(double x) {
    if (x < -700.0) return 0.0;
    if (x > 700.0) x = 700.0;
    // Splits e^x into 2^k * e^r. For x = 1, k = 1 and r = 0.307, so the series gives 1.359 and
    // ldexp doubles it to 2.718.
    double k = std::floor(x / kLn2 + 0.5);
    double r = (x - k * kLn2Hi) - k * kLn2Lo;  // |r| <= ln2 / 2
    double sum = 1.0;
    for (int n = 14; n >= 1; --n) sum = 1.0 + r * kSeries.expInv[n] * sum;
    return std::ldexp(sum, int(k));
}

double Log(double x) {
    if (!(x > 0.0)) return -745.0;  // below the smallest double: callers only pass positives
    int e = 0;
    double m = std::frexp(x, &e);  // [0.5, 1)
    // Centres the mantissa around 1 so that s stays small and the series converges fast. For x =
    // 8, frexp gives 0.5 and e = 4, which become 1 and 3: the result is exactly 3 * kLn2.
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --e;
    }
    double s = (m - 1.0) / (m + 1.0);  // |s| < 0.172
    double s2 = s * s, sum = 0.0;
    for (int k = 15; k >= 0; --k) sum = kSeries.logInv[k] + s2 * sum;
    return 2.0 * s * sum + double(e) * kLn2;
}

double Exp2(double x) { return Exp(x * kLn2); }

double Tanh(double x) {
    if (x > 20.0) return 1.0;
    if (x < -20.0) return -1.0;
    double e = Exp(2.0 * x);
    return (e - 1.0) / (e + 1.0);
}

double DbToGain(double db) { return Exp(db / 20.0 * kLn10); }

double NoteHz(double midi) { return 440.0 * Exp2((midi - 69.0) / 12.0); }

// [SECTION] noise

uint32_t Rng::NextU32() {
    // The shifts never turn a nonzero state into zero, which is why the constructor replaces a
    // zero seed. The multiplication scrambles only the output, not the stored state.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

double Rng::Uniform() { return NextU32() / 4294967296.0; }

double Rng::Bipolar() { return 2.0 * Uniform() - 1.0; }

int Rng::Below(int n) { return int(NextU32() % uint32_t(n)); }

// [SECTION] buffers

size_t Signal::Frame(double seconds) const {
    // Must come before the cast, because a negative double has no valid size_t value. Later times
    // round to the nearest frame: 0.006 s at 44100 Hz is 264.6, so frame 265.
    if (seconds <= 0) return 0;
    return std::min(s.size(), size_t(seconds * rate + 0.5));
}

Signal MakeSignal(int rate, double seconds) {
    Signal sig;
    sig.rate = rate;
    sig.s.assign(size_t(seconds * rate + 0.5), 0.0);
    return sig;
}

void Mix(Signal& dst, const Signal& src, double atSeconds, double gain) {
    // Frames are paired one to one with no resampling, so both signals need the same rate. A start
    // past the end clamps to dst.size() and adds nothing.
    size_t at = dst.Frame(atSeconds);
    for (size_t i = 0; i < src.size() && at + i < dst.size(); ++i) dst[at + i] += gain * src[i];
}

void FadeTail(Signal& sig, double seconds) {
    size_t n = std::min(sig.size(), size_t(seconds * sig.rate + 0.5));
    // j counts back from the last sample, whose gain is 0, and the gain nears 1 where the fade
    // meets the untouched part. A buffer shorter than the fade is faded over its whole length.
    for (size_t j = 0; j < n; ++j) sig[sig.size() - 1 - j] *= 0.5 - 0.5 * Cos(kPi * double(j) / double(n));
}

void LevelTo(Signal& sig, double rms) {
    double sum = 0.0;
    for (double v : sig.s) sum += v * v;
    // Silent and empty signals leave here, before the division by their RMS.
    if (sum <= 0.0) return;
    double gain = rms / std::sqrt(sum / double(sig.size()));
    for (double& v : sig.s) v *= gain;
}

// [SECTION] oscillators

namespace {
// Correction around a step of the naive wave, spread over one sample each side.
double PolyBlep(double t, double dt) {
    // t is the phase and dt its step per sample. Just after the wrap this is -(1 - t)^2, just
    // before it (1 + t)^2, so a saw passes through 0 at the jump instead of leaping from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Osc::Advance(double hz, int rate) {
    double p = phase_;
    phase_ += hz / rate;
    // floor rather than a single subtraction keeps the phase in [0, 1) for negative frequencies
    // and for steps longer than a cycle.
    phase_ -= std::floor(phase_);
    return p;
}

double Osc::Sine(double hz, int rate) { return Sin(kTwoPi * Advance(hz, rate)); }

double Osc::Tri(double hz, int rate) {
    double t = Advance(hz, rate);
    if (t < 0.25) return 4.0 * t;
    if (t < 0.75) return 2.0 - 4.0 * t;
    return 4.0 * t - 4.0;
}

double Osc::Saw(double hz, int rate) {
    double dt = hz / rate;
    double t = Advance(hz, rate);
    return 2.0 * t - 1.0 - PolyBlep(t, dt);
}

double Osc::Square(double hz, int rate, double duty) {
    double dt = hz / rate;
    double t = Advance(hz, rate);
    double naive = t < duty ? 1.0 : -1.0;
    // Phase measured from the falling edge, so the same correction serves both edges: with duty
    // 0.3, t = 0.4 gives 1.1, wrapped to 0.1.
    double t2 = t + 1.0 - duty;
    t2 -= std::floor(t2);
    // Keeps the average at zero whatever the duty, so pulses carry no DC.
    return naive + PolyBlep(t, dt) - PolyBlep(t2, dt) - (2.0 * duty - 1.0);
}

// [SECTION] envelopes

double Perc(double t, double attack, double tau) {
    if (t < 0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * Cos(kPi * t / attack);
    return Exp(-(t - attack) / tau);
}

double Adsr(double t, double attack, double decay, double sustain, double releaseAt, double releaseTau) {
    auto level = [&](double u) {
        if (u < 0) return 0.0;
        if (u < attack) return 0.5 - 0.5 * Cos(kPi * u / attack);
        return sustain + (1.0 - sustain) * Exp(-(u - attack) / decay);
    };
    if (t < releaseAt) return level(t);
    // The release scales whatever level was reached at releaseAt, so a note released during its
    // attack or decay does not jump.
    return level(releaseAt) * Exp(-(t - releaseAt) / releaseTau);
}

double Ramp(double t, double t0, double t1, double v0, double v1) {
    if (t <= t0) return v0;
    if (t >= t1) return v1;
    return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

double ExpRamp(double t, double t0, double t1, double v0, double v1) {
    if (t <= t0) return v0;
    if (t >= t1) return v1;
    // Equal times give equal ratios: halfway from 200 to 800 is 400. Both ends must be nonzero and
    // of the same sign for the logarithm to apply.
    return v0 * Exp(Log(v1 / v0) * (t - t0) / (t1 - t0));
}

// [SECTION] filters

Svf::Out Svf::Process(double x, double hz, double q, int rate) {
    // The upper limit keeps Tan's argument below pi / 2, where it would blow up; at 44100 Hz the
    // cutoff stops at 19845 Hz.
    hz = std::clamp(hz, 10.0, 0.45 * rate);
    // Recomputes the coefficients only when cutoff or q moves; the initial -1 forces it on the
    // first call. The rate is not compared, so keep each filter to one rate.
    if (hz != lastHz_ || q != lastQ_) {
        double g = Tan(kPi * hz / rate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
        lastHz_ = hz;
        lastQ_ = q;
    }
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // ic1_ and ic2_ are the integrator memories, updated only after both outputs have been solved
    // from their old values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

double OnePole::Low(double x, double hz, int rate) {
    if (hz != lastHz_) {
        a_ = Exp(-kTwoPi * hz / rate);
        lastHz_ = hz;
    }
    y_ = (1.0 - a_) * x + a_ * y_;
    return y_;
}

Biquad Biquad::HighShelf(double hz, double q, double gainDb, int rate) {
    // Half the decibels give the square root of the shelf's gain, which the design formulas
    // expect. Dividing everything by a0 spares Process a division.
    double a = DbToGain(gainDb / 2.0);
    double w = kTwoPi * hz / rate, c = Cos(w), alpha = Sin(w) / (2.0 * q), sa = 2.0 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + sa;
    Biquad f;
    f.b0_ = a * ((a + 1) + (a - 1) * c + sa) / a0;
    f.b1_ = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2_ = a * ((a + 1) + (a - 1) * c - sa) / a0;
    f.a1_ = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2_ = ((a + 1) - (a - 1) * c - sa) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q, int rate) {
    double w = kTwoPi * hz / rate, c = Cos(w), alpha = Sin(w) / (2.0 * q);
    double a0 = 1 + alpha;
    Biquad f;
    // The three b coefficients sum to zero, so a constant input settles to silence.
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

double Biquad::Process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older values must shift first, or x1_ would be overwritten before it reaches x2_.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// [SECTION] echo and reverb

Echo::Echo(double seconds, double feedback, double dampHz, int rate)
    : buf_(std::max<size_t>(1, size_t(seconds * rate + 0.5)), 0.0), feedback_(feedback), dampHz_(dampHz), rate_(rate) {}

double Echo::Process(double x) {
    double out = buf_[pos_];
    // The input enters at full level, so the first echo is undamped; each later pass is low-passed
    // and scaled by the feedback.
    buf_[pos_] = x + feedback_ * damp_.Low(out, dampHz_, rate_);
    pos_ = (pos_ + 1) % buf_.size();
    return out;
}

// For size 0..1 the feedback runs from 0.7 to 0.98, staying below 1 so the combs die away.
Reverb::Reverb(double size, double damp, int rate) : feedback_(0.7 + 0.28 * size), damp_(0.4 * damp) {
    // Mutually prime lengths (in samples at 44.1 kHz) so the echoes never line up.
    static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAllPasses[] = {556, 441, 341, 225};
    double scale = rate / 44100.0;
    for (int n : kCombs) combs_.push_back({std::vector<double>(size_t(n * scale + 0.5), 0.0)});
    for (int n : kAllPasses) allPasses_.push_back({std::vector<double>(size_t(n * scale + 0.5), 0.0)});
}

double Reverb::Process(double x) {
    // The input is scaled down because a comb can build up a steady signal by 1 / (1 - feedback),
    // 50 times at 0.98, and eight of them are summed.
    double in = 0.015 * x, out = 0.0;
    for (Comb& c : combs_) {
        double y = c.buf[c.pos];
        c.store = y * (1.0 - damp_) + c.store * damp_;
        c.buf[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.buf.size();
        out += y;
    }
    for (AllPass& a : allPasses_) {
        double y = a.buf[a.pos];
        a.buf[a.pos] = out + y * 0.5;
        a.pos = (a.pos + 1) % a.buf.size();
        // Each all-pass takes the previous one's output through `out`, so the delay line has to be
        // written before `out` is replaced.
        out = y - out;
    }
    return 3.0 * out;
}

void AddReverb(Signal& sig, double wet, double size, double damp) {
    Reverb room(size, damp, sig.rate);
    for (double& x : sig.s) x += wet * room.Process(x);
}

void AddEcho(Signal& sig, double wet, double seconds, double feedback, double dampHz) {
    Echo echo(seconds, feedback, dampHz, sig.rate);
    for (double& x : sig.s) x += wet * echo.Process(x);
}

}  // namespace sfx
