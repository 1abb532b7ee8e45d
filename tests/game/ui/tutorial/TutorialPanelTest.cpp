// The tutorial's machinery: what each saved stage lets the player see, the speech bubbles'
// typing and taps, and the steps whose way on depends on the game's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/services/Localization.h"
#include "game/ui/UICore.h"
#include "game/ui/tutorial/TutorialGating.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/tutorial/UIDialog.h"
#include "tests/support/FolderGameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

// Opening stages are tested at their edges: 799 against 800 for the map, 1701 against 1702 for the
// upgrades. The last flag runs the other way: it is still set at 2400 and cleared at 2401.
TEST(TutorialGates, EachPartOpensAtItsStage) {
    struct Row {
        int stage;
        // The rows below fill these by position, and since all nine are bools a new one put in the
        // middle would shift the rest without a compile error. Add new ones at the end, or rework
        // every row.
        bool map, ads, firstDetails, details, upgrade, popupStore, store, cards, firstStageOnly;
    };
    const std::vector<Row> rows = {
        {0, false, false, false, false, false, false, false, false, true},
        {799, false, false, false, false, false, false, false, false, true},
        {800, true, false, false, false, false, false, false, false, true},
        {950, true, true, false, false, false, false, false, false, true},
        {1500, true, true, true, false, false, false, false, false, true},
        {1700, true, true, true, true, false, false, false, false, true},
        {1701, true, true, true, true, false, false, false, false, true},
        {1702, true, true, true, true, true, false, false, false, true},
        {2000, true, true, true, true, true, true, true, false, true},
        {2200, true, true, true, true, true, true, true, true, true},
        {2400, true, true, true, true, true, true, true, true, true},
        {2401, true, true, true, true, true, true, true, true, false},
        {2600, true, true, true, true, true, true, true, true, false},
    };
    for (const Row& r : rows) {
        const TutorialGates g = TutorialGates::For(r.stage);
        // The checks below do not print the stage themselves, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(r.stage);
        EXPECT_TRUE(g.mainTab);
        EXPECT_EQ(g.map, r.map);
        EXPECT_EQ(g.adsTab, r.ads);
        EXPECT_EQ(g.firstDetailsButton, r.firstDetails);
        EXPECT_EQ(g.detailsButtons, r.details);
        EXPECT_EQ(g.upgradeTab, r.upgrade);
        EXPECT_EQ(g.popupStoreButtons, r.popupStore);
        EXPECT_EQ(g.storeTab, r.store);
        EXPECT_EQ(g.cardsTab, r.cards);
        EXPECT_EQ(g.firstStageTabOnly, r.firstStageOnly);
    }
}

// The hidden part stays in the string, wrapped in a white colour tag, instead of being cut off.
// All the letters are therefore there from the first step, and only the place of the tag moves.
TEST(TutorialBubbleTyping, TheCharactersNotShownYetAreDrawnInTheBubblesColour) {
    struct Row {
        std::string text;
        // Counted as CharacterCount counts, so tags take no place. In the Buy rows 4 stops after
        // the space, before the green tag, which is dropped; 5 takes in the B, so the green tag
        // stays and only its closing tag is dropped from the hidden "uy!".
        size_t visible;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {"Hello", 0, "<color=#ffffff>Hello</color>"},
        {"Hello", 2, "He<color=#ffffff>llo</color>"},
        {"Hello", 5, "Hello"},
        // A colour tag past the typing point is dropped there, so nothing shows early.
        {"Tap <color=#2A9E45>Buy</color>!", 4, "Tap <color=#ffffff>Buy!</color>"},
        {"Tap <color=#2A9E45>Buy</color>!", 5, "Tap <color=#2A9E45>B<color=#ffffff>uy!</color>"},
        // Thai vowel and tone marks stay with their consonant.
        {"\xE0\xB8\x81\xE0\xB9\x88\xE0\xB8\xB2", 1, "\xE0\xB8\x81\xE0\xB9\x88<color=#ffffff>\xE0\xB8\xB2</color>"},
    };
    for (const Row& r : rows) EXPECT_EQ(UIDialog::TypewriterText(r.text, r.visible), r.shown) << r.text << " @" << r.visible;
    // "Tap " gives 4, "Buy" 3 and "!" 1; the two tags give nothing.
    EXPECT_EQ(UIDialog::CharacterCount("Tap <color=#2A9E45>Buy</color>!"), 8u);
    // Nine bytes make three UTF-8 sequences but only two characters, because the second sequence
    // is a mark that belongs to the first.
    EXPECT_EQ(UIDialog::CharacterCount("\xE0\xB8\x81\xE0\xB9\x88\xE0\xB8\xB2"), 2u);
    EXPECT_EQ(UIDialog::CharacterCount(""), 0u);
}

