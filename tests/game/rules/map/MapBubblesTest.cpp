/*
 * Drives the free and the rewarded map bubble through simulated time and checks when each shows,
 * hides and pays. Play feeds Update in half-second steps and notes the map time whenever a bubble
 * turns from inactive to active, so tests compare moments and not only final states. Payment takes
 * two paths: Tap pays at once, or it answers AskForVideo and the money comes with VideoWatched
 * after DialogClosed. Both bubbles share one map clock and the planet's regions.
 */
#include "game/rules/map/MapBubbles.h"

#include <gtest/gtest.h>

#include "game/model/PlanetSave.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// Free bubble every 60 s of visible map, rewarded every 100 s (80 without ads), 20 s on
// screen; level 3 has two missions, so the next level is not open.
class MapBubblesTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            GameplayData& g = d.Gameplay;
            g.mapEventFreeBubbleIntervalSec = 60;
            g.mapEventRewardedBubbleIntervalSec = 100;
            g.mapEventRewardedBubbleWithNoAdsIntervalSec = 80;
            g.mapEventBubbleDurationSec = 20;
            g.isRewardBubbleActive = true;
            g.freeBubbleSoftIncomeSec = 60;
            g.rewardedBubbleSoftIncomeSec = 300;
            // Level 3 has fewer missions than this minimum, so finishing its own two is enough to
            // open the next level.
            g.minMissionsPerLevelCount = 6;
            RangedValue all;
            all.min = 0;
            all.max = 99;
            all.value = 4;
            g.freeBubbleExpRange = {all};
            // The free range already holds its own copy with value 4, so changing the variable
            // here affects only the rewarded one.
            all.value = 15;
            g.rewardedBubbleExpRange = {all};
            using testing_support::MakeGoal;
            using testing_support::MakeMission;
            for (int id : {31, 32})
                d.Missions.missions.push_back(MakeMission(id, 3, id, {MakeGoal(ProductType::StageResource, 1, GoalType::Collect, 9)}));
        }));
        NewGame();
        planet().currentLevel = 3;
        planet().currentSoftPerSecond = 7;
        // A fixed seed makes the draws repeat from run to run. The tests still accept either kind
        // of money where a bubble may offer both.
        Core::Context().random.Seed(5);
    }
    // Seconds of play in steps of 0.5 s; the map time each bubble first became active.
    void Play(double seconds, bool visible = true) {
        for (int i = 0; i < int(seconds * 2 + 0.5); ++i) {
            // The states are taken before Update, because only the change from inactive to active
            // counts as a showing. Half seconds add up exactly in a float, so the recorded times
            // do not drift.
            bool freeWas = bubbles.free.active, rewardedWas = bubbles.rewarded.active;
            bubbles.Update(planet(), visible, 0.5f);
            if (!freeWas && bubbles.free.active) freeShown.push_back(bubbles.MapTime());
            if (!rewardedWas && bubbles.rewarded.active) rewardedShown.push_back(bubbles.MapTime());
        }
    }
    MapBubbles bubbles;
    std::vector<float> freeShown, rewardedShown;
};

TEST_F(MapBubblesTest, BelowLevelThreeTheMapClockStaysAtZeroAndNothingShows) {
    planet().currentLevel = 2;
    Play(600);
    // One step of 0.5 s is tolerated; after 600 s of play a running clock would be far beyond it.
    EXPECT_LE(bubbles.MapTime(), 0.5f);
    EXPECT_TRUE(freeShown.empty());
    EXPECT_TRUE(rewardedShown.empty());
}

TEST_F(MapBubblesTest, ABubbleShowsPastItsIntervalOfVisibleMapAndAgainAnIntervalAfterItHid) {
    Play(30, false);
    EXPECT_EQ(bubbles.MapTime(), 0.0f) << "only visible map time counts";
    Play(200);
    ASSERT_GE(freeShown.size(), 2u);
    // After 120 steps the clock reads 60.0, which is not yet more than 60, so the bubble shows at
    // step 121.
    EXPECT_FLOAT_EQ(freeShown[0], 60.5f) << "more than 60 s, not 60";
    // On screen until past 80.5 (it hides at 81), then more than 60 s away.
    EXPECT_FLOAT_EQ(freeShown[1], 81 + 60.5f);
    ASSERT_FALSE(rewardedShown.empty());
    EXPECT_FLOAT_EQ(rewardedShown[0], 100.5f);
}

TEST_F(MapBubblesTest, OnceTheNextLevelIsOpenNoNewBubbleShowsButAShownOneTimesOut) {
    Play(61);
    ASSERT_TRUE(bubbles.free.active);
    // These are both missions of level 3, so the next level opens while the free bubble is on
    // screen. It may finish its 20 s, but none follows in the 300 s after.
    planet().missions.finishedMissions = {31, 32};
    Play(300);
    EXPECT_FALSE(bubbles.free.active);
    EXPECT_EQ(freeShown.size(), 1u);
}

