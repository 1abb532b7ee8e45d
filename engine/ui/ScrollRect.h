// ScrollRect.h — a scroll view: drag, inertia, elastic edges, wheel, and snapping pages.
//
//   GameObject& view = parent.CreateChild("List");       // the viewport: clips its content
//   view.AddComponent<HitArea>();  view.AddComponent<RectMask>();
//   GameObject& content = view.CreateChild("Content");   // anchored at the view's top
//   auto& scroll = view.AddComponent<ScrollRect>();
//   scroll.content = &content;  scroll.vertical = true;
//   pager.snapPages = true;  pager.onPageChanged.Add([](int page) { ... });   // store banners
//
// The content moves by its anchored position, in the viewport's units. While dragged it
// follows the pointer (past an edge it stretches with resistance when elastic); released,
// it glides on with the drag's velocity, slowing by decelerationRate per second, and
// springs back inside the edges. With snapPages it settles on the nearest page instead
// (one page per viewport width), or the next one in a flick's direction. Content smaller
// than the viewport rests at the top / left. Buttons inside work: a press becomes a drag
// once it moves past the drag threshold, and the button is not clicked.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<GameObject> content;
    Handle<GameObject> viewport;  // this object when unset
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;          // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 120;    // units per wheel step

    bool snapPages = false;
    float pageSize = 0;               // 0: the viewport's width
    float snapDuration = 0.25f;
    float flickSpeed = 900;           // units per second that turn a short drag into a page turn

    Event<Vec2> onValueChanged;       // the content's new position
    Event<int> onPageChanged;

    Vec2 Position() const;            // the content's anchored position
    void SetPosition(Vec2 position);  // no animation; kept inside the bounds on the next update
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; snapping_ = false; }
    bool IsDragging() const { return dragging_; }
    // 0 at the top / left end of the travel, 1 at the bottom / right end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 normalized);

    int PageCount() const;
    int CurrentPage() const { return page_; }
    // Moves to a page (eased over snapDuration, or at once).
    void SetPage(int page, bool animate = true);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void Update(float dt) override;

private:
    struct Bounds {
        Vec2 view{};     // viewport size
        Vec2 size{};     // content size
        Vec2 min{}, max{};  // the allowed range of the content's position
    };
    Bounds Measure() const;
    Vec2 Clamp(Vec2 p, const Bounds& b) const;
    Vec2 Overshoot(Vec2 p, const Bounds& b) const;
    float PageWidth(const Bounds& b) const;
    void Move(Vec2 p);
    void StartSnap(int page);

    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{}, velocity_{}, prevPosition_{};
    Vec2 springVelocity_{};
    bool snapping_ = false;
    float snapTime_ = 0;
    Vec2 snapFrom_{}, snapTo_{};
    int page_ = 0, dragStartPage_ = 0;
};

}  // namespace engine
