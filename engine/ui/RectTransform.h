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
};

}  // namespace engine
