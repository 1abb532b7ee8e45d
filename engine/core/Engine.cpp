#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
}  // namespace

Engine::Engine() : scenes_(nullptr) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    Time::Reset();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    scenes_.reset();
    routines_.clear();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::Frame(float dtSeconds) {
    Time::Advance(dtSeconds);
    scenes_->ProcessPendingLoad();
    onInput.Raise();
    UpdateComponents(Time::DeltaTime());
    StepRoutines(false);
    onLateUpdate.Raise(Time::DeltaTime());
    StepRoutines(true);
    DestroyPending();
    drawn_ = false;
    if (renderer_) {
        onDraw.Raise(*renderer_);
    }
    Input::Get().EndFrame();
}

void Engine::CollectActive(GameObject& obj, std::vector<Component*>& out) {
    if (!obj.ActiveSelf()) return;
    for (auto& c : obj.Components())
        if (c->Enabled()) out.push_back(c.get());
    for (auto& ch : obj.Children()) CollectActive(*ch, out);
}

void Engine::UpdateComponents(float dt) {
    // Destruction is deferred to the end of the frame, so the pointers collected here
    // stay valid while components run; activity is re-checked before each call.
    updateList_.clear();
    for (Scene* s : {&scenes_->PersistentScene(), scenes_->ActiveScene()}) {
        if (!s) continue;
        for (auto& root : s->Roots()) CollectActive(*root, updateList_);
    }
    for (Component* c : updateList_) {
        if (!c->IsActiveAndEnabled() || c->owner_->PendingDestroy() || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    for (Component* c : updateList_) {
        if (!c->started_ || !c->IsActiveAndEnabled() || c->owner_->PendingDestroy()) continue;
        c->Update(dt);
    }
}

uint64_t Engine::AddRoutine(Component* owner, Component::RoutineStep step, bool endOfFrame) {
    uint64_t id = ++lastRoutineId_;
    routines_.push_back({id, Handle<Component>(owner), std::move(step), Time::FrameCount(), endOfFrame, false});
    return id;
}

void Engine::CancelRoutine(uint64_t id) {
    for (auto& r : routines_)
        if (r.id == id) r.dead = true;
}

void Engine::CancelRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r.owner.Get() == owner) r.dead = true;
}

size_t Engine::RoutineCount() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) { return !r.dead; }));
}

void Engine::StepRoutines(bool endOfFrame) {
    int64_t frame = Time::FrameCount();
    // Index walk: a step may start new routines, which append and first run next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].dead || routines_[i].endOfFrame != endOfFrame) continue;
        // Waits count from the frame after the one that started them; end-of-frame
        // actions run in the frame that asked for them.
        if (!endOfFrame && routines_[i].startFrame == frame) continue;
        Component* owner = routines_[i].owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) {
            routines_[i].dead = true;
            continue;
        }
        // Move the step out: it may push to routines_ and invalidate references.
        auto step = std::move(routines_[i].step);
        bool done = step();
        if (done) {
            routines_[i].dead = true;
        } else if (!routines_[i].dead) {
            routines_[i].step = std::move(step);
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.dead; }),
                    routines_.end());
}

void Engine::NotifyComponentAdded(Component& c) {
    if (!c.owner_->ActiveInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.onEnableCalled_ && c.owner_->ActiveInHierarchy()) {
        c.onEnableCalled_ = true;
        c.OnEnable();
    }
}

void Engine::MarkPending(GameObject& obj) {
    obj.pendingDestroy_ = true;
    for (auto& ch : obj.Children()) MarkPending(*ch);
}

void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->pendingDestroy_) return;
    // The whole subtree stops updating now; it goes at the end of the frame.
    MarkPending(*obj);
    pendingDestroy_.push_back(Handle<GameObject>(obj));
}

void Engine::DestroyPending() {
    // Destroying may queue more destruction (OnDestroy of a parent destroying others).
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : batch) {
            GameObject* obj = h.Get();
            if (!obj) continue;  // already gone with a destroyed parent
            DestroyImmediate(obj->DetachFromOwner());
        }
    }
}

GameObject& Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
    Scene* scene = parent ? parent->GetScene() : scenes_->ActiveScene();
    if (!scene) scene = &scenes_->PersistentScene();
    GameObject& obj = scene->CreateObject(prefab.name, parent);
    if (prefab.build) prefab.build(obj);
    return obj;
}

void Engine::RunDestroyHooks(Component& c) {
    CancelRoutinesOf(&c);
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
}

namespace {
// Children first: a parent's OnDestroy may still read what its children left behind.
void RunHooks(GameObject& o) {
    for (auto& ch : o.Children()) RunHooks(*ch);
    for (auto& c : o.Components()) Engine::Get().RunDestroyHooks(*c);
}
}  // namespace

void DestroyImmediate(std::unique_ptr<GameObject> obj) {
    if (!obj) return;
    obj->pendingDestroy_ = true;
    RunHooks(*obj);
    obj.reset();
}

}  // namespace engine
