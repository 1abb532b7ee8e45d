/*
 * Drives missions from creation through progress and completion to finishing, and once more after
 * a load. Creating a mission takes a free region and registers its goal on the hub of the product
 * concerned; later changes to that product arrive through the hub and move the mission's value.
 * Reaching the goal marks the mission completed and raises an event, but the mission stays active
 * until FinishMission takes it off the hub. The tests mostly change products on the planet and
 * then read the mission, so the whole path is covered.
 */
#include "game/model/MissionsSave.h"

#include <gtest/gtest.h>

#include <regex>

#include "game/model/PlanetSave.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// The fixture's builders under the names these cases read best with.
constexpr auto Goal = testing_support::MakeGoal;
zaridid::MissionData Mission(int id, int level, int order, std::vector<MissionGoalData> goals) {
    return testing_support::MakeMission(id, level, order, std::move(goals));
}

using P = ProductType;
using G = GoalType;

class MissionsSaveTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The missions are installed before NewGame, so the planet starts with them. Missions 2
        // and 9 have the same goal in order to share one hub, and 4 and 8 differ in whether their
        // stage is still locked when the game starts.
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            d.Missions.missions = {
                Mission(1, 1, 1, {Goal(P::Manufacture, 101, G::Own, 5)}),
                Mission(2, 1, 2, {Goal(P::StageResource, 1, G::Collect, 100)}),
                Mission(3, 1, 3, {Goal(P::StageResource, 1, G::Spend, 50)}),
                Mission(4, 1, 4, {Goal(P::StageResource, 2, G::UnlockStage, 1)}),
                Mission(5, 1, 5, {Goal(P::Card, 0, G::Upgrade, 2)}),
                Mission(6, 1, 6, {Goal(P::MoneyExperience, 0, G::Collect, 30)}),
                Mission(7, 1, 7, {Goal(P::Exchange, 1, G::Collect, 2)}),
                Mission(8, 1, 8, {Goal(P::StageResource, 1, G::UnlockStage, 1)}),
                Mission(9, 1, 9, {Goal(P::StageResource, 1, G::Collect, 100)}),
            };
            d.Missions.Init();
        }));
        NewGame();
    }
    MissionsSave& missions() { return planet().missions; }
    // Fits only missions that are still active once they are made. CreateMission returns null for
    // one that is finished during its creation, so that case calls it directly. The reference
    // leads into the list of active missions and should not be used after the mission is finished.
    MissionSave& Create(int id) {
        MissionSave* m = missions().CreateMission(id, 0);
        EXPECT_NE(m, nullptr);
        return *m;
    }
};

TEST_F(MissionsSaveTest, EachGoalKindAdvancesOnlyOnTheChangesItCounts) {
    struct Step {
        const char* what;
        std::function<void(PlanetSave&)> act;
        int64_t progress;
        bool completed;
    };
    struct Case {
        int mission;
        std::vector<Step> steps;
    };
    // The amount is captured by value because the returned step runs long after this call has
    // ended.
    auto stage1 = [](int64_t v) { return [v](PlanetSave& t) { t.GetStageResources(1)->SetValue(BigInt(v)); }; };
    const Case cases[] = {
        {1,
         {{"own counts what is held", [](PlanetSave& t) { t.GetManufacture(101)->SetValue(BigInt(3)); }, 3, false},
          {"reaching it completes", [](PlanetSave& t) { t.GetManufacture(101)->SetValue(BigInt(6)); }, 6, true},
          {"a completed own goal does not fall back",
           [](PlanetSave& t) { t.GetManufacture(101)->SetValue(BigInt(1)); }, 6, true}}},
        // stage 1 starts at 100 in the fixture
        {2,
         {{"collect counts increases", stage1(160), 60, false},
          {"and ignores decreases", stage1(120), 60, false},
          {"and an assignment of the same amount", stage1(120), 60, false},
          {"until the goal", stage1(170), 110, true}}},
        {3,
         {{"spend ignores increases", stage1(300), 0, false},
          {"counts decreases by their size", stage1(270), 30, false},
          {"until the goal", stage1(240), 60, true}}},
        {4, {{"unlocking the stage completes at once", [](PlanetSave& t) { t.GetStageResources(2)->UnlockStageResource(); }, 1, true}}},
        {6,
         {{"experience collect", [](PlanetSave& t) { t.SetMoneyExperience(BigInt(30)); }, 30, true}}},
        {7,
         {{"exchange upgrades count", [](PlanetSave& t) { t.GetStageResources(1)->UpgradeExchange(); }, 1, false},
          {"on their stage only", [](PlanetSave& t) { t.GetStageResources(2)->UpgradeExchange(); }, 1, false},
          {"until the goal", [](PlanetSave& t) { t.GetStageResources(1)->UpgradeExchange(); }, 2, true}}},
    };
    for (const Case& c : cases) {
        // A new game for each case resets the amounts and drops the previous mission. Steps within
        // a case build on one another, so their order matters.
        NewGame();
        MissionSave& m = Create(c.mission);
        for (const Step& s : c.steps) {
            s.act(planet());
            EXPECT_EQ(m.Value(), BigInt(s.progress)) << "mission " << c.mission << ": " << s.what;
            EXPECT_EQ(m.isCompleted, s.completed) << "mission " << c.mission << ": " << s.what;
        }
    }
}

