// PlanetRecords.h — the small saved records a planet holds: map regions, the tutorial
// stage and the daily notification counter.
//
//   RegionSave r(3);                    // free, progress 0
//   if (planet.TutorSave.IsTutorialComplite()) ...
//   if (!planet.pushNotificationCount.UpdateDate()) ...   // a new local day: count reset
#pragma once

#include <cstdint>

namespace zaridid {

struct RegionSave {
    RegionSave() = default;
    explicit RegionSave(int regionId) : id(regionId) {}

    void DefaultStart() {
        value = 0;
        isFree = true;
    }

    int id = 0;
    // Progress of the mission on this region, 0..1, shown on the map.
    float value = 0;
    // No mission is assigned.
    bool isFree = true;
};

struct TutorSave {
    static constexpr int kCompleteStage = 2600;

    bool IsTutorialComplite() const { return tutorialStage >= kCompleteStage; }
    void Default() { tutorialStage = 0; }

    int tutorialStage = 0;
};

// Counts something per local calendar day. Only the day of the year is compared, so the same
// day of another year counts as today.
struct DailyCounter {
    DailyCounter();

    // True when the stored date is today; otherwise stores today, resets Count and is false.
    bool UpdateDate();
    void Increment();

    // Local date-time ticks.
    int64_t dateInTicks = 0;
    int Count = 0;
};

// Day of the year (1..366) of a tick count since 0001-01-01.
int DayOfYear(int64_t ticks);

}  // namespace zaridid
