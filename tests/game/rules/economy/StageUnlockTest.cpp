// Stage tabs locked by level and the lock panel's price, progress and open button, on the
// two-stage fixture (stage 2's first manufacture 201 asks for 10 of stage 2).
#include <gtest/gtest.h>

#include "game/rules/economy/StageUnlock.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {
// Checks two separate gates. A stage's tab depends on the planet level alone, through its first
// manufacture, while the lock panel depends on the amount held of the stage's own resource. State
// reports the panel without changing anything, and Open applies the same condition and then clears
// isLocked on the saved stage. SetUp changes the data before NewGame, so that the game starts on
// the changed data.
class StageUnlockTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Index 2 is manufacture 201, the first of stage 2, so this level is the one at which the
        // stage's tab opens.
        InstallGameData(testing_support::MakeGameData([](GameData& d) { d.Manufactures.manufactures[2].unlockAtLevel = 5; }));
        NewGame();
    }
    const StageResourceData& StageData(int id) { return *data_->StageResources.GetStageResourceById(id); }
    const ManufacturesData& M() { return data_->Manufactures; }
};
}  // namespace

TEST_F(StageUnlockTest, ATabOpensWithThePlanetLevelOfItsFirstManufacture) {
    struct Case {
        int level;
        bool stage1Locked, stage2Locked;
    } cases[] = {{0, true, true}, {1, false, true}, {4, false, true}, {5, false, false}, {9, false, false}};
    // The required level itself is enough: stage 2 is locked at 4 and open at 5.
    for (const Case& c : cases) {
        EXPECT_EQ(StageUnlock::IsTabLocked(StageData(1), M(), c.level), c.stage1Locked) << c.level;
        EXPECT_EQ(StageUnlock::IsTabLocked(StageData(2), M(), c.level), c.stage2Locked) << c.level;
    }
    // Amounts do not open a tab: only the level does.
    Stage(2).SetValue(BigInt(1'000'000));
    EXPECT_TRUE(StageUnlock::IsTabLocked(StageData(2), M(), 4));

    StageResourceData empty;
    empty.id = 9;
    // A stage without manufactures has no level to reach, so it stays locked even at level 100,
    // and its price is a null pointer that callers have to check.
    EXPECT_TRUE(StageUnlock::IsTabLocked(empty, M(), 100)) << "nothing to produce";
    EXPECT_EQ(StageUnlock::UnlockPrice(empty, M()), nullptr);
}

TEST_F(StageUnlockTest, CellsOfTheOpenStageShowByTheirOwnLevel) {
    const ManufactureData& m201 = *M().GetManufactureById(201);
    EXPECT_FALSE(StageUnlock::IsCellShown(m201, 4));
    EXPECT_TRUE(StageUnlock::IsCellShown(m201, 5));
}

TEST_F(StageUnlockTest, TheLockPanelTracksTheRequiredAmountAndOpensOnlyOnceReached) {
    struct Case {
        int64_t amount;
        float progress;
        bool canOpen;
    } cases[] = {{0, 0.0f, false}, {9, 0.9f, false}, {10, 1.0f, true}, {25, 1.0f, true}};
    for (const Case& c : cases) {
        Stage(2).SetValue(BigInt(c.amount));
        StageLockState s = StageUnlock::State(StageData(2), M(), planet());
        // Reaching the amount does not unlock anything: at 25 of 10 the stage is still locked and
        // only canOpen has changed. Progress stops at 1, although 25 / 10 is 2.5.
        EXPECT_TRUE(s.locked);
        ASSERT_NE(s.price, nullptr);
        EXPECT_EQ(s.price->value, BigInt(10));
        // The pointer leads to the saved resource itself and not to a copy, so it shows later
        // changes of the amount.
        EXPECT_EQ(s.tracked, &Stage(2));
        EXPECT_NEAR(s.progress, c.progress, 1e-4) << c.amount;
        EXPECT_EQ(s.canOpen, c.canOpen) << c.amount;
    }
}

TEST_F(StageUnlockTest, OpeningUnlocksWithoutSpendingAndOnlyOnce) {
    int unlocked = 0;
    Stage(2).OnStageUnlocked.AddListener(GoalType::UnlockStage, [&](GoalType, ProductType, int, const BigInt&) { ++unlocked; });
    Stage(2).SetValue(BigInt(9));
    EXPECT_FALSE(StageUnlock::Open(StageData(2), M(), planet())) << "not reached yet";
    EXPECT_TRUE(Stage(2).isLocked);

    Stage(2).SetValue(BigInt(12));
    EXPECT_TRUE(StageUnlock::Open(StageData(2), M(), planet()));
    EXPECT_FALSE(Stage(2).isLocked);
    EXPECT_EQ(Stage(2).Value(), BigInt(12)) << "nothing is spent";
    // The amount is still 12 and would pass again, so it is the cleared lock that refuses the
    // second call and keeps the event at one.
    EXPECT_FALSE(StageUnlock::Open(StageData(2), M(), planet())) << "already open";
    EXPECT_EQ(unlocked, 1);
}

TEST_F(StageUnlockTest, APriceInAnotherCurrencyHasNothingToTrack) {
    InstallGameData(testing_support::MakeGameData([](GameData& d) {
        d.Manufactures.manufactures[2].unlockPrice = {testing_support::MakePrice(ProductType::MoneySoft, 0, 10)};
    }));
    // 1000 coins cover the price of 10, so the refusal comes from the currency and not from a
    // shortage. With tracked null the panel has a price to show but can never be opened.
    player().SetMoneySoft(BigInt(1000));
    StageLockState s = StageUnlock::State(StageData(2), M(), planet());
    EXPECT_NE(s.price, nullptr);
    EXPECT_EQ(s.tracked, nullptr);
    EXPECT_FALSE(s.canOpen);
    EXPECT_FALSE(StageUnlock::Open(StageData(2), M(), planet()));
}
