// Vibrator.h — haptic feedback. Desktop devices have no vibrator, so a call does nothing.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class Vibrator : public engine::Component {
public:
    void Vibrate() {}
};

}  // namespace zaridid
