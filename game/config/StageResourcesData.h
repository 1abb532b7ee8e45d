// StageResourcesData.h — "Data/StageResources": the up to five stage resources of a planet
// level and which manufactures produce each of them.
//
//   const StageResourceData* s = Core::GameData()->StageResources.GetStageResourceById(1);
//   if (s) for (int m : s->manufactures) ...;       // display order
//   BigInt cost = s->GetGoal(exchangeLevel);        // 5000, 5 000 000, ...
//   const CardData* boost = s->cards.Get(CardUpgradeType::ExchangeBoost);
//
// Read once at start-up. Init() is the link pass that hands each stage's
// experienceRewardPerGoal to its manufactures; the card link pass fills `cards`.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

struct ManufacturesData;

struct StageResourceData {
    int id = 0;
    std::string name;
    std::vector<int> manufactures;
    int rank = 0;
    int defaultUpgradeIncome = 1;
    int experienceRewardPerGoal = 0;
    std::string defaultCountStr = "0";
    // Computed from defaultCountStr.
    BigInt defaultCount = 0;
    std::vector<std::string> upgradeGoalsStr;
    // Computed from upgradeGoalsStr, same order; no rule reads them (GetGoal does not).
    std::vector<BigInt> upgradeGoals;
    // Computed by the card link pass.
    CardMap cards;

    // 5000 × 1000^(index - 1): 5000 for 1, 5 000 000 for 2. Below 1 the same formula in
    // integer division (5 for 0, then 0).
    BigInt GetGoal(int index) const;

    static const FieldTable<StageResourceData>& JsonFields();
    void AfterRead(ReadContext& ctx);
};

struct StageResourcesData {
    std::vector<StageResourceData> resources;
    // Computed: id → index in `resources`; a later entry with the same id replaces an earlier one.
    std::unordered_map<int, size_t> resourcesById;

    // Nothing when the id is not in the table.
    const StageResourceData* GetStageResourceById(int id) const;
    StageResourceData* GetStageResourceById(int id);

    // Link pass: every manufacture listed by a stage takes that stage's
    // experienceRewardPerGoal (a manufacture listed twice takes the later stage's). A listed
    // id that `manufactures` lacks is a ConfigError naming it.
    void Init(ManufacturesData& manufactures);

    static const FieldTable<StageResourcesData>& JsonFields();
    void AfterRead(ReadContext& ctx);
    void BuildIndex();
};

}  // namespace zaridid
