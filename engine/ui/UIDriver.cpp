/*
 * Acts on the UI by feeding pointer events to Input and running engine frames, and answers
 * questions about it from the scene objects. Paths resolve to objects and objects to the centre of
 * their rectangle, so taps and hit tests work on plain pixels. The Tap functions only queue events
 * and nothing reacts until a frame runs, while Click and Drag run the frames themselves.
 */
#include "engine/ui/UIDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine::UIDriver {

GameObject* Find(std::string_view path) { return Engine::Get().Scenes().FindPath(path); }

Vec2 Centre(const GameObject& obj) {
    Rect r = Canvas::ResolveRect(obj, CanvasLayout::Current());
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

void TapAt(Vec2 pixel) {
    Input::Get().OnPointerMove(pixel);
    Input::Get().OnPointerDown(pixel);
    Input::Get().OnPointerUp(pixel);
}

bool Tap(std::string_view path) {
    GameObject* obj = Find(path);
    if (!obj) return false;
    Tap(*obj);
    return true;
}

void Tap(const GameObject& obj) { TapAt(Centre(obj)); }

bool Click(std::string_view path, float dt) {
    if (!Tap(path)) return false;
    Engine::Get().Frame(dt);
    return true;
}

void Click(const GameObject& obj, float dt) {
    Tap(obj);
    Engine::Get().Frame(dt);
}

void Drag(Vec2 from, Vec2 to, int steps, float dt, bool release) {
    Input& input = Input::Get();
    input.OnPointerMove(from);
    input.OnPointerDown(from);
    // The press gets a frame of its own, so it is handled at `from` before the pointer moves.
    Engine::Get().Frame(dt);
    // At least one step, which keeps the division below valid and still brings the pointer to
    // `to`.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        float k = float(i) / float(steps);
        // With 4 steps k is 0.25, 0.5, 0.75 and 1, so the last move ends on `to`.
        input.OnPointerMove(from + (to - from) * k);
        Engine::Get().Frame(dt);
    }
    if (release) {
        input.OnPointerUp(to);
        Engine::Get().Frame(dt);
    }
}

GameObject* HitAt(Vec2 pixel) {
    LayoutGroup::RebuildAll();
    return EventSystem::Raycast(pixel);
}

bool IsReachable(const GameObject& obj) {
    // The hit may be a child, such as a button's label, so its parents are searched for obj; no
    // hit gives false.
    for (const GameObject* o = HitAt(Centre(obj)); o; o = o->Parent())
        if (o == &obj) return true;
    return false;
}

bool IsShown(const GameObject& obj) { return obj.ActiveInHierarchy() && CanvasGroup::EffectiveAlpha(obj) > 0.001f; }

std::string_view TextOf(const GameObject& obj) {
    auto* t = obj.GetComponentInChildren<Text>();
    return t ? std::string_view(t->GetText()) : std::string_view();
}

bool IsInteractable(const GameObject& obj) {
    auto* b = obj.GetComponentInChildren<Button>();
    return b && b->IsActiveAndEnabled() && b->IsInteractable();
}

float FillOf(const GameObject& obj) {
    auto* i = obj.GetComponentInChildren<Image>();
    return i ? i->fillAmount : -1;
}

}  // namespace engine::UIDriver
