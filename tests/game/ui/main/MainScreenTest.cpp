// The main screen played through taps, on the game's own data: start-up to the game scene,
// then producing, buying in the chosen quantity, switching stages and opening a locked one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/platform/Resources.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/services/AudioManager.h"
#include "game/services/Localization.h"
#include "engine/platform/Prefs.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/startup/ScenesLoader.h"
#include "game/runner/Scenes.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/model/PlayerData.h"
#include "game/services/SocialSdk.h"
#include "game/ui/UICore.h"
#include "game/startup/PoolController.h"
#include "game/rules/economy/OfflineIncome.h"
#include "game/model/CardSave.h"
#include "game/rules/economy/ManufacturePurchase.h"
#include "game/ui/main/LockedTexts.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/main/StageTabs.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/main/TopPanel.h"
#include "game/ui/UIGame.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/Palette.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {
// Has no trailing slash: the tests append the child they want, such as "/Produce" or "/Buy/Label".
constexpr const char* kCell1 = "UI/Game/Main/Stages/Stage1/List/Content/Cell_1";

class MainScreenTest : public testing_support::GameTest {
protected:
    // A fatal failure or skip inside StartGame only returns from StartGame, so it is checked here
    // before the saves are fetched.
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        if (IsSkipped() || HasFatalFailure()) return;
        player_ = player();
        planet_ = planet();
    }
    engine::GameObject& Get(const std::string& path) {
        engine::GameObject* obj = UI::Find(path);
        if (!obj) ADD_FAILURE() << "no object at " << path;
        static engine::GameObject* none = nullptr;
        return obj ? *obj : *none;
    }
    // A stricter tap than UI::Click: it fails when the object is missing, covered or hidden, then
    // runs one frame so that the screen reacts. Tests call UI::Click directly where the target is
    // meant to be shut. The assertions end only this helper, and the calling test goes on after a
    // failure.
    void Click(const std::string& path) {
        ASSERT_NE(UI::Find(path), nullptr) << path;
        // Looked up before the check only so that the failure message can name what lies on top.
        engine::GameObject* hit = UI::HitAt(UI::Centre(*UI::Find(path)));
        ASSERT_TRUE(UI::IsReachable(*UI::Find(path)))
            << path << " is covered or hidden by " << (hit ? hit->Path() : std::string("nothing"));
        UI::Click(path);
        Frame(1.0f / 60);
    }
    const GameData& Config() { return *Core::GameData(); }
    // Takes the first id in the stage's own list, which the tests pair with Cell_1. The stage must
    // exist in the config and have at least one manufacture.
    const ManufactureData& FirstOf(int stage) {
        return *Config().Manufactures.GetManufactureById(Config().StageResources.GetStageResourceById(stage)->manufactures.front());
    }
    UIGameMiddlePanelController& Page() { return *Core::UI()->gameplayWindow.Get(); }

    PlayerData* player_ = nullptr;
    // Points into the live save, so it goes stale when progress is reset; a test that does so has
    // to fetch it again.
    PlanetSave* planet_ = nullptr;
};
}  // namespace

TEST_F(MainScreenTest, ProducingByTapFillsTheStageAndTheCountersFollow) {
    const ManufactureData& first = FirstOf(1);
    ManufactureSave& save = *planet_->GetManufacture(first.id);
    ASSERT_FALSE(save.isLocked) << "the first manufacture is open in a new game";
    ASSERT_TRUE(UI::IsShown(Get(std::string(kCell1) + "/Produce")));
    BigInt before = planet_->GetStageResources(1)->Value();

    Click(std::string(kCell1) + "/Produce");
    EXPECT_TRUE(save.IsProducing());
    EXPECT_FALSE(UI::IsShown(Get(std::string(kCell1) + "/Produce"))) << "hidden while the cycle runs";
    EXPECT_TRUE(UI::IsShown(Get(std::string(kCell1) + "/Time")));

    // Waits for the first change in the stock, for at most two minutes of game time (7200 frames
    // of 1/60 s), so a cycle that never delivers fails the check below instead of hanging.
    for (int n = 0; n < 60 * 120 && planet_->GetStageResources(1)->Value() == before; ++n) Frame(1.0f / 60);
    Frames(2);
    // Read after the two settling frames, so that the label is compared with the same amount it
    // was last drawn from, even if more has landed since the loop ended.
    BigInt after = planet_->GetStageResources(1)->Value();
    EXPECT_GT(after, before) << "the cycle delivered";
    EXPECT_EQ(UI::TextOf(Get("UI/Game/Main/StageTabs/Stage1/Label")), NUtils::FormatMoney(after));
    EXPECT_EQ(UI::TextOf(Get("UI/Game/TopPanel/Level")), std::to_string(planet_->currentLevel));
}

