// A new player follows the tutorial through the screen only: the bot reads where the hand
// points and taps there, taps the bubbles that wait for a tap, answers the windows the game
// opens, and in between plays stage 1 as a player would (produce, buy, collect experience).
// It quits and starts the game again at every stage the tutorial saves, and must finish from
// there; nothing is set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/ui/UICore.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/UIGame.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/tutorial/UIDialog.h"
#include "tests/support/FolderGameFixture.h"
#include "tests/support/ListScroll.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

constexpr float kDt = 0.25f;
// The longest the script itself waits without anything to tap (stage 1905).
constexpr double kScriptWait = 10;

std::string CellPath(int k) { return "UI/Game/Main/Stages/Stage1/List/Content/Cell_" + std::to_string(k); }

// The stages a player who takes the booster passes, in the order their analytics events
// first come: the saved ones, and 1800, 2100 and 2300, which are sent without being saved.
const std::vector<int> kEventPath = {100,  200,  300,  400,  500,  600,  601,  700,  800,  900,  950,
                                     1000, 1100, 1300, 1400, 1500, 1501, 1700, 1702, 1800, 1802, 1803,
                                     1900, 1904, 1906, 2000, 2100, 2200, 2300, 2400, 2500, 2502, 2600};

// The steps of the "tutorial" events in the analytics file, each at its first appearance.
std::vector<int> TutorialEvents(const std::string& file) {
    std::vector<int> steps;
    std::istringstream lines(save_test::ReadAll(file));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_discarded() || e.value("event", "") != "tutorial") continue;
        const int step = e["params"].value("step", -1);
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
    }
    return steps;
}

class TutorialBotTest : public testing_support::FolderGameTest {
protected:
    void SetUp() override {
        FolderGameTest::SetUp();
        if (!HasGameData()) GTEST_SKIP() << "no game data";
        tutorial_ = true;
        seed_ = 7;
        // A 20:9 phone: the open cells of stage 1 fit on the screen with little scrolling.
        renderer_ = &tallPhone_;
        StartGame();
    }

    TutorialPanel* T() { return Core::UI() ? Core::UI()->tutorial.Get() : nullptr; }
    int Saved() { return planet()->TutorSave.tutorialStage; }

    // The object a tap at `p` reaches, if it is a button that reacts.
    static engine::Button* ButtonAt(engine::Vec2 p) {
        for (engine::GameObject* o = UI::HitAt(p); o; o = o->Parent())
            if (auto* b = o->GetComponent<engine::Button>()) return b->IsInteractable() ? b : nullptr;
        return nullptr;
    }
    static bool InTutorial(engine::GameObject* o) {
        for (; o; o = o->Parent())
            if (o->Name() == "Tutorial") return true;
        return false;
    }

