// GameplayData.h — "Data/Gameplay": the single-valued balance settings of the game.
//
//   const GameplayData& g = Core::GameData()->Gameplay;
//   float cycle = g.baseSoftIncomeTime;                        // seconds of one soft-income cycle
//   int xp = g.GetFreeBubbleValueFromRange(planetLevel);      // 0 when no range covers it
//   int base = g.cardUpgradeBasePriceByRarity.at(Rarity::Rare);
//
// Plain values read once at start-up; the rules that use them live with their subsystems.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

// One row of a level-ranged table: `value` applies to levels min..max inclusive.
struct RangedValue {
    int min = 0;
    int max = 0;
    int value = 0;

    static const FieldTable<RangedValue>& JsonFields();
};

struct RarityUpgradePrice {
    Rarity rarity{};
    int price = 0;

    static const FieldTable<RarityUpgradePrice>& JsonFields();
};

struct GameplayData {
    float baseSoftIncomeTime = 0;
    std::vector<int> cardUpgradeGoals;
    std::vector<RarityUpgradePrice> cardRarityUpgradeBasePrice;
    // Computed from cardRarityUpgradeBasePrice; a later row for a rarity wins.
    std::map<Rarity, int> cardUpgradeBasePriceByRarity;
    int minMissionsPerLevelCount = 0;
    std::vector<int> showRateUsOnLevels;
    int mapEventFreeBubbleIntervalSec = 0;
    int mapEventRewardedBubbleIntervalSec = 0;
    int mapEventRewardedBubbleWithNoAdsIntervalSec = 0;
    int mapEventBubbleDurationSec = 0;
    bool isRewardBubbleActive = false;
    int rewardedBubbleSoftIncomeSec = 0;
    int freeBubbleSoftIncomeSec = 0;
    ExchangeRate hardToExpExchangeRate;
    std::vector<RangedValue> freeBubbleExpRange;
    std::vector<RangedValue> rewardedBubbleExpRange;
    int64_t freeChestTimerInSec = 0;
    int64_t adsWindowBoostSec = 0;
    float adsWindowBoostMultiplier = 0;
    int nextLevelRewardChestid = 0;
    int timeAdsTimerFinished = 0;
    // Carried by the file; no rule reads them.
    int incomeX2Seconds = 0;
    int incomeX4Seconds = 0;
    int SocialsBonusActiveFromCreature = 0;
    int spinsOfferTimeMinutes = 0;
    int spinsOfferBonus1 = 0;
    int spinsOfferBonus2 = 0;
    int spinsOfferThreshold1 = 0;
    int spinsOfferThreshold2 = 0;
    int spinsOfferThreshold3 = 0;

    // The value of the first row, in list order, whose range holds `index`; 0 when none does.
    int GetFreeBubbleValueFromRange(int index) const;
    int GetRewardedBubbleValueFromRange(int index) const;

    static const FieldTable<GameplayData>& JsonFields();
    void AfterRead(ReadContext& ctx);
};

}  // namespace zaridid
