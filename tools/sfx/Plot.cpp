/*
 * Draws a clip as a PNG picture, with the waveform in the top third and a log-frequency
 * spectrogram below it. WritePlotPng paints both into one row-major pixel buffer, which EncodePng
 * wraps in PNG chunks and WriteBytes saves. The spectrogram takes two passes, because colours are
 * relative to the loudest bin of the whole clip. An empty clip still yields a picture, just the
 * background.
 */
#include "tools/sfx/Plot.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

namespace sfx {

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Dark blue through magenta and orange to pale yellow, for 0..1.
Rgb Heat(double v) {
    v = std::clamp(v, 0.0, 1.0);
    const Rgb stops[] = {{8, 8, 24}, {60, 20, 110}, {180, 40, 120}, {250, 130, 40}, {255, 240, 170}};
    double pos = v * 4.0;
    // The cap keeps stops[i + 1] in range at v = 1, where pos is 4: i stays 3, f becomes 1 and the
    // last stop comes out. For v = 0.6, pos is 2.4, so red is 180 + 70 * 0.4 = 208.
    int i = std::min(3, int(pos));
    double f = pos - i;
    auto mix = [&](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * f); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b)};
}

// In-place forward radix-2 transform without scaling; the length must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    size_t n = a.size();
    // Bit-reversal order: j counts with its carry running down from the top bit, so for n = 8 it
    // goes 4, 2, 6, 1 and so on. Testing i < j swaps each pair once; a second swap would undo the
    // first.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2.0 * kPi / double(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// Returns the register before the final inversion, which Chunk applies.
uint32_t Crc(const uint8_t* p, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    Be32(png, uint32_t(data.size()));
    // Marked after the length field, since a PNG checksum covers the type and data only.
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Be32(png, Crc(png.data() + start, png.size() - start) ^ 0xFFFFFFFFu);
}

// PNG with the image data in stored (uncompressed) deflate blocks: no zlib needed.
std::vector<uint8_t> EncodePng(int w, int h, const std::vector<Rgb>& px) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        // Each row starts with its filter type; 0 means the bytes are unfiltered.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            const Rgb& c = px[size_t(y) * w + x];
            raw.insert(raw.end(), {c.r, c.g, c.b});
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // A stored block holds its length in 16 bits, hence the 65535 limit. The pos == 0 test lets
    // empty data still get one final block.
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.insert(z.end(), {uint8_t(len), uint8_t(len >> 8), uint8_t(~len), uint8_t(~len >> 8)});
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
        pos += len;
        if (last) break;
    }
    // Adler-32 trailer, taken over the raw bytes rather than the blocks, and stored high byte
    // first.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Be32(z, (b << 16) | a);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Be32(ihdr, uint32_t(w));
    Be32(ihdr, uint32_t(h));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace

bool WritePlotPng(const std::string& path, const Pcm& pcm, int width, int height) {
    int waveH = height / 3, specH = height - waveH;
    std::vector<Rgb> px(size_t(width) * height, Rgb{16, 16, 28});
    size_t n = pcm.s.size();
    if (n == 0) return WriteBytes(path, EncodePng(width, height, px));

    // Waveform: the min..max of each column's samples, with the -1 dBFS ceiling marked.
    int mid = waveH / 2;
    int ceiling = int(std::lround(0.891 * (waveH / 2 - 2)));
    for (int x = 0; x < width; ++x) {
        px[size_t(mid - ceiling) * width + x] = px[size_t(mid + ceiling) * width + x] = Rgb{70, 40, 40};
        px[size_t(mid) * width + x] = Rgb{50, 50, 70};
        // With fewer samples than columns, b is still a + 1, so a column shows one sample: n =
        // 100, width = 400, x = 5 gives a = 1, b = 2.
        size_t a = n * x / width, b = std::max(a + 1, n * (x + 1) / width);
        int lo = 32767, hi = -32768;
        for (size_t i = a; i < b && i < n; ++i) lo = std::min<int>(lo, pcm.s[i]), hi = std::max<int>(hi, pcm.s[i]);
        int y0 = mid - int(hi / 32768.0 * (waveH / 2 - 2)), y1 = mid - int(lo / 32768.0 * (waveH / 2 - 2));
        for (int y = std::max(0, y0); y <= std::min(waveH - 1, y1); ++y) px[size_t(y) * width + x] = Rgb{90, 220, 230};
    }

    // Spectrogram: a Hann-windowed FFT centred on each column, levels -90..0 dB of the loudest bin.
    const size_t fftN = 1024;
    std::vector<std::vector<double>> cols(width, std::vector<double>(specH, -200.0));
    double top = -200.0;
    const double fMin = 40.0, fMax = pcm.rate / 2.0;
    for (int x = 0; x < width; ++x) {
        long centre = long(n * (2 * x + 1) / (2 * width));
        std::vector<std::complex<double>> buf(fftN);
        for (size_t k = 0; k < fftN; ++k) {
            long i = centre - long(fftN / 2) + long(k);
            double v = (i >= 0 && size_t(i) < n) ? pcm.s[size_t(i)] / 32768.0 : 0.0;
            buf[k] = v * (0.5 - 0.5 * std::cos(2.0 * kPi * k / (fftN - 1)));
        }
        Fft(buf);
        for (int y = 0; y < specH; ++y) {
            // Rows are spaced evenly in log frequency, from fMax at y = 0 down to 40 Hz at the
            // bottom.
            double f = fMin * std::pow(fMax / fMin, 1.0 - double(y) / (specH - 1));
            size_t bin = std::min(fftN / 2, size_t(f / pcm.rate * fftN + 0.5));
            // The tiny offset keeps the logarithm finite for silent bins, at about -240 dB.
            double db = 20.0 * std::log10(std::abs(buf[bin]) + 1e-12);
            cols[x][y] = db;
            top = std::max(top, db);
        }
    }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < specH; ++y) px[size_t(waveH + y) * width + x] = Heat((cols[x][y] - top + 90.0) / 90.0);
    // Dotted guide lines, placed by inverting the row-to-frequency formula above.
    for (double f : {100.0, 1000.0, 10000.0}) {
        if (f >= fMax) continue;
        int y = int((1.0 - std::log(f / fMin) / std::log(fMax / fMin)) * (specH - 1));
        for (int x = 0; x < width; x += 4) px[size_t(waveH + y) * width + x] = Rgb{200, 200, 200};
    }
    return WriteBytes(path, EncodePng(width, height, px));
}

}  // namespace sfx
