// PoolController.h — the instances of one pooled template (flying reward icons).
//
//   pool.Init(prefab, 3);  GameObject* fx = pool.Get(parent);  ...  pool.Return(fx);
//
// Instances are made once and reused: taken ones are active under their new parent,
// free ones inactive under the pool. The pool grows by one when all are taken and never
// shrinks. Instances keep exactly the template's name so they can be returned by name.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace zaridid {

class PoolController : public engine::Component {
public:
    engine::Prefab prefab;  // the template
    int objectsNumber = 0;
    std::vector<engine::Handle<engine::GameObject>> instanses;
    std::vector<bool> isFree;

    void Init(const engine::Prefab& templ, int number);
    engine::GameObject* Get(engine::GameObject* parent = nullptr);
    template <class T>
    T* Get(engine::GameObject* parent = nullptr) {
        auto* obj = Get(parent);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    void Return(engine::GameObject* obj);

protected:
    void Awake() override;

private:
    void PreSpawn();
};

}  // namespace zaridid