TEST_F(MainScreenTest, BuyingInTheChosenQuantityPaysAndRaisesTheCount) {
    const ManufactureData& first = FirstOf(1);
    ManufactureSave& save = *planet_->GetManufacture(first.id);
    ASSERT_FALSE(first.price.empty());
    // Every component of the price held k times over (soft money keeps earning meanwhile, so
    // only the held products are checked to the unit).
    auto fill = [&](int64_t k) {
        // Sets the holdings to k prices rather than adding to them, so fill(0) empties them. Coins
        // belong to the player and the other parts to the planet, hence the two branches.
        for (const InGamePrice& p : first.price) {
            if (p.type == ProductType::MoneySoft) player_->SetMoneySoft(p.value * BigInt(k));
            else if (IProduct* held = planet_->GetProduct(p.resourceId, p.type)) held->SetValue(p.value * BigInt(k));
        }
    };
    auto expectHeld = [&](int64_t k) {
        for (const InGamePrice& p : first.price)
            if (p.type == ProductType::StageResource || p.type == ProductType::Manufacture) {
                EXPECT_EQ(planet_->GetProduct(p.resourceId, p.type)->Value(), p.value * BigInt(k)) << p.resourceId;
            }
    };
    BigInt count = save.Value();

    fill(0);
    Frames(1);
    EXPECT_FALSE(UI::IsInteractable(Get(std::string(kCell1) + "/Buy"))) << "nothing affordable";
    EXPECT_EQ(UI::TextOf(Get("UI/Game/Main/Quantity")), "x1");

    // 25 prices cover the whole sequence: one purchase leaves 24, ten more leave 14, and 14 is too
    // few for the x100 step at the end.
    fill(25);
    Frames(1);
    Click(std::string(kCell1) + "/Buy");
    EXPECT_EQ(save.Value(), count + BigInt(1));
    expectHeld(24);
    EXPECT_EQ(UI::TextOf(Get(std::string(kCell1) + "/Experience/Caption")), NUtils::FormatMoney(save.Value()));

    Click("UI/Game/Main/Quantity");
    EXPECT_EQ(UI::TextOf(Get("UI/Game/Main/Quantity")), "x10");
    Click(std::string(kCell1) + "/Buy");
    // Counted from the start of the test: 1 from the first purchase and 10 from this one.
    EXPECT_EQ(save.Value(), count + BigInt(11));
    expectHeld(14);

    Click("UI/Game/Main/Quantity");  // x100: only 14 affordable, so nothing
    EXPECT_EQ(UI::TextOf(Get("UI/Game/Main/Quantity")), "x100");
    EXPECT_FALSE(UI::IsInteractable(Get(std::string(kCell1) + "/Buy")));
    // Tapped through the driver without the helper's reachability check, since the button is
    // disabled. The count must stay at 11 above the start: a quantity that can't be paid in full
    // must not turn into a smaller purchase.
    UI::Click(std::string(kCell1) + "/Buy");
    Frames(1);
    EXPECT_EQ(save.Value(), count + BigInt(11));
}

TEST_F(MainScreenTest, StageTabsSwitchAndALockedStageShowsItsLockPanel) {
    const StageResourceData* stage2 = Config().StageResources.GetStageResourceById(2);
    ASSERT_NE(stage2, nullptr);
    ASSERT_TRUE(planet_->GetStageResources(2)->isLocked);
    EXPECT_EQ(Page().CurrenTabId(), 1);

    // Two gates stand before a stage: the level opens its tab, and the price then opens the stage
    // itself. This block tests the first gate and is passed over if the config already lets a new
    // game through it.
    if (StageUnlock::IsTabLocked(*stage2, Config().Manufactures, planet_->currentLevel)) {
        UI::Click("UI/Game/Main/StageTabs/Stage2");
        Frames(1);
        EXPECT_EQ(Page().CurrenTabId(), 1) << "a tab locked by level does not open";
        // The tab has no level of its own; it opens at the level of the stage's first manufacture.
        planet_->currentLevel = StageUnlock::FirstManufacture(*stage2, Config().Manufactures)->unlockAtLevel;
        Frames(2);
    }
    Click("UI/Game/Main/StageTabs/Stage2");
    EXPECT_EQ(Page().CurrenTabId(), 2);
    EXPECT_FALSE(UI::IsShown(Get("UI/Game/Main/Stages/Stage1")));
    engine::GameObject& lock = Get("UI/Game/Main/LockPanel");
    EXPECT_TRUE(UI::IsShown(lock));
    EXPECT_FALSE(UI::TextOf(Get("UI/Game/Main/LockPanel/Info")).empty());

    const InGamePrice* price = StageUnlock::UnlockPrice(*stage2, Config().Manufactures);
    ASSERT_NE(price, nullptr);
    ASSERT_EQ(price->type, ProductType::StageResource);
    EXPECT_FALSE(UI::IsShown(Get("UI/Game/Main/LockPanel/Open"))) << "not earned yet";
    IProduct& tracked = *planet_->GetProduct(price->resourceId, price->type);
    // Exactly the price, not more: reaching the amount must be enough to bring up the button.
    tracked.SetValue(price->value);
    Frames(1);
    Click("UI/Game/Main/LockPanel/Open");
    EXPECT_FALSE(planet_->GetStageResources(2)->isLocked);
    EXPECT_EQ(tracked.Value(), price->value) << "opening spends nothing";
    // Time for the lock panel to go away after the stage has opened; the save itself has already
    // changed on the tap.
    Frames(30);
    EXPECT_FALSE(UI::IsShown(lock));
    EXPECT_TRUE(UI::IsShown(Get("UI/Game/Main/Stages/Stage2/List")));

    Click("UI/Game/Main/StageTabs/Stage1");
    EXPECT_EQ(Page().CurrenTabId(), 1);
    EXPECT_TRUE(UI::IsShown(Get(kCell1)));
}

