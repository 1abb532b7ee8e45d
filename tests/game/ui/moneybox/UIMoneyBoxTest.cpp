// The money box after an absence, driven as a player would: take, take doubled, close.
#include <gtest/gtest.h>

#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "tests/support/EconomyUiFixture.h"

using namespace zaridid;
using engine::UIDriver::Find;

namespace {

constexpr const char* kTake = "UI/MoneyBox/Frame/Content/Take";
constexpr const char* kTakeX2 = "UI/MoneyBox/Frame/Content/TakeX2";

class UIMoneyBoxTest : public testing_support::EconomyUiTest {
protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        data_->WelcomeBack.MinSecondsToFire = 86400;
        NewGame();
        ads_ = &ui_->AddComponent<RewardedVideoStandIn>();
        box_ = &BuildMoneyBox(*ui_, ads_);
        // A first session: the income period starts, the player is seen.
        Tick();
        player().Timers.t1 = Now();
        ASSERT_EQ(planet().currentSoftPerSecond, 3);
    }
    // The player comes back after `seconds`: a new session samples the clock and checks.
    bool ComeBackAfter(double seconds) {
        Advance(seconds);
        NewSessionClock();
        bool shown = box_->Check();
        Frames(40);  // the show clip
        return shown;
    }
    bool BoxShown() { return engine::UIDriver::IsShown(*Find("UI/MoneyBox")); }

    RewardedVideoStandIn* ads_ = nullptr;
    UIMoneyBox* box_ = nullptr;
};

TEST_F(UIMoneyBoxTest, ShowsAfterAnAbsenceAndTakePaysItOnce) {
    ASSERT_TRUE(ComeBackAfter(600));
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(engine::UIDriver::TextOf(*Find("UI/MoneyBox/Frame/Content/Reward/Amount")), "1.8K");
    EXPECT_EQ(box_->totalMoney, BigInt(1800));
    // A second check while it is open changes nothing on offer.
    Advance(600);
    NewSessionClock();
    EXPECT_FALSE(box_->Check());
    EXPECT_EQ(box_->totalMoney, BigInt(1800));
    // The game forgets the absence once the box has it, so the tick does not pay it too.
    player().Timers.lastIncomeTime = Now();
    BigInt soft = player().MoneySoft();
    Tick();
    EXPECT_EQ(player().MoneySoft(), soft);

    ASSERT_TRUE(engine::UIDriver::Click(kTake));
    EXPECT_EQ(player().MoneySoft() - soft, BigInt(1800));
    EXPECT_FALSE(box_->Active());
    Frames(30);
    EXPECT_FALSE(BoxShown());
    box_->onClickTake();  // nothing left to take
    EXPECT_EQ(player().MoneySoft() - soft, BigInt(1800));
}

TEST_F(UIMoneyBoxTest, TakeDoubledPaysTwiceAfterTheVideo) {
    ASSERT_TRUE(ComeBackAfter(600));
    BigInt soft = player().MoneySoft();
    ASSERT_TRUE(engine::UIDriver::Click(kTakeX2));
    EXPECT_TRUE(ads_->IsPlaying());
    EXPECT_EQ(ads_->LastPlacement(), AdsPlacement::money_box);
    EXPECT_FALSE(engine::UIDriver::IsInteractable(*Find(kTake)));  // no second claim meanwhile
    EXPECT_EQ(player().MoneySoft(), soft);
    Frames(100);  // the stand-in video ends
    EXPECT_EQ(player().MoneySoft() - soft, BigInt(3600));
    EXPECT_FALSE(box_->Active());
}

