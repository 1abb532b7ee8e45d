// The store screen in the real game: its groups and jumps, and what each kind of cell takes
// and gives.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"

#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/offers/OffersManager.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/store/UIStore.h"
#include "game/ui/store/UIStoreCells.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/FolderGameFixture.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

// Drives the store page of a running game by object paths and checks what the player sees and owns
// afterwards. The fixture starts the game, gets past the session's first offer and opens the Store
// tab, so a test begins with the page in view. A test then notes or sets a balance, scrolls to a
// group and taps a cell, lets frames run, and compares gems, coins or items. Later steps count on
// the balance earlier ones left, so their order matters. The duration text test runs without a
// game.
constexpr const char* kList = "UI/Game/StorePage/Store/List/Content/";

class StoreScreenTest : public testing_support::FolderGameTest {
protected:
    void SetUp() override {
        FolderGameTest::SetUp();
        StartGame();
        // A fatal failure or skip inside StartGame leaves only that call, so it is checked here
        // before anything touches the game.
        if (HasFatalFailure() || IsSkipped()) return;
        Frames(6, 1.0f);  // the game clock's first sample; the ad network is up
        PastTheFirstOffer();
        ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Store"));
        Frames(3);
    }
    UIStoreScrollView& List() { return *Core::UI()->store->GetStoreScrollView(); }
    static std::string Cell(const std::string& path) { return kList + path; }
    // The cell must exist: UI::Find gives null for an unknown path and the result is dereferenced
    // at once.
    static std::string ButtonText(const std::string& cell) { return std::string(UI::TextOf(*UI::Find(Cell(cell) + "/Buy/Label"))); }
    BigInt Gems() const { return player()->MoneyHard(); }
    BigInt Held(int id, RewardType type) const { return GetItemCount(player()->PlayerInventory, id, type); }
    // Plays the advertisement window to its end (or closes it at once) and closes it.
    void AnswerVideo(bool watch) {
        // Waits at most 50 frames of 0.1 s, five seconds, for the window to open.
        for (int i = 0; i < 50 && !Shown("UI/AdWindow"); ++i) Frame(0.1f);
        ASSERT_TRUE(Shown("UI/AdWindow"));
        // Runs the advertisement's length plus 0.2 s in steps of 0.1 s: 5 seconds would be 52
        // frames. Without this the close tap counts as leaving early and nothing is paid.
        if (watch) Frames(int(Core::AdNetwork()->settings.adSeconds * 10) + 2, 0.1f);
        ASSERT_TRUE(TapAsPlayer("UI/AdWindow/Close"));
        Frames(3, 0.1f);
    }
    // The top of a group, from the top of the list's view, in reference units.
    float GroupTopInView(const std::string& group) {
        engine::GameObject& view = *UI::Find("UI/Game/StorePage/Store/List");
        const engine::CanvasLayout layout = engine::CanvasLayout::Current();
        const float unit = engine::Canvas::UnitScale(view, layout).y;
        // Both tops are resolved in the same layout, and dividing by the view's scale makes the
        // result independent of the screen size. 0 means the group sits exactly at the top of the
        // view; a positive value means it is still below.
        return (engine::Canvas::ResolveRect(*UI::Find(Cell(group)), layout).y -
                engine::Canvas::ResolveRect(view, layout).y) / unit;
    }
    // Taps a cell's button as a player would, once its group has been scrolled to.
    bool Tap(UIStoreGroups group, const std::string& cell) {
        List().SnapTo(group);
        // The scroll takes time, and a tap before it ends could miss the button. The snapping test
        // finds a group in place after 18 frames, so 20 are enough.
        Frames(20);
        return TapAsPlayer(Cell(cell) + "/Buy");
    }
    // A missing pin and a hidden one both give an empty string.
    std::string PinnedTitle() {
        engine::GameObject* pin = UI::Find("UI/Game/StorePage/Store/List/PinnedTitle");
        return pin && UI::IsShown(*pin) ? std::string(UI::TextOf(*pin->Find("Text"))) : std::string();
    }
};

TEST_F(StoreScreenTest, SnappingBringsAGroupToTheTopUnderItsPinnedTitleAndAHiddenGroupToTheBottom) {
    List().SnapTo(UIStoreGroups::TimeRewind);
    Frames(6);  // 0.1 s: not yet
    // The group must still be over 100 units away, which shows that the list glides there and does
    // not jump.
    EXPECT_GT(GroupTopInView("TimeRewind"), 100);
    Frames(12);
    EXPECT_NEAR(GroupTopInView("TimeRewind"), 0, 1);
    EXPECT_EQ(PinnedTitle(), UI::TextOf(*UI::Find(Cell("TimeRewind/Title"))));

    // With no offer listed its group is hidden, and asking for it goes to the end.
    ASSERT_TRUE(Shown(Cell("Offers"))) << "the offer presented at the start";
    // The offers are removed through the concrete manager, and the group must hide before the snap
    // below, or the snap would have a visible target.
    auto& offers = static_cast<OffersManager&>(*Core::OffersManager());
    for (const OfferData& offer : offers.GetActiveOffers(true)) offers.RemoveOffer(offer.Uid);
    Frames(2);
    ASSERT_FALSE(Shown(Cell("Offers")));
    List().SnapTo(UIStoreGroups::Offers);
    Frames(20);
    // The normalized position runs from 0 at the top of the list to 1 at its end.
    EXPECT_NEAR(List().Scroll()->NormalizedPosition().y, 1, 0.01);
}

