/*
 * Passes vibration requests to one installed function, dropping those without a positive length or
 * made while none is installed.
 */
#include "engine/platform/Haptics.h"

namespace engine {

namespace {
std::function<void(int)>& Vibrator() {
    static std::function<void(int)> vibrator;
    return vibrator;
}
}  // namespace

void Haptics::SetVibrator(std::function<void(int)> vibrator) { Vibrator() = std::move(vibrator); }

void Haptics::Vibrate(int milliseconds) {
    if (milliseconds > 0 && Vibrator()) Vibrator()(milliseconds);
}

}  // namespace engine
