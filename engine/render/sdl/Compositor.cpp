/*
 * Writes 32-bit ARGB pixels into a target: solid and blended fills, copies, alpha blits and tinted
 * blits. Where a source has PixelSpans, Blend uses the runs that Build made to skip clear pixels,
 * copy opaque ones and blend just the rest. Untinted blends go eight pixels at a time with AVX2,
 * then four with SSE2, then singly, and the three have to agree bit for bit, or seams would show
 * where one hands over to the next. Areas are half-open and are not clipped here, so they must
 * already lie inside the target.
 */
#include "engine/render/sdl/Compositor.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define ZARIDID_COMPOSE_AVX2 1  // eight pixels at a time where the processor has AVX2
#endif

namespace engine::compose {

namespace {

// x / 255 truncated, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Runs shorter than this between mixed pixels are blended with them: a blend of four
// pixels costs less than starting a new run.
constexpr int kMinRun = 8;

PixelSpans::Kind KindOf(uint32_t pixel) {
    const uint32_t a = pixel >> 24;
    return a == 0 ? PixelSpans::Kind::Clear : a == 255 ? PixelSpans::Kind::Opaque : PixelSpans::Kind::Mixed;
}

#if defined(__SSE2__)
// Four pixels of the per-pixel alpha blit.
inline __m128i Blend4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i ff = _mm_set1_epi16(0xff);
    auto half = [&](__m128i s16, __m128i d16) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i sm = _mm_or_si128(a, alphaLane);  // the source alpha is weighed by 255
        __m128i dm = _mm_xor_si128(a, ff);        // 255 - a
        // Each product is at most 65025 and fits an unsigned lane, and the two shifted parts add
        // up to at most 254, so the sum needs no clamping.
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sm), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, dm), 8));
    };
    __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                   half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    const __m128i sa = _mm_srli_epi32(s, 24);
    // The shift by 8 divides by 256, not 255, so full alpha would turn 255 into 254, and zero
    // alpha would darken the target likewise. The masks put the exact source or target pixel back
    // in those two cases.
    const __m128i full = _mm_cmpeq_epi32(sa, _mm_set1_epi32(255));
    const __m128i none = _mm_cmpeq_epi32(sa, zero);
    out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
    return _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
}

// x / 255 truncated in each 16-bit lane, for x up to 255 * 255.
inline __m128i Div255x8(__m128i x) {
    // The largest x, 65025, gives 65025 + 1 + 254 = 65280, which still fits the lane and shifts
    // down to 255.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
#endif

#if defined(ZARIDID_COMPOSE_AVX2)
// The AVX2 functions are compiled for that target alone, so calling one without this check could
// stop the program on an illegal instruction. The processor is asked once.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

__attribute__((target("avx2"))) inline __m256i BlendHalf8(__m256i s16, __m256i d16) {
    const __m256i alphaLane = _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m256i ff = _mm256_set1_epi16(0xff);
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m256i sm = _mm256_or_si256(a, alphaLane);
    __m256i dm = _mm256_xor_si256(a, ff);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, sm), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d16, dm), 8));
}

__attribute__((target("avx2"))) inline __m256i Blend8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking and packing stay within each half, so the pixels keep their order.
    __m256i out = _mm256_packus_epi16(BlendHalf8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                      BlendHalf8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    const __m256i sa = _mm256_srli_epi32(s, 24);
    const __m256i full = _mm256_cmpeq_epi32(sa, _mm256_set1_epi32(255));
    const __m256i none = _mm256_cmpeq_epi32(sa, zero);
    out = _mm256_blendv_epi8(out, s, full);
    return _mm256_blendv_epi8(out, d, none);
}

// Returns how many pixels were done, a multiple of eight; the caller finishes the rest. Of 21
// pixels this does 16, the SSE2 loop in BlendRun 4 and its last loop 1.
__attribute__((target("avx2"))) int BlendRun8(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), Blend8(sv, dv));
    }
    return i;
}

__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Eight pixels of a blended fill: premultiplied holds the colour's lanes, ia 255 - a.
__attribute__((target("avx2"))) int BlendFillRun8(uint32_t* d, int n, __m128i premultiplied, __m128i ia) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i p = _mm256_broadcastsi128_si256(premultiplied), m = _mm256_broadcastsi128_si256(ia);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i lo = _mm256_add_epi16(p, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), m)));
        __m256i hi = _mm256_add_epi16(p, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), m)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
#endif

