// Tween.h — UI motion: move, scale, fade and colour changes over time, with easing and loops.
//
//   Tween::Move(icon, {0, 0}, 0.5f).SetEase(Ease::InCirc).OnComplete([this] { Landed(); });
//   Tween::Scale(label, 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo);     // a pulse: up and back
//   Tween::Fade(window, 0, 0.2f).SetDelay(1);                         // CanvasGroup alpha
//   Tween::Value(obj, 0, 100, 2, [&](float v) { counter.SetText(...); });
//   Tween::Kill(icon);                                                 // stop them all now
//
// A tween belongs to its target object (a Tweener component added on demand): it runs
// while the object is active, pauses while it is not, and dies with it, so a callback never
// runs after its object was destroyed. SetLink ties it to another component as well. The
// start value is read when the tween starts (after its delay). Move works on the anchored
// position in the parent's units. Time is the scaled game time unless SetUnscaled.
// Creating a tween allocates; running one does not.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Ease.h"

namespace engine {

class Graphic;

enum class LoopType { Restart, Yoyo };

class Tweener : public Component {
public:
    enum class Kind : uint8_t { Move, Scale, Fade, Color, Value };
    struct Data {
        uint32_t id = 0;
        Kind kind = Kind::Value;
        float from[4]{}, to[4]{};
        float duration = 0, delay = 0, elapsed = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1, completedLoops = 0;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false, started = false, reversed = false, dead = false, linked = false;
        Handle<Component> target;  // Fade: the CanvasGroup; Color: the Graphic
        Handle<Component> link;
        std::function<void(float)> onValue;
        std::function<void()> onComplete;
    };

    uint32_t Add(Data data);
    Data* Find(uint32_t id);
    int Count() const;
    // Kills every tween (complete: each jumps to its end and calls back).
    int KillAll(bool complete);
    void Finish(Data& d, bool callBack);

protected:
    void Update(float dt) override;

private:
    void Capture(Data& d);
    void ApplyAt(Data& d, float t);
    bool Step(size_t index, float dt);

    std::vector<Data> tweens_;
    uint32_t nextId_ = 0;
};

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweener* owner, uint32_t id);
    TweenHandle& SetEase(Ease ease);
    // Plays `loops` times (-1: forever). Yoyo runs every other loop backwards.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& SetLink(const Component& component);
    // After the last loop. A killed tween does not call it unless killed with complete.
    TweenHandle& OnComplete(std::function<void()> action);
    // Stops the tween; with complete, it jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    Tweener::Data* Find() const;
    Handle<Tweener> owner_;
    uint32_t id_ = 0;
};

namespace Tween {
TweenHandle Move(GameObject& obj, Vec2 anchoredPosition, float duration);
TweenHandle Scale(GameObject& obj, Vec2 scale, float duration);
TweenHandle Scale(GameObject& obj, float scale, float duration);
TweenHandle Fade(GameObject& obj, float alpha, float duration);
TweenHandle Color(Graphic& graphic, engine::Color color, float duration);
TweenHandle Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onValue);
// Stops every tween of obj; returns how many there were.
int Kill(GameObject& obj, bool complete = false);
int ActiveCount(const GameObject& obj);
}  // namespace Tween

}  // namespace engine
