/*
 * Moves a planet's missions forward as the player's amounts change. HubOf maps a goal to the hub
 * that reports on its subject, ListenToMissionSubjectChange registers a callback there, and the
 * events come back through UpdateMissions, which walks the active missions, changes their progress
 * and marks completion. Completing a mission leaves it in the list until FinishMission or
 * DefaultStart takes it out. Handlers may finish or create missions in the middle of this, so the
 * loops go by index and check that a mission still holds its slot. The planet and its products
 * must be in place before Init, which looks them up.
 */
#include "game/model/MissionsSave.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"

namespace zaridid {

namespace {
const char* GoalTypeName(GoalType g) {
    switch (g) {
        case GoalType::Own: return "Own";
        case GoalType::Collect: return "Collect";
        case GoalType::Spend: return "Spend";
        case GoalType::Upgrade: return "Upgrade";
        case GoalType::UnlockStage: return "UnlockStage";
    }
    return "Unknown";
}

const char* ProductTypeName(ProductType t) {
    switch (t) {
        case ProductType::Manufacture: return "Manufacture";
        case ProductType::StageResource: return "StageResource";
        case ProductType::MoneySoft: return "MoneySoft";
        case ProductType::MoneyExperience: return "MoneyExperience";
        case ProductType::MoneyHard: return "MoneyHard";
        case ProductType::Exchange: return "Exchange";
        case ProductType::Card: return "Card";
        case ProductType::Chest: return "Chest";
        case ProductType::MoneyReal: return "MoneyReal";
        case ProductType::Ads: return "Ads";
    }
    return "Unknown";
}

// Reports a goal whose product the planet lacks, then throws. Init and StopListening catch the
// exception and carry on with the next goal; CreateMission lets it pass to its caller.
[[noreturn]] void MissingProduct(const MissionGoalData& goal, bool isActive) {
    std::string message = fmt::format("The given key '{}' was not present in the dictionary.", goal.itemId);
    engine::Log::Error("KeyNotFoundException message:{}", message);
    engine::Log::Error("[Error] Is Adding Listener: {} \n Goal: {}, Goal itemtype: {}", isActive ? "True" : "False",
                       GoalTypeName(goal.goalType), ProductTypeName(goal.goalItemType));
    throw std::out_of_range(message);
}
}  // namespace

// ---- lifecycle ----

void MissionsSave::Init() {
    const GameData* data = planet_ ? planet_->Context().data : nullptr;
    // By index, on copies of the goals: an unlock goal completes while it registers, and a
    // completion handler may finish the mission.
    for (size_t i = 0; i < activeMissions.size(); ++i) {
        MissionSave* mission = activeMissions[i].get();
        mission->Bind(this, planet_);
        mission->AssignRegion(mission->regionId);
        // The configured goals replace the saved ones, so changed goals reach missions already
        // under way. A mission whose id is not in the configuration keeps its saved goals.
        if (data)
            if (const MissionData* config = data->Missions.GetMission(mission->missionId))
                mission->goalsData = config->goals;
        const int missionId = mission->missionId;
        const std::vector<MissionGoalData> goals = mission->goalsData;
        for (const MissionGoalData& goal : goals) {
            try {
                // Taking off a matching entry first means that running Init again does not add a
                // second registration for the same hub and goal type.
                ListenToMissionSubjectChange(goal, false);
                ListenToMissionSubjectChange(goal, true);
            } catch (const std::out_of_range&) {
                // A save from a version whose missions named products this one lacks: the
                // goal cannot advance, but the mission, its progress and its reward stay.
                engine::Log::Warning("[Missions] mission {} keeps a goal on product {} that this planet does not have",
                                     missionId, goal.itemId);
            }
        }
        // If the mission at index 2 is finished here, the one from index 3 moves into its place;
        // stepping back makes the loop take index 2 again instead of skipping it.
        if (i < activeMissions.size() && activeMissions[i].get() != mission) --i;  // finished meanwhile
    }
}

MissionSave* MissionsSave::CreateMission(int missionId, int regionId) {
    GameContext& context = planet_ ? planet_->Context() : GameContext::Empty();
    const MissionData* config = context.data ? context.data->Missions.GetMission(missionId) : nullptr;
    if (!config) {
        engine::Log::Error("[Missions] there is no mission {}", missionId);
        return nullptr;
    }
    auto owned = std::make_unique<MissionSave>(config->id, config->goals, config->rewards,
                                                NewGuidText(context.random));
    MissionSave* mission = owned.get();
    const std::string saveId = mission->missionSaveId;
    mission->Bind(this, planet_);
    mission->AssignRegion(regionId);
    // The mission must be in the list before its goals register: a goal on an already unlocked
    // stage fires during registration, and UpdateMissions finds missions only through this list.
    activeMissions.push_back(std::move(owned));
    // Walks the configuration's goals, not the mission's own copy, because a handler may destroy
    // the mission during the loop.
    for (const MissionGoalData& goal : config->goals) ListenToMissionSubjectChange(goal, true);
    // An unlock goal may have completed it at once, and a handler may have finished it.
    mission = nullptr;
    for (const auto& m : activeMissions)
        if (m->missionSaveId == saveId) mission = m.get();
    // A null result can therefore also mean that the mission was created and finished within this
    // call; in that case OnNewMissionAdded is not raised.
    if (mission) OnNewMissionAdded.Raise(*mission);
    return mission;
}

bool MissionsSave::FinishMission(const std::string& saveId) {
    auto it = std::find_if(activeMissions.begin(), activeMissions.end(),
                           [&](const auto& m) { return m->missionSaveId == saveId; });
    if (it == activeMissions.end()) return false;
    // Ownership moves to a local so that the mission outlives the handlers called below, and so
    // does `saveId` when it refers to the mission's own string. Erasing the slot first lets an
    // UpdateMissions loop further up the stack see that the mission is gone.
    std::unique_ptr<MissionSave> mission = std::move(*it);
    activeMissions.erase(it);
    StopListening(*mission);
    mission->OnMissionValueChange.Clear();
    // Recorded before the event, so handlers that ask IsCompletedOrActive already get true.
    finishedMissions.insert(mission->missionId);
    OnMissionFinished.Raise(*mission);
    if (planet_ && planet_->Player()) planet_->Player()->CallOnChanged();
    return true;
}

void MissionsSave::DefaultStart() {
    for (auto& mission : activeMissions) {
        StopListening(*mission);
        mission->OnMissionValueChange.Clear();
    }
    // Takes off whatever the missions' current goals did not lead to, such as a registration whose
    // product can no longer be looked up.
    RemoveAllListeners();
    activeMissions.clear();
    finishedMissions.clear();
}

// ---- queries ----

bool MissionsSave::IsCompletedOrActive(int missionId) const {
    return GetMission(missionId) != nullptr || finishedMissions.count(missionId) != 0;
}

MissionSave* MissionsSave::GetMission(int missionId) const {
    for (const auto& m : activeMissions)
        if (m->missionId == missionId) return m.get();
    return nullptr;
}

int MissionsSave::ComplitedButActiveMisssionCount() const {
    int n = 0;
    for (const auto& m : activeMissions) n += m->isCompleted ? 1 : 0;
    return n;
}

// ---- listening ----

std::optional<GoalHub*> MissionsSave::HubOf(const MissionGoalData& goal) const {
    PlanetSave* p = planet_;
    // Decided before the item type, since upgrades are reported on one hub of the planet whatever
    // card was upgraded.
    if (goal.goalType == GoalType::Upgrade) return p ? &p->OnCardUpgraded : nullptr;
    switch (goal.goalItemType) {
        case ProductType::Manufacture: {
            ManufactureSave* m = p ? p->GetManufacture(goal.itemId) : nullptr;
            return m ? &m->OnProductValueChanged : nullptr;
        }
        case ProductType::StageResource: {
            StageResourceSave* s = p ? p->GetStageResources(goal.itemId) : nullptr;
            if (!s) return nullptr;
            return goal.goalType == GoalType::UnlockStage ? &s->OnStageUnlocked : &s->OnProductValueChanged;
        }
        case ProductType::Exchange: {
            StageResourceSave* s = p ? p->GetStageResources(goal.itemId) : nullptr;
            return s ? &s->OnExchangeUpgraded : nullptr;
        }
        case ProductType::MoneyExperience: return p ? &p->OnProductValueChanged : nullptr;
        case ProductType::Card: return p ? &p->OnCardsValueChanged : nullptr;
        default: return std::nullopt;
    }
}

void MissionsSave::ListenToMissionSubjectChange(const MissionGoalData& goal, bool isActive) {
    std::optional<GoalHub*> found = HubOf(goal);
    if (!found) {
        engine::Log::Error(
            "Not implemented mission goal was used! Add corresponding mission type to CreateMission() method");
        return;
    }
    GoalHub* hub = *found;
    if (!hub) {
        if (planet_) MissingProduct(goal, isActive);
        return;
    }
    if (!isActive) {
        // Entries are matched by hub and goal type, not by mission, and one call takes off at most
        // one of them.
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&](const Listener& l) { return l.hub == hub && l.goalType == goal.goalType; });
        if (it == listeners_.end()) return;
        hub->RemoveListener(it->goalType, it->token);
        listeners_.erase(it);
        return;
    }
    // The callback captures this object, so it must neither move nor be destroyed while the
    // registration stands.
    engine::EventToken token = hub->AddListener(goal.goalType, [this](GoalType g, ProductType t, int id, const BigInt& d) {
        UpdateMissions(g, t, id, d);
    });
    // Recorded before the Invoke below, so that a handler finishing the mission there finds this
    // entry and can remove it.
    listeners_.push_back({hub, goal.goalType, token});
    // A stage that is already open will not report its unlocking again, so the event is raised
    // here by hand. It reaches every listener of that goal hub, not just the new one.
    if (goal.goalType == GoalType::UnlockStage)
        if (StageResourceSave* s = planet_->GetStageResources(goal.itemId); s && !s->isLocked)
            hub->Invoke(ProductType::StageResource, goal.itemId, BigInt(1));
}