TEST_F(StoreScreenTest, PricesElsewhereOpenTheStoreAtTheirGroupOrTheUpgradesPage) {
    struct Case {
        ProductType type;
        const char* tab;
        const char* groupAtTop;  // null: the list's top
    };
    const Case cases[] = {
        {ProductType::MoneyHard, "Store", "HardMoney"},
        {ProductType::MoneyExperience, "Store", "Experience"},
        {ProductType::MoneySoft, "Upgrade", nullptr},
        {ProductType::Chest, "Store", nullptr},
    };
    for (const Case& c : cases) {
        // Leaving for the Main tab first makes sure that the tab found afterwards was opened by
        // this jump and not by the previous case.
        ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Main"));
        Frames(3);
        GoToStore::ForProduct(c.type);
        Frames(20);
        EXPECT_EQ(Core::UI()->game->GetTabBar()->CurrentTab(), c.tab) << int(c.type);
        // Coins lead to the Upgrade tab, where there is no store list to measure.
        if (std::string(c.tab) != "Store") continue;
        // The last group stops short of the top where the list ends.
        if (c.groupAtTop) {
            EXPECT_TRUE(std::abs(GroupTopInView(c.groupAtTop)) < 1 || List().Scroll()->NormalizedPosition().y > 0.99)
                << c.groupAtTop;
        } else {
            EXPECT_NEAR(List().Scroll()->NormalizedPosition().y, 0, 0.01) << int(c.type);
        }
    }
}

TEST_F(StoreScreenTest, ATimeWarpUsesAHeldOneBeforeGemsAndGrantsItsProduction) {
    // Two held warps of id 1 carry the first two taps: 2 to 1 to 0, with the gems staying at 100.
    // The third tap finds none left and pays 40 gems, leaving 60.
    AddItem(player()->PlayerInventory, Reward(1, RewardType::RewindTimeBronse, BigInt(2)));
    player()->SetMoneyHard(BigInt(100), true);
    Frames(2);
    const BigInt soft = player()->MoneySoft();
    ASSERT_TRUE(Tap(UIStoreGroups::TimeRewind, "TimeRewind/Items/Rewind_1"));
    Frames(2);
    EXPECT_EQ(Held(1, RewardType::RewindTimeBronse), BigInt(1));
    EXPECT_EQ(Gems(), BigInt(100)) << "a held warp is used for free";
    // Only a rise is checked, since ordinary income may add coins in the same frames.
    EXPECT_GT(player()->MoneySoft(), soft) << "an hour of income at once";
    EXPECT_NE(ButtonText("TimeRewind/Items/Rewind_1").find("(1)"), std::string::npos);

    ASSERT_TRUE(Tap(UIStoreGroups::TimeRewind, "TimeRewind/Items/Rewind_1"));
    Frames(2);
    EXPECT_EQ(Held(1, RewardType::RewindTimeBronse), BigInt(0));
    // With none held the label changes from the held count to the price in gems.
    EXPECT_EQ(ButtonText("TimeRewind/Items/Rewind_1"), "40");
    ASSERT_TRUE(Tap(UIStoreGroups::TimeRewind, "TimeRewind/Items/Rewind_1"));
    Frames(2);
    EXPECT_EQ(Gems(), BigInt(60));

    // Short of gems: the not-enough window, nothing spent.
    ASSERT_TRUE(Tap(UIStoreGroups::TimeRewind, "TimeRewind/Items/Rewind_3"));
    Frames(30);
    EXPECT_EQ(Gems(), BigInt(60));
    EXPECT_TRUE(Core::UI()->notEnoughHardMoney.Window()->Active());
}

