// GameManager.h — the economy tick of the Game scene.
//
// When it starts it creates the pools of the flying reward effects.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class GameManager : public engine::Component {
public:
    static constexpr const char* ExpEffect = "ExpEffect";
    static constexpr const char* SoftEffect = "SoftEffect";
    static constexpr const char* HardEffect = "HardEffect";

protected:
    void Start() override;
};

}  // namespace zaridid
