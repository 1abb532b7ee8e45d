/*
 * Reads the stage resources, computes their exchange goals and passes their experience reward on
 * to the manufactures that produce them. Reading parses the amount strings of each stage and then
 * indexes the stages by id. Init is a separate, later step because it writes into the manufactures
 * table, whose own id index must already be built.
 */
#include "game/config/StageResourcesData.h"

#include "game/config/JsonRead.h"
#include "game/config/ManufacturesData.h"

namespace zaridid {

namespace {
constexpr const char* kResource = "Data/StageResources";
}

BigInt StageResourceData::GetGoal(int index) const {
    static const BigInt kFirstGoal(5000);
    static const BigInt kStep(1000);
    // Index 3 gives 5000 × 1000^2 = 5,000,000,000.
    if (index >= 1) return kFirstGoal * BigInt::Pow(kStep, uint32_t(index - 1));
    // Widening to 64 bits before subtracting keeps 1 - index from overflowing for the most
    // negative int. Index 0 gives 5000 / 1000 = 5, and index -1 gives 5000 / 1,000,000 = 0.
    return kFirstGoal / BigInt::Pow(kStep, uint32_t(1 - int64_t(index)));
}

const FieldTable<StageResourceData>& StageResourceData::JsonFields() {
    using S = StageResourceData;
    static const FieldTable<S> t{
        {"id", &S::id},
        {"name", &S::name},
        {"manufactures", &S::manufactures},
        {"rank", &S::rank},
        {"defaultUpgradeIncome", &S::defaultUpgradeIncome},
        {"experienceRewardPerGoal", &S::experienceRewardPerGoal},
        {"defaultCountStr", &S::defaultCountStr},
        {"upgradeGoalsStr", &S::upgradeGoalsStr},
    };
    return t;
}

void StageResourceData::AfterRead(ReadContext& ctx) {
    defaultCount = ctx.ParseAmount(defaultCountStr, "defaultCountStr");
    // Clearing first keeps the list the same length as upgradeGoalsStr if the record is read
    // again.
    upgradeGoals.clear();
    upgradeGoals.reserve(upgradeGoalsStr.size());
    // The position goes into the member name handed to ParseAmount, so the third entry is
    // identified as upgradeGoalsStr[2].
    for (size_t i = 0; i < upgradeGoalsStr.size(); ++i)
        upgradeGoals.push_back(ctx.ParseAmount(upgradeGoalsStr[i], "upgradeGoalsStr[" + std::to_string(i) + "]"));
}

const StageResourceData* StageResourcesData::GetStageResourceById(int id) const {
    auto it = resourcesById.find(id);
    return it == resourcesById.end() ? nullptr : &resources[it->second];
}

StageResourceData* StageResourcesData::GetStageResourceById(int id) {
    auto it = resourcesById.find(id);
    return it == resourcesById.end() ? nullptr : &resources[it->second];
}

void StageResourcesData::BuildIndex() {
    resourcesById.clear();
    for (size_t i = 0; i < resources.size(); ++i) resourcesById[resources[i].id] = i;
}

void StageResourcesData::Init(ManufacturesData& manufactures) {
    // Stages are visited in table order, which decides the winner when two list the same
    // manufacture. An unknown id throws midway, and the manufactures linked before it keep their
    // new reward.
    for (size_t i = 0; i < resources.size(); ++i) {
        const StageResourceData& stage = resources[i];
        for (size_t j = 0; j < stage.manufactures.size(); ++j) {
            ManufactureData* m = manufactures.GetManufactureById(stage.manufactures[j]);
            if (!m)
                throw ConfigError(kResource,
                                  "resources[" + std::to_string(i) + "].manufactures[" + std::to_string(j) + "]",
                                  "manufacture " + std::to_string(stage.manufactures[j]) +
                                      " is not in Data/Manufactures");
            // `m` points into the manufactures table, so this assignment changes the shared record
            // and not a copy.
            m->experienceRewardPerGoal = stage.experienceRewardPerGoal;
        }
    }
}

const FieldTable<StageResourcesData>& StageResourcesData::JsonFields() {
    static const FieldTable<StageResourcesData> t{{"resources", &StageResourcesData::resources}};
    return t;
}

void StageResourcesData::AfterRead(ReadContext&) { BuildIndex(); }

}  // namespace zaridid
