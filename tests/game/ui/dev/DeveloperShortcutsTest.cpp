/*
 * Plays key releases into the developer shortcuts and checks what each one does to a game held in
 * the economy fixture, without any window. Release feeds the key to the shared input, applies the
 * shortcuts and closes the input frame, and its result tells whether the key did something. The
 * tests then read the player, the planet and the manufacture directly, with time moved on by hand
 * where production has to run.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/rules/economy/ProductionRules.h"
#include "game/rules/missions/MissionRules.h"
#include "game/ui/GameManager.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

class DeveloperShortcutsTest : public testing_support::EconomyTest {
protected:
    // The key must be in the input before the shortcuts are applied, and EndFrame must come last:
    // it clears the release, which would otherwise act again on the next call.
    bool Release(char key) {
        engine::Input::Get().OnKeyUp(key);
        bool acted = ApplyDeveloperShortcuts(player(), *data_, Now());
        engine::Input::Get().EndFrame();
        return acted;
    }
};

// The Automatization card decides automation, so A works through it: the manufacture keeps
// producing cycle after cycle until A turns it off again.
TEST_F(DeveloperShortcutsTest, ATogglesAutomationOfTheFirstManufactureAndStartsItsCycle) {
    NewGame();
    ManufactureSave& m = Manufacture(101);
    m.isLocked = false;
    auto automated = [&] { return ProductionRules::Drive(*data_->Manufactures.GetManufactureById(101), m, planet()).automated; };
    ASSERT_FALSE(automated());
    EXPECT_TRUE(Release('a'));
    EXPECT_TRUE(automated());
    EXPECT_EQ(m.productCreationStartTime, Now());
    // Three halves of a second, 1.5 s, which is the 3 s cycle at double speed.
    EXPECT_EQ(m.productCreationEndTime, Now() + 3 * engine::Clock::TICKS_IN_SECOND / 2) << "the card doubles the speed";
    const BigInt before = Stage(1).Value();
    // Each round moves time on by exactly one cycle, so each Tick completes one and, with
    // automation on, the next one starts.
    for (int i = 0; i < 4; ++i) {
        Advance(1.5);
        Tick();
    }
    EXPECT_TRUE(m.IsProducing()) << "still running after the first cycle";
    EXPECT_EQ(Stage(1).Value() - before, BigInt(4 * 5 * 1)) << "four cycles of one unit";
    EXPECT_TRUE(Release('a'));
    EXPECT_FALSE(automated());
}

TEST_F(DeveloperShortcutsTest, LLevelsUpMFinishesTheFirstMissionNStartsANewGame) {
    // Goals of 500 are far from met, so only the shortcut can finish a mission. The data goes in
    // before NewGame, which starts from it.
    InstallGameData(testing_support::MakeGameData([](GameData& d) {
        d.Missions.missions = {
            testing_support::MakeMission(1, 1, 1, {testing_support::MakeGoal(ProductType::StageResource, 1, GoalType::Collect, 500)}),
            testing_support::MakeMission(2, 2, 1, {testing_support::MakeGoal(ProductType::StageResource, 1, GoalType::Collect, 500)})};
    }));
    NewGame();
    MissionRules::UpdateLevelMissions(planet());
    ASSERT_EQ(planet().missions.activeMissions.size(), 1u);
    const BigInt hard = player().MoneyHard();
    EXPECT_TRUE(Release('m'));
    EXPECT_EQ(planet().missions.finishedMissions, std::set<int>({1}));
    EXPECT_EQ(player().MoneyHard(), hard + BigInt(5)) << "the mission's reward is paid";
    // Mission 2 belongs to level 2, so a second M finds nothing to finish and reports that it did
    // not act.
    EXPECT_FALSE(Release('m')) << "no active mission is left on level 1";

    // An amount unlike the starting 1, so that the reset made by the level-up can be seen.
    player().SetMoneySoft(BigInt(999));
    EXPECT_TRUE(Release('l'));
    EXPECT_EQ(planet().currentLevel, 2);
    EXPECT_EQ(player().MoneySoft(), BigInt(1));
    ASSERT_EQ(planet().missions.activeMissions.size(), 1u);
    EXPECT_EQ(planet().missions.activeMissions[0]->missionId, 2) << "the new level's mission is active";

    EXPECT_TRUE(Release('n'));
    // The new game starts over completely: back from level 2 to 1, and the reward of 5 is gone.
    EXPECT_EQ(planet().currentLevel, 1);
    EXPECT_EQ(player().MoneyHard(), BigInt(0));
}

TEST_F(DeveloperShortcutsTest, EAddsOneHundredExperienceAndOtherKeysDoNothing) {
    NewGame();
    BigInt before = player().MoneyExperience();
    EXPECT_TRUE(Release('e'));
    EXPECT_EQ(player().MoneyExperience(), before + BigInt(100));
    EXPECT_FALSE(Release('q'));
    EXPECT_FALSE(ApplyDeveloperShortcuts(player(), *data_, Now()));  // a key counts in its own frame only
    EXPECT_EQ(player().MoneyExperience(), before + BigInt(100));
}

}  // namespace
