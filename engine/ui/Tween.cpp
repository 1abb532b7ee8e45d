/*
 * Animates an object through a list of tweens kept in a Tweener component on it. The Tween
 * functions fill a Data record with the kind, target and end values, add it and return a handle,
 * which finds the record again by id for each setting. Update steps the records; start values are
 * read when a tween first runs, not when it is made. Finished and killed tweens are only marked
 * dead and are erased at the end of Update, because callbacks may add or kill tweens while the
 * list is walked.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Tweener& TweenerOf(GameObject& obj) {
    if (auto* t = obj.GetComponent<Tweener>()) return *t;
    return obj.AddComponent<Tweener>();
}

// Fading works on a CanvasGroup, so an object without one gets it here.
CanvasGroup& GroupOf(GameObject& obj) {
    if (auto* g = obj.GetComponent<CanvasGroup>()) return *g;
    return obj.AddComponent<CanvasGroup>();
}

TweenHandle Make(GameObject& obj, Tweener::Data d) {
    Tweener& t = TweenerOf(obj);
    return TweenHandle(&t, t.Add(std::move(d)));
}

Tweener::Data Base(Tweener::Kind kind, float duration) {
    Tweener::Data d;
    d.kind = kind;
    // A negative duration counts as zero, which completes a loop at each step.
    d.duration = std::max(0.0f, duration);
    return d;
}

// k is not limited to 0..1, so an ease value outside that range overshoots the ends. ToByte clamps
// because a colour channel would wrap around.
float Lerp(float a, float b, float k) { return a + (b - a) * k; }
uint8_t ToByte(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

// ---- Tweener ----

uint32_t Tweener::Add(Data data) {
    // Ids count upwards, so a handle to an erased tween finds nothing rather than a newer tween.
    // Adding may move the storage, so Data pointers must not be kept across it.
    data.id = ++nextId_;
    tweens_.push_back(std::move(data));
    return nextId_;
}

Tweener::Data* Tweener::Find(uint32_t id) {
    // Dead tweens are skipped, so a handle turns inactive at once, before the record is erased.
    for (auto& d : tweens_)
        if (d.id == id && !d.dead) return &d;
    return nullptr;
}

int Tweener::Count() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(), [](const Data& d) { return !d.dead; }));
}

// Reads the current state as the start value. If the target of a fade or colour tween is gone,
// from is left as it was and ApplyAt skips the target too.
void Tweener::Capture(Data& d) {
    d.started = true;
    GameObject& obj = gameObject();
    switch (d.kind) {
        case Kind::Move: {
            Vec2 p = obj.rect.AnchoredPosition();
            d.from[0] = p.x;
            d.from[1] = p.y;
            break;
        }
        case Kind::Scale:
            d.from[0] = obj.rect.scale.x;
            d.from[1] = obj.rect.scale.y;
            break;
        case Kind::Fade:
            if (auto* g = static_cast<CanvasGroup*>(d.target.Get())) d.from[0] = g->alpha;
            break;
        case Kind::Color:
            if (auto* g = static_cast<Graphic*>(d.target.Get())) {
                d.from[0] = g->color.r;
                d.from[1] = g->color.g;
                d.from[2] = g->color.b;
                d.from[3] = g->color.a;
            }
            break;
        case Kind::Value: break;  // given by the caller
    }
}

void Tweener::ApplyAt(Data& d, float t) {
    // The way back mirrors time before easing, so it retraces the same curve: reversed at t = 0.25
    // evaluates 0.75.
    float k = Evaluate(d.ease, d.reversed ? 1 - t : t);
    GameObject& obj = gameObject();
    switch (d.kind) {
        case Kind::Move: obj.rect.SetAnchoredPosition({Lerp(d.from[0], d.to[0], k), Lerp(d.from[1], d.to[1], k)}); break;
        case Kind::Scale: obj.rect.scale = {Lerp(d.from[0], d.to[0], k), Lerp(d.from[1], d.to[1], k)}; break;
        case Kind::Fade:
            if (auto* g = static_cast<CanvasGroup*>(d.target.Get())) g->alpha = Lerp(d.from[0], d.to[0], k);
            break;
        case Kind::Color:
            if (auto* g = static_cast<Graphic*>(d.target.Get()))
                g->color = {ToByte(Lerp(d.from[0], d.to[0], k)), ToByte(Lerp(d.from[1], d.to[1], k)),
                            ToByte(Lerp(d.from[2], d.to[2], k)), ToByte(Lerp(d.from[3], d.to[3], k))};
            break;
        case Kind::Value:
            if (d.onValue) d.onValue(Lerp(d.from[0], d.to[0], k));
            break;
    }
}

void Tweener::Finish(Data& d, bool callBack) {
    if (d.dead) return;
    // A tween completed during its delay has no start value yet, and a yoyo with an even count
    // needs one to end on.
    if (!d.started) Capture(d);
    // The end of the last loop: a yoyo with an even count ends where it began.
    bool endsReversed = d.loopType == LoopType::Yoyo && d.loops > 0 && d.loops % 2 == 0;
    d.reversed = endsReversed;
    // Two yoyo loops end at the start value, three at the end value. An endless tween has no end,
    // so it stays where it is.
    if (d.loops >= 0) ApplyAt(d, 1);
    // Set before the callback, so an action that kills the object's tweens does not finish this
    // one a second time.
    d.dead = true;
    if (callBack && d.onComplete) {
        auto action = std::move(d.onComplete);  // d may move if the action adds tweens
        action();
    }
}

int Tweener::KillAll(bool complete) {
    int n = 0;
    size_t count = tweens_.size();  // tweens that completion callbacks add live on
    for (size_t i = 0; i < count; ++i) {
        // Checked at each turn, since the completion of an earlier tween may have killed this one;
        // it is then not counted.
        if (tweens_[i].dead) continue;
        ++n;
        if (complete)
            Finish(tweens_[i], true);
        else
            tweens_[i].dead = true;
    }
    return n;
}

// Advances one tween; false once it is finished. Indexes, not references: callbacks may
// add tweens to this object and move the storage.
bool Tweener::Step(size_t i, float dt) {
    {
        Data& d = tweens_[i];
        if (d.dead) return false;
        // linked tells a link that has gone from one that was never set. The tween then stops
        // without its completion callback.
        if (d.linked && !d.link) {
            d.dead = true;
            return false;
        }
        if (d.unscaled) dt = Time::UnscaledDeltaTime();
        if (d.delay > 0) {
            // Time beyond the delay is not lost: a delay of 0.1 and a step of 0.25 leave 0.15 for
            // the tween itself.
            d.delay -= dt;
            if (d.delay > 0) return true;
            dt = -d.delay;
            d.delay = 0;
        }
        // Captured after the delay, so changes made to the object while waiting are part of the
        // start value.
        if (!d.started) Capture(d);
        d.elapsed += dt;
    }
    // A long frame can pass several loops: with a duration of 0.2 and 0.5 elapsed, two loops are
    // counted and the third stands at 0.1.
    for (;;) {
        Data& d = tweens_[i];
        if (d.dead) return false;
        if (d.duration > 0 && d.elapsed < d.duration) {
            ApplyAt(d, d.elapsed / d.duration);
            return true;
        }
        ++d.completedLoops;
        if (d.loops >= 0 && d.completedLoops >= d.loops) {
            Finish(d, true);
            return false;
        }
        d.elapsed = d.duration > 0 ? d.elapsed - d.duration : 0;
        if (d.loopType == LoopType::Yoyo) d.reversed = !d.reversed;
        // A zero-length endless tween would spin here forever; it waits for the next frame.
        if (d.duration <= 0) {
            // A zero-length tween therefore counts one loop per frame; with three loops it
            // finishes on the third.
            ApplyAt(d, 1);
            return true;
        }
    }
}

void Tweener::Update(float dt) {
    size_t n = tweens_.size();  // tweens added by callbacks start next frame
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) Step(i, dt);
    // Erasing waits until the walk is over, because Step works by index and removal would shift
    // the later tweens.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Data& d) { return d.dead; }), tweens_.end());
}

// ---- TweenHandle ----

TweenHandle::TweenHandle(Tweener* owner, uint32_t id) : owner_(owner), id_(id) {}

// Looked up for each call and null once the owner or the tween is gone; the setters then do
// nothing and still return the handle for chaining.
Tweener::Data* TweenHandle::Find() const {
    Tweener* t = owner_.Get();
    return t ? t->Find(id_) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* d = Find()) d->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* d = Find()) {
        // Any negative count becomes -1, endless, and 0 becomes 1.
        d->loops = loops < 0 ? -1 : std::max(1, loops);
        d->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* d = Find()) d->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* d = Find()) d->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetLink(const Component& component) {
    if (auto* d = Find()) {
        d->link = const_cast<Component*>(&component);
        d->linked = true;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (auto* d = Find()) d->onComplete = std::move(action);
    return *this;
}

// Completing jumps to the end value and calls onComplete. Otherwise the object stays as it is and
// no callback runs.
void TweenHandle::Kill(bool complete) {
    Tweener* t = owner_.Get();
    Tweener::Data* d = t ? t->Find(id_) : nullptr;
    if (!d) return;
    if (complete)
        t->Finish(*d, true);
    else
        d->dead = true;
}

bool TweenHandle::IsActive() const { return Find() != nullptr; }

// ---- Tween ----

namespace Tween {

TweenHandle Move(GameObject& obj, Vec2 anchoredPosition, float duration) {
    auto d = Base(Tweener::Kind::Move, duration);
    d.to[0] = anchoredPosition.x;
    d.to[1] = anchoredPosition.y;
    return Make(obj, std::move(d));
}

TweenHandle Scale(GameObject& obj, Vec2 scale, float duration) {
    auto d = Base(Tweener::Kind::Scale, duration);
    d.to[0] = scale.x;
    d.to[1] = scale.y;
    return Make(obj, std::move(d));
}

TweenHandle Scale(GameObject& obj, float scale, float duration) { return Scale(obj, Vec2{scale, scale}, duration); }

TweenHandle Fade(GameObject& obj, float alpha, float duration) {
    auto d = Base(Tweener::Kind::Fade, duration);
    d.target = &GroupOf(obj);
    d.to[0] = alpha;
    return Make(obj, std::move(d));
}

// The type is written engine::Color because this function's name hides it inside the namespace.
TweenHandle Color(Graphic& graphic, engine::Color color, float duration) {
    auto d = Base(Tweener::Kind::Color, duration);
    d.target = &graphic;
    d.to[0] = color.r;
    d.to[1] = color.g;
    d.to[2] = color.b;
    d.to[3] = color.a;
    return Make(graphic.gameObject(), std::move(d));
}

TweenHandle Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onValue) {
    auto d = Base(Tweener::Kind::Value, duration);
    // The start is given here, so Capture leaves it alone for this kind.
    d.from[0] = from;
    d.to[0] = to;
    d.onValue = std::move(onValue);
    return Make(owner, std::move(d));
}

int Kill(GameObject& obj, bool complete) {
    // Looks without adding, so asking an object that was never animated does not give it a
    // Tweener.
    auto* t = obj.GetComponent<Tweener>();
    return t ? t->KillAll(complete) : 0;
}

int ActiveCount(const GameObject& obj) {
    auto* t = obj.GetComponent<Tweener>();
    return t ? t->Count() : 0;
}

}  // namespace Tween

}  // namespace engine