TEST_F(MissionsSaveTest, AnUnlockGoalOnAnOpenStageCompletesWhenCreated) {
    // No unlock event will come for a stage that is already open, so creation itself has to look
    // at the stage. Otherwise the mission could not be completed.
    MissionSave& m = Create(8);  // stage 1 is open from the start
    EXPECT_TRUE(m.isCompleted);
    EXPECT_EQ(m.GetMissionProgress(), 1.0f);
}

TEST_F(MissionsSaveTest, UpgradeGoalsCountEveryCardOfTheirKindAndKeepCountingOnceDone) {
    MissionSave& m = Create(5);
    int completions = 0;
    missions().OnMissionGoalComplited.Add([&](MissionSave&) { ++completions; });
    // The goal names card id 0, which stands for any card, so three different cards all count. The
    // hub is raised directly and the cards themselves stay as they were.
    for (int id : {1, 10, 11}) planet().OnCardUpgraded.Invoke(P::Card, id, BigInt(1));
    EXPECT_EQ(m.Value(), BigInt(3));
    EXPECT_TRUE(m.isCompleted);
    // The event follows every counted change at or above the goal, so a listener must cope with
    // hearing of the same mission again.
    EXPECT_EQ(completions, 2);  // at 2 and again at 3
}

TEST_F(MissionsSaveTest, TwoMissionsOnOneHubEachCountEveryChangeTwice) {
    MissionSave& a = Create(2);
    MissionSave& b = Create(9);
    // The rise is 30. Each of the two registrations on the hub passes it on to both missions, so
    // each adds 30 twice.
    Stage(1).SetValue(BigInt(130));
    EXPECT_EQ(a.Value(), BigInt(60));
    EXPECT_EQ(b.Value(), BigInt(60));
    // The own goal reads what is held and is not doubled.
    MissionSave& own = Create(1);
    Manufacture(101).SetValue(BigInt(2));
    EXPECT_EQ(own.Value(), BigInt(2));
}

TEST_F(MissionsSaveTest, FinishingTakesTheMissionOffItsHubsAndKeepsItsRegion) {
    MissionSave& m = Create(2);
    // Copied before finishing, because the mission leaves the active list and its own string
    // should not be read afterwards.
    const std::string saveId = m.missionSaveId;
    ASSERT_EQ(m.regionId, 1);
    EXPECT_FALSE(planet().GetRegion(1)->isFree);
    EXPECT_EQ(Stage(1).OnProductValueChanged.HandlerCount(), 1u);
    MissionSave* finished = nullptr;
    missions().OnMissionFinished.Add([&](MissionSave& f) { finished = &f; });

    // An unknown save id is answered with false and changes nothing.
    EXPECT_FALSE(missions().FinishMission("no such mission"));
    ASSERT_TRUE(missions().FinishMission(saveId));
    EXPECT_NE(finished, nullptr);
    EXPECT_FALSE(missions().HasActiveMissions());
    // The mission is no longer active, so this answer comes from the record of finished missions,
    // which prevents it from counting as untouched.
    EXPECT_TRUE(missions().IsCompletedOrActive(2));
    EXPECT_EQ(Stage(1).OnProductValueChanged.HandlerCount(), 0u);
    EXPECT_FALSE(planet().GetRegion(1)->isFree);
    // A new mission takes the next free region.
    EXPECT_EQ(Create(3).regionId, 2);
    Stage(1).SetValue(BigInt(0));  // nothing left listening on the finished one

    // A fresh start also forgets the finished missions and takes the spend goal's registration off
    // the hub.
    missions().DefaultStart();
    EXPECT_EQ(missions().ListenerCount(), 0u);
    EXPECT_EQ(Stage(1).OnProductValueChanged.HandlerCount(), 0u);
    EXPECT_FALSE(missions().IsCompletedOrActive(2));
}

TEST_F(MissionsSaveTest, RegionsShowTheProgressAndRunOutToZero) {
    MissionSave& m = Create(2);
    Stage(1).SetValue(BigInt(150));
    // A rise of 50 out of 100 shows as 0.5 on the region that the mission occupies.
    EXPECT_FLOAT_EQ(planet().GetRegion(m.regionId)->value, 0.5f);
    for (auto& r : planet().regions) r->isFree = false;
    // Region ids start at 1, so 0 means that the mission has no region. It is created all the
    // same.
    EXPECT_EQ(Create(3).regionId, 0);
}