class TutorialPanelTest : public testing_support::FolderGameTest {
protected:
    // No game is started here: each test chooses its own starting save, and the two settings must
    // be in place before its first StartGame. Without game data the skip returns at once and the
    // test body does not run.
    void SetUp() override {
        FolderGameTest::SetUp();
        if (!HasGameData()) GTEST_SKIP() << "no game data";
        tutorial_ = true;
        seed_ = 5;
    }
    // Fetched anew at each call, because StartAt stops one game and starts another. It needs a
    // running game, and a reference kept across StopGame must not be used.
    TutorialPanel& T() { return *Core::UI()->tutorial.Get(); }
    int Saved() { return planet()->TutorSave.tutorialStage; }
    // Goes through the localizator, so the checks compare with the text of the current language,
    // not with wording fixed in the test. Phrase(17) looks up "tutorial_phrase_17".
    std::string Phrase(int n) { return Core::Localizator()->Get("tutorial_phrase_" + std::to_string(n)); }
    UIDialog& Bubble(int n) { return *T().Dialog(n); }
    bool Tab(const std::string& name) { return Shown("UI/Game/TabBar/" + name); }
    // A game whose tutorial was saved at `stage`, after `prepare` changed its save.
    void StartAt(int stage, const std::function<void()>& prepare = {}) {
        // The first game exists only to have a save to change; stopping it stores the change and
        // the second start resumes from it. The stage is written after prepare, so prepare cannot
        // override it, and prepare may use planet() and player() because a game is running.
        StartGame();
        if (prepare) prepare();
        planet()->TutorSave.tutorialStage = stage;
        StopGame();
        StartGame();
    }
    // Plays until the saved stage is `stage`; the seconds it took, or -1.
    double PlayUntilSaved(int stage, double seconds, float dt = 0.1f) {
        // The stage is compared before each frame, so a stage already reached gives 0, and callers
        // must test for >= 0. The match is exact: a stage saved and left again within one frame is
        // missed and ends in -1.
        const double start = played_;
        while (played_ - start < seconds) {
            if (Saved() == stage) return played_ - start;
            Frame(dt);
        }
        // The last frame may reach the stage just as the time runs out, so it is looked at once
        // more.
        return Saved() == stage ? played_ - start : -1;
    }
};

TEST_F(TutorialPanelTest, ANewGameWaitsForTheFirstTapOnTheBot) {
    StartGame();
    ASSERT_EQ(Saved(), 0);
    // Long enough to show that no timer moves the script on: stage 0 ends only by the tap.
    Frames(600);
    EXPECT_EQ(Saved(), 0);
    EXPECT_TRUE(Bubble(0).Shown());
    EXPECT_TRUE(T().WaitsForTap(0));
    EXPECT_FALSE(T().IsHandActive(0));
    for (const char* tab : {"Ads", "Upgrade", "Map", "Cards", "Store"}) EXPECT_FALSE(Tab(tab)) << tab;
    UI::Click(Bubble(0).gameObject());
    // Checked before another frame runs: the click itself saves the stage.
    EXPECT_EQ(Saved(), 100);
    Frames(5);
    // The next step: its bubble, and the hand on the produce button, which a tap reaches.
    EXPECT_EQ(Bubble(2).CurrentText(), Phrase(1));
    // An assertion, because the target read next means something only while the hand is active.
    ASSERT_TRUE(T().IsHandActive(0));
    EXPECT_EQ(UI::HitAt(T().HandTarget(0))->Name(), "Produce");
    // A bubble that waits for nothing lets taps through and does not act on them.
    EXPECT_FALSE(T().WaitsForTap(2));
}

