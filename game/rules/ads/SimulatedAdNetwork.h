// SimulatedAdNetwork.h — the ad network we ship where there is no outside one: loads take a
// while and may find no advertisement, a show may fail, and what plays is our own full-screen
// card (the owner's `present` draws it; without one the advertisement plays to its end by
// itself after `adSeconds`).
//
//   SimulatedAdNetwork::Settings s = SimulatedAdNetwork::ReadSettings(DataFolder::File("ad_network.json"));
//   auto& network = obj.AddComponent<SimulatedAdNetwork>();  network.settings = s;
//   network.present = [](SimulatedAdNetwork::Format f, std::function<void(bool)> closed) { ... };
//
// The settings file is a JSON object; every member is optional:
//   {"loadSeconds": 1.5, "fillRate": 1, "displayFailRate": 0, "adSeconds": 5,
//    "interstitial": true, "rewarded": true, "banner": true}
// A format switched off never loads (each load fails with error 204, "no fill"). An absent file
// gives the defaults; a broken one too, logged.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/rules/ads/DelayedActions.h"
#include "engine/core/Random.h"
#include "game/rules/ads/AdNetwork.h"

namespace zaridid {

class SimulatedAdNetwork : public engine::Component, public AdNetwork {
public:
    enum class Format { Interstitial, Rewarded };
    static constexpr int kNoFill = 204;
    static constexpr int kDisplayFailed = 500;

    struct Settings {
        float loadSeconds = 1.5f;
        float fillRate = 1.0f;
        float displayFailRate = 0.0f;
        float adSeconds = 5.0f;
        bool interstitial = true;
        bool rewarded = true;
        bool banner = true;
    };
    static Settings ReadSettings(const std::string& path);

    Settings settings;
    // Draws the advertisement; `closed(true)` once it was watched to its end, `closed(false)`
    // when the player closed it early. Without it the advertisement ends by itself, watched.
    std::function<void(Format, std::function<void(bool watchedToEnd)> closed)> present;
    void Seed(uint64_t seed) { rng_.Seed(seed); }

    void SetKey(const std::string& key) override { key_ = key; }
    void Initialize(std::function<void()> done) override;
    void LoadInterstitial(const std::string& unit) override { Load(Format::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const override { return loaded_.count(Key(Format::Interstitial, unit)); }
    void ShowInterstitial(const std::string& unit) override { Show(Format::Interstitial, unit); }
    void LoadRewarded(const std::string& unit) override { Load(Format::Rewarded, unit); }
    bool IsRewardedReady(const std::string& unit) const override { return loaded_.count(Key(Format::Rewarded, unit)); }
    void ShowRewarded(const std::string& unit) override { Show(Format::Rewarded, unit); }
    void CreateBanner(const std::string& unit) override { bannerUnit_ = unit; }
    void ShowBanner(const std::string&) override { bannerShown_ = settings.banner && !bannerUnit_.empty(); }
    void HideBanner(const std::string&) override { bannerShown_ = false; }
    bool BannerShown() const { return bannerShown_; }
    // An advertisement is on screen.
    bool Playing() const { return playing_; }

protected:
    void Update(float dt) override;

private:
    static std::string Key(Format f, const std::string& unit) { return (f == Format::Rewarded ? "r:" : "i:") + unit; }
    void Load(Format f, const std::string& unit);
    void Show(Format f, const std::string& unit);
    void Closed(Format f, const std::string& unit, bool watched);

    std::string key_, bannerUnit_;
    std::set<std::string> loaded_, loading_;
    bool bannerShown_ = false;
    bool playing_ = false;
    engine::Random rng_{0x5EEDAD5ull};
    DelayedActions later_;
};

}  // namespace zaridid
