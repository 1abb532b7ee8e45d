// MissionsSave.h — the missions of a planet level: the active ones and the finished ids.
//
//   MissionSave* m = planet.missions.CreateMission(301, 0);   // takes the first free region
//   ... products change; the goal hubs call UpdateMissions ...
//   if (m->isCompleted) planet.missions.FinishMission(m->missionSaveId);
//   planet.missions.DefaultStart();                            // a new planet or level
//
// Every goal of an active mission listens to the hub of the product it names (the stage
// resource, the manufacture, the planet's experience, card or upgrade hubs). Listening is not
// saved: Init() rebuilds it after a load. One registration is made per goal, so two missions
// on the same hub make that hub deliver each change twice; a Collect goal there advances by
// twice the change, as the missions were balanced with.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/model/MissionAction.h"
#include "game/model/MissionSave.h"

namespace zaridid {

class PlanetSave;

class MissionsSave {
public:
    MissionsSave() = default;
    MissionsSave(const MissionsSave&) = delete;
    MissionsSave& operator=(const MissionsSave&) = delete;

    // The planet whose products the goals listen to (the planet binds its own missions).
    void Bind(PlanetSave* planet) { planet_ = planet; }

    // After loading: each active mission takes its saved region again, its goals are taken
    // from the configuration when the mission is still configured, and its goals listen to
    // their hubs. A goal whose product the planet lacks is logged and never advances; the
    // mission stays, with its progress and its reward.
    void Init();
    // From the configured mission; nothing (logged) when the id is not configured, and
    // nothing when a handler finished it while it was being made (an unlock goal on an
    // open stage completes at once).
    MissionSave* CreateMission(int missionId, int regionId);
    // Removes the active mission with that save id and records its mission id as finished.
    // The mission's region stays taken until the next level. False when there is none.
    bool FinishMission(const std::string& saveId);
    // A new planet or level: nothing active, nothing finished, nothing listening.
    void DefaultStart();
    // Takes every registration off its hub. The planet calls it before it goes, while all
    // the hubs still exist (the manufactures may outlive the planet).
    void RemoveAllListeners();

    bool IsCompletedOrActive(int missionId) const;
    bool HasActiveMissions() const { return !activeMissions.empty(); }
    // The first active mission with that mission id.
    MissionSave* GetMission(int missionId) const;
    int ComplitedButActiveMisssionCount() const;

    // Adds or removes this list's progress handler on the hub that serves `goal`. A goal
    // naming a product the planet does not have logs the failure and throws
    // std::out_of_range.
    void ListenToMissionSubjectChange(const MissionGoalData& goal, bool isActive);
    // The progress rule, run by the hubs.
    void UpdateMissions(GoalType goalType, ProductType itemType, int itemId, const BigInt& valueDelta);

    // ---- saved ----
    std::vector<std::unique_ptr<MissionSave>> activeMissions;
    int currentMissionIndex = 0;
    std::set<int> finishedMissions;

    // ---- not saved ----
    engine::Event<MissionSave&> OnNewMissionAdded;
    engine::Event<MissionSave&> OnMissionGoalComplited;
    engine::Event<MissionSave&> OnMissionFinished;

    // Live hub registrations (tests read the count).
    size_t ListenerCount() const { return listeners_.size(); }

private:
    struct Listener {
        GoalHub* hub;
        GoalType goalType;
        engine::EventToken token;
    };

    // The hub a goal listens to: nothing for a goal kind that has no hub, null when the
    // planet lacks the product it names (or there is no planet).
    std::optional<GoalHub*> HubOf(const MissionGoalData& goal) const;
    void StopListening(MissionSave& mission);
    // Own: the amount of the product held now.
    BigInt AmountHeld(ProductType itemType, int itemId) const;

    PlanetSave* planet_ = nullptr;
    std::vector<Listener> listeners_;
};

}  // namespace zaridid