// Over a window it never points into, the guide steps aside: nothing of it covers the
// window or takes its taps, and it comes back as it was when the window closes.
TEST_F(TutorialPanelTest, TheBotAndItsHandStepAsideForTheSettingsWindow) {
    StartGame();
    UI::Click(Bubble(0).gameObject());
    Frames(30);
    ASSERT_TRUE(T().IsHandActive(0));
    const engine::GameObject* hand = UI::Find("UI/Tutorial/Hands/Hand_0");
    ASSERT_NE(hand, nullptr);
    // Takes the fading of parent groups into account, so the guide counts as hidden even if it is
    // the overlay above it that fades and its objects stay active.
    const auto alpha = [](const engine::GameObject& obj) { return engine::CanvasGroup::EffectiveAlpha(obj); };
    EXPECT_GT(alpha(*hand), 0.0f);
    EXPECT_GT(alpha(Bubble(2).gameObject()), 0.0f);

    Core::UI()->settings.Window()->Show();
    // Gives the guide time to disappear completely, since the checks below ask for exactly zero.
    Frames(30);
    EXPECT_EQ(alpha(*hand), 0.0f);
    EXPECT_EQ(alpha(Bubble(2).gameObject()), 0.0f);
    // The hit may be some child of the window, so the loop climbs its parents until it meets the
    // window. If the tap lands elsewhere the climb ends in null and the comparison fails.
    const engine::GameObject* hit = UI::HitAt(UI::Centre(Bubble(2).gameObject()));
    const engine::GameObject* settings = &Core::UI()->settings.Window()->gameObject();
    while (hit && hit != settings) hit = hit->Parent();
    EXPECT_EQ(hit, settings) << "a tap on the bubble's place reaches the settings window";
    EXPECT_EQ(Saved(), 100) << "the script waits on beneath";

    Core::UI()->settings.Window()->Hide();
    Frames(30);
    EXPECT_GT(alpha(*hand), 0.0f);
    EXPECT_GT(alpha(Bubble(2).gameObject()), 0.0f);
    EXPECT_EQ(UI::HitAt(T().HandTarget(0))->Name(), "Produce");
}

