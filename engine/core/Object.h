// Object.h — scene objects, their components, and handles that detect destroyed objects.
//
//   GameObject& panel = scene.CreateObject("TopPanel");
//   auto& label = panel.AddComponent<Label>();
//   Handle<Label> ref(&label);              // later: if (auto* l = ref.Get()) ...
//   Engine::Get().Destroy(&panel);          // takes effect at the end of the frame
//
// A GameObject has a name, an active flag, a RectTransform, a parent, ordered children
// and components. Parents own their children; a scene owns its root objects. The
// lifecycle hooks of Component are called by the engine, in this order per component:
// Awake (first time the object is active), OnEnable, Start (before its first Update),
// Update every frame while active and enabled, OnDisable, OnDestroy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Scene;
class Engine;
void DestroyImmediate(std::unique_ptr<GameObject> obj);

// Every object registers in a slot table; a handle is a slot index plus a generation.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return generation_; }
    static Object* Lookup(uint32_t slot, uint32_t generation);
    static size_t LiveCount();

private:
    uint32_t slot_ = 0, generation_ = 0;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* obj) {  // NOLINT: implicit so that Handle<T> h = ptr reads naturally
        if (obj) {
            slot_ = obj->SlotIndex();
            generation_ = obj->SlotGeneration();
        }
    }
    T* Get() const {
        Object* o = Object::Lookup(slot_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

private:
    uint32_t slot_ = 0, generation_ = 0;
};

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Cooperative routines owned by this component: stepped once per frame after Update,
    // cancelled when the component is disabled or destroyed. `step` returns true when done.
    using RoutineStep = std::function<bool()>;
    uint64_t StartRoutine(RoutineStep step);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();
    // Runs `action` once at the end of the current frame (after every routine).
    uint64_t RunAtEndOfFrame(std::function<void()> action);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
};

class GameObject final : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

    GameObject& CreateChild(std::string name);
    // Moves this object under `parent`, or to the root of its scene when parent is null.
    void SetParent(GameObject* parent);
    void SetSiblingIndex(size_t index);
    size_t SiblingIndex() const;

    // Finds a descendant by a relative path of names ("TopPanel/SoftMoney").
    GameObject* Find(std::string_view path) const;
    // Names from the scene root, joined with '/'.
    std::string Path() const;
    bool PendingDestroy() const { return pendingDestroy_; }

    RectTransform rect;

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->ActiveSelf()) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->ActiveSelf()) ch->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend void DestroyImmediate(std::unique_ptr<GameObject> obj);
    void AttachComponent(std::unique_ptr<Component> c);
    void PropagateActivation(bool becameActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string name_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    bool pendingDestroy_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
