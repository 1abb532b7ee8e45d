#include "tools/sfx/Master.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace sfx {

namespace {

constexpr double kFullScale = 32767.0;
// A hair under the ceiling so rounding to 16 bits cannot push a peak over it.
constexpr double kCapDb = kPeakCeilingDb - 0.05;

// Squares of the signal after the K-weighting curve: a high-pass at 38 Hz and a +4 dB shelf
// from about 1.7 kHz, how loud sounds to a listener rather than to a meter.
std::vector<double> KWeightedSquares(const std::vector<double>& x, int rate) {
    Biquad shelf = Biquad::HighShelf(1681.0, 0.7071, 4.0, rate);
    Biquad hp = Biquad::HighPass(38.0, 0.5, rate);
    std::vector<double> sq(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        double y = hp.Process(shelf.Process(x[i]));
        sq[i] = y * y;
    }
    return sq;
}

// Mean square of the loudest 100 ms, stepping by 10 ms; a shorter clip counts as padded
// with silence, as the ear hears a very short sound as quieter.
double ShortTermMeanSquare(const std::vector<double>& x, int rate) {
    std::vector<double> sq = KWeightedSquares(x, rate);
    size_t window = size_t(0.1 * rate + 0.5), hop = size_t(0.01 * rate + 0.5);
    std::vector<double> prefix(sq.size() + 1, 0.0);
    for (size_t i = 0; i < sq.size(); ++i) prefix[i + 1] = prefix[i] + sq[i];
    if (sq.size() <= window) return prefix.back() / double(window);
    double best = 0.0;
    for (size_t start = 0;; start += hop) {
        size_t end = std::min(start + window, sq.size());
        best = std::max(best, (prefix[end] - prefix[end - window]) / double(window));
        if (end == sq.size()) break;
    }
    return best;
}

double WholeMeanSquare(const std::vector<double>& x, int rate) {
    std::vector<double> sq = KWeightedSquares(x, rate);
    double sum = 0.0;
    for (double v : sq) sum += v;
    return sq.empty() ? 0.0 : sum / double(sq.size());
}

// Loudness L = -0.691 + 10 log10(ms), so the mean square of a target is 10^((L + 0.691) / 10).
double TargetMeanSquare(double loudnessDb) { return DbToGain(2.0 * (loudnessDb + 0.691)); }

double LoudnessDb(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -200.0; }

Pcm Quantise(const Signal& sig, double gain) {
    Pcm pcm;
    pcm.rate = sig.rate;
    pcm.s.resize(sig.size());
    for (size_t i = 0; i < sig.size(); ++i) {
        double v = std::clamp(std::floor(sig[i] * gain * kFullScale + 0.5), -kFullScale, kFullScale);
        pcm.s[i] = int16_t(v);
    }
    return pcm;
}

double Peak(const Signal& sig) {
    double peak = 0.0;
    for (double v : sig.s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Loudness gain, unless the peak cap allows less.
double LevelGain(const Signal& sig, double meanSquare, double targetDb, bool* peakLimited) {
    double peak = Peak(sig);
    double byLoudness = meanSquare > 0 ? std::sqrt(TargetMeanSquare(targetDb) / meanSquare) : 1.0;
    double byPeak = peak > 0 ? DbToGain(kCapDb) / peak : 1.0;
    if (peakLimited) *peakLimited = byPeak < byLoudness;
    return std::min(byLoudness, byPeak);
}

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

Pcm FinishEffect(Signal sig, double targetDb, bool* peakLimited) {
    OnePole dc;
    for (double& x : sig.s) x = dc.High(x, 20.0, sig.rate);
    // Raised-cosine edges: 1.5 ms keeps the attack of a tap, 8 ms hides any cut-off tail.
    size_t n = sig.size();
    size_t fadeIn = std::min(n / 4, size_t(0.0015 * sig.rate)), fadeOut = std::min(n / 4, size_t(0.008 * sig.rate));
    for (size_t i = 0; i < fadeIn; ++i) sig[i] *= 0.5 - 0.5 * Cos(kPi * double(i) / double(fadeIn));
    for (size_t j = 0; j < fadeOut; ++j) sig[n - 1 - j] *= 0.5 - 0.5 * Cos(kPi * double(j) / double(fadeOut));
    if (n > 0) sig[0] = sig[n - 1] = 0.0;
    return Quantise(sig, LevelGain(sig, ShortTermMeanSquare(sig.s, sig.rate), targetDb, peakLimited));
}

Pcm FinishLoop(Signal sig, double targetDb, bool* peakLimited) {
    return Quantise(sig, LevelGain(sig, WholeMeanSquare(sig.s, sig.rate), targetDb, peakLimited));
}

ClipStats Measure(const Pcm& pcm, bool loop) {
    ClipStats st;
    st.seconds = pcm.Seconds();
    if (pcm.s.empty()) return st;
    std::vector<double> x(pcm.s.size());
    double peak = 0, sumSq = 0, sum = 0, stepSq = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = pcm.s[i] / 32768.0;
        peak = std::max(peak, std::fabs(x[i]));
        sumSq += x[i] * x[i];
        sum += x[i];
        double step = i > 0 ? double(pcm.s[i]) - double(pcm.s[i - 1]) : 0.0;
        stepSq += step * step;
    }
    st.peakDb = peak > 0 ? 20.0 * std::log10(peak) : -200.0;
    st.rmsDb = sumSq > 0 ? 10.0 * std::log10(sumSq / double(x.size())) : -200.0;
    st.loudnessDb = LoudnessDb(loop ? WholeMeanSquare(x, pcm.rate) : ShortTermMeanSquare(x, pcm.rate));
    st.dc = sum / double(x.size());
    st.first = pcm.s.front();
    st.last = pcm.s.back();
    st.seamStep = std::abs(st.last - st.first);
    st.rmsStep = x.size() > 1 ? std::sqrt(stepSq / double(x.size() - 1)) : 0.0;
    return st;
}

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
    uint32_t dataBytes = uint32_t(pcm.s.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&](const char* t) {
        for (int k = 0; k < 4; ++k) out.push_back(uint8_t(t[k]));
    };
    tag("RIFF");
    PutLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, uint32_t(pcm.rate), 4);
    PutLe(out, uint32_t(pcm.rate) * 2, 4);  // bytes per second
    PutLe(out, 2, 2);                       // bytes per frame
    PutLe(out, 16, 2);                      // bits per sample
    tag("data");
    PutLe(out, dataBytes, 4);
    for (int16_t v : pcm.s) PutLe(out, uint16_t(v), 2);
    return out;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace sfx
