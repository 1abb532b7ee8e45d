/*
 * Follows missions from activation to reward and on to the next level. UpdateLevelMissions fills
 * the active list from the planet's level, changes in stages and manufactures complete the goals
 * by themselves, and Claim pays, records the mission as finished and fills the free place. The
 * finished set then decides whether the next level opens. A test has to call UpdateLevelMissions
 * before it uses First, since the list is empty until then.
 */
#include "game/rules/missions/MissionRules.h"

#include <gtest/gtest.h>

#include "game/model/PlanetSave.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/save/SaveDocument.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using testing_support::MakeGoal;
using testing_support::MakeMission;

namespace {

using P = ProductType;
using G = GoalType;

// Level 1 has missions 1 to 3 (own 101, collect stage 1, spend stage 1); level 4 has five
// Collect missions. Mission 1 pays 5 gems and chest 7 (40 coins and 10 of stage 1).
class MissionRulesTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            d.Gameplay.minMissionsPerLevelCount = 6;
            auto gems = std::make_shared<Reward>(RewardType::MoneyHard, BigInt(5));
            auto chest = std::make_shared<Reward>(7, RewardType::Chest, BigInt(1));
            // Mission 3 stands before mission 2 in this list, but its order number is higher. A
            // rule that followed the list instead of the order would activate the wrong one after
            // mission 1.
            d.Missions.missions = {
                MakeMission(1, 1, 1, {MakeGoal(P::Manufacture, 101, G::Own, 3)}, {gems, chest}),
                MakeMission(3, 1, 3, {MakeGoal(P::StageResource, 1, G::Spend, 50)}),
                MakeMission(2, 1, 2, {MakeGoal(P::StageResource, 1, G::Collect, 100)}),
            };
            for (int i = 0; i < 5; ++i)
                d.Missions.missions.push_back(MakeMission(41 + i, 4, i, {MakeGoal(P::StageResource, 1, G::Collect, 10)}));
            ChestData c;
            c.id = 7;
            c.name = "chest_7";
            c.rewards = {std::make_shared<Reward>(RewardType::MoneySoft, BigInt(40)),
                         std::make_shared<Reward>(1, RewardType::Resource, BigInt(10))};
            d.Chests.chests = {c};
        }));
        NewGame();
    }
    std::vector<int> Active() {
        std::vector<int> ids;
        for (const auto& m : planet().missions.activeMissions) ids.push_back(m->missionId);
        return ids;
    }
    // The list must not be empty, and after a claim this is a different mission.
    MissionSave& First() { return *planet().missions.activeMissions.front(); }
};

TEST_F(MissionRulesTest, OneMissionBelowLevelFourThreeFromItInOrderNeverAFinishedOne) {
    EXPECT_EQ(MissionRules::MaxActiveMissions(3), 1);
    EXPECT_EQ(MissionRules::MaxActiveMissions(4), 3);
    MissionRules::UpdateLevelMissions(planet());
    EXPECT_EQ(Active(), std::vector<int>({1}));
    // The return value holds only the missions just added, so it is empty when no place is free.
    EXPECT_TRUE(MissionRules::UpdateLevelMissions(planet()).empty()) << "a second look adds nothing";

    // Owning 3 of manufacture 101 meets the goal, and the active mission notices it without any
    // call to MissionRules.
    Manufacture(101).SetValue(BigInt(3));
    ASSERT_TRUE(First().isCompleted);
    ASSERT_TRUE(MissionRules::Claim(player(), First().missionSaveId));
    // Claim itself brings in the next mission; UpdateLevelMissions is not called again.
    EXPECT_EQ(Active(), std::vector<int>({2})) << "the next by order takes the claimed one's place";

    planet().currentLevel = 4;
    // Clears the progress left from level 1 before level 4 is filled.
    planet().missions.DefaultStart();
    planet().missions.finishedMissions = {42};
    MissionRules::UpdateLevelMissions(planet());
    // Of missions 41 to 45, 42 is passed over as finished and the list is full at three, so 45
    // waits.
    EXPECT_EQ(Active(), std::vector<int>({41, 43, 44}));
    std::set<int> regions;
    for (const auto& m : planet().missions.activeMissions) regions.insert(m->regionId);
    EXPECT_EQ(regions.size(), 3u) << "each mission on a region of its own";
}