void BlendRun(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#if defined(ZARIDID_COMPOSE_AVX2)
    if (n >= 8 && HasAvx2()) i = BlendRun8(d, s, n);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), Blend4(sv, dv));
    }
#endif
    for (; i < n; ++i) d[i] = BlendPixel(s[i], d[i]);
}

}  // namespace

// Half-transparent white 0x80ffffff over opaque black 0xff000000: a is 128 and ia 127, so a colour
// channel becomes 32640 >> 8 = 127 and alpha 127 + 126 = 253, giving 0xfd7f7f7f.
uint32_t BlendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t ia = 255 - a;
    uint32_t out = (((255 * a) >> 8) + (((d >> 24) * ia) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((s >> shift) & 0xff) * a >> 8) + (((d >> shift) & 0xff) * ia >> 8)) << shift;
    return out;
}

// Tints first, then weighs the colour by the tinted alpha. White with tint r 255, g 128, b 0, a
// 128 over opaque black gives sa 128, sr 128, sg 64, sb 0 and so 0xff804000. Zero alpha needs no
// special case: Div255(255 * x) is exactly x, so the target stays as it was.
uint32_t ModulateBlendPixel(uint32_t s, uint32_t d, Color tint) {
    uint32_t sa = Div255((s >> 24) * tint.a);
    uint32_t sr = Div255(Div255(((s >> 16) & 0xff) * tint.r) * sa);
    uint32_t sg = Div255(Div255(((s >> 8) & 0xff) * tint.g) * sa);
    uint32_t sb = Div255(Div255((s & 0xff) * tint.b) * sa);
    const uint32_t ia = 255 - sa;
    return (sa + Div255(ia * (d >> 24))) << 24 | (sr + Div255(ia * ((d >> 16) & 0xff))) << 16 |
           (sg + Div255(ia * ((d >> 8) & 0xff))) << 8 | (sb + Div255(ia * (d & 0xff)));
}

uint32_t BlendFillPixel(Color c, uint32_t d) {
    const uint32_t a = c.a, ia = 255 - a;
    // No channel exceeds a, and the target's share is at most 255 - a, so a sum stays within 255
    // and cannot carry into the next channel.
    const uint32_t r = c.r * a / 255, g = c.g * a / 255, b = c.b * a / 255;
    return (a + Div255(ia * (d >> 24))) << 24 | (r + Div255(ia * ((d >> 16) & 0xff))) << 16 |
           (g + Div255(ia * ((d >> 8) & 0xff))) << 8 | (b + Div255(ia * (d & 0xff)));
}

void PixelSpans::Build(const uint32_t* pixels, int pitch, int w, int h) {
    Clear();
    // x and length are packed into 15 bits each below, hence the width limit.
    if (w <= 0 || h <= 0 || w > kMaxWidth) return;
    // Written into scratch lists first: the texture's block is then allocated once.
    thread_local std::vector<Span> raw;
    thread_local std::vector<Span> spans;
    thread_local std::vector<uint32_t> rows;
    spans.clear();
    rows.clear();
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        rows.push_back(uint32_t(spans.size()));
        const uint32_t* row = pixels + std::ptrdiff_t(y) * pitch;
        raw.clear();
        for (int x = 0; x < w;) {
            const Kind kind = KindOf(row[x]);
            int end = x + 1;
            while (end < w && KindOf(row[end]) == kind) ++end;
            raw.push_back({x, end - x, kind});
            opaque = opaque && kind == Kind::Opaque;
            x = end;
        }
        // Short clear or opaque runs become mixed; neighbours of one kind are joined.
        for (Span s : raw) {
            // A row that is one single run keeps its kind however short. Otherwise 5 clear, 3
            // mixed and 12 opaque pixels become 8 mixed, then 12 opaque.
            if (s.kind != Kind::Mixed && s.n < kMinRun && raw.size() > 1) s.kind = Kind::Mixed;
            // The first test keeps a span from joining the last one of the row above.
            if (spans.size() > rows.back() && spans.back().kind == s.kind)
                spans.back().n += s.n;
            else
                spans.push_back(s);
        }
    }
    rows.push_back(uint32_t(spans.size()));
    // Row starts come first in data_ and are shifted by their own count, so they index data_
    // directly. For two rows of one and three spans, rows is 0, 1, 4 and data_ starts with 3, 4,
    // 7. The extra entry ends the last row.
    const uint32_t first = uint32_t(rows.size());
    data_.reserve(rows.size() + spans.size());
    for (uint32_t r : rows) data_.push_back(first + r);
    for (const Span& s : spans) data_.push_back(uint32_t(s.x) | uint32_t(s.n) << 15 | uint32_t(s.kind) << 30);
    opaque_ = opaque;
}

