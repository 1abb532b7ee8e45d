/*
 * Reads the missions with their goals and answers questions by id and by level. Reading alone
 * leaves the missions in file order and the id index empty, so Init must run before lookups by id.
 * It sorts first and indexes second, because the index stores positions that a later sort would
 * make wrong.
 */
#include "game/config/MissionsData.h"

#include <algorithm>

#include "game/config/JsonRead.h"

namespace zaridid {

const FieldTable<MissionGoalData>& MissionGoalData::JsonFields() {
    using G = MissionGoalData;
    static const FieldTable<G> t{{"itemId", &G::itemId},
                                 {"valueStr", &G::valueStr},
                                 {"goalItemType", &G::goalItemType},
                                 {"goalType", &G::goalType}};
    return t;
}

void MissionGoalData::AfterRead(ReadContext& ctx) { value = ctx.ParseAmount(valueStr, "valueStr"); }

const FieldTable<MissionData>& MissionData::JsonFields() {
    using M = MissionData;
    static const FieldTable<M> t{{"id", &M::id},       {"name", &M::name},       {"level", &M::level},
                                 {"order", &M::order}, {"rewards", &M::rewards}, {"goals", &M::goals}};
    return t;
}

void MissionsData::Init() {
    std::stable_sort(missions.begin(), missions.end(), [](const MissionData& a, const MissionData& b) {
        // Missions given as (order 2, id 5), (1, 9), (1, 3) end up with the ids 3, 9, 5.
        return a.order != b.order ? a.order < b.order : a.id < b.id;
    });
    missionsDic.clear();
    // emplace keeps an existing entry and reports false, which reveals the repeated id; the index
    // is only partly filled when the error leaves.
    for (size_t i = 0; i < missions.size(); ++i)
        if (!missionsDic.emplace(missions[i].id, i).second)
            throw ConfigError("Data/Missions", "missions",
                              "the mission id " + std::to_string(missions[i].id) + " is given twice");
}

const MissionData* MissionsData::GetMission(int id) const {
    auto it = missionsDic.find(id);
    return it == missionsDic.end() ? nullptr : &missions[it->second];
}

// The pointers lead into the mission list, so they must not be kept across another Init or a
// change to the list.
std::vector<const MissionData*> MissionsData::GetMisssionsForLevel(int levelNumber) const {
    std::vector<const MissionData*> out;
    for (const MissionData& m : missions)
        if (m.level == levelNumber) out.push_back(&m);
    return out;
}

int MissionsData::CountForLevel(int levelNumber) const {
    int n = 0;
    for (const MissionData& m : missions) n += m.level == levelNumber;
    return n;
}

const FieldTable<MissionsData>& MissionsData::JsonFields() {
    static const FieldTable<MissionsData> t{{"missions", &MissionsData::missions}};
    return t;
}

}  // namespace zaridid
