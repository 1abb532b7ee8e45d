/*
 * Implements object identity, component lifecycle and the object tree. Each Object registers in a
 * shared slot table, and Lookup turns a slot and generation back into a pointer, or null once that
 * object is gone. Parents own their children and components, while scenes own the roots. A change
 * of enabled flag, active flag or parent ends in the same hooks: Awake once, then OnEnable and
 * OnDisable in turn, with onEnableCalled_ keeping them paired. Routines are handed to the Engine,
 * so it must exist when they start or stop.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
struct Slot {
    Object* obj = nullptr;
    // Goes up each time an occupant dies, which tells apart objects that used the same slot.
    uint32_t generation = 1;
};
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a default handle is empty
    std::vector<uint32_t> free;
    size_t live = 0;
};
SlotTable& Table() {
    // Built on first use, so it is ready for whichever Object is constructed first.
    static SlotTable table;
    return table;
}
}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        // The slot freed last is reused first and keeps its raised generation.
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = uint32_t(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot_].obj = this;
    generation_ = t.slots[slot_].generation;
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    t.slots[slot_].obj = nullptr;
    // Makes old handles stale: after the object in slot 5, generation 1, dies, the next one there
    // has generation 2, so Lookup(5, 1) returns null.
    ++t.slots[slot_].generation;
    t.free.push_back(slot_);
    --t.live;
}

Object* Object::Lookup(uint32_t slot, uint32_t generation) {
    auto& t = Table();
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.obj : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

// ---- Component ----

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // In an inactive hierarchy only the flag changes; PropagateActivation calls the hooks when the
    // object becomes active.
    if (!owner_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Checked again because Awake may have disabled the component. The flag is set before the
        // hook so that a nested call doesn't run OnEnable twice.
        if (enabled_ && !onEnableCalled_) {
            onEnableCalled_ = true;
            OnEnable();
        }
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        // enabled_ is already false, so OnDisable can't start a new routine: StartRoutine would
        // return 0. Real ids begin at 1.
        Engine::Get().CancelRoutinesOf(this);
        OnDisable();
    }
}

uint64_t Component::StartRoutine(RoutineStep step) {
    // A routine of an inactive component would be cancelled at once; refuse it instead.
    if (!IsActiveAndEnabled()) return 0;
    return Engine::Get().AddRoutine(this, std::move(step), false);
}

void Component::StopRoutine(uint64_t id) { Engine::Get().CancelRoutine(id); }
void Component::StopAllRoutines() { Engine::Get().CancelRoutinesOf(this); }

uint64_t Component::RunAtEndOfFrame(std::function<void()> action) {
    if (!IsActiveAndEnabled()) return 0;
    // Returning true marks the routine as done, so the action runs once.
    return Engine::Get().AddRoutine(this, [a = std::move(action)] { a(); return true; }, true);
}

// ---- GameObject ----

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

// Calls no lifecycle hooks; DestroyImmediate runs those before it lets the object go.
GameObject::~GameObject() {
    // Children go first so that their handles to us stay valid in their destructors.
    children_.clear();
    components_.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    // Under an inactive ancestor the effective state stays inactive either way, so no hooks run.
    // The new flag must be stored before propagating, because the walk reads ActiveInHierarchy.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    active_ = active;
    if (parentActive) PropagateActivation(active);
}

// Called for an object whose own flag is set (or was, when deactivating) and whose
// effective activity just changed; children inactive on their own are skipped.
void GameObject::PropagateActivation(bool becameActive) {
    // Copies guard against a hook adding components or children while we walk.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (becameActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have disabled the component or deactivated the object, so both are read
            // afresh.
            if (c->enabled_ && !c->onEnableCalled_ && ActiveInHierarchy()) {
                c->onEnableCalled_ = true;
                c->OnEnable();
            }
        } else if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            Engine::Get().CancelRoutinesOf(c);
            c->OnDisable();
        }
    }
    std::vector<GameObject*> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.push_back(ch.get());
    for (GameObject* ch : kids)
        if (ch->active_) ch->PropagateActivation(becameActive);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // The owner is set and the component stored before the Engine is told, because Awake and
    // OnEnable may run inside that call and look for both.
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    Engine::Get().NotifyComponentAdded(ref);
}

GameObject& GameObject::CreateChild(std::string name) {
    auto obj = std::make_unique<GameObject>(std::move(name), scene_);
    // No hooks are needed here: a new child has no components yet, and AttachComponent notifies
    // for each one added later.
    obj->parent_ = this;
    GameObject& ref = *obj;
    children_.push_back(std::move(obj));
    return ref;
}

// Passes ownership to the caller; dropping the result deletes the subtree. scene_ is kept, which
// SetParent relies on to find the roots when there is no new parent.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so passing this object is caught too. A cycle
    // would make the loops that climb parent_ endless.
    for (GameObject* p = parent; p; p = p->parent_) assert(p != this && "an object cannot become its own descendant");
    // Must be read before detaching, which clears parent_ and with it the influence of the old
    // ancestors.
    bool wasActive = ActiveInHierarchy();
    auto self = DetachFromOwner();
    if (parent) {
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        // Only the part of the chain above us changed, so treat it as our own toggle.
        PropagateActivation(nowActive);
    }
}

size_t GameObject::SiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    size_t cur = SiblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D. Larger values mean last.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[cur]);
    list.erase(list.begin() + long(cur));
    list.insert(list.begin() + long(index), std::move(self));
}

// Goes down one name per step, relative to this object: "a/b" looks for child a, then for b in it.
// An empty path returns this object, and a missing name gives null. Among siblings with the same
// name the first wins, and inactive ones are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part) {
                next = ch.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Starts with the root's name, unlike the paths Find takes: b under root a has the path "a/b", but
// a finds it as "b".
std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

}  // namespace engine
