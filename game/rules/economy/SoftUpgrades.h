// SoftUpgrades.h — exchange levels of the stage resources, bought with the resource itself.
//
//   SoftUpgradeOffer o = SoftUpgrades::Describe(stageData, stageSave, planet);
//   // o.price of the stage resource buys level o.level + 1, adding o.addedIncome per period
//   if (SoftUpgrades::Buy(player, stageData, stageSave) == SoftUpgradeResult::Bought) ...
//
// A stage at exchange level k pays defaultUpgradeIncome × k × its exchange cards every soft
// income period (the economy tick). Level k + 1 costs GetGoal(k) = 5000 × 1000^(k - 1) of
// the stage's own resource. A level below 1 (a damaged save) is priced and paid as level 1,
// so it can never make the next level free; the level stops at kMaxLevel instead of
// wrapping around to a negative one.
#pragma once

#include <limits>

#include "game/numbers/BigInt.h"

namespace zaridid {

class PlanetSave;
class PlayerData;
class StageResourceSave;
struct StageResourceData;

enum class SoftUpgradeResult { Bought, NotEnough, MaxLevel };

struct SoftUpgradeOffer {
    int resourceId = 0;
    // The exchange level now (at least 1).
    int level = 1;
    // Of the stage resource, for level + 1; 0 at the maximum level.
    BigInt price;
    // The stage resource held.
    BigInt amount;
    // Soft income per period now (what the tick pays: 0 while the stage is locked) and
    // after the purchase.
    BigInt incomeNow;
    BigInt incomeNext;
    // What one more level adds per period: defaultUpgradeIncome × the exchange cards.
    BigInt addedIncome;
    // amount / price, 0 … 1 (4 digits), 1 at the maximum level.
    float progress = 0;
    bool affordable = false;
    bool maxed = false;
};

namespace SoftUpgrades {

inline constexpr int kMaxLevel = std::numeric_limits<int>::max();

// The exchange level as priced: the saved one, at least 1.
int Level(const StageResourceSave& save);
BigInt Price(const StageResourceData& data, const StageResourceSave& save);
// defaultUpgradeIncome × ExchangeBoost × AllExchangeBoost multipliers (never negative).
BigInt IncomePerLevel(const StageResourceData& data, const PlanetSave& planet);
SoftUpgradeOffer Describe(const StageResourceData& data, const StageResourceSave& save, const PlanetSave& planet);
// How many consecutive exchange goals, from the current level on, the held amount is above:
// what the Upgrade tab's badge counts for this stage. Allocation-free once warmed up.
int ExceededGoals(const StageResourceData& data, const StageResourceSave& save);

// Spends the price from the stage resource and raises the exchange level by one (which
// reports an Exchange change of 1 to the missions). Changes nothing unless it returns Bought.
SoftUpgradeResult Buy(PlayerData& player, const StageResourceData& data, StageResourceSave& save);

}  // namespace SoftUpgrades

}  // namespace zaridid
