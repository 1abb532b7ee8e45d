/*
 * Keeps instances of one prefab in two lists that share an index: the handle and its free flag.
 * Init fills them, Get claims a free slot and activates its object under the new parent, and
 * Return finds the slot by object and takes it back.
 */
#include "game/startup/PoolController.h"

namespace zaridid {

void PoolController::Awake() {
    if (!gameObject().Parent()) engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject());
}

void PoolController::Init(const engine::Prefab& templ, int number) {
    prefab = templ;
    objectsNumber = number;
    PreSpawn();
}

void PoolController::PreSpawn() {
    while (int(instanses.size()) < objectsNumber) {
        engine::GameObject& obj = engine::Engine::Get().Instantiate(prefab, &gameObject());
        obj.SetActive(false);
        obj.SetName(prefab.name);
        instanses.emplace_back(&obj);
        isFree.push_back(true);
    }
}

engine::GameObject* PoolController::Get(engine::GameObject* parent) {
    for (;;) {
        // Counting down reaches a slot just added first: with three taken, growth makes
        // objectsNumber 4 and the next pass tries index 3.
        for (int i = objectsNumber - 1; i >= 0; --i) {
            if (!isFree[size_t(i)]) continue;
            engine::GameObject* obj = instanses[size_t(i)].Get();
            if (!obj) continue;  // destroyed behind the pool's back: never handed out
            obj->SetParent(parent);
            obj->SetActive(true);
            isFree[size_t(i)] = false;
            return obj;
        }
        ++objectsNumber;
        PreSpawn();
    }
}

void PoolController::Return(engine::GameObject* obj) {
    // An object that no slot holds is left as it is.
    for (size_t i = 0; i < instanses.size(); ++i) {
        if (instanses[i].Get() != obj) continue;
        isFree[i] = true;
        obj->SetParent(&gameObject());
        obj->SetActive(false);
        return;
    }
}

}  // namespace zaridid
