// SocialSdk.h — the social network's start-up calls. There is no social network on
// desktop: it reports itself initialised at once and counts app activations.
#pragma once

#include <functional>

namespace zaridid {

class SocialSdk {
public:
    static bool IsInitialized() { return initialized_; }
    static void Init(const std::function<void()>& onInitialized) {
        initialized_ = true;
        if (onInitialized) onInitialized();
    }
    static void ActivateApp() { ++activations_; }
    static int Activations() { return activations_; }
    static void Reset() { initialized_ = false; activations_ = 0; }

private:
    static inline bool initialized_ = false;
    static inline int activations_ = 0;
};

}  // namespace zaridid
