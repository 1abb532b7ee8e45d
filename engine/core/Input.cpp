/*
 * Gives every caller the one shared Input, built on first use.
 */
#include "engine/core/Input.h"

namespace engine {

Input& Input::Get() {
    static Input input;
    return input;
}

}  // namespace engine