TEST_F(MainScreenTest, CollectingExperienceSendsItToTheTopPanel) {
    const ManufactureData& first = FirstOf(1);
    ManufactureSave& save = *planet_->GetManufacture(first.id);
    save.SetValue(BigInt(10));  // two digits: a level waits
    Frames(2);
    std::string cxp = std::string(kCell1) + "/CollectXp";
    ASSERT_TRUE(UI::IsShown(Get(cxp)));
    EXPECT_FALSE(UI::IsShown(Get(std::string(kCell1) + "/Produce"))) << "experience is collected first";
    // Taken just before the tap, because the balance is credited on the tap itself while the top
    // panel catches up later.
    BigInt xp = player_->MoneyExperience();
    Click(cxp);
    EXPECT_EQ(player_->MoneyExperience(), xp + BigInt(int64_t(first.experienceRewardPerGoal)));
    EXPECT_FALSE(UI::IsShown(Get(cxp)));
    // Four seconds let the whole flight finish. The holder count must then be back at zero, and
    // the panel must show the full balance, including what the particles did not carry.
    for (int n = 0; n < 60 * 4; ++n) Frame(1.0f / 60);
    EXPECT_EQ(planet_->ExpSyncHoldersCount, 0) << "the flight released the display";
    EXPECT_EQ(UI::TextOf(Get("UI/Game/TopPanel/Experience/Text")), player_->MoneyExperience().ToString());
}

// The collected experience flies as particles and the counter counts up as they land, not
// before; what the split leaves shows when the display realigns.
TEST_F(MainScreenTest, TheExperienceCounterGrowsAsItsParticlesLand) {
    struct Case {
        int64_t value;
        int count;
        int64_t each;
    };
    // Up to 8 points fly one per particle. From 9 on there are five particles with an equal whole
    // share: 9 / 5 gives 1 each and leaves 4 over, while 1000 gives 200 each and leaves nothing.
    for (const Case& c : {Case{0, 0, 0}, Case{3, 3, 1}, Case{8, 8, 1}, Case{9, 5, 1}, Case{1000, 5, 200}}) {
        ExperienceParticles p = SplitExperience(BigInt(c.value));
        EXPECT_EQ(p.count, c.count) << c.value;
        if (c.count) {
            EXPECT_EQ(p.each, BigInt(c.each)) << c.value;
        }
    }

    const ManufactureData& first = FirstOf(1);
    planet_->GetManufacture(first.id)->SetValue(BigInt(10));
    Frames(2);
    // The Temp amount is what the counter displays; the real balance is already higher after the
    // tap.
    const BigInt before = player_->TempMoneyExperience();
    Click(std::string(kCell1) + "/CollectXp");
    const int64_t gained = int64_t(first.experienceRewardPerGoal);
    ASSERT_GT(gained, 0);
    EXPECT_EQ(player_->TempMoneyExperience(), before) << "nothing shows before a particle lands";
    std::vector<BigInt> shown;
    for (int n = 0; n < 60 * 2; ++n) {
        Frame(1.0f / 60);
        // Keeps only changes of the displayed amount, so the list holds the starting value
        // followed by one entry for each visible step.
        if (shown.empty() || shown.back() != player_->TempMoneyExperience()) shown.push_back(player_->TempMoneyExperience());
    }
    // The extra one is the starting value: a gain of 3 needs at least four entries, and a gain of
    // 12, split in five, at least six. Gains of 6 to 8 have more particles than this lower bound
    // asks for.
    EXPECT_GE(shown.size(), size_t(std::min<int64_t>(gained, 5)) + 1) << "one step per particle";
    // Two seconds in, only what the particles carried is on display. A gain of 12 shows 10, as 12
    // % 5 = 2 is left for the later realignment; a gain below 9 is shown in full.
    EXPECT_EQ(shown.back(), before + BigInt(gained < 9 ? gained : gained - gained % 5));
}

