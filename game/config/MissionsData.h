// MissionsData.h — "Data/Missions": the configured missions of every planet level.
//
//   const MissionsData& m = Core::GameData()->Missions;
//   for (const MissionData* mission : m.GetMisssionsForLevel(3)) ...;   // ascending order
//   const MissionData* one = m.GetMission(301);                         // nothing when unknown
//
// Read with the reward-type rule (each reward's class comes from "$type" or "rewardType").
// Init() is the link pass: it orders the missions by (order, id) and indexes them. The
// saved mission state and the progress rules live beside this file, not in it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/Reward.h"
#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

struct MissionGoalData {
    int itemId = 0;  // the product id; 0 for card goals
    std::string valueStr = "1";
    // Computed from valueStr; never written.
    BigInt value = 1;
    ProductType goalItemType{};
    GoalType goalType{};

    static const FieldTable<MissionGoalData>& JsonFields();
    void AfterRead(ReadContext& ctx);
};

struct MissionData {
    int id = 0;
    std::string name;
    int level = 0;
    int order = 0;
    // Shared with the mission saves made from this mission, never copied deep.
    RewardList rewards;
    std::vector<MissionGoalData> goals;

    static const FieldTable<MissionData>& JsonFields();
};

struct MissionsData {
    std::vector<MissionData> missions;
    // Built by Init: mission id → index in `missions`.
    std::unordered_map<int, size_t> missionsDic;

    // Sorts `missions` by order, then id (stable), and builds missionsDic. Two missions with
    // the same id are a ConfigError: saves and finished lists know missions by id only.
    void Init();
    // Nothing when the id is not configured.
    const MissionData* GetMission(int id) const;
    // The missions of a level in ascending order (ties keep the sorted order).
    std::vector<const MissionData*> GetMisssionsForLevel(int levelNumber) const;
    // How many missions the level has, without listing them (screens ask every frame).
    int CountForLevel(int levelNumber) const;

    static const FieldTable<MissionsData>& JsonFields();
};

}  // namespace zaridid
