// RemoteSettingsManager.h — the current remote advertising settings, for the whole run.
//
//   obj.AddComponent<RemoteSettingsManager>();                        // the local stand-in
//   obj.AddComponent<RemoteSettingsManager>(std::move(platformService));
//   int t = RemoteSettingsManager::RemoteConfigs().timeoutBetweenRewardedAds;
//
// When made, it reads `defaultAdsConfig` into the current values and subscribes to the
// service's completion; on its first frame it asks the service once. When the service says
// it was updated from the server, the text under "ads_config_android" is read over the
// defaults (a member it lacks keeps its default) and replaces the current values. An empty
// text, or one that does not parse, keeps the current values; malformed rank timeouts are
// logged and leave the other new values in force.
//
// The object survives scene loads (as a root object of its own, or under Core, which does).
// It holds no rule that uses the values: the ads code reads them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "game/services/RemoteConfigs.h"
#include "game/services/RemoteSettingsService.h"

namespace zaridid {

class RemoteSettingsManager : public engine::Component {
public:
    static constexpr const char* ADS_CONFIG_KEY = "ads_config_android";
    // The settings in force until the server sends others.
    static constexpr std::string_view defaultAdsConfig = R"({
        "groupName": "default",
        "defaultTimeout": 90,
        "startTimeout": 0,
        "rewardVideoTimeout": 0,
        "timeoutByCreatureRank": "",
        "timeoutBetweenRewardedAds": 30,
        "instertialRewardType": 0,
        "starterPackCreatureId": 0,
        "rateUsCreatureId": 0,
        "adsEvolveBonusCreatureId": 0,
        "chestCreatureId": 0,
        "spinsRestorePeriod": 0
    })";

    // With the local stand-in, the file in the data folder.
    RemoteSettingsManager();
    explicit RemoteSettingsManager(std::unique_ptr<RemoteSettingsService> service);

    // The current values; before any manager was made, every member is 0 or empty.
    static const struct RemoteConfigs& RemoteConfigs();

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void OnRemoteSettingsCompleted(bool updatedFromServer, bool settingsChanged, int responseCode);

    std::unique_ptr<RemoteSettingsService> service_;
    zaridid::RemoteConfigs defaults_;
    bool fetched_ = false;
};

}  // namespace zaridid