TEST_F(MainScreenTest, ANewGameUnderTheScreenIsFollowedNotDangled) {
    // A reset of progress replaces every save while the screen stays up.
    player_->DefaultStart();
    Frames(2);
    // The old pointer belongs to the save that was just replaced, so the planet has to be fetched
    // again before anything is read through it.
    planet_ = player_->PlanetsSave.CurrentPlanet();
    const ManufactureData& first = FirstOf(1);
    ManufactureSave& fresh = *planet_->GetManufacture(first.id);
    // Compares addresses, not values: a cell still tied to the old save could show equal numbers
    // and yet act on the wrong object.
    EXPECT_EQ(Page().GetManufactureCell(1, first.id)->Save(), &fresh);
    Click(std::string(kCell1) + "/Produce");
    EXPECT_TRUE(fresh.IsProducing());
}

// For people to look at: the lock panel of stage 2 and a running cycle, drawn when
// ZARIDID_UI_SHOTS names a folder.
TEST_F(MainScreenTest, ShotsOfTheLockPanelAndARunningCycle) {
    const std::string dir = ShotsFolder();
    if (dir.empty()) GTEST_SKIP() << "ZARIDID_UI_SHOTS is not set";
    engine::SdlRenderer* sdl = DrawIntoPixels();
    ASSERT_NE(sdl, nullptr);
    const StageResourceData* stage2 = Config().StageResources.GetStageResourceById(2);
    // Raised so that the tap on Stage2 really switches the page and brings up the lock panel;
    // std::max keeps a level that is already higher.
    planet_->currentLevel = std::max(planet_->currentLevel, StageUnlock::FirstManufacture(*stage2, Config().Manufactures)->unlockAtLevel);
    UI::Click(std::string(kCell1) + "/Produce");
    planet_->GetStageResources(1)->SetValue(BigInt(1234));
    Frames(20);
    sdl->SavePng(dir + "/main-running.png");
    UI::Click("UI/Game/Main/StageTabs/Stage2");
    Frames(20);
    sdl->SavePng(dir + "/main-lockpanel.png");
}

namespace {
TEST_F(MainScreenTest, GemsWonFlyToTheCounterWhichHoldsItsAmountUntilTheyLand) {
    const std::string counter = "UI/Game/TopPanel/HardMoney/Text";
    // The second argument picks how the counter follows: true shows the amount at once, false lets
    // a gain fly in first.
    player_->SetMoneyHard(BigInt(10), true);
    Frames(2);
    ASSERT_EQ(UI::TextOf(Get(counter)), "10") << "set by force: at once";

    engine::Input::Get().OnPointerMove({270, 1200});  // where the player last was
    Frames(1);
    player_->SetMoneyHard(BigInt(25), false);
    Frames(3);
    EXPECT_EQ(UI::TextOf(Get(counter)), "10") << "the old amount while the gem flies";
    EXPECT_EQ(Get(counter).Children().size(), 1u) << "the gem flies to the counter";
    // Starts at 3 because three frames have already passed since the gain, so the total measures
    // the flight from its beginning. The limit of 120 ends the loop if the gem never lands.
    int frames = 3;
    while (UI::TextOf(Get(counter)) != "25" && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 2) << "half a second of flight";
    Frames(3);
    EXPECT_EQ(Get(counter).Children().size(), 0u) << "the gem went back to its pool";
    EXPECT_GT(Get(counter).rect.scale.x, 1.0f) << "the counter pulses";
    Frames(30);
    EXPECT_FLOAT_EQ(Get(counter).rect.scale.x, 1.0f);

    player_->SetMoneyHard(BigInt(5), false);
    Frames(1);
    EXPECT_EQ(UI::TextOf(Get(counter)), "5") << "spent gems show at once";

    // Spent while a gain flies: at once too, and the landing shows the balance then.
    player_->SetMoneyHard(BigInt(40), false);
    Frames(2);
    EXPECT_EQ(UI::TextOf(Get(counter)), "5");
    // The balance drops from 40 to 30 while the counter still shows 5. Though 30 is more than the
    // displayed amount, it counts as spending, so it must show without a flight and before another
    // frame runs.
    player_->SetMoneyHard(BigInt(30), false);
    EXPECT_EQ(UI::TextOf(Get(counter)), "30");
    // Longer than the half-second flight, so the gem of the earlier gain has landed by now. It
    // must not bring back the 40 it set out with.
    Frames(40);
    EXPECT_EQ(UI::TextOf(Get(counter)), "30");
}
}  // namespace

