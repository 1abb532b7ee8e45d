#include "game/economy/SoftUpgrades.h"

#include <algorithm>
#include <vector>

#include "game/config/StageResourcesData.h"
#include "game/model/PlayerData.h"
#include "game/model/ProductionRules.h"
#include "game/model/StageResourceSave.h"

namespace zaridid::SoftUpgrades {

int Level(const StageResourceSave& save) { return std::max(1, save.currentGoalIndex); }

BigInt Price(const StageResourceData& data, const StageResourceSave& save) { return data.GetGoal(Level(save)); }

int ExceededGoals(const StageResourceData& data, const StageResourceSave& save) {
    // Goals are one formula for every stage, so they are computed once per index; the badge
    // asks every frame.
    static std::vector<BigInt> goals;
    constexpr int kCached = 1024;
    BigInt uncached;
    int n = 0;
    // From the level as priced: a damaged save's level below 1 counts as 1.
    for (int i = Level(save);; ++i, ++n) {
        const BigInt* goal = &uncached;
        if (i < kCached) {
            while (goals.size() <= size_t(i)) goals.push_back(data.GetGoal(int(goals.size())));
            goal = &goals[size_t(i)];
        } else {
            uncached = data.GetGoal(i);
        }
        if (!(save.Value() > *goal)) return n;
        if (i == std::numeric_limits<int>::max()) return n + 1;
    }
}

BigInt IncomePerLevel(const StageResourceData& data, const PlanetSave& planet) {
    if (data.defaultUpgradeIncome <= 0) return BigInt();
    BigInt boost = BigInt(ProductionRules::X2(data.cards.Get(CardUpgradeType::ExchangeBoost), planet)) *
                   BigInt(ProductionRules::X2(data.cards.Get(CardUpgradeType::AllExchangeBoost), planet));
    return BigInt(data.defaultUpgradeIncome) * boost;
}

SoftUpgradeOffer Describe(const StageResourceData& data, const StageResourceSave& save, const PlanetSave& planet) {
    SoftUpgradeOffer o;
    o.resourceId = save.id;
    o.level = Level(save);
    o.amount = save.Value();
    o.maxed = o.level >= kMaxLevel;
    o.addedIncome = IncomePerLevel(data, planet);
    // The same figure the tick pays, so the cell never promises what the tick does not give.
    o.incomeNow = ProductionRules::StageSoftIncome(data, save, planet);
    o.incomeNext = save.isLocked || o.maxed ? o.incomeNow : o.addedIncome * BigInt(o.level + 1);
    if (o.maxed) {
        o.progress = 1;
        return o;
    }
    o.price = Price(data, save);
    o.affordable = o.amount >= o.price;
    o.progress = o.affordable ? 1.0f : std::clamp(BigInt::GetPercentage(o.amount, o.price, 4), 0.0f, 1.0f);
    return o;
}

SoftUpgradeResult Buy(PlayerData& player, const StageResourceData& data, StageResourceSave& save) {
    if (Level(save) >= kMaxLevel) return SoftUpgradeResult::MaxLevel;
    BigInt price = Price(data, save);
    if (!player.EnoughMoney(save.id, ProductType::StageResource, price)) return SoftUpgradeResult::NotEnough;
    player.SpendMoney(save.id, ProductType::StageResource, price);
    // A damaged level below 1 was priced as 1 and becomes 2, like any level-1 purchase.
    if (save.currentGoalIndex < 1) save.currentGoalIndex = 1;
    save.UpgradeExchange();
    return SoftUpgradeResult::Bought;
}

}  // namespace zaridid::SoftUpgrades
