/*
 * Keeps a process-wide map of builder functions by name and uses it to fill scenes. LoadSceneAsync
 * only records a request; ProcessPendingLoad later destroys the active scene, creates an empty one
 * and runs the builder on it, reporting through the shared AsyncOperation. Loads leave the
 * manager's persistent scene alone, and DontDestroyOnLoad moves objects into it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
}  // namespace

Scene::~Scene() {
    // Each root leaves the list before it is destroyed, last one first, and the list is tested
    // again each time, so roots added during teardown go too.
    while (!roots_.empty()) {
        auto obj = std::move(roots_.back());
        roots_.pop_back();
        DestroyImmediate(std::move(obj));
    }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    roots_.push_back(std::make_unique<GameObject>(std::move(name), this));
    return *roots_.back();
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->Name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // Root names may repeat, so a miss under one root goes on to the next of the same name.
        if (auto* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }
void SceneManager::ClearRegistry() { Registry().clear(); }

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::UnloadAll() {
    active_.reset();
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (pendingOp_) {
        // A newer request wins, as in engines that let the last activation through.
        pendingOp_->isDone = true;
        pendingOp_->failed = true;
    }
    pendingName_ = name;
    pendingOp_ = std::make_shared<AsyncOperation>();
    return pendingOp_;
}

void SceneManager::ProcessPendingLoad() {
    if (!pendingOp_) return;
    // Taking the request out first lets the builder ask for another scene: that request stays
    // pending instead of marking this one failed.
    auto op = std::move(pendingOp_);
    std::string name = std::move(pendingName_);
    pendingOp_.reset();
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build", name);
        op->isDone = op->failed = true;
        return;
    }
    // The old scene is destroyed before the new one is created, and the new one is already active
    // while its builder runs.
    active_.reset();
    active_ = std::make_unique<Scene>(name);
    it->second(*active_);
    op->progress = 1;
    op->isDone = true;
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || obj->GetScene() == persistent_.get()) return;
    if (obj->Parent()) obj->SetParent(nullptr);
    auto self = obj->DetachFromOwner();
    self->SetSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(self));
}

GameObject* SceneManager::FindPath(std::string_view path) const {
    for (Scene* s : {persistent_.get(), active_.get()}) {
        if (!s) continue;
        size_t slash = path.find('/');
        // For a scene named Game, "Game/UI/Panel" is tried as "UI/Panel" first, then as a path
        // from a root called Game.
        if (slash != std::string_view::npos && path.substr(0, slash) == s->Name()) {
            if (auto* o = s->Find(path.substr(slash + 1))) return o;
        }
        if (auto* o = s->Find(path)) return o;
    }
    return nullptr;
}

}  // namespace engine
