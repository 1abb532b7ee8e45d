// MissionSave.h — one active mission of a planet level: its goals, rewards and progress.
//
//   auto m = std::make_unique<MissionSave>(301, data.goals, data.rewards, NewGuidText(rng));  // progress 0
//   m->SetValue(m->Value() + 5);            // raises OnMissionValueChange
//   float shown = m->GetMissionProgress();  // 0..1 of the first goal
//
// Missions are made and finished by the planet's MissionsSave, which also binds each one to
// itself (for the completion event) and to its planet (for the region). Field names are the
// save file's keys; `valueStr` mirrors the progress only around saving and loading.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/config/Reward.h"
#include "game/config/MissionsData.h"
#include "game/model/GameContext.h"

namespace zaridid {

class MissionsSave;
class PlanetSave;

// A new random (version 4) GUID in its usual text form, lower case, drawn from `rng`.
std::string NewGuidText(engine::Random& rng);

class MissionSave {
public:
    MissionSave(int missionId, std::vector<MissionGoalData> goals, RewardList rewards,
                std::string missionSaveId = NewGuidText(GameContext::Empty().random));
    MissionSave(const MissionSave&) = delete;
    MissionSave& operator=(const MissionSave&) = delete;

    // The missions list this mission belongs to and the planet that holds both.
    void Bind(MissionsSave* owner, PlanetSave* planet) {
        owner_ = owner;
        planet_ = planet;
    }

    const BigInt& Value() const { return _value; }
    // Stores the progress and raises OnMissionValueChange, also when it did not change.
    void SetValue(const BigInt& value);

    // A region id of 0 or less takes the planet's first free region; when none is free the
    // mission keeps region 0. A region is marked taken and shows this mission's progress.
    void AssignRegion(int regionId);
    // Stores the flag; reaching the goal also raises the missions' OnMissionGoalComplited.
    void CompleteMission(bool completed);

    // Progress toward the first goal, 0..1 (1 once reached).
    float GetMissionProgress() const;
    // "Own <amount>: <product>" in the player's language, with colours, from the first goal.
    std::string GetMissionGoalName() const;

    void BeforeWrite() { valueStr = _value.ToString(); }
    // Takes the progress from `valueStr`; a text that is not a decimal integer throws
    // engine::FormatError.
    void AfterRead();

    // ---- saved ----
    std::string missionSaveId;
    int missionId = 0;
    std::vector<MissionGoalData> goalsData;
    RewardList rewards;
    std::string valueStr = "1";
    bool isCompleted = false;
    int regionId = -1;

    BigInt _value;
    engine::Event<MissionSave&> OnMissionValueChange;

private:
    MissionsSave* owner_ = nullptr;
    // The region's progress handler, replaced when the region is assigned again.
    engine::EventToken regionToken_ = 0;
    PlanetSave* planet_ = nullptr;
};


}  // namespace zaridid
