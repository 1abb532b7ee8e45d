// RectTransform.h — where a scene object sits: anchors in its parent's rectangle plus offsets.
//
//   rt.anchorMin = {0, 0}; rt.anchorMax = {1, 0};     // stretch across the top edge
//   rt.offsetMin = {20, 20}; rt.offsetMax = {-20, 140};
//   Rect r = rt.Resolve(parentRect);
//
// Units are the 1080 x 1920 reference space of the UI; y grows downwards, so anchor (0,0)
// is the parent's top-left corner. The corners of the rectangle are the anchor points
// plus offsetMin (top-left) and offsetMax (bottom-right). Scale applies around the pivot
// and to children. There is no rotation.
//
// The anchored position (where the pivot sits relative to the anchors) and the size
// delta (how much larger the rectangle is than its anchors' span) are views of the two
// offsets, for code that moves or resizes a box without touching its anchors.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct RectTransform {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};

    // inherited: the product of the ancestors' scales, which also shrinks our offsets.
    Rect Resolve(const Rect& parent, Vec2 inherited = {1, 1}) const {
        float l = parent.x + parent.w * anchorMin.x + offsetMin.x * inherited.x;
        float t = parent.y + parent.h * anchorMin.y + offsetMin.y * inherited.y;
        float r = parent.x + parent.w * anchorMax.x + offsetMax.x * inherited.x;
        float b = parent.y + parent.h * anchorMax.y + offsetMax.y * inherited.y;
        Rect rect{l, t, r - l, b - t};
        if (scale.x != 1 || scale.y != 1) {
            float px = rect.x + rect.w * pivot.x, py = rect.y + rect.h * pivot.y;
            rect = {px - (px - rect.x) * scale.x, py - (py - rect.y) * scale.y, rect.w * scale.x, rect.h * scale.y};
        }
        return rect;
    }

    // A fixed-size box anchored at one point of the parent (anchor == pivot by default).
    void SetFixed(Vec2 anchor, Vec2 position, Vec2 size) {
        anchorMin = anchorMax = anchor;
        offsetMin = {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
        offsetMax = {offsetMin.x + size.x, offsetMin.y + size.y};
    }
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        offsetMin = {left, top};
        offsetMax = {-right, -bottom};
    }
    Vec2 Size(const Rect& parent) const {
        Rect r = Resolve(parent);
        return {r.w, r.h};
    }

    Vec2 SizeDelta() const { return offsetMax - offsetMin; }
    Vec2 AnchoredPosition() const {
        Vec2 d = SizeDelta();
        return {offsetMin.x + d.x * pivot.x, offsetMin.y + d.y * pivot.y};
    }
    void SetAnchoredPosition(Vec2 p) {
        Vec2 move = p - AnchoredPosition();
        offsetMin = offsetMin + move;
        offsetMax = offsetMax + move;
    }
    // Keeps the pivot where it is.
    void SetSizeDelta(Vec2 size) {
        Vec2 p = AnchoredPosition();
        offsetMin = {p.x - size.x * pivot.x, p.y - size.y * pivot.y};
        offsetMax = {offsetMin.x + size.x, offsetMin.y + size.y};
    }
    // The size along one axis (0 = x, 1 = y) for a parent of the given size; the pivot stays.
    void SetSizeAlong(int axis, float size, float parentSize) {
        float& lo = axis == 0 ? offsetMin.x : offsetMin.y;
        float& hi = axis == 0 ? offsetMax.x : offsetMax.y;
        float span = axis == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
        float piv = axis == 0 ? pivot.x : pivot.y;
        float grow = size - (parentSize * span + hi - lo);
        lo -= grow * piv;
        hi += grow * (1 - piv);
    }
};

}  // namespace engine
