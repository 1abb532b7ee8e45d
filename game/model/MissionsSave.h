// MissionsSave.h — the saved missions of a planet level, as far as the planet needs them.
//
//   planet.missions.DefaultStart();     // a new planet or level: nothing active or finished
//
// The missions' own rules (activation, goals listening to the product hubs, claiming) build
// on this record; until they do it only keeps the finished ids and the unused index.
#pragma once

#include <set>

namespace zaridid {

struct MissionsSave {
    int currentMissionIndex = 0;
    std::set<int> finishedMissions;

    void Init() {}
    void DefaultStart() { finishedMissions.clear(); }
};

}  // namespace zaridid
