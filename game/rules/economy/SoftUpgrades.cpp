#include "game/rules/economy/SoftUpgrades.h"

#include <algorithm>
#include <vector>

#include "game/config/StageResourcesData.h"
#include "game/model/PlayerData.h"
#include "game/rules/economy/ProductionRules.h"
#include "game/model/StageResourceSave.h"

namespace zaridid::SoftUpgrades {

int Level(const StageResourceSave& save) { return std::max(1, save.currentGoalIndex); }

BigInt Price(const StageResourceData& data, const StageResourceSave& save) { return data.GetGoal(Level(save)); }

int ExceededGoals(const StageResourceData& data, const StageResourceSave& save) {
    // Goal k is 5000 × 1000^(k − 1): 3k + 1 digits. Digit counts decide all but the goal of
    // the amount's own length, so a damaged level of two billion costs no huge number, and
    // the goals that are compared are computed once per level: the badge asks every frame.
    static std::vector<BigInt> goals;
    constexpr int kCached = 1024;
    const BigInt& amount = save.Value();
    if (amount.Sign() <= 0) return 0;
    const int64_t digits = amount.NumeberOfDigits();
    int n = 0;
    for (int64_t k = Level(save); k <= std::numeric_limits<int>::max(); ++k, ++n) {
        const int64_t goalDigits = 3 * k + 1;
        if (digits < goalDigits) return n;
        if (digits > goalDigits) continue;
        if (k < kCached) {
            while (goals.size() <= size_t(k)) goals.push_back(data.GetGoal(int(goals.size())));
            if (!(amount > goals[size_t(k)])) return n;
        } else if (BigInt::CompareToDigitTimesPowerOfTen(amount, 5, uint32_t(3 * k)) <= 0) {
            // Past the cached goals, goal k = 5 × 10^(3k) is compared without being built.
            return n;
        }
    }
    return n;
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
