/*
 * Scrolls a content object inside a viewport by changing its anchored position. Drag, wheel, page
 * and position requests end in Move, the one place that writes the position and reports it.
 * Measure derives the allowed range afresh from the current layout. Update samples the velocity
 * during a drag; after release it runs either a page snap or, per axis, the edge spring or the
 * glide. dragging_ takes precedence over snapping_, and both suspend free motion.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Ease.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Past an edge the content follows the finger less and less, never more than one view.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears one view size but does not reach it: with a view of 1000, a pull of 500
    // past the edge shows as about 216.
    float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the classic game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; stopping there prevents
    // oscillation around the edge.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

Vec2 ScrollRect::Position() const {
    GameObject* c = content.Get();
    return c ? c->rect.AnchoredPosition() : Vec2{};
}

// Listeners hear of real changes only, and the new position is already in place when they are
// called.
void ScrollRect::Move(Vec2 p) {
    GameObject* c = content.Get();
    if (!c) return;
    if (c->rect.AnchoredPosition() == p) return;
    c->rect.SetAnchoredPosition(p);
    onValueChanged.Raise(p);
}

// Movement stops first, or a running snap would overwrite the new position on the next update.
void ScrollRect::SetPosition(Vec2 position) {
    StopMovement();
    Move(position);
}

// Both rectangles are divided by the viewport's scale, so sizes and positions share the units of
// the anchored position. Without content, or with a scale of zero, all bounds are zero.
ScrollRect::Bounds ScrollRect::Measure() const {
    Bounds b;
    const GameObject* view = viewport.Get() ? viewport.Get() : &gameObject();
    const GameObject* c = content.Get();
    if (!c) return b;
    CanvasLayout layout = CanvasLayout::Current();
    Rect vr = Canvas::ResolveRect(*view, layout);
    Rect cr = Canvas::ResolveRect(*c, layout);
    Vec2 unit = Canvas::UnitScale(*view, layout);
    if (unit.x <= 0 || unit.y <= 0) return b;
    b.view = {vr.w / unit.x, vr.h / unit.y};
    b.size = {cr.w / unit.x, cr.h / unit.y};
    Vec2 topLeft{(cr.x - vr.x) / unit.x, (cr.y - vr.y) / unit.y};
    Vec2 p = c->rect.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // The position at which the content's leading edge meets the viewport's.
        float rest = At(p, axis) - At(topLeft, axis);
        At(b.max, axis) = rest;
        // A view of 1000 and content of 3000 resting at 0 give the range -2000 to 0. Content
        // smaller than the view gets min equal to max, so min never exceeds max, as std::clamp
        // requires.
        At(b.min, axis) = rest + std::min(0.0f, At(b.view, axis) - At(b.size, axis));
    }
    return b;
}

// A locked axis passes through unchanged, which also makes its overshoot zero.
Vec2 ScrollRect::Clamp(Vec2 p, const Bounds& b) const {
    if (horizontal) p.x = std::clamp(p.x, b.min.x, b.max.x);
    if (vertical) p.y = std::clamp(p.y, b.min.y, b.max.y);
    return p;
}

Vec2 ScrollRect::Overshoot(Vec2 p, const Bounds& b) const { return p - Clamp(p, b); }

// Positions fall as the view scrolls on, so the distance is taken from max: in a range of -2000 to
// 0, position -500 gives 0.25. Without travel the result is 0.
Vec2 ScrollRect::NormalizedPosition() const {
    Bounds b = Measure();
    Vec2 p = Position(), n;
    for (int axis = 0; axis < 2; ++axis) {
        float travel = At(b.max, axis) - At(b.min, axis);
        At(n, axis) = travel > 0 ? std::clamp((At(b.max, axis) - At(p, axis)) / travel, 0.0f, 1.0f) : 0;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 normalized) {
    Bounds b = Measure();
    Vec2 p = Position();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        At(p, axis) = At(b.max, axis) - (At(b.max, axis) - At(b.min, axis)) * std::clamp(At(normalized, axis), 0.0f, 1.0f);
    }
    SetPosition(p);
}

float ScrollRect::PageWidth(const Bounds& b) const { return pageSize > 0 ? pageSize : b.view.x; }

int ScrollRect::PageCount() const {
    Bounds b = Measure();
    float pw = PageWidth(b);
    if (pw <= 0) return 1;
    // Rounding absorbs small layout differences: content of 2960 with pages of 1000 counts as 3
    // pages.
    return std::max(1, int(std::lround(b.size.x / pw)));
}

// Limits the page to the existing ones and records a horizontal move from the current position; y
// keeps its value. The page change is announced at the start of the move, before the content
// arrives.
void ScrollRect::StartSnap(int page) {
    Bounds b = Measure();
    int count = std::max(1, int(std::lround(b.size.x / std::max(1.0f, PageWidth(b)))));
    page = std::clamp(page, 0, count - 1);
    snapFrom_ = Position();
    snapTo_ = snapFrom_;
    // Clamped so that a last page narrower than the rest stops at the content's end.
    snapTo_.x = std::clamp(b.max.x - float(page) * PageWidth(b), b.min.x, b.max.x);
    snapTime_ = 0;
    snapping_ = true;
    velocity_ = {};
    if (page != page_) {
        page_ = page;
        onPageChanged.Raise(page);
    }
}

void ScrollRect::SetPage(int page, bool animate) {
    // The jump without animation also goes through StartSnap, which limits the page and raises
    // onPageChanged.
    StartSnap(page);
    if (!animate) {
        snapping_ = false;
        Move(snapTo_);
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    dragging_ = true;
    snapping_ = false;
    velocity_ = {};
    pointerStart_ = e.position;
    // OnDrag measures from this starting point, and Update takes its first velocity sample from
    // the same position.
    contentStart_ = prevPosition_ = Position();
    dragStartPage_ = page_;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    Vec2 unit = Canvas::UnitScale(viewport.Get() ? *viewport.Get() : gameObject(), CanvasLayout::Current());
    if (unit.x <= 0 || unit.y <= 0) return;
    // The whole distance since the drag began, not a step since the last event, so the edge
    // resistance below is not applied twice to the same movement.
    Vec2 delta{(e.position.x - pointerStart_.x) / unit.x, (e.position.y - pointerStart_.y) / unit.y};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 p = contentStart_ + delta;
    Bounds b = Measure();
    Vec2 over = Overshoot(p, b);
    if (movementType == MovementType::Elastic) {
        // Replaces the raw overshoot with the damped one, measured from the edge.
        if (over.x != 0) p.x = p.x - over.x + RubberDelta(over.x, b.view.x);
        if (over.y != 0) p.y = p.y - over.y + RubberDelta(over.y, b.view.y);
    } else if (movementType == MovementType::Clamped) {
        p = p - over;
    }
    Move(p);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!snapPages) return;
    Bounds b = Measure();
    float pw = PageWidth(b);
    if (pw <= 0) return;
    // The position in pages: -1300 with pages of 1000 and max 0 gives 1.3, which rounds to page 1.
    // A flick left turns to page 2, a flick right to page 1.
    float exact = (b.max.x - Position().x) / pw;
    int target = int(std::lround(exact));
    // A quick flick turns one page even when the finger moved only a little.
    if (velocity_.x < -flickSpeed) target = int(std::floor(exact)) + 1;
    if (velocity_.x > flickSpeed) target = int(std::ceil(exact)) - 1;
    StartSnap(target);
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content || dragging_) return;
    if (snapPages) {
        float step = e.scrollDelta.x != 0 ? e.scrollDelta.x : -e.scrollDelta.y;
        // Counts from page_, which already holds the target of a running snap, so two quick steps
        // turn two pages.
        if (step != 0) StartSnap(page_ + (step > 0 ? 1 : -1));
        return;
    }
    Vec2 p = Position();
    if (vertical) p.y += e.scrollDelta.y * scrollSensitivity;
    // A plain vertical wheel moves the content sideways only when vertical scrolling is off.
    if (horizontal) p.x += (e.scrollDelta.x != 0 ? -e.scrollDelta.x : (vertical ? 0 : e.scrollDelta.y)) * scrollSensitivity;
    velocity_ = {};
    if (movementType != MovementType::Unrestricted) p = Clamp(p, Measure());
    Move(p);
}

void ScrollRect::Update(float dt) {
    if (!content || dt <= 0) return;
    Vec2 p = Position();
    if (dragging_) {
        // The release velocity: the drag's recent speed, smoothed over a few frames.
        Vec2 now = (p - prevPosition_) * (1 / dt);
        // At 0.016 s per frame each sample weighs 16%, and from 0.1 s on it replaces the old
        // value. A finger resting before release thus lets the velocity fade.
        float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (now - velocity_) * k;
        prevPosition_ = p;
        return;
    }
    if (snapping_) {
        snapTime_ += dt;
        float k = Evaluate(Ease::OutCubic, snapDuration > 0 ? snapTime_ / snapDuration : 1);
        Move(snapFrom_ + (snapTo_ - snapFrom_) * k);
        if (snapTime_ >= snapDuration) snapping_ = false;
        prevPosition_ = Position();
        return;
    }
    Bounds b = Measure();
    Vec2 over = Overshoot(p, b);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
            At(velocity_, axis) = 0;
            continue;
        }
        float o = At(over, axis);
        // The spring has priority over the glide and works with inertia off; it starts from the
        // velocity left by the drag.
        if (movementType == MovementType::Elastic && o != 0) {
            float target = At(p, axis) - o;
            At(p, axis) = SmoothDamp(At(p, axis), target, At(velocity_, axis), elasticity, dt);
            // The spring only creeps up on its target, so the last half unit is closed at once and
            // the motion ends.
            if (std::fabs(At(p, axis) - target) < 0.5f) {
                At(p, axis) = target;
                At(velocity_, axis) = 0;
            }
        } else if (inertia) {
            float& v = At(velocity_, axis);
            // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is
            // 135 after one second, whether in one step or in sixty.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < 1) v = 0;
            At(p, axis) += v * dt;
        } else {
            At(velocity_, axis) = 0;
        }
    }
    if (movementType == MovementType::Clamped) {
        Vec2 clamped = Clamp(p, b);
        // Hitting an edge ends the glide on that axis, while the other axis keeps its speed.
        if (clamped.x != p.x) velocity_.x = 0;
        if (clamped.y != p.y) velocity_.y = 0;
        p = clamped;
    }
    Move(p);
    prevPosition_ = p;
}

}  // namespace engine
