// AdNetwork.h — what the game asks of an advertising network, by role, and the events it
// answers with. AdsMediationManager is the only caller; SimulatedAdNetwork is the one we ship
// on desktop and in the browser (no outside SDK), and tests drive it directly.
//
//   network.events.rewardedLoaded = [](const std::string& unit) { ... };
//   network.Initialize([] { ... });
//   network.LoadRewarded(unit);  ...  if (network.IsRewardedReady(unit)) network.ShowRewarded(unit);
//
// Every event comes on the main thread, from the network's own update, never from inside the
// call that caused it.
#pragma once

#include <functional>
#include <string>

namespace zaridid {

struct AdNetworkEvents {
    std::function<void(const std::string& unit)> interstitialLoaded;
    std::function<void(const std::string& unit, int error)> interstitialLoadFailed;
    std::function<void(const std::string& unit, int error)> interstitialDisplayFailed;
    std::function<void(const std::string& unit)> interstitialHidden;

    std::function<void(const std::string& unit)> rewardedLoaded;
    std::function<void(const std::string& unit, int error)> rewardedLoadFailed;
    std::function<void(const std::string& unit, int error)> rewardedDisplayFailed;
    std::function<void(const std::string& unit)> rewardedDisplayed;
    // The video was watched to the end; the label and amount are the network's, unused.
    std::function<void(const std::string& unit, const std::string& label, int amount)> rewardReceived;
    std::function<void(const std::string& unit)> rewardedHidden;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    AdNetworkEvents events;

    virtual void SetKey(const std::string& key) = 0;
    // `done` runs once the network is ready for loads.
    virtual void Initialize(std::function<void()> done) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;

    // The banner strip at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
};

}  // namespace zaridid
