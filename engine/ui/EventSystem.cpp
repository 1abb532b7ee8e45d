/*
 * Replays the frame's queued pointer input against the UI tree and turns it into handler calls.
 * ProcessFrame feeds each event to Down, Move or Up, which share one static PressState: Down fills
 * it, Move may turn the press into a drag, and Up delivers the ending and clears it. Raycast
 * supplies the object under a point, and FindHandler climbs from there to a component that
 * implements the wanted interface. Callbacks run in the middle of these steps, so state is stored
 * before a call and handles are resolved again after it.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

struct PressState {
    Handle<Component> press;  // the IPointerHandler that got the down
    Handle<Component> drag;   // the IDragHandler above the hit, if any
    Handle<GameObject> pressObject;
    Vec2 pressPosition{}, last{};
    bool down = false;
    bool dragging = false;
};

PressState& S() {
    static PressState s;
    return s;
}

// Starts at obj itself, so the nearest handler wins; a disabled one is passed over and a parent
// may answer instead. The result is a Component because that is what PressState can hold in a
// handle; callers cast back to the interface.
template <class T>
Component* FindHandler(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->Enabled() && dynamic_cast<T*>(c.get())) return c.get();
    return nullptr;
}

// An object counts as within itself. A null obj or a null ancestor gives false, since the loop
// ends before null is compared.
bool IsWithin(const GameObject* obj, const GameObject* ancestor) {
    for (const GameObject* o = obj; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// Walks in drawing order; the last graphic that contains the point is the topmost.
void RaycastTree(GameObject& obj, const Rect& parent, Vec2 inherited, const Rect& clip, Vec2 p, GameObject*& hit) {
    if (!obj.ActiveSelf()) return;
    Rect rect = obj.rect.Resolve(parent, inherited);
    // Scales multiply down the tree: an inherited 2 and an own scale of 0.5 give the children 1.
    Vec2 childScale{inherited.x * obj.rect.scale.x, inherited.y * obj.rect.scale.y};
    const UIParts& parts = PartsOf(obj);
    // Leaves before the children are visited, so nothing deeper can opt back in to being hit.
    if (parts.group && parts.group->Enabled() && !parts.group->blocksRaycasts) return;
    bool mask = parts.mask && parts.mask->Enabled();
    bool inClip = clip.Contains(p);
    // A miss here does not end the walk: without a mask, children may lie outside their parent's
    // rect and still be hit.
    if (inClip && rect.Contains(p)) {
        if (parts.moreGraphics) {
            for (auto& c : obj.Components())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled() && g->raycastTarget) hit = &obj;
        } else {
            for (int i = 0; i < parts.graphicCount; ++i)
                if (parts.graphics[i]->Enabled() && parts.graphics[i]->raycastTarget) hit = &obj;
        }
    }
    // Nested masks only ever narrow the clip, and the mask's own graphic above was tested against
    // the outer one.
    Rect childClip = mask ? clip.Intersect(rect) : clip;
    if (mask && !childClip.Contains(p)) return;  // nothing inside the mask can be hit here
    for (auto& ch : obj.Children()) RaycastTree(*ch, rect, childScale, childClip, p, hit);
}

// The delta is measured from S().last, so call this before last is updated. With last at (100, 50)
// and p at (110, 50) it is (10, 0). The inside flag stays false until the caller sets it.
PointerEventData MakeEvent(Vec2 p) {
    PointerEventData e;
    e.position = p;
    e.pressPosition = S().pressPosition;
    e.delta = p - S().last;
    return e;
}

void Down(Vec2 p) {
    PressState& s = S();
    s = PressState{};
    // Set even when nothing is hit; Move and Up then run with empty handles and call nobody.
    s.down = true;
    s.pressPosition = s.last = p;
    GameObject* hit = EventSystem::Raycast(p);
    if (!hit) return;
    Component* press = FindHandler<IPointerHandler>(hit);
    Component* drag = FindHandler<IDragHandler>(hit);
    // Stored before OnPointerDown runs, so Pressed() already answers from inside that callback.
    s.press = press;
    s.drag = drag;
    s.pressObject = press ? &press->gameObject() : nullptr;
    if (press) {
        PointerEventData e = MakeEvent(p);
        e.inside = true;
        dynamic_cast<IPointerHandler*>(press)->OnPointerDown(e);
    }
}

void Move(Vec2 p) {
    PressState& s = S();
    if (!s.down) return;
    PointerEventData e = MakeEvent(p);
    s.last = p;
    Component* drag = s.drag.Get();
    if (!s.dragging && drag && drag->IsActiveAndEnabled()) {
        // The threshold is in reference units and the movement in pixels. At a unit scale of 2 it
        // is 48 pixels, so a move of (30, 40), length 50, starts the drag. The lower bound keeps
        // the threshold above zero for a widget scaled to nothing.
        Vec2 unit = Canvas::UnitScale(drag->gameObject(), CanvasLayout::Current());
        float threshold = EventSystem::kDragThresholdUnits * std::max(unit.x, 0.0001f);
        Vec2 d = p - s.pressPosition;
        if (std::sqrt(d.x * d.x + d.y * d.y) >= threshold) {
            s.dragging = true;
            Component* press = s.press.Get();
            // A component that handles both press and drag keeps its press, and can still be
            // clicked on release.
            if (press && press != drag) {
                // The scroll view takes the gesture over: the pressed button lets go without a click.
                PointerEventData up = e;
                up.inside = false;
                // Cleared before the callback, so Pressed() is null inside it and the later Up has
                // no press to click.
                s.press = nullptr;
                s.pressObject = nullptr;
                dynamic_cast<IPointerHandler*>(press)->OnPointerUp(up);
            }
            if (Component* d2 = s.drag.Get(); d2 && d2->IsActiveAndEnabled())
                dynamic_cast<IDragHandler*>(d2)->OnBeginDrag(e);
        }
    }
    // The event that crosses the threshold delivers OnBeginDrag and then OnDrag, both with the
    // same data.
    if (s.dragging) {
        if (Component* d2 = s.drag.Get(); d2 && d2->IsActiveAndEnabled()) dynamic_cast<IDragHandler*>(d2)->OnDrag(e);
    }
    if (Component* press = s.press.Get(); press && press->IsActiveAndEnabled()) {
        // Any object below the pressed one counts as inside, such as a label on a button. Up is
        // stricter: it compares the handler found at the release point.
        e.inside = IsWithin(EventSystem::Raycast(p), s.pressObject.Get());
        dynamic_cast<IPointerHandler*>(press)->OnPointerMove(e);
    }
}

void Up(Vec2 p) {
    PressState& s = S();
    if (!s.down) return;
    PointerEventData e = MakeEvent(p);
    s.last = p;
    Component* press = s.press.Get();
    if (press && press->IsActiveAndEnabled()) {
        GameObject* over = EventSystem::Raycast(p);
        Component* releaseHandler = over ? FindHandler<IPointerHandler>(over) : nullptr;
        e.inside = releaseHandler == press;
        auto* handler = dynamic_cast<IPointerHandler*>(press);
        handler->OnPointerUp(e);
        // The up handler may have hidden the widget; a hidden widget is not clicked.
        if (e.inside && s.press.Get() == press && press->IsActiveAndEnabled()) handler->OnPointerClick(e);
    }
    // Comes after OnPointerUp and OnPointerClick, for a component that receives all three.
    if (s.dragging)
        if (Component* drag = s.drag.Get(); drag && drag->IsActiveAndEnabled())
            dynamic_cast<IDragHandler*>(drag)->OnEndDrag(e);
    // Cleared last, because the callbacks above still read the press through Pressed() and
    // Dragging().
    s = PressState{};
}

// Works from the current pointer position and leaves PressState alone, so the wheel also works
// during a press.
void Scroll(Vec2 wheel) {
    GameObject* hit = EventSystem::Raycast(Input::Get().Pointer().position);
    if (!hit) return;
    if (Component* c = FindHandler<IScrollHandler>(hit)) {
        PointerEventData e;
        e.position = Input::Get().Pointer().position;
        e.scrollDelta = wheel;
        dynamic_cast<IScrollHandler*>(c)->OnScroll(e);
    }
}

}  // namespace

void EventSystem::ProcessFrame() {
    Input& input = Input::Get();
    // The count is fixed before any handler runs, so this loop does not visit events that handlers
    // add.
    size_t n = input.PendingPointerEvents();
    Vec2 wheel = input.TakeWheel();
    if (n == 0 && wheel.x == 0 && wheel.y == 0) return;
    // Hit-testing must see the layout as it will be drawn.
    LayoutGroup::RebuildAll();
    for (size_t i = 0; i < n; ++i) {
        // Copied: a handler may queue new events (a test tapping from a click handler).
        PointerEvent ev = input.PendingPointerEvent(i);
        switch (ev.type) {
            case PointerEvent::Type::Down: Down(ev.position); break;
            case PointerEvent::Type::Move: Move(ev.position); break;
            case PointerEvent::Type::Up: Up(ev.position); break;
        }
    }
    input.TakePointerEvents();
    if (wheel.x != 0 || wheel.y != 0) Scroll(wheel);
}

GameObject* EventSystem::Raycast(Vec2 pixel) {
    CanvasLayout layout = CanvasLayout::Current();
    GameObject* hit = nullptr;
    for (Canvas* c : Canvas::Sorted()) {
        // Only the root area differs between the two kinds of canvas. The clip is the whole window
        // for both, so a graphic reaching outside the column can still be hit.
        Rect area = c->fullWindow ? layout.window : layout.column;
        // The same hit is passed through all canvases, so a later one in sorted order overrides an
        // earlier one.
        RaycastTree(c->gameObject(), area, {layout.scale, layout.scale}, layout.window, pixel, hit);
    }
    return hit;
}

// Null once a drag has taken the press from another component, and when the press found no
// handler.
GameObject* EventSystem::Pressed() { return S().pressObject.Get(); }
bool EventSystem::Dragging() { return S().dragging; }
void EventSystem::Reset() { S() = PressState{}; }

}  // namespace engine
