// The tutorial's script: what each stage shows, what it waits for and where it goes next.
#include <string>

#include "engine/core/Log.h"
#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/model/MissionSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Localization.h"
#include "game/startup/Core.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/UIAdsBoosterWindow.h"
#include "game/ui/cards/UICardCell.h"
#include "game/ui/cards/UICardDetailsPopup.h"
#include "game/ui/cards/UICardsWindow.h"
#include "game/ui/levelup/UINextLevelWindow.h"
#include "game/ui/levelup/UIRankLevelUpWindow.h"
#include "game/ui/main/ManufactureCell.h"
#include "game/ui/main/StageTabs.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/main/TopPanel.h"
#include "game/ui/main/UIManufactureDetailsPopup.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "game/ui/store/GoToStore.h"
#include "game/ui/store/UIStore.h"
#include "game/ui/store/UIStoreCells.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/UIGame.h"
#include "game/ui/upgrades/UISoftUpgrades.h"

namespace zaridid {

using engine::Vec2;
using Preset = TutorialPanel::DialogPositionPresets;

namespace {

// Tab names as the tab bar knows them. The handlers that end a lockdown, in 2302 and 2401, walk
// this list to unblock each tab, so they need not know which ones an earlier step had blocked. A
// tab left out here would stay blocked after those steps.
constexpr const char* kAllTabs[] = {"Ads", "Upgrade", "Main", "Map", "Cards", "Store"};

// An empty slot counts as not shown, so callers can ask about a window that was never built.
template <class W>
bool Shown(const WindowSlot<W>& slot) {
    const W* w = slot.Get();
    return w && w->Active();
}

// A planet without that stage resource reads as zero. The zero is a static because the function
// hands back a reference, which has to outlive the call.
const BigInt& StageValue(const PlanetSave& planet, int id) {
    static const BigInt kZero;
    const StageResourceSave* s = planet.GetStageResources(id);
    return s ? s->Value() : kZero;
}

// True when the mission heads the active list or is already finished. With active missions 5 and
// 7, asking for 5 gives true and asking for 7 gives false until 5 leaves the front; once 7 is
// finished, its place in the list no longer matters. The finished check keeps a stage from waiting
// for a mission the player has already put behind them.
bool FirstMissionIs(const PlanetSave& planet, int missionId) {
    const auto& active = planet.missions.activeMissions;
    return (!active.empty() && active.front()->missionId == missionId) || planet.missions.finishedMissions.count(missionId);
}

// Looks at the front mission alone and is false for an empty list. A completed mission further
// down does not end stage 801, whose bubble quotes the front mission's goal.
bool FirstMissionCompleted(const PlanetSave& planet) {
    const auto& active = planet.missions.activeMissions;
    return !active.empty() && active.front()->isCompleted;
}

// Unlike the check above, any place in the list counts, because the reward step at 900 accepts
// whichever completed mission the player taps.
bool AnyMissionCompleted(const PlanetSave& planet) {
    for (const auto& m : planet.missions.activeMissions)
        if (m->isCompleted) return true;
    return false;
}

// The text's {0}, {1}, … from `args`; a text whose placeholders do not fit is shown as it is.
template <class... Args>
std::string Format(const std::string& text, const Args&... args) {
    // The text is known only at run time, so fmt cannot check it while compiling and throws on a
    // mismatch instead. A text asking for {3} when three arguments are given lands in the catch; a
    // text that uses fewer arguments than it gets is fine.
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

// Raises the card's copies and the player's experience to exactly what the next level takes and
// never lowers either. With a goal of 10, a card holding 4 goes to 10 and one holding 15 stays at
// 15. Running it twice therefore adds nothing the second time, which matters because stages 1600
// and 2300 can be entered repeatedly. An unknown card leaves the experience alone too.
void TutorialPanel::TopUpForUpgrade(PlanetSave& planet, PlayerData& player, int cardId) {
    CardSave* card = planet.GetCardSaveById(cardId);
    if (!card) return;
    if (card->Value() < card->GetCurrentGoal()) card->SetValue(card->GetCurrentGoal());
    const BigInt price(card->GetCurrentUpgradePrice());
    if (player.MoneyExperience() < price) player.SetMoneyExperience(price);
}

// Runs the current stage once and is meant to be called again and again. Most steps come in two
// halves: an entry stage shows the bubble, places the hand and attaches handlers, then goes to a
// waiting stage so that this setup is not repeated. The waiting stage polls the game or follows a
// moving target. Some waiting stages, such as 1001, 1703 and 2504, have no case at all, and a
// handler or a timer leads out of them. A new stage set inside a case is acted on by a later run.
void TutorialPanel::RunStage() {
    PlanetSave* planet = Planet();
    PlayerData* player = ReadyPlayer();
    UICore* ui = Core::UI();
    TabBar* tabs = Tabs();
    UIGameMiddlePanelController* page = Page();
    // Without a planet, a player or the main screens the stage stays as it is, and the step starts
    // on a later run.
    if (!planet || !player || !ui || !tabs || !page) return;
    const GameData* data = Core::GameData();
    auto text = [](int phrase) { return Phrase(phrase); };
    // Stages set with save are where a restart resumes; those set with go are lost, and the last
    // saved stage runs again. A saved stage must therefore be able to rebuild its bubble, hand and
    // handlers from nothing. Handlers and timers capture these two helpers by value because they
    // run after this function has returned.
    auto save = [this](int s) { SetTutorialStage(s, true); };
    auto go = [this](int s) { SetTutorialStage(s, false); };
    // Sends the analytics event by hand for 1800, 2100 and 2300, which are entered with go.
    // Without an analytics service the event is dropped and the script carries on.
    auto event = [](int s) {
        if (AnalyticsManager* a = Core::Context().Analytics()) a->SendTutorialEvent(s);
    };
    // The target is set before the hand is shown, so it does not appear at its previous place.
    // Hand 0 is the one moved here; hand 1 is left alone by the script.
    auto hand = [this](Vec2 p, HandDirection d) {
        HandToPoint(p, d, 0);
        SetHandActive(true, 0);
    };
    auto handOff = [this] { SetHandActive(false, 0); };
    auto hide = [this] { HideAllDialogs(); };
    UIManufactureCell* cell1 = Cell(1);
    UIManufactureCell* cell2 = Cell(2);
    // These windows may be null, so each use below checks first. They are fetched on each run, and
    // several timers further down fetch their window again at the moment they fire.
    UIMap* map = ui->map.Get();
    UINextLevelWindow* nextLevel = ui->nextLevelPopup.Get();
    UIRewardDetails* details = ui->rewardDetailsPopup.Get();
    UIManufactureDetailsPopup* manufactureDetails = ui->manufactureDetailsPopup.Get();
    UICardDetailsPopup* cardDetails = ui->cardDetailsPopup.Get();
    UIStore* store = ui->store.Get();
    UIStoreScrollView* storeList = store ? store->GetStoreScrollView() : nullptr;
    UICardsWindow* cards = ui->cardsWindow.Get();
    UISoftUpgrades* upgrades = ui->softUpgrades.Get();
    UIAdsBoosterWindow* booster = ui->adsBoosterWindow.Get();
    // The production page builds its cells on its first frame: a step begins once they exist.
    if (!cell1 || !cell2) return;
    // The production point of a cell: the right half of its Produce button.
    auto producePoint = [](UIManufactureCell* c, Vec2 edge) { return c ? c->GetProductionButtonPoint(edge, 2) : Vec2{}; };
    // A missing cell gives the point 0,0, so the stages that follow this button also check the
    // cell before showing the hand.
    auto buyPoint = [](UIManufactureCell* c) { return c ? c->GetBuyResourcesButtonPoint({0, 1}, 1) : Vec2{}; };
    // Points the hand at the Map tab, or on the Map page at its next-level button, while the
    // player is to level up from the map.
    auto guideToLevelUp = [&] {
        // Captures the locals of this run by reference, so it may be called within the run but not
        // stored in a handler or a timer. An open popup comes first: the hand is hidden instead of
        // pointing at something beneath it.
        if (ui->IsPopupShowing() || Shown(ui->nextLevelPopup)) return handOff();
        if (tabs->CurrentTab() != "Map") return hand(tabs->GetTabPoint("Map", {0, 1}, 2), HandDirection::Down);
        if (map && map->IsNextLevelButtonShown()) return hand(map->GetNextLevelButtonPoint(), HandDirection::Up);
        // On the Map page but without a next-level button there is nothing to point at.
        handOff();
    };
    // Undoes the restrictions stage 2000 puts on the store list: buttons, the ads chest, the free
    // chest and scrolling. A new restriction added there needs its counterpart here. It is
    // captured by value in the handler of 2102, which runs it once the chest's reward is taken.
    auto storeListNormal = [storeList] {
        if (!storeList) return;
        storeList->SetAllButtonsInteractable(true);
        storeList->SetAdsChestActive(true);
        storeList->SetFreeChestActive(false);
        storeList->SetScrollEnabled(true);
    };

    // The switch works on this copy, so a go or save in the middle of a case does not change which
    // case is running.
    const int stage = _localTutorialStage;
    // Logs a stage once on arrival, not on each run. The field starts at -1, so stage 0 is logged
    // as well.
    if (stage != loggedStage_) {
        loggedStage_ = stage;
        Log(stage);
    }

    switch (stage) {
        // Going to 1 keeps the bubble from being shown again on each run. Stage 1 has no case, so
        // the tap is what leads on, and 100 is saved only then.
        case 0:
            ShowDialog(0, text(0), [this, save](int) {
                save(100);
                HideAllDialogs();
            });
            go(1);
            break;
        // Both produce steps share this entry and differ in the phrase; stage + 1 leads to the
        // matching wait, 100 to 101 and 200 to 201. The amount of stage resource 1 is noted first,
        // as the mark from which 101 measures a gain.
        case 100:
        case 200:
            ShowPhrase(2, stage == 100 ? 1 : 2);
            // From above: the produce button sits at the screen's right edge, where a hand
            // coming from the right would be off the screen.
            hand(producePoint(cell1, {0, 1}), HandDirection::Down);
            collectFrom_ = StageValue(*planet, 1);
            go(stage + 1);
            break;
        case 101:
        case 201:
            // The target is refreshed on each run so that the hand follows the button if the cell
            // moves, and the hand is hidden while the button cannot be used.
            HandToPoint(producePoint(cell1, {0, 1}), HandDirection::Down, 0);
            SetHandActive(cell1 && cell1->IsProductionButtonActive(), 0);
            // Stage 101 wants a gain over the noted amount, while 201 wants a total. Entering 100
            // with 3 units, the step ends as soon as there are more than 3; entering 200 with 12
            // units already there, 201 ends on its first run, since 12 is at least 10.
            if (stage == 101 && StageValue(*planet, 1) > collectFrom_) {
                save(200);
            } else if (stage == 201 && StageValue(*planet, 1) >= BigInt(10)) {
                handOff();
                hide();
                save(300);
            }
            break;
        // The purchase is caught by a handler, not by polling, so 301 has only the hand to look
        // after. The handler frees its slot before it saves 400, which makes it act once.
        case 300:
            ShowPhrase(2, 3);
            if (cell1)
                Listen<UIManufactureCell&>("cell1.buy", cell1, cell1->OnBuyManufacture, [this, save](UIManufactureCell&) {
                    Detach("cell1.buy");
                    save(400);
                });
            hand(buyPoint(cell1), HandDirection::Down);
            go(301);
            break;
        case 301:
            HandToPoint(buyPoint(cell1), HandDirection::Down, 0);
            SetHandActive(cell1 && cell1->IsBuyManufactureButtonActive(), 0);
            break;
        case 400:
            ShowPhrase(2, 4, {}, Preset::TopOverMissionsHub);
            hand(cell2 ? cell2->GetCellPoint({0, 0.5f}, 1) : Vec2{}, HandDirection::Down);
            // Timed bubbles note the panel's clock on entry and compare it in the waiting stage.
            // Noted at 42 seconds, the wait of 6 in 401 ends at 48. Because 401 is not saved, a
            // restart there shows the bubble again for its full time.
            storedSeconds = clock_;
            go(401);
            break;
        case 401:
            if (cell2) HandToPoint(cell2->GetCellPoint({0, 0.5f}, 1), HandDirection::Down, 0);
            if (clock_ - storedSeconds >= 6) {
                save(500);
                hide();
                handOff();
            }
            break;
        // Has no waiting half: it runs until manufacture 2 is unlocked and chooses the hand's
        // target anew each time. If the price of manufacture 1 can be met at least once, the hand
        // shows its buy button, otherwise its produce button, so the player alternates between
        // producing and buying. Missing game data falls to the produce branch.
        case 500: {
            const ManufactureData* m1 = data ? data->Manufactures.GetManufactureById(1) : nullptr;
            if (m1 && player->MaxAvailableResources(m1->price, 1) > BigInt(0)) {
                HandToPoint(buyPoint(cell1), HandDirection::Down, 0);
                SetHandActive(cell1 && cell1->IsBuyManufactureButtonActive(), 0);
            } else {
                HandToPoint(producePoint(cell1, {0, 1}), HandDirection::Down, 0);
                SetHandActive(cell1 && cell1->IsProductionButtonActive(), 0);
            }
            // The unlocking itself happens elsewhere; this step just watches for it, so it also
            // passes at once when manufacture 2 was open beforehand.
            const ManufactureSave* m2 = planet->GetManufacture(2);
            if (m2 && !m2->isLocked) save(600);
            break;
        }
        case 600:
            ShowPhrase(2, 5, {}, Preset::TopOverMissionsHub);
            hand(cell2 ? cell2->GetProductIconPoint() : Vec2{}, HandDirection::Right);
            storedSeconds = clock_;
            // Unlike most waiting stages, 601 is saved. A restart comes straight back to it
            // without the bubble, and with storedSeconds at its initial 0 the wait ends once the
            // panel's clock reaches 7.
            save(601);
            break;
        case 601:
            if (clock_ - storedSeconds >= 7) {
                save(700);
                hide();
                handOff();
            }
            break;
        // The bubble quotes the price of manufacture 2. A tap closes the bubble but leaves the
        // stage alone, since the purchase is what ends the step.
        case 700: {
            const ManufactureData* m2 = data ? data->Manufactures.GetManufactureById(2) : nullptr;
            // The three strings stay empty where the price has fewer entries or the data is
            // missing. All three are still passed on, so a text with {0}, {1} and {2} formats
            // without an error and shows nothing for an absent amount.
            std::string amounts[3];
            for (size_t i = 0; m2 && i < 3 && i < m2->price.size(); ++i) amounts[i] = m2->price[i].value.ToString();
            ShowDialog(2, Format(text(6), amounts[0], amounts[1], amounts[2]), [this](int) { HideAllDialogs(); },
                       Preset::TopOverMissionsHub);
            if (cell2)
                Listen<UIManufactureCell&>("cell2.buy", cell2, cell2->OnBuyManufacture, [this, save](UIManufactureCell&) {
                    Detach("cell2.buy");
                    RevealMap();
                    HideAllDialogs();
                    After(3.1f, 701, [save] { save(800); });
                });
            hand(buyPoint(cell2), HandDirection::Down);
            go(701);
            break;
        }
        // The slot doubles as a flag. The purchase handler detaches "cell2.buy" and leaves the
        // stage at 701 for 3.1 seconds, so a missing slot means the purchase is made and the timer
        // is running. The stage must not change in that time, because the timer acts only while
        // the script is in 701.
        case 701:
            HandToPoint(buyPoint(cell2), HandDirection::Down, 0);
            // Bought: the hand rests while the map opens.
            SetHandActive(cell2 && cell2->IsBuyManufactureButtonActive() && slots_.count("cell2.buy") > 0, 0);
            break;
        case 800: {
            const auto& active = planet->missions.activeMissions;
            // Used when there is no active mission or it has no goals, so that the bubble still
            // shows a number.
            std::string goal = "25";
            if (!active.empty() && !active.front()->goalsData.empty()) goal = active.front()->goalsData.front().value.ToString();
            ShowDialog(2, Format(text(7), goal), [this](int) { HideAllDialogs(); }, Preset::TopAboveMissionsHub);
            go(801);
            break;
        }
        // The hand keeps showing the buy button of cell 2 whenever it can be used, until the front
        // mission's goals are met.
        case 801:
            HandToPoint(buyPoint(cell2), HandDirection::Down, 0);
            SetHandActive(cell2 && cell2->IsBuyManufactureButtonActive(), 0);
            if (FirstMissionCompleted(*planet)) save(900);
            break;
        case 900:
            ShowPhrase(2, 8);
            handOff();
            if (map)
                Listen<MissionSave&>("map.reward", map, map->OnRewardButtonClickedAction, [this, go](MissionSave& m) {
                    // A tap on the reward of an unfinished mission is ignored and the handler
                    // stays attached for the next one. A completed one leads to 902 without
                    // saving, so a restart before the reward is taken comes back to 900.
                    if (!m.isCompleted) return;
                    Detach("map.reward");
                    HideAllDialogs();
                    go(902);
                });
            go(901);
            break;
        case 901:
            // Nothing left to claim (taken another way before a restart): the step is done.
            if (!AnyMissionCompleted(*planet) && !Shown(ui->rewardDetailsPopup)) {
                Detach("map.reward");
                hide();
                save(950);
            }
            break;
        // Two handlers cover the two ways out of the reward window, and whichever fires first
        // detaches both, or the other would still be waiting when the window is next used. Taking
        // the reward saves 950; closing returns to 900, which shows the bubble again and listens
        // for another tap. Stage 903 has no case and simply waits.
        case 902:
            hide();
            handOff();
            if (details) {
                Listen<>("details.take", details, details->OnGetRewardButtonClicked, [this, save] {
                    Detach("details.take");
                    Detach("details.close");
                    SetHandActive(false, 0);
                    save(950);
                });
                Listen<>("details.close", details, details->OnCloseButtonClicked, [this, go] {
                    Detach("details.take");
                    Detach("details.close");
                    go(900);
                });
            }
            go(903);
            break;
        // Opens the Ads tab and asks for a tap on it. The steps that wait for a tab share the slot
        // "tab", so at most one of them listens at a time.
        case 950:
            tabs->SetTabActive("Ads", true);
            ShowPhrase(2, 26);
            PointAtTab("Ads", {1, 0}, HandDirection::Left);
            Listen<const std::string&>("tab", tabs, tabs->OnTabClicked, [this, go, booster](const std::string& name) {
                // Other tabs are ignored and the handler stays attached, so the player may look
                // around before following the hand.
                if (name != "Ads") return;
                Detach("tab");
                HideAllDialogs();
                SetHandActive(false, 0);
                if (booster) booster->SetFreeButtonActive(true);
                go(952);
            });
            go(951);
            break;
        // The waiting stage for both 950 and 952. When no missions are left active, the booster
        // lesson is dropped: both handlers go, the tabs that 952 blocks are freed, and the script
        // moves to 1100, which waits for the same condition and so passes at once.
        case 951:
            if (!planet->missions.HasActiveMissions()) {
                Detach("tab");
                Detach("booster");
                BlockTabs({"Main", "Upgrade"}, false);
                handOff();
                hide();
                save(1100);
            }
            break;
        case 952:
            // Looked at on entry to 952 only. If the double income is already on, there is no
            // button left to teach; otherwise the click is passed to HandleBoosterButtonClick
            // while the script waits in 951.
            if (player->PlayerConfig.DoubleIncome == 1) {
                handOff();
                go(953);
                break;
            }
            if (booster) {
                hand(booster->GetFreeButtonPoint({0, -1}, 2), HandDirection::Up);
                Listen<UIAdsBoosterButtonType>("booster", booster, booster->OnBoosterButonClick,
                                               [this](UIAdsBoosterButtonType t) { HandleBoosterButtonClick(t); });
            }
            BlockTabs({"Main", "Upgrade"}, true);
            go(951);
            break;
        case 953:
            save(954);
            break;
        // This stage is its own waiting stage and runs repeatedly, hence the HasTimer check:
        // without it each run would add another timer. Timers are not kept over a restart, while
        // the stage is.
        case 954:
            // Also after a restart here: the wait is scheduled again.
            if (!HasTimer(954))
                After(5, 954, [this, save] {
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    save(1000);
                });
            HandToPoint(tabs->GetTabPoint("Ads", {1, 0}, 4), HandDirection::Left, 0);
            SetHandActive(tabs->Tab("Ads") && tabs->Tab("Ads")->gameObject().ActiveSelf(), 0);
            break;
        // A player who is already on the Main tab would have no reason to tap it, so the step
        // skips its pointing half and goes on to 1002.
        case 1000:
            if (tabs->CurrentTab() != "Main") {
                PointAtTab("Main", {0, 1}, HandDirection::Down);
                Listen<const std::string&>("tab", tabs, tabs->OnTabClicked, [this, go](const std::string& name) {
                    if (name != "Main") return;
                    Detach("tab");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    go(1002);
                });
                go(1001);
            } else {
                go(1002);
            }
            break;
        case 1002:
            ShowPhrase(2, 27);
            // The timer is tied to 1100, the stage saved on the next line, because a timer acts
            // only while its stage is current. If the script has moved on to 1101 within the five
            // seconds, the timer does nothing and the bubble of that step stays up.
            After(5, 1100, [this] { HideAllDialogs(); });
            save(1100);
            break;
        case 1100:
            if (!planet->missions.HasActiveMissions()) go(1101);
            break;
        case 1101:
            // The level is noted so that 1102 can tell a level-up by any route. Noted at level 1,
            // the step counts as done when the planet reaches 2.
            levelAtStep_ = planet->currentLevel;
            BlockTabs({"Ads"}, true);
            ShowPhrase(2, 9);
            handOff();
            if (map)
                Listen<>("map.next", map, map->OnNextlevelButtonClicked, [this, go, nextLevel] {
                    // Opening the level window leads into its own two steps, 1103 and 1104. The
                    // close button is locked because those steps talk the player through this
                    // window.
                    Detach("map.next");
                    go(1103);
                    if (nextLevel) {
                        nextLevel->SetReward(7);
                        nextLevel->LockCloseButton();
                    }
                    HideAllDialogs();
                });
            go(1102);
            break;
        // The shared waiting stage of 1101, 1103 and 1104, each of which does its setup and
        // returns here. The level check therefore covers all three, and it has to detach whichever
        // handlers are still in place and free the Ads tab before saving 1300.
        case 1102:
            // Levelled up before the bubbles had their say: the step is done all the same.
            if (planet->currentLevel > levelAtStep_) {
                Detach("map.next");
                Detach("level.next");
                BlockTabs({"Ads"}, false);
                hide();
                handOff();
                save(1300);
                break;
            }
            // While "map.next" is attached the next-level button has not been pressed, so the hand
            // leads there. Afterwards the hand belongs to 1104 and must not be moved from here.
            if (slots_.count("map.next")) guideToLevelUp();
            break;
        // Parks in 1102 after showing the bubble; the tap is what brings on 1104.
        case 1103:
            handOff();
            ShowDialog(0, text(10), [this, go](int) {
                go(1104);
                HideAllDialogs();
            });
            go(1102);
            break;
        // The button inside the level window is pointed at after the bubble has been tapped away.
        // Its handler frees the Ads tab, blocked since 1101, and saves 1300.
        case 1104:
            if (nextLevel) {
                hand(nextLevel->GetNextlevelButtonPoint(), HandDirection::Up);
                Listen<>("level.next", nextLevel, nextLevel->OnNextLevelButtonClicked, [this, save] {
                    Detach("level.next");
                    BlockTabs({"Ads"}, false);
                    save(1300);
                    SetHandActive(false, 0);
                });
            }
            go(1102);
            break;
        // Holds back the next bubble until the reward and rank windows that may follow a level-up
        // are closed. It is a saved stage, so it blocks the Ads tab itself instead of relying on
        // an earlier step.
        case 1300:
            BlockTabs({"Ads"}, true);
            handOff();
            if (!Shown(ui->rewardDetailsPopup) && !Shown(ui->rewardPopup) && !Shown(ui->rankLevelUpWindow)) go(1301);
            break;
        case 1301:
            ShowDialog(1, text(11), [this, go](int) {
                HideAllDialogs();
                go(1304);
            });
            // Stage 1310 has no case: the bubble stays until it is tapped, and the tap leads to
            // 1304.
            go(1310);
            break;
        case 1304:
            ShowPhrase(2, 12);
            hand(cell1 ? cell1->GetCellPoint({0, 1}, 1) : Vec2{}, HandDirection::Down);
            go(1305);
            break;
        // Waits until the level the experience has reached differs from the level recorded for
        // manufacture 1, for example reached 1 and recorded 0. That difference is what 1400 then
        // teaches the player to gather.
        case 1305: {
            if (cell1) HandToPoint(cell1->GetCellPoint({0, 1}, 1), HandDirection::Down, 0);
            const ManufactureSave* m1 = planet->GetManufacture(1);
            if (m1 && m1->GetReachedExperienceLevel() != m1->experienceLevel) {
                hide();
                save(1400);
            }
            break;
        }
        case 1400:
            // Blocked here again because a restart can enter at this stage directly. The gather
            // handler lifts the block.
            BlockTabs({"Ads"}, true);
            ShowPhrase(2, 13);
            hand(cell1 ? cell1->GetExperienceIconPoint() : Vec2{}, HandDirection::Down);
            if (cell1)
                Listen<UIManufactureCell&>("cell1.xp", cell1, cell1->OnGatherExperience, [this, save](UIManufactureCell&) {
                    Detach("cell1.xp");
                    SetHandActive(false, 0);
                    HideAllDialogs();
                    BlockTabs({"Ads"}, false);
                    save(1500);
                });
            go(1401);
            break;
        case 1401:
            if (cell1) HandToPoint(cell1->GetExperienceIconPoint(), HandDirection::Down, 0);
            break;
        case 1500:
            // Mission 5 first in the list, or already done before this stage was reached.
            if (FirstMissionIs(*planet, 5)) save(1501);
            break;
        // Enables the details button of cell 1 and waits for its click. The next stage, 1600, is
        // not saved, so closing the popup and restarting the game both lead back to this point.
        case 1501:
            BlockTabs({"Ads"}, true);
            ShowPhrase(3, 14);
            if (cell1) {
                cell1->SetDetailsButtonInteractable(true);
                hand(cell1->GetManufactureDetailButtonPoint(), HandDirection::Down);
                Listen<UIManufactureCell&>("cell1.details", cell1, cell1->OnDetailsClicked, [this, go](UIManufactureCell&) {
                    Detach("cell1.details");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    go(1600);
                });
            }
            go(1502);
            break;
        case 1502:
            if (cell1) HandToPoint(cell1->GetManufactureDetailButtonPoint(), HandDirection::Down, 0);
            break;
        case 1600:
            // The step teaches the upgrade: the card has what its next level takes.
            if (const ManufactureData* m1 = data ? data->Manufactures.GetManufactureById(1) : nullptr)
                if (const CardData* card = m1->cards.Get(CardUpgradeType::Automatization))
                    TopUpForUpgrade(*planet, *player, card->id);
            BlockTabs({"Ads"}, false);
            ShowPhrase(3, 15, {}, Preset::TopOverMissionsHub);
            // Closing the popup returns to 1501 so that the lesson can be taken up again, while
            // upgrading saves 1700 and releases the details buttons. Each handler detaches the
            // pair, so the one not used cannot fire in a later stage.
            if (manufactureDetails) {
                hand(manufactureDetails->GetUpgradeButtonPoint(), HandDirection::Up);
                Listen<>("mdetails.close", manufactureDetails, manufactureDetails->OnCloseButtonClicked, [this, go] {
                    Detach("mdetails.close");
                    Detach("mdetails.upgrade");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    go(1501);
                });
                Listen<>("mdetails.upgrade", manufactureDetails, manufactureDetails->OnUpgradeCardButtonClicked, [this, save] {
                    Detach("mdetails.close");
                    Detach("mdetails.upgrade");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    save(1700);
                    DisableDetailsButtons(false);
                });
            }
            go(1601);
            break;
        case 1601:
            if (manufactureDetails) HandToPoint(manufactureDetails->GetUpgradeButtonPoint(), HandDirection::Up, 0);
            break;
        // Clears the hand and the bubbles once, then waits in 1701, which leaves them alone.
        case 1700:
            handOff();
            hide();
            go(1701);
            break;
        case 1701:
            // When mission 7 comes to the front, or was finished earlier, the Upgrade tab and the
            // soft-money store button are opened together, and 1702 is saved with both in place.
            if (FirstMissionIs(*planet, 7)) {
                tabs->SetTabActive("Upgrade", true);
                if (UIGame* game = ui->game.Get())
                    if (TopPanel* top = game->GetTopPanel()) top->SetGoToStoreButtonActive(ProductType::MoneySoft, true);
                save(1702);
            }
            break;
        case 1702:
            ShowPhrase(3, 16);
            PointAtTab("Upgrade", {1, 0}, HandDirection::Left);
            Listen<const std::string&>("tab", tabs, tabs->OnTabClicked, [this, go, event](const std::string& name) {
                if (name != "Upgrade") return;
                Detach("tab");
                HideAllDialogs();
                SetHandActive(false, 0);
                go(1800);
                event(1800);
            });
            go(1703);
            break;
        // Entered from the tab tap in 1702 and again from 1802 when the player leaves the page. It
        // polls the current tab instead of listening, so no handler is needed to notice the
        // return.
        case 1800:
            if (tabs->CurrentTab() == "Upgrade") {
                go(1801);
            } else {
                // Back from the page: the way to it again.
                PointAtTab("Upgrade", {1, 0}, HandDirection::Left);
            }
            break;
        case 1801:
            ShowPhrase(3, 17);
            if (upgrades) hand(upgrades->GetUpgradeButtonPoint(0), HandDirection::Left);
            BlockTabs({"Main", "Ads"}, true);
            if (UISoftUpgradeCell* first = upgrades ? upgrades->GetSoftUpgradeCell(0) : nullptr)
                Listen<>("upgrade.first", first, first->OnButtonClicked, [this, save] {
                    Detach("upgrade.first");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    BlockTabs({"Main", "Ads"}, false);
                    save(1803);
                });
            // Saved although it is a waiting stage. The handler attached above is lost in a
            // restart, but if the Upgrade page is not open then, 1802 goes back to 1800 and from
            // there to this setup.
            save(1802);
            break;
        case 1802:
            if (upgrades) HandToPoint(upgrades->GetUpgradeButtonPoint(0), HandDirection::Left, 0);
            // Leaving the page undoes the setup of 1801: the handler, the blocked tabs and the
            // bubble. Otherwise Main and Ads would stay blocked with the lesson out of sight.
            if (tabs->CurrentTab() != "Upgrade") {
                Detach("upgrade.first");
                BlockTabs({"Main", "Ads"}, false);
                hide();
                go(1800);
            }
            break;
        case 1803:
            storedSeconds = clock_;
            ShowPhrase(3, 18);
            if (upgrades) hand(upgrades->GetIncomePoint(), HandDirection::Down);
            go(1804);
            break;
        case 1804:
            if (clock_ - storedSeconds >= 5) {
                handOff();
                hide();
                save(1900);
            }
            break;
        // Level 2 is the case that needs guiding to the next level; on any other level the step
        // has nothing to teach and goes straight to 1904.
        case 1900:
            if (planet->currentLevel == 2) {
                hide();
                handOff();
                if (map)
                    Listen<>("map.next", map, map->OnNextlevelButtonClicked, [this, go, save, nextLevel] {
                        // The planet is asked for again because this handler runs later, when the
                        // one from the run that attached it may no longer be current or may have
                        // changed level.
                        PlanetSave* p = Planet();
                        if (p && p->currentLevel == 2) {
                            Detach("map.next");
                            go(1902);
                            if (nextLevel) {
                                nextLevel->SetReward(10);
                                nextLevel->LockCloseButton();
                            }
                            HideAllDialogs();
                        } else {
                            save(1904);
                        }
                    });
                go(1901);
            } else {
                go(1904);
            }
            break;
        // Plays the part 1102 plays for the first level-up: 1900 and 1902 both wait here, and a
        // level other than 2 ends the step however it came about. Once "map.next" is gone, neither
        // branch below touches the hand, which leaves it to 1902.
        case 1901:
            if (planet->currentLevel != 2) {
                Detach("map.next");
                Detach("level.next");
                handOff();
                save(1904);
                break;
            }
            // Once the level's missions are done, the way to the level-up.
            if (slots_.count("map.next") && !planet->missions.HasActiveMissions()) guideToLevelUp();
            else if (slots_.count("map.next")) handOff();
            break;
        case 1902:
            // The button's point is read 0.1 seconds after the tap, when the window has had time
            // to open. The timer names 1901 because that is where this case goes next; naming 1902
            // would keep it from ever acting.
            After(0.1f, 1901, [this] {
                UICore* u = Core::UI();
                if (UINextLevelWindow* w = u ? u->nextLevelPopup.Get() : nullptr) {
                    HandToPoint(w->GetNextlevelButtonPoint(), HandDirection::Up, 0);
                    SetHandActive(true, 0);
                }
            });
            if (nextLevel)
                Listen<>("level.next", nextLevel, nextLevel->OnNextLevelButtonClicked, [this, save] {
                    Detach("level.next");
                    save(1904);
                    SetHandActive(false, 0);
                });
            go(1901);
            break;
        case 1904:
            ShowPhrase(2, 19);
            hand(cell1 ? cell1->GetProductIconPoint() : Vec2{}, HandDirection::Right);
            storedSeconds = clock_;
            go(1905);
            break;
        case 1905:
            if (cell1) HandToPoint(cell1->GetProductIconPoint(), HandDirection::Right, 0);
            // Follows the product icon for ten seconds, then clears the bubble and the hand
            // itself, since 1906 only waits and shows nothing.
            if (clock_ - storedSeconds >= 10) {
                save(1906);
                hide();
                handOff();
            }
            break;
        case 1906:
            // Two finished missions open the store with the ways into it: the tab, the hard-money
            // and experience buttons at the top, and the store buttons in both details popups. All
            // of it is done before 2000 is saved.
            if (planet->missions.finishedMissions.size() >= 2) {
                tabs->SetTabActive("Store", true);
                if (UIGame* game = ui->game.Get())
                    if (TopPanel* top = game->GetTopPanel()) {
                        top->SetGoToStoreButtonActive(ProductType::MoneyHard, true);
                        top->SetGoToStoreButtonActive(ProductType::MoneyExperience, true);
                    }
                if (cardDetails) cardDetails->BlockStoreButton(false);
                if (manufactureDetails) manufactureDetails->BlockStoreButton(false);
                save(2000);
            }
            break;
        case 2000:
            // Leaves Store as the one open tab, so that the player can go nowhere but the free
            // chest.
            BlockTabs({"Ads", "Cards", "Main", "Upgrade", "Map"}, true);
            BlockTabs({"Store"}, false);
            tabs->SetTabActive("Store", true);
            if (storeList) {
                // The order matters: all buttons are switched off first and the free chest is
                // switched on again last. The other way round, the general switch would come after
                // the exception.
                storeList->SetAllButtonsInteractable(false);
                storeList->SetAdsChestActive(false);
                storeList->SetFreeChestActive(true);
                storeList->SetScrollEnabled(false);
                if (UIStoreChestCell* free = storeList->GetFreeChestCell()) free->SetInteractable(true);
            }
            ShowPhrase(3, 20);
            PointAtTab("Store", {-1, 0}, HandDirection::Right);
            Listen<const std::string&>("tab", tabs, tabs->OnTabClicked, [this, go, event, storeList](const std::string& name) {
                if (name != "Store") return;
                Detach("tab");
                HideAllDialogs();
                SetHandActive(false, 0);
                // Brings the chests into view, as scrolling is switched off for this step and the
                // player could not get there alone.
                if (storeList) storeList->SnapTo(UIStoreGroups::Chests);
                go(2100);
                event(2100);
            });
            go(2001);
            break;
        case 2100:
            ShowPhrase(3, 21);
            // The same delayed pointing as in 1902, tied to the waiting stage 2101, with the store
            // fetched again when the timer fires.
            After(0.1f, 2101, [this] {
                UICore* u = Core::UI();
                if (UIStore* s = u ? u->store.Get() : nullptr) {
                    HandToPoint(s->GetFreeChestPoint({1, 0}, 2), HandDirection::Left, 0);
                    SetHandActive(true, 0);
                }
            });
            if (UIStoreChestCell* free = storeList ? storeList->GetFreeChestCell() : nullptr)
                Listen<>("store.free", free, free->OnStoreChestButtonClicked, [this, go] {
                    Detach("store.free");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    go(2102);
                });
            go(2101);
            break;
        case 2101:
            // Follows the chest only after the timer has shown the hand, so the first position
            // comes from the delayed reading.
            if (store && IsHandActive(0)) HandToPoint(store->GetFreeChestPoint({1, 0}, 2), HandDirection::Left, 0);
            break;
        case 2102:
            hide();
            handOff();
            After(0.1f, 2103, [this] {
                engine::Log::Debug("Stage AFTER 0.1f: {}", _localTutorialStage);
                UICore* u = Core::UI();
                UIRewardDetails* d = u ? u->rewardDetailsPopup.Get() : nullptr;
                // The reward window may have been closed within the 0.1 seconds, in which case
                // there is no button to point at.
                if (d && d->Active()) {
                    HandToPoint(d->GetRewardButtonPoint(), HandDirection::Up, 0);
                    SetHandActive(true, 0);
                }
            });
            if (details) {
                // Taking the chest's reward opens the Cards tab, lifts the store list's
                // restrictions and saves 2200. Closing the window instead leaves the restrictions
                // on and returns to 2100 for another try.
                Listen<>("details.take", details, details->OnGetRewardButtonClicked, [this, save, tabs, storeListNormal] {
                    Detach("details.take");
                    Detach("details.close");
                    tabs->SetTabActive("Cards", true);
                    SetHandActive(false, 0);
                    HideAllDialogs();
                    storeListNormal();
                    save(2200);
                });
                Listen<>("details.close", details, details->OnCloseButtonClicked, [this, go] {
                    Detach("details.take");
                    Detach("details.close");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    go(2100);
                });
            }
            go(2103);
            break;
        case 2200:
            // The tab restriction moves from Store to Cards. Both calls are needed, because Cards
            // was among the tabs blocked in 2000.
            BlockTabs({"Ads", "Store", "Main", "Upgrade", "Map"}, true);
            BlockTabs({"Cards"}, false);
            tabs->SetTabActive("Cards", true);
            ShowPhrase(3, 22);
            PointAtTab("Cards", {1, 0}, HandDirection::Left);
            Listen<const std::string&>("tab", tabs, tabs->OnTabClicked, [this, go, event](const std::string& name) {
                if (name != "Cards") return;
                Detach("tab");
                HideAllDialogs();
                SetHandActive(false, 0);
                go(2300);
                event(2300);
            });
            go(2201);
            break;
        case 2300: {
            ShowPhrase(3, 23);
            // The top-up comes before the groups are refreshed, so the refresh works with the new
            // amounts. Then all cards are blocked and card 21 alone is released, in that order, so
            // that the exception survives.
            TopUpForUpgrade(*planet, *player, 21);
            if (cards) {
                cards->UpdateGroups();
                cards->BlockAllCardCells(true);
                cards->BlockAllCardCell(21, false);
            }
            UICardCell* cell = cards ? cards->GetCardCell(21) : nullptr;
            if (cell) {
                hand(cell->GetPoint({0, -1}, 2), HandDirection::Up);
                Listen<UICardCell&, const CardData&>("card21", cell, cell->OnCellClick,
                                                     [this, go](UICardCell&, const CardData&) {
                                                         Detach("card21");
                                                         go(2302);
                                                         SetHandActive(false, 0);
                                                         HideAllDialogs();
                                                     });
            }
            go(2301);
            break;
        }
        // The cell is looked up anew on each run, so the hand follows whichever cell now stands
        // for card 21 and does nothing when there is none.
        case 2301:
            if (UICardCell* cell = cards ? cards->GetCardCell(21) : nullptr)
                HandToPoint(cell->GetPoint({0, -1}, 2), HandDirection::Up, 0);
            break;
        case 2302:
            if (cardDetails) {
                hand(cardDetails->GetUpgradeButtonPoint(), HandDirection::Up);
                // Closing without an upgrade goes back to 2300 with the other cards still blocked;
                // going through 2300 again also repeats the top-up, which adds nothing if the card
                // is still supplied.
                Listen<>("cdetails.close", cardDetails, cardDetails->OnCloseButtonClicked, [this, go] {
                    Detach("cdetails.close");
                    Detach("cdetails.upgrade");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    go(2300);
                });
                Listen<>("cdetails.upgrade", cardDetails, cardDetails->OnUpgradeCardButtonClicked, [this, save, tabs] {
                    Detach("cdetails.close");
                    Detach("cdetails.upgrade");
                    HideAllDialogs();
                    SetHandActive(false, 0);
                    save(2400);
                    UICore* u = Core::UI();
                    // Ends the lockdown built up since 2000: the cards blocked in 2300 and all the
                    // tabs, whichever of them were blocked.
                    if (UICardsWindow* c = u ? u->cardsWindow.Get() : nullptr) c->BlockAllCardCells(false);
                    for (const char* t : kAllTabs) tabs->Block(t, false);
                });
            }
            go(2303);
            break;
        case 2303:
            if (cardDetails) HandToPoint(cardDetails->GetUpgradeButtonPoint(), HandDirection::Up, 0);
            break;
        case 2400:
            // Three finished missions are needed here, one more than for the store in 1906. The
            // Main tab must be open without a popup, since the next hand points into that page.
            if (tabs->CurrentTab() == "Main" && !ui->IsPopupShowing() && planet->missions.finishedMissions.size() > 2) {
                page->LeaveFirstTabActive(false);
                go(2401);
            }
            break;
        case 2401:
            ShowPhrase(2, 24, {}, Preset::TopOverMissionsHub);
            hand(page->GetPointToTab(1, {0, -1}, 2), HandDirection::Up);
            Listen<int>("stage.tab", page, page->OnNewStageSelected, [this, save, tabs](int id) {
                // The hand above is placed with tab index 1, while the page reports the selected
                // stage by its id, 2. Other stages are ignored and the handler keeps waiting.
                if (id != 2) return;
                Detach("stage.tab");
                SetHandActive(false, 0);
                HideAllDialogs();
                save(2500);
                for (const char* t : kAllTabs) tabs->Block(t, false);
            });
            BlockTabs({"Ads", "Store", "Upgrade", "Cards", "Map"}, true);
            BlockTabs({"Main"}, false);
            go(2402);
            break;
        case 2402:
            HandToPoint(page->GetPointToTab(1, {0, -1}, 2), HandDirection::Up, 0);
            // The hand steps aside while the reward or manufacture details cover the page and
            // returns when they close.
            SetHandActive(!Shown(ui->rewardDetailsPopup) && !Shown(ui->manufactureDetailsPopup), 0);
            break;
        case 2500:
            hide();
            // Sets the hand's target without showing it; 2501 decides on each run whether it may
            // be seen.
            if (ResourceLockPanel* lock = page->GetResourceLockPanel()) {
                HandToPoint(lock->GetPointButton({0, -1}, 2), HandDirection::Up, 0);
                Listen<>("lock.open", lock, lock->OnOpenResourceButtonClick, [this, save] {
                    Detach("lock.open");
                    SetHandActive(false, 0);
                    HideAllDialogs();
                    save(2502);
                });
            }
            go(2501);
            break;
        case 2501: {
            const bool onPage = tabs->CurrentTab() == "Main" && !ui->IsPopupShowing();
            ResourceLockPanel* lock = page->GetResourceLockPanel();
            const StageResourceSave* stage2 = planet->GetStageResources(2);
            // Opened another way (the developer panel, a restart after opening): done here.
            if (stage2 && !stage2->isLocked) {
                Detach("lock.open");
                handOff();
                save(2502);
                break;
            }
            // The player may switch back to another stage tab before opening the lock. The hand
            // then points at the tab again, and at the lock's button once stage 2 is in view.
            if (page->CurrenTabId() == 2 && lock)
                HandToPoint(lock->GetPointButton({0, -1}, 2), HandDirection::Up, 0);
            else
                HandToPoint(page->GetPointToTab(1, {0, -1}, 2), HandDirection::Up, 0);
            SetHandActive(onPage, 0);
            break;
        }
        case 2502:
            // The last bubble ends by a tap or after ten seconds, whichever comes first. The timer
            // is tied to 2504, so after a tap has saved the complete stage it finds another stage
            // and does nothing. Until one of the two happens the saved stage is 2502, and a
            // restart shows the bubble again.
            ShowDialog(2, text(25), [this, save](int) {
                save(kCompleteStage);
                HideAllDialogs();
                SetHandActive(false, 0);
                engine::Log::Debug("Stage: Tutorial End!");
            });
            handOff();
            After(10, 2504, [this, save] {
                save(kCompleteStage);
                HideAllDialogs();
                SetHandActive(false, 0);
                engine::Log::Debug("Stage: Tutorial End!");
            });
            go(2504);
            break;
        // Waiting stages without a case end up here, as does the complete stage; for the former a
        // handler or a timer does the rest.
        default:
            break;
    }
}

// Called from the purchase handler in 700. The tab is switched on before the pulse, so that the
// effect plays on a visible tab; without a tab bar nothing happens.
void TutorialPanel::RevealMap() {
    TabBar* tabs = Tabs();
    if (!tabs) return;
    tabs->SetTabActive("Map", true);
    if (AdvancedButton* map = tabs->Tab("Map")) PulseOnce(map->gameObject(), 1.25f, 0.25f);
}

}  // namespace zaridid