TEST_F(TutorialPanelTest, ABubbleTypesOneCharacterAStepAndATapActsOnce) {
    StartGame();
    int taps = 0;
    // Called directly, in place of the script's own text in this bubble, so that the callback can
    // count the taps it receives.
    T().ShowDialog(2, "Hi", [&taps](int) { ++taps; });
    EXPECT_FALSE(Bubble(2).Typed());
    Frame(UIDialog::kStep);
    EXPECT_TRUE(Bubble(2).Typed());
    EXPECT_EQ(Bubble(2).ShownText(), "Hi");
    Bubble(2).Click();
    // The first click has used up the callback, so this one must find nothing to call.
    Bubble(2).Click();
    EXPECT_EQ(taps, 1);
    // An empty callback replaces the old one. The click must neither call it, which would throw,
    // nor reach the earlier counter, which stays at 1.
    T().ShowDialog(2, "Nothing to do", {});
    Bubble(2).Click();
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorialPanelTest, TheSavedStageDecidesWhichButtonsThereAre) {
    struct Row {
        int stage;
        // Tabs in neither list are not checked: the row for 2000 leaves out Main, Map and Ads.
        std::vector<std::string> shown, hidden;
    };
    const std::vector<Row> rows = {
        {800, {"Main", "Map"}, {"Ads", "Upgrade", "Store", "Cards"}},
        {1701, {"Main", "Map", "Ads"}, {"Upgrade", "Store", "Cards"}},
        {1702, {"Main", "Map", "Ads", "Upgrade"}, {"Store", "Cards"}},
        {2000, {"Upgrade", "Store"}, {"Cards"}},
        {2600, {"Main", "Map", "Ads", "Upgrade", "Store", "Cards"}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        StartAt(r.stage);
        for (const std::string& tab : r.shown) EXPECT_TRUE(Tab(tab)) << tab;
        for (const std::string& tab : r.hidden) EXPECT_FALSE(Tab(tab)) << tab;
        // The gems' and experience's go-to-store buttons come with the Store tab.
        EXPECT_EQ(Shown("UI/Game/TopPanel/HardMoney/GoToStore"), r.stage >= 2000);
        EXPECT_EQ(Shown("UI/Game/TopPanel/Experience/GoToStore"), r.stage >= 2000);
        // StartAt begins by starting a game, so the one of this row has to be stopped first.
        StopGame();
    }
    // The last row left 2600 in the save, so this is a plain start of a game whose tutorial is
    // complete.
    StartGame();
    Frames(2);
    EXPECT_FALSE(T().Running());
    EXPECT_FALSE(T().gameObject().ActiveSelf()) << "the overlay switched off for good";
}

TEST_F(TutorialPanelTest, ARestartAtTheBoostersWaitGoesOnAfterItsFiveSeconds) {
    StartAt(954);
    // The wait begins again in full after the restart. The bounds leave room around five seconds
    // for the 0.1 s frames, and a timeout, being -1, fails the lower one.
    const double took = PlayUntilSaved(1000, 10);
    EXPECT_GT(took, 4.5);
    EXPECT_LT(took, 5.6);
}

TEST_F(TutorialPanelTest, WithTheDoubleIncomeOwnedTheBoosterStepIsSkipped) {
    // Set in the save before the restart, so the script finds the double income owned when it
    // comes to the step.
    StartAt(950, [this] { player()->PlayerConfig.DoubleIncome = 1; });
    Frames(5);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Ads"));
    // Reaching 954 without any tap on the booster is the skip itself; from there the same
    // five-second wait runs.
    ASSERT_GE(PlayUntilSaved(954, 1), 0);
    const double took = PlayUntilSaved(1000, 10);
    EXPECT_GT(took, 4.5);
    EXPECT_LT(took, 5.6);
}

TEST_F(TutorialPanelTest, TheBoosterStepWaitsForTheMissionsAndEndsWithoutTheBooster) {
    StartAt(950);
    Frames(5);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Ads"));
    Frames(120);
    EXPECT_EQ(Saved(), 950) << "missions are still active";
    EXPECT_TRUE(T().IsHandActive(0)) << "the hand on the free booster";
    // Every mission of the level done: the step ends, and the tabs it held are free again.
    for (const MissionData& m : Core::GameData()->Missions.missions)
        if (m.level == planet()->currentLevel) planet()->missions.finishedMissions.insert(m.id);
    // Finished missions must leave the active list too, or the step would still find missions to
    // wait for.
    planet()->missions.activeMissions.clear();
    // The step goes from 950 to 1100 though the booster was never taken.
    ASSERT_GE(PlayUntilSaved(1100, 2), 0);
    EXPECT_TRUE(TapAsPlayer("UI/Game/TabBar/Main"));
}

TEST_F(TutorialPanelTest, LeavingTheUpgradesPageShowsTheWayBackAndItsBubbleAgain) {
    StartAt(1802);  // resumed at the step's beginning: the Upgrade tab
    Frames(5);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Upgrade"));
    Frames(5);
    EXPECT_EQ(Bubble(3).CurrentText(), Phrase(17));
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Map"));
    Frames(5);
    // Leaving the page puts the local stage back to the one that leads to the Upgrade tab, so the
    // hand points there again.
    EXPECT_EQ(T().LocalStage(), 1800);
    ASSERT_TRUE(T().IsHandActive(0));
    EXPECT_EQ(UI::HitAt(T().HandTarget(0))->Name(), "Upgrade");
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Upgrade"));
    Frames(5);
    EXPECT_TRUE(Bubble(3).Shown());
    EXPECT_EQ(Bubble(3).CurrentText(), Phrase(17));
}

TEST_F(TutorialPanelTest, TheCardStepTopsUpOnlyWhatIsShort) {
    struct Row {
        int copies;
        int64_t experience;
        bool shortOfBoth;
    };
    // The first row has nothing, so both amounts must be raised exactly to what the upgrade needs.
    // The second has 50 copies and 100000 experience, which is enough, and must come out
    // unchanged.
    for (const Row& r : {Row{0, 0, true}, Row{50, 100000, false}}) {
        SCOPED_TRACE(r.copies);
        StartAt(2200, [&] {
            planet()->GetCardSaveById(21)->SetValue(r.copies);
            player()->SetMoneyExperience(BigInt(r.experience));
        });
        Frames(5);
        ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Cards"));
        Frames(5);
        // Read only now, because StartAt has replaced the game in which prepare set the values.
        const CardSave& card = *planet()->GetCardSaveById(21);
        if (r.shortOfBoth) {
            EXPECT_EQ(card.Value(), card.GetCurrentGoal());
            EXPECT_EQ(player()->MoneyExperience(), BigInt(card.GetCurrentUpgradePrice()));
        } else {
            EXPECT_EQ(card.Value(), r.copies);
            EXPECT_EQ(player()->MoneyExperience(), BigInt(r.experience));
        }
        EXPECT_TRUE(T().IsHandActive(0)) << "the hand on card 21";
        StopGame();
    }
}

TEST_F(TutorialPanelTest, TheSecondPurchaseNamesItsWholePrice) {
    StartAt(700);
    Frames(3);
    const ManufactureData& m2 = *Core::GameData()->Manufactures.GetManufactureById(2);
    // The phrase is filled from the first three prices, so there must be at least three before
    // they are indexed.
    ASSERT_GE(m2.price.size(), 3u);
    // The expected text takes its amounts from the game data, so a change of price does not break
    // the test. fmt::runtime is needed because the phrase is known only at run time and cannot be
    // checked by the compiler.
    EXPECT_EQ(Bubble(2).CurrentText(), fmt::format(fmt::runtime(Phrase(6)), m2.price[0].value.ToString(),
                                                   m2.price[1].value.ToString(), m2.price[2].value.ToString()));
}

}  // namespace