namespace {
TEST_F(MainScreenTest, TheUpgradeTabCountsTheExchangeLevelsWithinReach) {
    engine::GameObject& badge = Get("UI/Game/TabBar/Upgrade/Badge");
    Frames(1);
    EXPECT_FALSE(UI::IsShown(badge));
    // This amount puts two exchange levels within reach at once, so the badge is seen to count
    // levels and not merely to appear.
    planet_->GetStageResources(1)->SetValue(BigInt(5'000'001));
    Frames(1);
    EXPECT_TRUE(UI::IsShown(badge));
    EXPECT_EQ(UI::TextOf(Get("UI/Game/TabBar/Upgrade/Badge/Text")), "2");
    // Taking the stock away must hide the badge again: it follows what is held now, not what was
    // once reached.
    planet_->GetStageResources(1)->SetValue(BigInt(0));
    Frames(1);
    EXPECT_FALSE(UI::IsShown(badge));
}
}  // namespace

namespace {
TEST_F(MainScreenTest, CellButtonsPlayTheirOwnSoundsInsteadOfTheClick) {
    const GameSettings& settings = *Core::GameSettings();
    ASSERT_FALSE(settings.Audio.ManufactureProduceBtnClick.empty());
    // Drops whatever start-up has played, so the list below holds only what this tap causes.
    audio_.ClearPlayed();
    Click(std::string(kCell1) + "/Produce");
    // The whole list is compared, so a common click played along with the cell's own sound would
    // fail here.
    EXPECT_EQ(audio_.PlayedSounds(), std::vector<std::string>{settings.Audio.ManufactureProduceBtnClick});

    audio_.ClearPlayed();
    Click("UI/Game/TopPanel/Settings");  // any other button: the common click, then the popup
    // Fatal on a wrong count, because the next checks index both entries. They test membership, as
    // the config lists several sounds for a click and for a popup and either list may supply a
    // different one each time.
    ASSERT_EQ(audio_.PlayedSounds().size(), 2u);
    EXPECT_NE(std::find(settings.Audio.Clicks.begin(), settings.Audio.Clicks.end(), audio_.PlayedSounds()[0]),
              settings.Audio.Clicks.end());
    EXPECT_NE(std::find(settings.Audio.PopupShow.begin(), settings.Audio.PopupShow.end(), audio_.PlayedSounds()[1]),
              settings.Audio.PopupShow.end());
}
}  // namespace