TEST_F(MissionsSaveTest, AfterALoadTheGoalsComeFromTheConfigurationAndListenAgain) {
    // The saved goal asks for 7 while the configuration asks for 100, so the test can tell which
    // one is used after loading.
    auto saved = std::make_unique<MissionSave>(2, std::vector<MissionGoalData>{Goal(P::StageResource, 1, G::Collect, 7)},
                                               RewardList{});
    saved->regionId = 4;
    saved->_value = BigInt(40);
    missions().activeMissions.push_back(std::move(saved));
    // A mission this version no longer has, on a product it does not have either.
    auto gone = std::make_unique<MissionSave>(99, std::vector<MissionGoalData>{Goal(P::Manufacture, 999, G::Own, 1)},
                                              RewardList{});
    missions().activeMissions.push_back(std::move(gone));

    // Registering the goal on product 999 directly would throw, but one outdated mission must not
    // stop the whole save from loading.
    EXPECT_NO_THROW(planet().Init());
    planet().Init();  // a second pass must not double the registrations
    MissionSave& m = *missions().activeMissions[0];
    EXPECT_EQ(m.goalsData[0].value, BigInt(100));
    EXPECT_FALSE(planet().GetRegion(4)->isFree);
    EXPECT_EQ(Stage(1).OnProductValueChanged.HandlerCount(), 1u);
    Stage(1).SetValue(BigInt(110));
    // The saved progress of 40 is kept and the rise from 100 to 110 adds 10. A doubled
    // registration would give 60.
    EXPECT_EQ(m.Value(), BigInt(50));
    EXPECT_EQ(missions().activeMissions.size(), 2u);  // the unknown one stays, claimable as it was
}

TEST_F(MissionsSaveTest, AGoalOnAMissingProductFailsItsRegistrationWithTheLoggedLines) {
    // A missing product is logged and then thrown as an error, while a product type without goal
    // support is only logged. Neither leaves a listener behind.
    EXPECT_THROW(missions().ListenToMissionSubjectChange(Goal(P::Manufacture, 999, G::Own, 1), true), std::out_of_range);
    EXPECT_TRUE(log_->Contains("KeyNotFoundException message:"));
    EXPECT_TRUE(log_->Contains("[Error] Is Adding Listener: True \n Goal: Own, Goal itemtype: Manufacture"));
    missions().ListenToMissionSubjectChange(Goal(P::MoneyHard, 0, G::Own, 1), true);
    EXPECT_TRUE(log_->Contains("Not implemented mission goal was used!"));
    EXPECT_EQ(missions().ListenerCount(), 0u);
}

TEST_F(MissionsSaveTest, TheGoalNameAndSaveIdsReadAsThePlayerAndTheSaveExpect) {
    MissionSave& a = Create(2);
    MissionSave& b = Create(3);
    // The pattern is that of a random UUID: the third group begins with the version digit 4 and
    // the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(a.missionSaveId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << a.missionSaveId;
    EXPECT_NE(a.missionSaveId, b.missionSaveId);
    // No localization in this fixture: the keys stand in for the texts.
    EXPECT_EQ(a.GetMissionGoalName(), "mission_type_collect_industry <color=#3dff33>100</color>: <color=yellow>stage_1</color>");
    MissionSave& xp = Create(6);
    // Experience has no stage or manufacture to name, so both the verb and the subject use keys of
    // their own.
    EXPECT_EQ(xp.GetMissionGoalName(), "mission_type_collect <color=#3dff33>30</color>: <color=yellow>mission_type_xp</color>");
}

}  // namespace

namespace {
TEST_F(MissionsSaveTest, AHandlerMayFinishAMissionTheMomentItCompletes) {
    // As a claim-at-once reward would: every completed mission is finished from the event.
    missions().OnMissionGoalComplited.Add([this](MissionSave& m) { missions().FinishMission(m.missionSaveId); });
    Create(2);
    Create(9);
    MissionSave& spend = Create(3);
    Stage(1).SetValue(BigInt(300));  // both collect goals reach 100 on one change
    EXPECT_EQ(missions().finishedMissions, (std::set<int>{2, 9}));
    ASSERT_EQ(missions().activeMissions.size(), 1u);
    // The same object must survive its neighbours' removal. The rise of 200 completes both collect
    // goals and means nothing to the spend goal.
    EXPECT_EQ(missions().activeMissions[0].get(), &spend);
    EXPECT_EQ(Stage(1).OnProductValueChanged.HandlerCount(), 1u) << "only the spend goal listens";
    // An upgrade goal, which counts on after completion, must not be read once finished.
    Create(5);
    // The second upgrade reaches the goal of 2, and the mission is finished inside that very call.
    for (int n = 0; n < 2; ++n) planet().OnCardUpgraded.Invoke(P::Card, 1, BigInt(1));
    EXPECT_TRUE(missions().finishedMissions.count(5));
    // A mission that completes while it is made is finished before it is returned.
    EXPECT_EQ(missions().CreateMission(8, 0), nullptr);
    EXPECT_TRUE(missions().finishedMissions.count(8));
}
}  // namespace
