// Compositor.h — the software renderer's own pixel loops over ARGB8888 buffers.
//
//   PixelSpans spans;  spans.Build(texturePixels, pitch, w, h);   // once per texture
//   Blend(frame, IntRect{x, y, x + w, y + h}.Intersect(clip), {texturePixels, pitch, w, h, &spans}, sx, sy);
//
// Each loop gives the very bytes SDL 2's software blitters give for the same call (SDL's
// surface blits are what its software renderer draws with): a frame drawn here or through
// SDL is the same picture. What each one reproduces:
//   Fill          SDL_FillRect: the colour written as it is.
//   BlendFill     SDL_BlendFillRect, blended: c' = c*a/255, out = c' + (255-a)*d/255,
//                 alpha a + (255-a)*da/255 (every division truncates).
//   Copy          an unblended blit of the same format: the pixels copied.
//   Blend         the per-pixel alpha blit: alpha 0 leaves the pixel, 255 copies it, otherwise
//                 out = (s*a >> 8) + (d*(255-a) >> 8), alpha (255*a >> 8) + (da*(255-a) >> 8).
//   ModulateBlend the tinted blit: s = s*tint/255, a = a*tint.a/255, then premultiplied
//                 (s*a/255 when a < 255) and out = s + (255-a)*d/255, alpha a + (255-a)*da/255.
// Rows of a texture are cut once into spans of transparent, opaque and mixed pixels, so a
// blend skips what is clear, copies what is solid and blends four pixels at a time the rest.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::compose {

// Pixel rectangle, right and bottom edges excluded.
struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long Area() const { return Empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
    IntRect Intersect(const IntRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Overlaps(const IntRect& o) const { return !Intersect(o).Empty(); }
    bool Contains(const IntRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    // The parts of this rectangle outside o: at most four, written to out; their count.
    int Subtract(const IntRect& o, IntRect out[4]) const {
        const IntRect cut = Intersect(o);
        if (cut.Empty()) {
            out[0] = *this;
            return 1;
        }
        int n = 0;
        if (cut.y0 > y0) out[n++] = {x0, y0, x1, cut.y0};
        if (cut.y1 < y1) out[n++] = {x0, cut.y1, x1, y1};
        if (cut.x0 > x0) out[n++] = {x0, cut.y0, cut.x0, cut.y1};
        if (cut.x1 < x1) out[n++] = {cut.x1, cut.y0, x1, cut.y1};
        return n;
    }
    IntRect Union(const IntRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool operator==(const IntRect&) const = default;
};

// The rows of a texture cut into runs by alpha; short runs are folded into mixed ones. Held
// in one block (the row starts, then the runs), made once per texture.
class PixelSpans {
public:
    enum class Kind : uint8_t { Clear, Opaque, Mixed };
    struct Span {
        int x = 0, n = 0;
        Kind kind = Kind::Clear;
    };
    // Textures wider than this keep no spans (they are blended pixel by pixel).
    static constexpr int kMaxWidth = (1 << 15) - 1;
    void Build(const uint32_t* pixels, int pitch, int w, int h);
    int RowBegin(int y) const { return int(data_[size_t(y)]); }
    int RowEnd(int y) const { return int(data_[size_t(y) + 1]); }
    Span At(int i) const {
        const uint32_t v = data_[size_t(i)];
        return {int(v & 0x7fff), int((v >> 15) & 0x7fff), Kind(v >> 30)};
    }
    bool Built() const { return !data_.empty(); }
    // Every pixel has full alpha: blended, the texture hides what lies under it.
    bool Opaque() const { return opaque_; }
    void Clear() {
        data_.clear();
        opaque_ = false;
    }

private:
    std::vector<uint32_t> data_;
    bool opaque_ = false;
};

struct Target {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int w = 0, h = 0;
    uint32_t* Row(int y) const { return pixels + std::ptrdiff_t(y) * pitch; }
};

struct Source {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int w = 0, h = 0;
    const PixelSpans* spans = nullptr;  // needed by Blend
    const uint32_t* Row(int y) const { return pixels + std::ptrdiff_t(y) * pitch; }
};

inline uint32_t Argb(Color c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

// `area` lies within the target. For the blits, `area` is where the texture lands, already
// clipped, and (sx, sy) the texture pixel drawn at its top-left corner.
void Fill(const Target& t, const IntRect& area, uint32_t argb);
void BlendFill(const Target& t, const IntRect& area, Color c);
void Copy(const Target& t, const IntRect& area, const Source& s, int sx, int sy);
void Blend(const Target& t, const IntRect& area, const Source& s, int sx, int sy);
void ModulateBlend(const Target& t, const IntRect& area, const Source& s, int sx, int sy, Color tint);

// The same arithmetic one pixel at a time (the loops' reference, and their tails).
uint32_t BlendPixel(uint32_t src, uint32_t dst);
uint32_t ModulateBlendPixel(uint32_t src, uint32_t dst, Color tint);
uint32_t BlendFillPixel(Color c, uint32_t dst);

}  // namespace engine::compose