namespace {
TEST_F(MainScreenTest, TheSettingsPopupMutesSoundAndMusicAndRemembersIt) {
    const std::string sound = "UI/Settings/Frame/Content/Sound/Toggle";
    const std::string music = "UI/Settings/Frame/Content/Music/Toggle";
    Click("UI/Game/TopPanel/Settings");
    Frames(30);
    ASSERT_TRUE(UI::IsShown(Get("UI/Settings")));
    // The expected labels come from the game's own text table, so the test holds in whichever
    // language the game started.
    const std::string on = Core::Localizator()->Get("settings_on"), off = Core::Localizator()->Get("settings_off");
    EXPECT_EQ(UI::TextOf(Get(sound + "/Label")), on);

    Click(sound);
    // The fallback passed is 1, so a setting that was never stored would read as full volume and
    // fail; 0 proves that the tap was written down.
    EXPECT_EQ(engine::Prefs::GetFloat(AudioManager::SoundVolumeKey, 1), 0.0f);
    EXPECT_EQ(audio_.Volume(engine::AudioGroup::Sounds), 0.0f);
    EXPECT_EQ(audio_.Volume(engine::AudioGroup::Music), 1.0f) << "music is its own setting";
    EXPECT_EQ(UI::TextOf(Get(sound + "/Label")), off);
    Click(music);
    EXPECT_EQ(audio_.Volume(engine::AudioGroup::Music), 0.0f);
    // Sound goes back on while music stays off. The two states differ when the popup closes, and
    // the reopened popup has to show music as it was left.
    Click(sound);
    EXPECT_EQ(audio_.Volume(engine::AudioGroup::Sounds), 1.0f);
    EXPECT_EQ(UI::TextOf(Get(sound + "/Label")), on);

    engine::Input::Get().OnBack();
    Frames(30);
    EXPECT_FALSE(UI::IsShown(Get("UI/Settings")));
    // Opened again, it shows the stored states.
    Click("UI/Game/TopPanel/Settings");
    Frames(30);
    EXPECT_TRUE(UI::IsShown(Get("UI/Settings")));
    EXPECT_EQ(UI::TextOf(Get(music + "/Label")), off);
}

TEST_F(MainScreenTest, TheLevelBadgeShowsWhatTheNextLevelNeedsAndOpensTheMap) {
    const int total = Config().Missions.CountForLevel(planet_->currentLevel);
    ASSERT_GT(total, 0);
    // A new game has completed no mission, so the count starts at 0 out of the missions the
    // current level asks for, and the bar beside it is empty.
    EXPECT_EQ(UI::TextOf(Get("UI/Game/TopPanel/Level/Next/Text")), "0/" + std::to_string(total));
    EXPECT_FLOAT_EQ(UI::FillOf(Get("UI/Game/TopPanel/Level/Next/Fill")), 0.0f);
    Click("UI/Game/TopPanel/Level");
    Frames(30);
    EXPECT_EQ(Core::UI()->game->GetTabBar()->CurrentTab(), "Map");
    // The badge shares the top panel with the settings button, so this makes sure the tap opened
    // only the map.
    EXPECT_FALSE(UI::IsShown(Get("UI/Settings")));
}

TEST_F(MainScreenTest, TheCoinFieldSaysWhatEachPaymentBrings) {
    // Zero gives an empty string instead of "+0", and larger amounts are shortened like other
    // money: 1500 becomes 1.5K.
    const std::pair<int64_t, const char*> incomes[] = {
        {0, ""}, {1, "+1/<size=24>sec</size>"}, {1500, "+1.5K/<size=24>sec</size>"}};
    for (const auto& [perPayment, text] : incomes) EXPECT_EQ(TopPanel::IncomeText(perPayment), text) << perPayment;
    Frames(2);
    // Ties the running panel to the function checked above, using the income the planet has at
    // this moment.
    EXPECT_EQ(UI::TextOf(Get("UI/Game/TopPanel/SoftMoney/Income")), TopPanel::IncomeText(planet_->currentSoftPerSecond));
}
}  // namespace

namespace {
TEST_F(MainScreenTest, ACellThatOpensSwellsOnceWithASound) {
    const StageResourceData& stage = *Config().StageResources.GetStageResourceById(1);
    // The second entry in the stage's list is the one shown in Cell_2, whose frame is watched
    // below.
    const ManufactureData& second = *Config().Manufactures.GetManufactureById(stage.manufactures[1]);
    ASSERT_TRUE(planet_->GetManufacture(second.id)->isLocked);
    const InGamePrice& unlock = second.unlockPrice.front();
    engine::GameObject& frame = Get("UI/Game/Main/Stages/Stage1/List/Content/Cell_2/IconFrame");
    Frames(2);
    EXPECT_FLOAT_EQ(frame.rect.scale.x, 1.0f);
    audio_.ClearPlayed();
    // Holding the unlock amount is enough: nothing is tapped, and the cell opens by itself within
    // the next frames.
    planet_->GetProduct(unlock.resourceId, unlock.type)->SetValue(unlock.value);
    // Few enough frames to catch the frame while it is still swollen; the 30 frames further down
    // let it return to its normal size.
    Frames(3);
    EXPECT_FALSE(planet_->GetManufacture(second.id)->isLocked);
    EXPECT_GT(frame.rect.scale.x, 1.0f);
    EXPECT_EQ(audio_.PlayedSounds(), std::vector<std::string>{Core::GameSettings()->Audio.UpgradeSfx});
    Frames(30);
    EXPECT_FLOAT_EQ(frame.rect.scale.x, 1.0f);
    EXPECT_EQ(audio_.PlayedSounds().size(), 1u) << "once";
}
}  // namespace

namespace {
TEST_F(MainScreenTest, TakingTheMoneyBoxSendsCoinsToTheCoinCounter) {
    PoolController* pool = Core::FindPool(GameManager::SoftEffect);
    ASSERT_NE(pool, nullptr);
    // Counts the pool's objects that are in use, which here stands for the coins in flight.
    auto taken = [pool] { return std::count(pool->isFree.begin(), pool->isFree.end(), false); };
    UIMoneyBox& box = *Core::UI()->moneyBox.Get();
    OfflineIncomeOffer offer;
    offer.show = true;
    offer.seconds = 900;
    offer.amount = BigInt(900);
    ASSERT_TRUE(box.Open(offer));
    Frames(40);
    // Read after the popup has opened and right before the tap, so that the difference covers the
    // reward alone. The money is credited in full on the tap, and the three coins are only its
    // display.
    const BigInt soft = player_->MoneySoft();
    Click("UI/MoneyBox/Frame/Content/Take");
    EXPECT_EQ(player_->MoneySoft() - soft, BigInt(900));
    EXPECT_EQ(taken(), 3);
    Frames(60);
    EXPECT_EQ(taken(), 0) << "every coin landed and went back to its pool";
}
}  // namespace