void MissionsSave::StopListening(MissionSave& mission) {
    // The hubs are looked up again from goalsData, so the goals must be the ones that were
    // registered. Catching inside the loop lets the remaining goals be taken off when one product
    // is missing.
    for (const MissionGoalData& goal : mission.goalsData) {
        try {
            ListenToMissionSubjectChange(goal, false);
        } catch (const std::out_of_range&) {
            // Never registered: nothing to take off.
        }
    }
}

void MissionsSave::RemoveAllListeners() {
    // The entries hold plain hub pointers, so the products and the planet must still exist at this
    // point.
    for (const Listener& l : listeners_) l.hub->RemoveListener(l.goalType, l.token);
    listeners_.clear();
}

// ---- progress ----

BigInt MissionsSave::AmountHeld(ProductType itemType, int itemId) const {
    if (!planet_) return BigInt(0);
    switch (itemType) {
        case ProductType::Manufacture:
            if (ManufactureSave* m = planet_->GetManufacture(itemId)) return m->Value();
            break;
        case ProductType::StageResource:
            if (StageResourceSave* s = planet_->GetStageResources(itemId)) return s->Value();
            break;
        case ProductType::MoneySoft: return planet_->MoneySoft;
        case ProductType::MoneyExperience: return planet_->MoneyExperience();
        default: break;
    }
    return BigInt(0);
}

