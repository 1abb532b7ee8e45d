// Vibrator.h — haptic feedback, when the player allows it ("VIBRO", LocalSettings).
//
//   Core::Vibro()->Vibrate();                // a light tap, or 10 ms of the vibrator
//   Vibrator::SetPlatformForTests(...);      // what the device is and does
//
// The device is a Platform: whether it has haptics (a light impact), and a vibrator that
// runs for a number of milliseconds. Samsung devices on an 8.x system mis-handle short
// vibrations, so they get none without haptics. The platform is made once, when first used:
// in the browser it is the page's navigator.vibrate; on the desktop, which has no vibrator,
// it is a recorder that counts and logs each request (Requests()).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace zaridid {

class LocalSettings;

class Vibrator : public engine::Component {
public:
    struct Platform {
        std::string deviceModel, operatingSystem;
        bool hapticsSupported = false;
        std::function<void()> lightImpact;
        // Null: no vibrator service was found.
        std::function<void(int64_t milliseconds)> vibrate;
    };
    struct Request {
        bool haptic = false;  // a light impact, otherwise `milliseconds` of the vibrator
        int64_t milliseconds = 0;
    };

    // The preference it follows; without one it vibrates.
    void Init(const LocalSettings* settings) { settings_ = settings; }
    void Vibrate();
    void VibrateAndroid(int64_t milliseconds);

    // Every request the platform carried out, in order (the desktop's record, and tests').
    static const std::vector<Request>& Requests();
    static void ClearRequests();
    // Replaces the platform (null: the device's own again); requests are recorded either way.
    static void SetPlatformForTests(const Platform* platform);

private:
    bool Allowed() const;
    const LocalSettings* settings_ = nullptr;
};

}  // namespace zaridid