namespace {
TEST_F(MainScreenTest, TheBuyButtonShowsEveryPartOfThePriceOfTheCountItNames) {
    const ManufactureData& first = FirstOf(1);
    ASSERT_GE(first.price.size(), 2u) << "the first manufacture costs more than one thing";
    // No stage units and plenty of coins make the parts of the price differ: one affordable and
    // another short, so both colours appear in the same button.
    planet_->GetStageResources(1)->SetValue(BigInt(0));
    player_->SetMoneySoft(BigInt::Parse("1000000"));
    Click("UI/Game/Main/Quantity");
    Click("UI/Game/Main/Quantity");
    ASSERT_EQ(UI::TextOf(Get("UI/Game/Main/Quantity")), "x100");
    Frames(1);
    EXPECT_FALSE(UI::IsInteractable(Get(std::string(kCell1) + "/Buy")));
    EXPECT_NE(std::string(UI::TextOf(Get(std::string(kCell1) + "/Buy/Label"))).find("x100"), std::string::npos)
        << "the count it names is the one it would buy";
    for (size_t i = 0; i < first.price.size(); ++i) {
        const InGamePrice& p = first.price[i];
        engine::GameObject& slot = Get(std::string(kCell1) + "/Buy/Price/Slot" + std::to_string(i));
        EXPECT_TRUE(UI::IsShown(slot)) << i;
        EXPECT_EQ(UI::TextOf(*slot.Find("Text")), NUtils::FormatMoney(p.value * BigInt(100))) << i;
        // The colour is decided for each part on its own: coins are held in full and turn green,
        // while the other parts fall short of a hundred prices and turn red.
        bool coins = p.type == ProductType::MoneySoft;
        EXPECT_EQ(slot.Find("Text")->GetComponent<engine::Text>()->color,
                  Palette::Get(coins ? "success_green" : "danger_red"))
            << i;
    }
    // The slot after the last part must exist but stay hidden: with two parts, Slot0 and Slot1 are
    // shown and Slot2 is not.
    EXPECT_FALSE(UI::IsShown(Get(std::string(kCell1) + "/Buy/Price/Slot" + std::to_string(first.price.size()))));
}
}  // namespace

namespace {
TEST_F(MainScreenTest, ALockedTabNamesItsLevelAndATapOnItSaysWhatOpensIt) {
    // The last stage is used because a new game is furthest from its level; the check below makes
    // sure it really is still shut.
    const StageResourceData& last = Config().StageResources.resources.back();
    const int level = StageUnlock::FirstManufacture(last, Config().Manufactures)->unlockAtLevel;
    ASSERT_LT(planet_->currentLevel, level) << "a new game has a tab to wait for";
    const std::string tab = "UI/Game/Main/StageTabs/Stage" + std::to_string(last.id);
    Frames(1);
    EXPECT_EQ(UI::TextOf(Get(tab + "/Label")), Core::Localizator()->Get("cards_info_level") + " " + std::to_string(level));
    EXPECT_FALSE(UI::IsInteractable(Get(tab))) << "the tab itself stays shut";
    EXPECT_FALSE(UI::IsShown(Get("UI/Game/Main/Hint")));

    // Goes through the driver directly, as the tab is not interactable. The tap must still be
    // answered with a note, though not with a change of page.
    UI::Click(tab);
    Frames(1);
    EXPECT_EQ(Page().CurrenTabId(), 1) << "a locked stage does not open";
    ASSERT_TRUE(UI::IsShown(Get("UI/Game/Main/Hint")));
    EXPECT_EQ(UI::TextOf(Get("UI/Game/Main/Hint/Text")), LockedTexts::OpensAtLevel(Core::Localizator(), level));
    // Three seconds, with no tap to close the note.
    Frames(180);
    EXPECT_FALSE(UI::IsShown(Get("UI/Game/Main/Hint"))) << "the note goes by itself";

    planet_->currentLevel = level;
    Frames(2);
    // Once the level is reached, the same label changes from the level to the stage's stock, and
    // the object that caught taps on the shut tab is hidden.
    EXPECT_EQ(UI::TextOf(Get(tab + "/Label")), NUtils::FormatMoney(planet_->GetStageResources(last.id)->Value()));
    EXPECT_FALSE(UI::IsShown(Get(tab + "/LockedTap")));
}
}  // namespace

