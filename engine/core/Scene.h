// Scene.h — a named set of root objects, and the manager that loads scenes by name.
//
//   SceneManager::Register("Game", [](Scene& s) { s.CreateObject("GameManager").AddComponent<GameManager>(); });
//   auto op = Engine::Get().Scenes().LoadSceneAsync("Game");   // done at the start of the next frame
//   Engine::Get().Scenes().DontDestroyOnLoad(&coreObject);
//
// Scenes are built by code: a builder function per name. Loading a scene replaces the
// active one; objects marked to survive live in a separate persistent scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& Name() const { return name_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // Path from this scene's root: "UI/TopPanel/SoftMoney".
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    float progress = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void ClearRegistry();

    SceneManager();
    ~SceneManager();

    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    // Replaces the active scene at the start of the next frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    void DontDestroyOnLoad(GameObject* obj);

    // Finds an object by "Scene/Path/To/Object" or by a path inside any loaded scene.
    GameObject* FindPath(std::string_view path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : {persistent_.get(), active_.get()}) {
            if (!s) continue;
            for (auto& root : s->Roots()) {
                if (!includeInactive && !root->ActiveSelf()) continue;
                if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }

    // Engine only: performs a pending load.
    void ProcessPendingLoad();
    void UnloadAll();

private:
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::string pendingName_;
    std::shared_ptr<AsyncOperation> pendingOp_;
};

}  // namespace engine