TEST_F(MissionRulesTest, AClaimGrantsTheRewardsWithTheChestOpenedOnceAndOnlyWhenComplete) {
    MissionRules::UpdateLevelMissions(planet());
    // A copy of the id, because the claimed mission leaves the list and the id is needed again for
    // the second claim.
    const std::string id = First().missionSaveId;
    const BigInt hard = player().MoneyHard(), soft = player().MoneySoft(), stage = Stage(1).Value();

    EXPECT_FALSE(MissionRules::Claim(player(), id)) << "not completed yet";
    EXPECT_FALSE(MissionRules::Claim(player(), "no such mission"));
    EXPECT_EQ(player().MoneyHard(), hard);
    EXPECT_EQ(Active(), std::vector<int>({1}));

    Manufacture(101).SetValue(BigInt(3));
    auto got = MissionRules::Claim(player(), id);
    ASSERT_TRUE(got);
    // One entry for the gems and two for what the chest holds; the chest itself is not in the
    // list.
    ASSERT_EQ(got->size(), 3u);
    EXPECT_EQ((*got)[0].GetRewardType(), RewardType::MoneyHard);
    EXPECT_EQ((*got)[1].GetRewardType(), RewardType::MoneySoft) << "the chest's contents, in its order";
    EXPECT_EQ((*got)[2].GetRewardType(), RewardType::Resource);
    EXPECT_EQ(player().MoneyHard(), hard + BigInt(5));
    EXPECT_EQ(player().MoneySoft(), soft + BigInt(40));
    EXPECT_EQ(Stage(1).Value(), stage + BigInt(10));
    EXPECT_TRUE(GetItemCount(player().PlayerInventory, 7, RewardType::Chest).IsZero()) << "opened, not stored";
    EXPECT_EQ(planet().missions.finishedMissions, std::set<int>({1}));
    EXPECT_FALSE(MissionRules::Claim(player(), id)) << "a claim is made once";
    // The refused second claim must not pay the 5 gems again.
    EXPECT_EQ(player().MoneyHard(), hard + BigInt(5));
}

// The number needed is the smaller of the minimum and the level's own mission count: 3 on level 1
// with a minimum of 6, and 2 on level 4 with a minimum of 2. At level 99 the missions can suffice
// and there is still no level to go to.
TEST_F(MissionRulesTest, TheNextLevelOpensAtTheMinimumOrAtTheLevelsCountBelowTheLastLevel) {
    struct Case {
        int level, finished, minimum;
        bool available, canLevelUp;
    };
    const Case cases[] = {
        {1, 2, 6, false, false},  // 3 missions on level 1
        {1, 3, 6, true, true},    // all of the level's
        {4, 2, 2, true, true},    // the minimum
        {4, 4, 6, false, false},  // 5 on level 4
        {99, 3, 3, true, false},  // the last level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.finished << " finished");
        planet().currentLevel = c.level;
        data_->Gameplay.minMissionsPerLevelCount = c.minimum;
        planet().missions.finishedMissions.clear();
        // These ids belong to no mission in the data, so only the size of the set can matter.
        for (int i = 0; i < c.finished; ++i) planet().missions.finishedMissions.insert(100 + i);
        EXPECT_EQ(MissionRules::NextLevelAvailable(planet()), c.available);
        EXPECT_EQ(MissionRules::CanLevelUp(planet()), c.canLevelUp);
    }
}

TEST_F(MissionRulesTest, ClaimedProgressIsSavedWithThePlanet) {
    MissionRules::UpdateLevelMissions(planet());
    Manufacture(101).SetValue(BigInt(3));
    ASSERT_TRUE(MissionRules::Claim(player(), First().missionSaveId));
    // Mission 2 is active by now and collects from stage 1, so this adds 30 to its progress.
    Stage(1).SetValue(Stage(1).Value() + BigInt(30));
    const std::string text = SaveDocument::Write(player());

    PlayerData loaded(&Core::Context());
    SaveDocument::Read(text, loaded, "save");
    // The planet is initialised after reading and before its missions are looked at, in that
    // order.
    loaded.PlanetsSave.CurrentPlanet()->Init();
    const PlanetSave& p = *loaded.PlanetsSave.CurrentPlanet();
    EXPECT_EQ(p.missions.finishedMissions, std::set<int>({1}));
    ASSERT_EQ(p.missions.activeMissions.size(), 1u);
    EXPECT_EQ(p.missions.activeMissions[0]->missionId, 2);
    // Only the 30 gained after the claim are there; the 10 from mission 1's chest do not count
    // towards mission 2.
    EXPECT_EQ(p.missions.activeMissions[0]->Value(), BigInt(30));
}

}  // namespace
