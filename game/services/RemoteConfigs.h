// RemoteConfigs.h — the advertising settings that the remote settings service can change:
// the player's test group, the interstitial timeouts and the rewarded-button cool-down.
//
//   auto next = RemoteConfigs::Parse(text, "ads_config_android", defaults);   // logged on failure
//   if (next) { current = *next; current.Init(); }
//   if (RemoteSettingsManager::RemoteConfigs().defaultTimeout <= 0) ...       // interstitials off
//
// The text is one flat JSON object whose members are named as the fields below (compared
// without regard to case, as every JSON file of the game); a member the text lacks keeps the
// value of the base it is read over, unknown members are ignored, and a member of the wrong
// type fails the whole text. Init() turns `timeoutByCreatureRank` ("rank,timeout,rank,...")
// into `parsedTimeouts`. Both failures are logged as "Cannot parse remote ads settings: ...".
//
// It does not fetch anything: RemoteSettingsManager asks the service and holds the current
// values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/JsonFwd.h"

namespace zaridid {

struct RemoteConfigs {
    // The player's test group, sent as "ab_group" with every analytics event.
    std::string groupName;
    // Seconds; 0 or less switches interstitials off.
    int defaultTimeout = 0;
    int startTimeout = 0;
    int rewardVideoTimeout = 0;
    // Comma-separated integers: pairs of a rank threshold and its timeout.
    std::string timeoutByCreatureRank;
    // Seconds a rewarded button waits after a rewarded video started.
    int timeoutBetweenRewardedAds = 0;
    int instertialRewardType = 0;
    int starterPackCreatureId = 0;
    int rateUsCreatureId = 0;
    int adsEvolveBonusCreatureId = 0;
    int chestCreatureId = 0;
    int spinsRestorePeriod = 0;

    // `timeoutByCreatureRank` as numbers, filled by Init(); empty when it does not parse.
    std::vector<int> parsedTimeouts;

    static const FieldTable<RemoteConfigs>& JsonFields();

    // Reads `text` over a copy of `base`; `source` names the text in the log. Nothing (and the
    // failure logged) when the text is not such an object.
    static std::optional<RemoteConfigs> Parse(const std::string& text, const std::string& source,
                                              const RemoteConfigs& base);
    // Parses the rank timeouts, then logs "Remote settings updated " + groupName.
    void Init();
};

}  // namespace zaridid