TEST(StoreRewindTextTest, DescribesItsDurationInItsLargestWholeUnit) {
    // Without the text tables a key reads as itself.
    const std::pair<int64_t, std::string> cases[] = {
        {7200, "2 infection_acceleration_hours"}, {90, "1 infection_acceleration_minutes"},
        {30, ""}, {90061, "1 infection_acceleration_days"}, {3599, "59 infection_acceleration_minutes"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UIStoreRewindCell::Description(seconds), text) << seconds;
}

TEST_F(StoreScreenTest, ExperienceAndCoinPacksPayGemsOnceAndGiveTheirAmount) {
    player()->SetMoneyHard(BigInt(300), true);
    const BigInt xp = player()->MoneyExperience();
    // The balance is followed through the whole test: 300 less 250 for Xp_2 is 50, less 20 for
    // Coins_1 is 30, which cannot pay the 50 for Xp_1.
    ASSERT_TRUE(Tap(UIStoreGroups::Experience, "Experience/Items/Xp_2"));
    Frames(60);
    EXPECT_EQ(Gems(), BigInt(50));
    // The reward popup hands it out.
    ASSERT_TRUE(Shown("UI/RewardPopup"));
    // Each round presses whichever button the popup shows, taking all or going on to the next
    // reward. The limit of 12 keeps a popup that never closes from hanging the test.
    for (int i = 0; i < 12 && Shown("UI/RewardPopup"); ++i) {
        if (Shown("UI/RewardPopup/All/Take")) UI::Click("UI/RewardPopup/All/Take");
        else UI::Click("UI/RewardPopup/One/Continue");
        Frames(30);
    }
    Frames(60);
    EXPECT_EQ(player()->MoneyExperience(), xp + BigInt(1500));

    const BigInt soft = player()->MoneySoft();
    player()->Timers.lastIncomeTime = engine::Clock::UtcNowTicks();  // no coin payment meanwhile
    // The coin packs sit among the time warps, so that is the group to scroll to.
    ASSERT_TRUE(Tap(UIStoreGroups::TimeRewind, "TimeRewind/Items/Coins_1"));
    Frames(2);
    EXPECT_EQ(Gems(), BigInt(30));
    // An exact sum works only because the income time was just reset; a payment in between would
    // add to the 2000.
    EXPECT_EQ(player()->MoneySoft(), soft + BigInt(2000));
    ASSERT_TRUE(Tap(UIStoreGroups::Experience, "Experience/Items/Xp_1"));
    Frames(30);
    EXPECT_EQ(Gems(), BigInt(30)) << "50 gems are more than 30";
    EXPECT_TRUE(Core::UI()->notEnoughHardMoney.Window()->Active());
}

TEST_F(StoreScreenTest, FreeGemsPayAWatchedVideoOncePerCooldown) {
    const BigInt gems = Gems();
    // Both video buttons carry the same label while they are ready, so the chest's serves as the
    // expected text in whatever language runs.
    ASSERT_EQ(ButtonText("HardMoney/Items/FreeGems"), UI::TextOf(*UI::Find(Cell("Chests/Items/AdsChest/Buy/Label"))));
    ASSERT_TRUE(Tap(UIStoreGroups::HardMoney, "HardMoney/Items/FreeGems"));
    AnswerVideo(false);
    EXPECT_EQ(Gems(), gems) << "a video closed early pays nothing";
    // The time stays 0, so the long cooldown has not begun and a second try is possible after the
    // short one.
    EXPECT_EQ(planet()->lastFreeMoneyTakenTicks, 0);

    Frames(31, 1.0f);  // the rewarded buttons' cool-down
    ASSERT_TRUE(Tap(UIStoreGroups::HardMoney, "HardMoney/Items/FreeGems"));
    AnswerVideo(true);
    EXPECT_EQ(Gems(), gems + BigInt(10));
    EXPECT_GT(planet()->lastFreeMoneyTakenTicks, 0);
    Frames(2);
    EXPECT_FALSE(Tap(UIStoreGroups::HardMoney, "HardMoney/Items/FreeGems")) << "cooling down";
    // The free gems share the free chest's timer. The text has unpadded hours, so 5430 s would
    // read 1:30:30. The match is exact, so more waiting before it would show a smaller time.
    const int64_t cooldown = Core::GameData()->Gameplay.freeChestTimerInSec;
    EXPECT_EQ(ButtonText("HardMoney/Items/FreeGems"),
              fmt::format("{}:{:02}:{:02}", cooldown / 3600, cooldown / 60 % 60, cooldown % 60));
}

TEST_F(StoreScreenTest, AGemPackIsGrantedOnceThroughTheTestPurchase) {
    const BigInt gems = Gems();
    ASSERT_TRUE(Tap(UIStoreGroups::HardMoney, "HardMoney/Items/Gems_2"));
    Frames(30);
    // Cancelling comes first, to show that it grants nothing and leaves the pack open to a second
    // attempt.
    ASSERT_TRUE(TapAsPlayer("UI/TestPurchase/Frame/Content/Cancel"));
    Frames(30);
    EXPECT_EQ(Gems(), gems);
    ASSERT_TRUE(Tap(UIStoreGroups::HardMoney, "HardMoney/Items/Gems_2"));
    Frames(30);
    ASSERT_TRUE(TapAsPlayer("UI/TestPurchase/Frame/Content/Buy"));
    Frames(30);
    // Exactly 500 over the starting balance: a second grant, or one for the cancelled attempt,
    // would show here.
    EXPECT_EQ(Gems(), gems + BigInt(500));
    EXPECT_EQ(player()->NoAds, 1);
}

}  // namespace