TEST_F(MapBubblesTest, TheFreeBubblePaysAtOnceTheRewardedOneAfterItsVideoOnce) {
    Play(61);
    ASSERT_TRUE(bubbles.free.active);
    const BigInt soft = player().MoneySoft(), xp = player().MoneyExperience();
    // Reward and money are copied before the tap, which ends the bubble.
    const BigInt freeReward = bubbles.free.reward;
    const MoneyType freeMoney = bubbles.free.money;
    EXPECT_EQ(bubbles.Tap(bubbles.free, player()), MapBubbles::Tapped::Paid);
    EXPECT_FALSE(bubbles.free.active);
    EXPECT_EQ((freeMoney == MoneyType::Soft ? player().MoneySoft() - soft : player().MoneyExperience() - xp), freeReward);

    // The clock goes on from 61 to 101, just past the 100.5 at which the rewarded bubble shows.
    Play(40);
    ASSERT_TRUE(bubbles.rewarded.active);
    // The sum of both moneys is compared, so the check holds whichever one the bubble offers.
    const BigInt before = player().MoneySoft() + player().MoneyExperience();
    const BigInt offered = bubbles.rewarded.reward;
    EXPECT_EQ(bubbles.Tap(bubbles.rewarded, player()), MapBubbles::Tapped::AskForVideo);
    // 60 s is three times the normal time on screen, so only the open popup keeps the bubble
    // there.
    Play(60);
    EXPECT_TRUE(bubbles.rewarded.active) << "its popup is open: it does not time out";
    bubbles.DialogClosed();  // the popup goes as the video starts
    EXPECT_FALSE(bubbles.rewarded.active);
    // The bubble is already gone here, so the reward owed has to outlive it. The first call uses
    // it up and the second pays nothing.
    bubbles.VideoWatched(player());
    bubbles.VideoWatched(player());
    EXPECT_EQ(player().MoneySoft() + player().MoneyExperience(), before + offered) << "paid once";
}

TEST_F(MapBubblesTest, APlayerWithoutAdsIsPaidAtOnceOnTheShorterInterval) {
    player().NoAds = 1;
    Play(81);
    ASSERT_FALSE(rewardedShown.empty());
    EXPECT_FLOAT_EQ(rewardedShown[0], 80.5f);
    EXPECT_EQ(bubbles.Tap(bubbles.rewarded, player()), MapBubbles::Tapped::Paid);
}

TEST_F(MapBubblesTest, NoBubbleOffersZeroAndTheRegionDrawEndsWhenEveryRegionIsTaken) {
    data_->Gameplay.freeBubbleExpRange.clear();
    data_->Gameplay.rewardedBubbleExpRange.clear();
    for (int run = 0; run < 20; ++run) {
        MapBubbles fresh;
        // 202 steps are 101 s, one step after the rewarded bubble shows at 100.5.
        for (int i = 0; i < 202; ++i) fresh.Update(planet(), true, 0.5f);
        ASSERT_TRUE(fresh.rewarded.active);
        EXPECT_EQ(fresh.rewarded.money, MoneyType::Soft) << "experience no range covers becomes coins";
        // 7 coins a second for 300 seconds make 2100.
        EXPECT_EQ(fresh.rewarded.reward, BigInt(7 * 300));
        EXPECT_NE(fresh.free.regionIndex, fresh.rewarded.regionIndex);
        if (fresh.free.active && fresh.free.money == MoneyType::Experience) {
            EXPECT_LE(fresh.free.reward, BigInt(2)) << "the free bubble's own 1 or 2";
        }
        if (fresh.free.active) {
            EXPECT_GT(fresh.free.reward, BigInt(0));
        }
    }
    planet().currentSoftPerSecond = 0;
    MapBubbles broke;
    for (int i = 0; i < 300; ++i) broke.Update(planet(), true, 0.5f);
    // With no income the coins come to 0, and no range gives experience, so the bubble stays away
    // although its interval ended long before 150 s.
    EXPECT_FALSE(broke.rewarded.active) << "nothing to pay, nothing shown";
    if (broke.free.active) {
        EXPECT_GT(broke.free.reward, BigInt(0));
    }

    planet().currentSoftPerSecond = 7;
    planet().regions.resize(1);
    MapBubbles crowded;
    for (int i = 0; i < 300; ++i) crowded.Update(planet(), true, 0.5f);
    // Comparing the two flags asks for exactly one active bubble: both or neither would fail.
    EXPECT_NE(crowded.free.active, crowded.rewarded.active) << "one region holds one bubble; the other waits";
}

}  // namespace