namespace {
TEST_F(MainScreenTest, LandedProductionRisesFromTheCellAtMostTwiceASecond) {
    const ManufactureData& first = FirstOf(1);
    ASSERT_EQ(first.products.front().type, ProductType::StageResource);
    ManufactureSave& save = *planet_->GetManufacture(first.id);
    UIManufactureCell& cell = *Page().GetManufactureCell(1, first.id);
    std::vector<BigInt> rises;
    cell.OnProductionDelivered.Add([&](UIManufactureCell&, const BigInt& amount) { rises.push_back(amount); });
    const std::string delivered = std::string(kCell1) + "/Delivered";
    engine::GameObject& counter = Get("UI/Game/Main/StageTabs/Stage" + std::to_string(first.products.front().productId) + "/Label");
    // Worked out before the cycle starts, from the same save and planet, so it can be compared
    // with both the event and the text on the cell.
    const BigInt yield = ManufacturePurchase::CycleYield(first, save, *planet_);

    // One cycle by hand: one rise of its yield, and the stage's counter swells.
    Click(std::string(kCell1) + "/Produce");
    float swell = 1;
    for (int i = 0; i < 80 && rises.empty(); ++i) Frames(1);
    ASSERT_EQ(rises.size(), 1u);
    EXPECT_EQ(rises[0], yield);
    EXPECT_TRUE(UI::IsShown(Get(delivered)));
    EXPECT_EQ(UI::TextOf(Get(delivered)), "+" + NUtils::FormatMoney(yield));
    // The swell may peak on a frame other than the one that delivers, so the largest scale over
    // ten frames is kept.
    for (int i = 0; i < 10; ++i, Frames(1)) swell = std::max(swell, counter.rect.scale.x);
    EXPECT_GT(swell, 1.0f);
    Frames(60);
    EXPECT_FALSE(UI::IsShown(Get(delivered))) << "the rise fades away";
    EXPECT_EQ(rises.size(), 1u) << "a stopped cycle delivers once";

    // Automated at eight cycles a second: what lands is added up into a rise every half second.
    const CardData* card = first.cards.Get(CardUpgradeType::Automatization);
    ASSERT_NE(card, nullptr);
    CardSave& cs = *planet_->GetCardSaveById(card->id);
    // Owning the card is what automates the cell, and its level sets the speed. The change is made
    // directly in the save, so two frames pass before measuring.
    cs._value = 1;
    cs.currentLevel = 2;  // ×8
    Frames(2);
    rises.clear();
    const BigInt before = planet_->GetStageResources(1)->Value();
    // Three seconds at one rise every half second make six; the bounds of 5 and 7 allow for where
    // the measurement starts and ends within an interval.
    Frames(180);
    EXPECT_GE(rises.size(), 5u);
    EXPECT_LE(rises.size(), 7u) << "at most one rise per half second";
    BigInt shown(0);
    for (const BigInt& r : rises) shown += r;
    const BigInt gained = planet_->GetStageResources(1)->Value() - before;
    EXPECT_LE(shown, gained);
    // The rises may lag behind the stock but never exceed it. Half a second at eight cycles a
    // second is four yields, so a limit of eight leaves room for uneven frames.
    EXPECT_LE(gained - shown, yield * BigInt(8)) << "only the last half second can be still to show";
}
}  // namespace

namespace {
TEST_F(MainScreenTest, OpeningAStageNamesItUnderTheTabs) {
    const StageResourceData& stage2 = *Config().StageResources.GetStageResourceById(2);
    // Level and price are both met before the tab is chosen, so the lock panel offers its button
    // straight away and the hint can only come from opening the stage.
    planet_->currentLevel = std::max(planet_->currentLevel, StageUnlock::FirstManufacture(stage2, Config().Manufactures)->unlockAtLevel);
    const InGamePrice& price = *StageUnlock::UnlockPrice(stage2, Config().Manufactures);
    planet_->GetProduct(price.resourceId, price.type)->SetValue(price.value);
    Frames(2);
    Click("UI/Game/Main/StageTabs/Stage2");
    EXPECT_FALSE(UI::IsShown(Get("UI/Game/Main/Hint"))) << "choosing a stage says nothing";
    Frames(1);
    Click("UI/Game/Main/LockPanel/Open");
    ASSERT_TRUE(UI::IsShown(Get("UI/Game/Main/Hint")));
    const Localization& text = *Core::Localizator();
    EXPECT_EQ(UI::TextOf(Get("UI/Game/Main/Hint/Text")),
              popups::FormatFirst(text.Get("stage_opened_hint"), text.Get(stage2.name)));
    // The note is still on screen here, so a button that stays reachable shows that the note does
    // not block the controls of the page.
    EXPECT_TRUE(UI::IsReachable(Get("UI/Game/Main/Quantity"))) << "the note takes no taps";
}
}  // namespace
