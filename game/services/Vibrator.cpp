/*
 * Asks the device for short vibrations, if the player's settings allow them, and records the
 * requests. Vibrate prefers the light haptic impact and falls back to VibrateAndroid where haptics
 * are not supported. Both take the device's functions from Current, which tests can replace.
 */
#include "game/services/Vibrator.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "game/services/LocalSettings.h"

namespace zaridid {

namespace {
std::vector<Vibrator::Request>& Record() {
    static std::vector<Vibrator::Request> requests;
    return requests;
}

Vibrator::Platform DevicePlatform() {
    Vibrator::Platform p;
    p.deviceModel = engine::DeviceInfo::DeviceModel();
    p.operatingSystem = engine::DeviceInfo::OperatingSystem();
#ifdef __EMSCRIPTEN__
    p.vibrate = [](int64_t ms) {
        // Browsers without a vibration function are passed over silently, though the request is
        // still recorded.
        EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, int(ms));
    };
#else
    p.vibrate = [](int64_t ms) { engine::Log::Debug("[Vibrator] vibrate {} ms (no vibrator on this device)", ms); };
#endif
    return p;
}

std::optional<Vibrator::Platform>& Override() {
    static std::optional<Vibrator::Platform> platform;
    return platform;
}

// Looked up once, when first used.
const Vibrator::Platform& Current() {
    // The override is looked at on each call, so tests can set or remove it after the device was
    // looked up.
    static const Vibrator::Platform device = DevicePlatform();
    return Override() ? *Override() : device;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold; hence the unsigned
    // char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

// Without settings, vibration is allowed.
bool Vibrator::Allowed() const { return !settings_ || settings_->Vibro(); }

void Vibrator::Vibrate() {
    if (!Allowed()) return;
    const Platform& p = Current();
    if (p.hapticsSupported) {
        // Recorded even when the platform has no lightImpact, with 0 for the length.
        // VibrateAndroid differs: without a vibrate function it records nothing.
        Record().push_back({true, 0});
        if (p.lightImpact) p.lightImpact();
        return;
    }
    VibrateAndroid(10);
}

void Vibrator::VibrateAndroid(int64_t milliseconds) {
    if (!Allowed()) return;
    const Platform& p = Current();
    if (Lower(p.deviceModel).find("samsung") != std::string::npos && p.operatingSystem.find("8.") != std::string::npos)
        return;
    if (!p.vibrate) return;
    Record().push_back({false, milliseconds});
    p.vibrate(milliseconds);
}

const std::vector<Vibrator::Request>& Vibrator::Requests() { return Record(); }
void Vibrator::ClearRequests() { Record().clear(); }
// Keeps a copy, so the caller's platform may go away afterwards; null brings the real device back.
void Vibrator::SetPlatformForTests(const Platform* platform) {
    if (platform) Override() = *platform;
    else Override().reset();
}

}  // namespace zaridid