    // One thing a player does; false when there was nothing to do.
    bool Act() {
        TutorialPanel* t = T();
        if (t && t->Running()) {
            // A bubble still typing is read to its end first.
            for (int i = 0; i < TutorialPanel::kDialogs; ++i)
                if (t->WaitsForTap(i) && !t->Dialog(i)->Typed()) return Frame(kDt), true;
            for (int i = 0; i < TutorialPanel::kDialogs; ++i)
                if (t->WaitsForTap(i) && t->Dialog(i)->Typed()) {
                    UI::Tap(t->Dialog(i)->gameObject());
                    Frame(kDt);
                    ++bubbleTaps_;
                    return true;
                }
            // A tap where the hand points that changed nothing is not repeated at once: the
            // player plays a moment first (the hand may point at a price not yet held).
            for (int h = 0; h < TutorialPanel::kHands; ++h) {
                if (!t->IsHandActive(h)) continue;
                const engine::Vec2 p = t->HandTarget(h);
                const bool again = std::abs(p.x - lastHandPoint_.x) < 1 && std::abs(p.y - lastHandPoint_.y) < 1 &&
                                   t->LocalStage() == lastHandStage_;
                if (again && played_ - lastHandTap_ < 1.0) continue;
                const engine::CanvasLayout layout = engine::CanvasLayout::Current();
                EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= layout.window.w && p.y <= layout.window.h)
                    << "stage " << t->LocalStage() << ": hand " << h << " off the screen";
                if (InTutorial(UI::HitAt(p))) {
                    ADD_FAILURE() << "stage " << t->LocalStage() << ": a bubble covers what hand " << h << " points at";
                    continue;
                }
                if (!ButtonAt(p)) continue;  // it shows something, nothing to tap
                UI::TapAt(p);
                Frame(kDt);
                ++handTaps_;
                lastHandTap_ = played_;
                lastHandPoint_ = p;
                lastHandStage_ = t->LocalStage();
                return true;
            }
        }
        return AnswerWindow() || Play();
    }

    bool AnswerWindow() {
        static const std::vector<std::string> kAnswers = {
            "UI/AdWindow/Close",
            "UI/EventOffer/Frame/Offer/Close",
            "UI/FirstInterstitial/Frame/Close",
            "UI/RewardPopup/One/Continue",
            "UI/RewardPopup/All/Take",
            "UI/RankLevelUp/Frame/Content/Continue",
            "UI/CardLevelUp/Frame/Content/Continue",
            "UI/MoneyBox/Frame/Content/Take",
            "UI/RewardDetails/Frame/Content/Take",
            "UI/RewardDetails/Frame/Content/Buy",
            "UI/NextLevel/Frame/Content/NextLevel",
        };
        for (const std::string& path : kAnswers)
            if (TapAsPlayer(path)) return Frame(kDt), true;
        // Anything else open is closed (a details window the bot has no business in).
        for (const char* w : {"CardDetails", "ManufactureDetails", "ResourceExchange", "NotEnoughMoney",
                              "RewardedResources", "Inventory", "Settings", "RewardDetails", "NextLevel"})
            if (Shown(std::string("UI/") + w) && TapAsPlayer(std::string("UI/") + w + "/Frame/Close"))
                return Frame(kDt), true;
        return false;
    }

    // Stage 1 as a player plays it between the tutorial's steps.
    bool Play() {
        TabBar* tabs = Core::UI()->game->GetTabBar();
        // Back to production, unless the tutorial has just brought the player here.
        const bool led = T()->Running() && (T()->IsHandActive(0) || played_ - stageSince_ < 2);
        if (tabs->CurrentTab() != "Main" && !led) {
            if (TapAsPlayer("UI/Game/TabBar/Main")) return Frame(kDt), true;
        }
        bool acted = false;
        // The highest open cells first; one the player cannot afford yet is saved for, so the
        // cells below it buy only with what is left over its price.
        const auto& ids = Core::GameData()->StageResources.GetStageResourceById(1)->manufactures;
        BigInt keepSoft, keepStage;
        for (int k = int(ids.size()); k >= 1; --k) {
            const std::string cell = CellPath(k);
            if (TapAsPlayer(cell + "/CollectXp")) acted = true;
            if (TapAsPlayer(cell + "/Produce")) acted = true;
            const ManufactureData* d = Core::GameData()->Manufactures.GetManufactureById(ids[size_t(k - 1)]);
            const ManufactureSave* m = planet()->GetManufacture(d->id);
            if (!d || !m || m->isLocked) continue;
            BigInt soft, stage;
            for (const InGamePrice& p : d->price) {
                if (p.type == ProductType::MoneySoft) soft = p.value;
                if (p.type == ProductType::StageResource && p.resourceId == 1) stage = p.value;
            }
            const bool leftOver = player()->MoneySoft() >= soft + keepSoft && planet()->GetStageResources(1)->Value() >= stage + keepStage;
            if (leftOver && testing_support::ScrollIntoView(cell + "/Buy", "UI/Game/Main/Stages/Stage1/List") &&
                TapAsPlayer(cell + "/Buy")) {
                acted = true;
            } else {
                keepSoft += soft;
                keepStage += stage;
            }
        }
        Frame(kDt);
        return acted;
    }

    bool Blocked() {
        TutorialPanel* t = T();
        TabBar* tabs = Core::UI()->game->GetTabBar();
        if (!t->Running() || t->IsHandActive(0) || t->IsHandActive(1) || Core::UI()->IsPopupShowing()) return false;
        for (int i = 0; i < TutorialPanel::kDialogs; ++i)
            if (t->WaitsForTap(i)) return false;
        for (const char* tab : {"Ads", "Upgrade", "Main", "Map", "Cards", "Store"})
            if (tabs->IsBlocked(tab)) return true;
        return false;
    }

    // Plays until the saved stage changes; fails when the tutorial stays put too long.
    int PlayToNextSavedStage(double budget) {
        const int from = Saved();
        const double start = played_;
        double blockedSince = played_;
        while (Saved() == from && played_ - start < budget) {
            Act();
            if (T()->LocalStage() != lastLocal_) {
                lastLocal_ = T()->LocalStage();
                stageSince_ = played_;
            }
            // Blocked: the script holds a tab shut while nothing shows the player the way on.
            if (!Blocked()) blockedSince = played_;
            if (played_ - blockedSince > kScriptWait + 1) {
                ADD_FAILURE() << "blocked for " << played_ - blockedSince << " s at stage " << T()->LocalStage();
                blockedSince = played_;
            }
            if (HasFailure()) break;
        }
        if (Saved() == from) std::printf("[tutorial] no progress at local stage %d\n", T()->LocalStage());
        return Saved();
    }

    int bubbleTaps_ = 0, handTaps_ = 0;
    double lastHandTap_ = -1;
    engine::Vec2 lastHandPoint_{-1, -1};
    int lastHandStage_ = -1;
    int lastLocal_ = -1;
    double stageSince_ = 0;
    engine::NullRenderer tallPhone_{1080, 2400};
};

TEST_F(TutorialBotTest, ANewPlayerFollowsItToTheEndAndResumesAfterEveryRestart) {
    ASSERT_EQ(Saved(), 0);
    std::vector<int> path;
    while (Saved() < TutorialPanel::kCompleteStage && !HasFailure()) {
        const int stage = PlayToNextSavedStage(1800);
        ASSERT_NE(stage, path.empty() ? 0 : path.back()) << "stuck after stage " << (path.empty() ? 0 : path.back())
                                                         << " (local " << T()->LocalStage() << ")";
        path.push_back(stage);
        if (!path.empty() && path.size() >= 2 && path[path.size() - 2] > stage) FAIL() << "went back to " << stage;
        std::printf("[tutorial] %7.0f s  saved %d (level %d)\n", played_, stage, planet()->currentLevel);
        // The player quits here and comes back: the stage is on the disk, and the script
        // picks up from it.
        StopGame();
        StartGame();
        // (The first frames may already have moved it on: a condition met before the quit.)
        ASSERT_GE(Saved(), stage) << "the saved stage after a restart";
    }
    EXPECT_EQ(TutorialEvents((folder_->Dir() / "analytics.jsonl").string()), kEventPath);
    // Complete: the overlay is gone and every tab is there.
    Frames(5);
    EXPECT_FALSE(T()->Running());
    EXPECT_FALSE(T()->IsHandActive(0));
    for (const char* tab : {"Ads", "Upgrade", "Main", "Map", "Cards", "Store"})
        EXPECT_TRUE(Shown(std::string("UI/Game/TabBar/") + tab)) << tab;
    std::printf("[tutorial] %d bubble taps, %d hand taps\n", bubbleTaps_, handTaps_);
}

}  // namespace
