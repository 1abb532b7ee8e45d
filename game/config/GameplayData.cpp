/*
 * Maps the balance settings to their JSON names, checks them once read, and answers the
 * level-range lookups for bubble rewards. The field table fills the plain members first; AfterRead
 * then rejects unusable periods, multipliers and rates and builds the price-by-rarity map from the
 * rows just read. Both range getters share one linear search, so they treat gaps and overlaps
 * alike.
 */
#include "game/config/GameplayData.h"

#include <cmath>
#include <utility>

#include "game/config/JsonRead.h"

namespace zaridid {

namespace {
int ValueFromRange(const std::vector<RangedValue>& ranges, int index) {
    for (const RangedValue& r : ranges)
        if (r.min <= index && index <= r.max) return r.value;
    return 0;
}
}  // namespace

const FieldTable<RangedValue>& RangedValue::JsonFields() {
    static const FieldTable<RangedValue> t{
        {"min", &RangedValue::min}, {"max", &RangedValue::max}, {"value", &RangedValue::value}};
    return t;
}

const FieldTable<RarityUpgradePrice>& RarityUpgradePrice::JsonFields() {
    static const FieldTable<RarityUpgradePrice> t{{"rarity", &RarityUpgradePrice::rarity},
                                                  {"price", &RarityUpgradePrice::price}};
    return t;
}

int GameplayData::GetFreeBubbleValueFromRange(int index) const { return ValueFromRange(freeBubbleExpRange, index); }

int GameplayData::GetRewardedBubbleValueFromRange(int index) const {
    return ValueFromRange(rewardedBubbleExpRange, index);
}

const FieldTable<GameplayData>& GameplayData::JsonFields() {
    using G = GameplayData;
    // Built on the first call and shared afterwards. cardUpgradeBasePriceByRarity has no row
    // because AfterRead computes it; a new setting needs a row here to be read from the file.
    static const FieldTable<G> t{
        {"baseSoftIncomeTime", &G::baseSoftIncomeTime},
        {"cardUpgradeGoals", &G::cardUpgradeGoals},
        {"cardRarityUpgradeBasePrice", &G::cardRarityUpgradeBasePrice},
        {"minMissionsPerLevelCount", &G::minMissionsPerLevelCount},
        {"showRateUsOnLevels", &G::showRateUsOnLevels},
        {"mapEventFreeBubbleIntervalSec", &G::mapEventFreeBubbleIntervalSec},
        {"mapEventRewardedBubbleIntervalSec", &G::mapEventRewardedBubbleIntervalSec},
        {"mapEventRewardedBubbleWithNoAdsIntervalSec", &G::mapEventRewardedBubbleWithNoAdsIntervalSec},
        {"mapEventBubbleDurationSec", &G::mapEventBubbleDurationSec},
        {"isRewardBubbleActive", &G::isRewardBubbleActive},
        {"rewardedBubbleSoftIncomeSec", &G::rewardedBubbleSoftIncomeSec},
        {"freeBubbleSoftIncomeSec", &G::freeBubbleSoftIncomeSec},
        {"hardToExpExchangeRate", &G::hardToExpExchangeRate},
        {"freeBubbleExpRange", &G::freeBubbleExpRange},
        {"rewardedBubbleExpRange", &G::rewardedBubbleExpRange},
        {"freeChestTimerInSec", &G::freeChestTimerInSec},
        {"adsWindowBoostSec", &G::adsWindowBoostSec},
        {"adsWindowBoostMultiplier", &G::adsWindowBoostMultiplier},
        {"nextLevelRewardChestid", &G::nextLevelRewardChestid},
        {"timeAdsTimerFinished", &G::timeAdsTimerFinished},
        {"incomeX2Seconds", &G::incomeX2Seconds},
        {"incomeX4Seconds", &G::incomeX4Seconds},
        {"SocialsBonusActiveFromCreature", &G::SocialsBonusActiveFromCreature},
        {"spinsOfferTimeMinutes", &G::spinsOfferTimeMinutes},
        {"spinsOfferBonus1", &G::spinsOfferBonus1},
        {"spinsOfferBonus2", &G::spinsOfferBonus2},
        {"spinsOfferThreshold1", &G::spinsOfferThreshold1},
        {"spinsOfferThreshold2", &G::spinsOfferThreshold2},
        {"spinsOfferThreshold3", &G::spinsOfferThreshold3},
    };
    return t;
}

void GameplayData::AfterRead(ReadContext& ctx) {
    // Periods the rules divide by or wait for: positive; amounts of time: not negative.
    if (!(baseSoftIncomeTime > 0) || !std::isfinite(baseSoftIncomeTime))
        ctx.FailAt("baseSoftIncomeTime", "the income period takes a positive number of seconds");
    // The int members widen to int64_t so that one loop serves both widths. The names repeat the
    // table's keys, which lets an error point at the member in the file. Zero is accepted for
    // these.
    const std::pair<const char*, int64_t> notNegative[] = {
        {"freeChestTimerInSec", freeChestTimerInSec},
        {"adsWindowBoostSec", adsWindowBoostSec},
        {"mapEventFreeBubbleIntervalSec", mapEventFreeBubbleIntervalSec},
        {"mapEventRewardedBubbleIntervalSec", mapEventRewardedBubbleIntervalSec},
        {"mapEventRewardedBubbleWithNoAdsIntervalSec", mapEventRewardedBubbleWithNoAdsIntervalSec},
        {"mapEventBubbleDurationSec", mapEventBubbleDurationSec},
        {"rewardedBubbleSoftIncomeSec", rewardedBubbleSoftIncomeSec},
        {"freeBubbleSoftIncomeSec", freeBubbleSoftIncomeSec},
    };
    for (const auto& [member, value] : notNegative)
        if (value < 0) ctx.FailAt(member, "a length of time cannot be negative");
    // Infinity would pass the comparison, so isfinite is needed as well; a multiplier of exactly 0
    // is valid.
    if (!(adsWindowBoostMultiplier >= 0) || !std::isfinite(adsWindowBoostMultiplier))
        ctx.FailAt("adsWindowBoostMultiplier", "a multiplier is a number of 0 or more");
    // Tests the raw member rather than Rate(), which returns 1 when both types are equal and would
    // hide a bad number. Unlike the multiplier, 0 is refused here.
    if (!(hardToExpExchangeRate.rate > 0) || !std::isfinite(hardToExpExchangeRate.rate))
        ctx.FailAt("hardToExpExchangeRate", "an exchange rate is a positive number");
    // Clearing first keeps rarities from an earlier read out of the map. Assignment through the
    // index makes the last row win: Rare at 10 followed by Rare at 15 leaves 15. A rarity without
    // a row gets no entry, so at() throws for it.
    cardUpgradeBasePriceByRarity.clear();
    for (const RarityUpgradePrice& p : cardRarityUpgradeBasePrice) cardUpgradeBasePriceByRarity[p.rarity] = p.price;
}

}  // namespace zaridid