void Fill(const Target& t, const IntRect& area, uint32_t argb) {
    if (area.Empty()) return;
    for (int y = area.y0; y < area.y1; ++y) std::fill(t.Row(y) + area.x0, t.Row(y) + area.x1, argb);
}

void BlendFill(const Target& t, const IntRect& area, Color c) {
    if (area.Empty() || c.a == 0) return;
    if (c.a == 255) return Fill(t, area, Argb(c));
    const int n = area.x1 - area.x0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const uint32_t a = c.a;
    // Lanes run alpha, red, green, blue from the top, as in the unpacked pixels.
    const __m128i premultiplied = _mm_set_epi16(short(a), short(c.r * a / 255), short(c.g * a / 255),
                                                short(c.b * a / 255), short(a), short(c.r * a / 255),
                                                short(c.g * a / 255), short(c.b * a / 255));
    const __m128i ia = _mm_set1_epi16(short(255 - a));
#endif
    for (int y = area.y0; y < area.y1; ++y) {
        uint32_t* d = t.Row(y) + area.x0;
        int i = 0;
#if defined(ZARIDID_COMPOSE_AVX2)
        if (n >= 8 && HasAvx2()) i = BlendFillRun8(d, n, premultiplied, ia);
#endif
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            __m128i lo = _mm_add_epi16(premultiplied, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), ia)));
            __m128i hi = _mm_add_epi16(premultiplied, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), ia)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) d[i] = BlendFillPixel(c, d[i]);
    }
}

// sx, sy is the source pixel that lands on the area's top-left corner: with y0 10 and sy 3, target
// row 12 reads source row 5. Alpha is copied as is, and memcpy needs the two not to overlap.
void Copy(const Target& t, const IntRect& area, const Source& s, int sx, int sy) {
    if (area.Empty()) return;
    const size_t bytes = size_t(area.x1 - area.x0) * 4;
    for (int y = area.y0; y < area.y1; ++y) std::memcpy(t.Row(y) + area.x0, s.Row(sy + y - area.y0) + sx, bytes);
}

void Blend(const Target& t, const IntRect& area, const Source& s, int sx, int sy) {
    if (area.Empty()) return;
    const int sx1 = sx + (area.x1 - area.x0);
    for (int y = area.y0; y < area.y1; ++y) {
        const int row = sy + y - area.y0;
        const uint32_t* src = s.Row(row);
        uint32_t* dst = t.Row(y) + area.x0;  // where texture column sx lands
        if (!s.spans) {
            BlendRun(dst, src + sx, sx1 - sx);
            continue;
        }
        // The spans must describe the pixels the source holds now, since the kinds stored in them
        // are not checked against the pixels.
        for (int i = s.spans->RowBegin(row), end = s.spans->RowEnd(row); i < end; ++i) {
            const PixelSpans::Span span = s.spans->At(i);
            // Cuts the span to the wanted columns: with sx 4 and sx1 20, a span of columns 0 to 7
            // gives columns 4 to 7, written from dst + 0.
            const int x0 = std::max(span.x, sx), x1 = std::min(span.x + span.n, sx1);
            if (x0 >= x1) {
                // Spans run left to right: one past the right edge ends the row, one left of sx is
                // skipped.
                if (span.x >= sx1) break;
                continue;
            }
            switch (span.kind) {
                case PixelSpans::Kind::Clear: break;
                case PixelSpans::Kind::Opaque: std::memcpy(dst + (x0 - sx), src + x0, size_t(x1 - x0) * 4); break;
                case PixelSpans::Kind::Mixed: BlendRun(dst + (x0 - sx), src + x0, x1 - x0); break;
            }
        }
    }
}

void ModulateBlend(const Target& t, const IntRect& area, const Source& s, int sx, int sy, Color tint) {
    if (area.Empty()) return;
    const int n = area.x1 - area.x0;
    for (int y = area.y0; y < area.y1; ++y) {
        const uint32_t* src = s.Row(sy + y - area.y0) + sx;
        uint32_t* dst = t.Row(y) + area.x0;
        // Spans are not used here, as a tint alpha below 255 makes opaque pixels blend too.
        for (int i = 0; i < n; ++i) dst[i] = ModulateBlendPixel(src[i], dst[i], tint);
    }
}

}  // namespace engine::compose
