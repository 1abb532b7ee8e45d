/*
 * Tracks one mission's progress, mirrors it to a region of the planet and builds the coloured goal
 * line shown to the player. SetValue raises an event, and AssignRegion hooks the region onto that
 * same event, so the region follows the progress by itself. CompleteMission passes completion up
 * to the owning list. Bind has to come first: without it no region is found and no completion is
 * reported.
 */
#include "game/model/MissionSave.h"

#include <fmt/format.h>

#include "game/config/GameData.h"
#include "game/numbers/NUtils.h"
#include "game/model/MissionsSave.h"
#include "game/model/PlanetSave.h"

namespace zaridid {

std::string NewGuidText(engine::Random& rng) {
    auto next64 = [&rng] { return uint64_t(rng.NextU32()) << 32 | rng.NextU32(); };
    uint64_t hi = next64(), lo = next64();
    // Replaces the top hex digit of the third group, so 0xABCD becomes 0x4BCD.
    hi = (hi & ~uint64_t(0xF000)) | 0x4000;                       // version 4
    // Only the top two bits are fixed, as 10, so the fourth group starts with 8, 9, a or b: a
    // drawn f becomes b.
    lo = (lo & ~(uint64_t(0xC) << 60)) | (uint64_t(0x8) << 60);  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", uint32_t(hi >> 32), uint32_t(hi >> 16) & 0xFFFF,
                       uint32_t(hi) & 0xFFFF, uint32_t(lo >> 48), lo & 0xFFFF'FFFF'FFFFull);
}

MissionSave::MissionSave(int id, std::vector<MissionGoalData> goals, RewardList rewardList, std::string saveId)
    : missionSaveId(std::move(saveId)), missionId(id), goalsData(std::move(goals)), rewards(std::move(rewardList)) {}

void MissionSave::SetValue(const BigInt& value) {
    _value = value;
    OnMissionValueChange.Raise(*this);
}

void MissionSave::AssignRegion(int id) {
    if (id <= 0) {
        id = planet_ ? planet_->GetFreeRegionId() : 0;
        if (id == 0) {
            regionId = 0;
            return;
        }
    }
    regionId = id;
    RegionSave* region = planet_ ? planet_->GetRegion(id) : nullptr;
    if (!region) return;
    region->isFree = false;
    if (regionToken_) OnMissionValueChange.Remove(regionToken_);
    // The handler keeps a raw pointer, so the RegionSave must stay at its address for as long as
    // this registration stands.
    regionToken_ = OnMissionValueChange.Add([region](MissionSave& m) { region->value = m.GetMissionProgress(); });
    // Raised at once so that the region shows saved progress without waiting for the next change;
    // the event's other listeners run too.
    OnMissionValueChange.Raise(*this);
}

void MissionSave::CompleteMission(bool completed) {
    isCompleted = completed;
    // The previous flag is not compared, so each call with true raises the event again and
    // handlers have to cope with repeats.
    if (completed && owner_) owner_->OnMissionGoalComplited.Raise(*this);
}

float MissionSave::GetMissionProgress() const {
    if (goalsData.empty()) return isCompleted ? 1.0f : 0.0f;
    const BigInt& goal = goalsData.front().value;
    // A goal of 0 (broken data) would divide by zero: nothing done reads as 0, anything as 1.
    if (goal.IsZero()) return _value.Sign() > 0 ? 1.0f : 0.0f;
    return BigInt::GetPercentage(_value, goal, 4);
}

namespace {

const char* GoalVerbKey(const MissionGoalData& g) {
    // Tested before the goal type, because an exchange goal has one wording whatever its type.
    if (g.goalItemType == ProductType::Exchange) return "mission_type_exchange";
    bool industry = g.goalItemType == ProductType::StageResource;
    switch (g.goalType) {
        case GoalType::Own: return industry ? "mission_type_own_industry" : "mission_type_own";
        case GoalType::Collect: return industry ? "mission_type_collect_industry" : "mission_type_collect";
        case GoalType::Spend: return "mission_type_spend";
        case GoalType::Upgrade: return "mission_type_upgrade";
        case GoalType::UnlockStage: return "mission_type_unlock";
    }
    return nullptr;
}

std::string GoalSubject(const MissionGoalData& g, const GameContext& context) {
    const GameData* data = context.data;
    auto Loc = [&context](const std::string& key) { return context.Text(key); };
    switch (g.goalItemType) {
        case ProductType::Manufacture:
            if (data)
                if (const ManufactureData* m = data->Manufactures.GetManufactureById(g.itemId)) return Loc(m->name);
            return "";
        case ProductType::StageResource:
        case ProductType::Exchange:
            // An exchange goal carries the id of a stage resource, so both kinds are named from
            // the same table.
            if (data)
                if (const StageResourceData* s = data->StageResources.GetStageResourceById(g.itemId))
                    return Loc(s->name);
            return "";
        case ProductType::MoneySoft: return Loc("mission_type_soft_money");
        case ProductType::MoneyExperience: return Loc("mission_type_xp");
        case ProductType::Card: return Loc("mission_type_cards");
        default: return "Unexpected";
    }
}
}  // namespace

std::string MissionSave::GetMissionGoalName() const {
    if (goalsData.empty()) return "";
    const MissionGoalData& g = goalsData.front();
    const char* verb = GoalVerbKey(g);
    // An unbound mission uses the empty context, where Text returns the bare keys as long as no
    // table has been set there.
    const GameContext& context = planet_ ? planet_->Context() : GameContext::Empty();
    return fmt::format("{} <color=#3dff33>{}</color>: <color=yellow>{}</color>", verb ? context.Text(verb) : "",
                       NUtils::FormatMoney(g.value), GoalSubject(g, context));
}

void MissionSave::AfterRead() {
    if (!valueStr.empty()) _value = BigInt::Parse(valueStr);
}

}  // namespace zaridid
