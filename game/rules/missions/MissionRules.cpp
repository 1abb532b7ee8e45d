/*
 * Moves a planet's missions from configured to active to claimed, and derives from them whether
 * the next level is open. UpdateLevelMissions fills free slots in configured order; Claim grants a
 * completed mission's rewards, finishes it, then calls UpdateLevelMissions to refill the slot.
 * NextLevelAvailable compares the finished count with the configured thresholds, and CanLevelUp
 * adds the level cap.
 */
#include "game/rules/missions/MissionRules.h"

#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/RewardGrant.h"
#include "game/rules/economy/LevelUp.h"

namespace zaridid::MissionRules {

int MaxActiveMissions(int planetLevel) { return planetLevel < 4 ? 1 : 3; }

std::vector<MissionSave*> UpdateLevelMissions(PlanetSave& planet) {
    std::vector<MissionSave*> made;
    const GameData* data = planet.Context().data;
    if (!data) return made;
    MissionsSave& missions = planet.missions;
    const int max = MaxActiveMissions(planet.currentLevel);
    for (const MissionData* mission : data->Missions.GetMisssionsForLevel(planet.currentLevel)) {
        // Missions already active count too: with two active at level 4, at most one more is made.
        if (int(missions.activeMissions.size()) >= max) break;
        if (missions.IsCompletedOrActive(mission->id)) continue;
        if (MissionSave* m = missions.CreateMission(mission->id, 0)) made.push_back(m);
    }
    return made;
}

int LevelMissionCount(const PlanetSave& planet) {
    const GameData* data = planet.Context().data;
    return data ? data->Missions.CountForLevel(planet.currentLevel) : 0;
}

bool NextLevelAvailable(const PlanetSave& planet) {
    const GameData* data = planet.Context().data;
    if (!data) return false;
    int finished = int(planet.missions.finishedMissions.size());
    // Either test suffices, so a level with fewer missions than the minimum can still be
    // completed: with a minimum of 5 and 3 missions, 3 are enough. A level with no missions passes
    // at once.
    return finished >= data->Gameplay.minMissionsPerLevelCount || finished >= LevelMissionCount(planet);
}

bool CanLevelUp(const PlanetSave& planet) { return planet.currentLevel < LevelUp::kMaxLevel && NextLevelAvailable(planet); }

RewardList ShownRewards(const PlanetSave& planet, const MissionSave& mission) {
    const GameData* data = planet.Context().data;
    return data ? ExpandChestEntries(mission.rewards, data->Chests) : mission.rewards;
}

std::optional<std::vector<Reward>> Claim(PlayerData& player, const std::string& missionSaveId) {
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!planet) return std::nullopt;
    MissionSave* mission = nullptr;
    for (const auto& m : planet->missions.activeMissions)
        if (m->missionSaveId == missionSaveId) mission = m.get();
    if (!mission || !mission->isCompleted) return std::nullopt;
    // The list is taken before the mission goes: finishing it releases the mission.
    RewardList rewards = ShownRewards(*planet, *mission);
    std::vector<Reward> granted = GrantRewards(player, rewards);
    // Must precede the refill, since an active mission still holds its slot: below level 4 the
    // limit is 1 and nothing new would be made.
    planet->missions.FinishMission(missionSaveId);
    UpdateLevelMissions(*planet);
    return granted;
}

}  // namespace zaridid::MissionRules
