// EventSystem.h — routes the pointer to widgets: hit-testing, press, click, drag, wheel.
//
//   class Knob : public Component, public IPointerHandler {
//       void OnPointerClick(const PointerEventData& e) override { ... }
//   };
//   GameObject* top = EventSystem::Raycast(Input::Get().Pointer().position);
//
// Once per frame (hooked in by every enabled Canvas) the queued pointer events of Input
// are taken in order. A press goes to the topmost graphic under the pointer that takes
// hits (respecting RectMask clipping and CanvasGroup.blocksRaycasts), then up its parents
// to the first IPointerHandler; the drag handler is found the same way. A release over the
// same handler is a click. Once the pointer moves further than the drag threshold and a
// drag handler exists (a scroll view), the drag takes over and the press is cancelled:
// the pressed widget gets OnPointerUp and no click. A hit on a graphic without a handler
// swallows the press, so taps never fall through a panel to what is below it.
// Whether a widget reacts at all (interactable, canvas groups) is the widget's decision.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct PointerEventData {
    Vec2 position{};       // output pixels
    Vec2 pressPosition{};  // where the press began
    Vec2 delta{};          // movement since the previous event of this press
    Vec2 scrollDelta{};    // wheel movement (OnScroll)
    bool inside = false;   // the pointer is over the pressed widget (press, move, release)
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    // While pressed, whenever the pointer moves.
    virtual void OnPointerMove(const PointerEventData&) {}
    // On release, and when a drag took the press over.
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData&) {}
};

class EventSystem {
public:
    // How far the pointer travels before a press becomes a drag, in reference units
    // (about 2 mm on a phone).
    static constexpr float kDragThresholdUnits = 24;

    // Takes this frame's pointer events and wheel from Input; a second call in the same
    // frame finds nothing left to do.
    static void ProcessFrame();
    // The object of the topmost graphic that takes hits at an output pixel, or null.
    static GameObject* Raycast(Vec2 pixel);
    // The widget held down right now, and whether a drag has taken over.
    static GameObject* Pressed();
    static bool Dragging();
    // Forgets the current press (tests start clean).
    static void Reset();
};

}  // namespace engine
