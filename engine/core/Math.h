// Math.h — the small value types of the engine: 2D vectors, rectangles and colours.
//
// Screen space has its origin at the top-left corner with y growing downwards.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Plain value types with exact, member-by-member equality, passed around by copy. Rectangles are
// stored as a corner and a size, and their far edges are computed on demand.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    // The right and bottom edges are outside, so rectangles side by side never both claim a point,
    // and an empty one contains none.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool operator==(const Rect&) const = default;
    Rect Intersect(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        // Without the clamp, rectangles that don't overlap would give negative sizes: x spans
        // 0..10 and 20..30 give l = 20, r = 10, width 0.
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Hex(uint32_t rgb, uint8_t alpha = 255) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
    constexpr Color WithAlpha(float f) const {
        // Scales the present alpha: 200 at 0.5 gives 100, and 200 at 2 stops at 255.
        return {r, g, b, uint8_t(std::clamp(a * f, 0.0f, 255.0f))};
    }
};

}  // namespace engine