TEST_F(UIMoneyBoxTest, AVideoWithoutRewardKeepsTheBoxOpen) {
    for (RewardedOutcome outcome : {RewardedOutcome::Skipped, RewardedOutcome::Failed}) {
        SCOPED_TRACE(int(outcome));
        ASSERT_TRUE(ComeBackAfter(600));
        BigInt soft = player().MoneySoft();
        ads_->nextOutcome = outcome;
        ASSERT_TRUE(engine::UIDriver::Click(kTakeX2));
        Frames(100);
        EXPECT_EQ(player().MoneySoft(), soft);
        EXPECT_TRUE(box_->Active());
        EXPECT_TRUE(engine::UIDriver::IsInteractable(*Find(kTake)));
        EXPECT_TRUE(engine::UIDriver::IsInteractable(*Find(kTakeX2)));
        ASSERT_TRUE(engine::UIDriver::Click(kTake));
        EXPECT_EQ(player().MoneySoft() - soft, BigInt(1800));
        ads_->nextOutcome = RewardedOutcome::Rewarded;
        Tick();  // a new income period for the next absence
    }
}

TEST_F(UIMoneyBoxTest, ClosingTakesOnceAndALateRewardPaysNothing) {
    ASSERT_TRUE(ComeBackAfter(600));
    BigInt soft = player().MoneySoft();
    ASSERT_TRUE(engine::UIDriver::Click(kTakeX2));
    box_->BackAction();  // the back key while the video plays
    EXPECT_EQ(player().MoneySoft() - soft, BigInt(1800));
    Frames(100);
    EXPECT_EQ(player().MoneySoft() - soft, BigInt(1800));

    Tick();
    ASSERT_TRUE(ComeBackAfter(600));
    soft = player().MoneySoft();
    ASSERT_TRUE(engine::UIDriver::Click("UI/MoneyBox/Frame/Close"));
    EXPECT_EQ(player().MoneySoft() - soft, BigInt(1800));
    EXPECT_FALSE(box_->Active());
}

TEST_F(UIMoneyBoxTest, NoBoxForShortAbsencesABackwardClockOrAFirstStart) {
    EXPECT_FALSE(ComeBackAfter(300));
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(ComeBackAfter(-7200));  // the device clock went back
    EXPECT_FALSE(BoxShown());
    player().Timers.t1 = 0;
    player().Timers.lastIncomeTime = Now();
    EXPECT_FALSE(ComeBackAfter(900));
    EXPECT_FALSE(BoxShown());
}

}  // namespace

TEST_F(UIMoneyBoxTest, SaysHowLongThePlayerWasAwayAndWhatTheCellsMade) {
    const std::pair<int64_t, const char*> durations[] = {
        {-5, "0 min"},           {59, "0 min"},           {301, "5 min"},         {3599, "59 min"},
        {3600, "1 h 0 min"},     {11820, "3 h 17 min"},   {86399, "23 h 59 min"}, {90061, "1 d 1 h 1 min"},
        {2 * 86400, "2 d 0 h 0 min"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(UIMoneyBox::AwayDuration(seconds), text) << seconds;

    // Only what rose is shown, in the order given; the box grants the coins alone.
    box_->delivered = {{1, BigInt(1500)}, {2, BigInt(0)}, {3, BigInt(42)}};
    ASSERT_TRUE(ComeBackAfter(11820));
    EXPECT_EQ(engine::UIDriver::TextOf(*Find("UI/MoneyBox/Frame/Content/Away")), "You were away for 3 h 17 min");
    const std::string produced = "UI/MoneyBox/Frame/Content/Reward/Produced/";
    EXPECT_EQ(engine::UIDriver::TextOf(*Find(produced + "Item_1/Amount")), "+1.5K");
    EXPECT_EQ(engine::UIDriver::TextOf(*Find(produced + "Item_2/Amount")), "+42");
    EXPECT_TRUE(engine::UIDriver::IsShown(*Find(produced + "Item_2")));
    EXPECT_FALSE(engine::UIDriver::IsShown(*Find(produced + "Item_3")));
    const BigInt soft = player().MoneySoft();
    const BigInt stage1 = planet().GetStageResources(1)->Value();
    ASSERT_TRUE(engine::UIDriver::Click(kTake));
    EXPECT_EQ(player().MoneySoft() - soft, box_->totalMoney);
    EXPECT_EQ(planet().GetStageResources(1)->Value(), stage1);
}