void MissionsSave::UpdateMissions(GoalType goalType, ProductType itemType, int itemId, const BigInt& valueDelta) {
    // By index: a completion handler may finish a mission (or start one) while this runs.
    // A mission that went is not read again; the one that took its place is taken next.
    for (size_t i = 0; i < activeMissions.size(); ++i) {
        MissionSave* mission = activeMissions[i].get();
        // Compares addresses only and never reads through `mission`, which may already be
        // destroyed.
        auto gone = [&] { return i >= activeMissions.size() || activeMissions[i].get() != mission; };
        for (size_t k = 0; k < mission->goalsData.size(); ++k) {
            const MissionGoalData& g = mission->goalsData[k];
            // Read only while the mission is still active (checked after every change).
            const BigInt& goal = g.value;
            if (g.goalType == GoalType::Upgrade) {
                // The card kind alone decides; every mission counts, completed or not.
                if (goalType != GoalType::Upgrade || itemType != g.goalItemType) continue;
                if (valueDelta.Sign() > 0) mission->SetValue(mission->Value() + valueDelta);
                if (!gone() && mission->Value() >= goal) mission->CompleteMission(true);
            } else {
                if (itemType != g.goalItemType || itemId != g.itemId || goalType != g.goalType || mission->isCompleted)
                    continue;
                switch (g.goalType) {
                    case GoalType::Own:
                        if (itemType != ProductType::Manufacture && itemType != ProductType::StageResource &&
                            itemType != ProductType::MoneySoft && itemType != ProductType::MoneyExperience) {
                            engine::Log::Error("Not expected mission goal type");
                            break;
                        }
                        // Progress is the amount held now, not a sum of changes, so it can fall as
                        // well as rise. With a goal of 10, holding 8 shows 8 and holding 12
                        // completes the mission; a later drop to 5 changes nothing, because
                        // completed missions are skipped above.
                        mission->SetValue(AmountHeld(itemType, itemId));
                        if (!gone()) mission->CompleteMission(mission->Value() >= goal);
                        break;
                    case GoalType::Collect:
                        // Only gains count: calls with +5, -3 and +2 take the progress from 0 to
                        // 7.
                        if (valueDelta.Sign() > 0) mission->SetValue(mission->Value() + valueDelta);
                        if (!gone() && mission->Value() >= goal) mission->CompleteMission(true);
                        break;
                    case GoalType::Spend:
                        // Spending arrives as a negative change, so subtracting it adds: progress
                        // 10 and a change of -4 give 14.
                        if (valueDelta.Sign() < 0) mission->SetValue(mission->Value() - valueDelta);
                        if (!gone() && mission->Value() >= goal) mission->CompleteMission(true);
                        break;
                    case GoalType::UnlockStage:
                        mission->SetValue(mission->Value() + valueDelta);
                        // The goal's value is not compared; the first matching event completes the
                        // mission.
                        if (!gone()) mission->CompleteMission(true);
                        break;
                    default: engine::Log::Error("Not expected mission goal type"); break;
                }
            }
            // The goals were destroyed together with the mission, so the inner loop must not test
            // its condition again.
            if (gone()) break;
        }
        // Unsigned wrap at 0 is undone by the loop's ++i.
        if (gone()) --i;
    }
}

}  // namespace zaridid
