// MissionRules.h — which missions of a level are active, when the next level opens, and the
// claim of a completed mission.
//
//   MissionRules::UpdateLevelMissions(planet);          // map shown, level-up ended, mission finished
//   if (auto got = MissionRules::Claim(player, m.missionSaveId)) ... the popup walks *got ...
//   if (MissionRules::CanLevelUp(planet)) ... the next-level button shows ...
//
// One mission is active at a time below level 4, three from level 4 on; the level's missions
// become active in their configured order, each on the first free region. A completed
// mission is claimed once: its rewards are granted (chest entries opened, everything before
// it is shown), it is finished, and the next mission of the level takes its place. The next
// level opens when the finished missions reach minMissionsPerLevelCount or the number of the
// level's missions, below the last level. Everything reads the configuration from the
// planet's context.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/Reward.h"

namespace zaridid {

class MissionSave;
class PlanetSave;
class PlayerData;

namespace MissionRules {

int MaxActiveMissions(int planetLevel);
// Creates the level's missions that are neither active nor finished, in order, until the
// maximum is active; the missions made.
std::vector<MissionSave*> UpdateLevelMissions(PlanetSave& planet);
// The number of missions configured for the planet's current level.
int LevelMissionCount(const PlanetSave& planet);
// Enough missions of the level are finished for the next level (the next-level panel shows).
bool NextLevelAvailable(const PlanetSave& planet);
// NextLevelAvailable and the level is below the last one (the next-level button shows).
bool CanLevelUp(const PlanetSave& planet);

// The mission's reward list as the details window shows it (chest entries opened).
RewardList ShownRewards(const PlanetSave& planet, const MissionSave& mission);
// Claims the active, completed mission with that save id on the current planet: grants its
// shown rewards, finishes it and schedules the next. The rewards granted; nothing (and no
// change) when there is no such mission or it is not completed.
std::optional<std::vector<Reward>> Claim(PlayerData& player, const std::string& missionSaveId);

}  // namespace MissionRules

}  // namespace zaridid
