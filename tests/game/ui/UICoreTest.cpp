#include "game/ui/UICore.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "game/startup/Core.h"
#include "game/ui/UIGame.h"
#include "game/ui/UILoader.h"
#include "tests/engine/ui/UiFixture.h"

using namespace zaridid;
using engine::GameObject;

namespace {

// A window that stands in for one of UICore's fields.
class StandIn : public UIBase {
public:
    std::function<void(UICore&)> bind;
    int inits = 0;
    static inline std::vector<std::string> initOrder;
    void Init() override {
        ++inits;
        initOrder.push_back(gameObject().Name());
    }
    void BindTo(UICore& ui) override {
        if (bind) bind(ui);
    }
};

class UICoreTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Core::ResetRegistry();
        StandIn::initOrder.clear();
        UIGame::Build(*ui_);
        UILoader::Build(*ui_);
        gameplay_ = &Window("Gameplay", [](UICore& ui, UIBase* w) { ui.gameplayWindow.SetWindow(w); });
        settings_ = &Window("Settings", [](UICore& ui, UIBase* w) { ui.settings.SetWindow(w); }, true);
        offer_ = &Window("EventOffer", [](UICore& ui, UIBase* w) { ui.eventOfferPopup.SetWindow(w); }, true);
        reward_ = &Window("Reward", [](UICore& ui, UIBase* w) { ui.rewardPopup.SetWindow(w); }, true);
        quit_ = &Window("Quit", [](UICore& ui, UIBase* w) { ui.quit.SetWindow(w); }, true);
        core_ = &ui_->AddComponent<UICore>();
        core_->PreInit(&dispatcher_);
        core_->Init();
        // The back key reaches the core through this registration; without it a press does
        // nothing, as the end of the back key test shows.
        Core::SetUI(core_);
    }
    void TearDown() override {
        Core::ResetRegistry();
        UiTest::TearDown();
    }
    StandIn& Window(const char* name, std::function<void(UICore&, UIBase*)> bind, bool closable = false) {
        GameObject& obj = ui_->CreateChild(name);
        obj.AddComponent<engine::Image>();
        auto& w = obj.AddComponent<StandIn>();
        w.HideWithBackButton = closable;
        w.bind = [bind, &w](UICore& ui) { bind(ui, &w); };
        return w;
    }
    // The frame after the press gives the core the chance to act on it before the test looks.
    void Back() {
        engine::Input::Get().OnBack();
        Frames(1);
    }
    UIDispatcher dispatcher_;
    UICore* core_ = nullptr;
    StandIn *gameplay_, *settings_, *offer_, *reward_, *quit_;
};

}  // namespace

TEST_F(UICoreTest, PreInitFindsTheWindowsAndInitPreparesEachOnceInHierarchyOrder) {
    EXPECT_NE(core_->loader.Get(), nullptr);
    EXPECT_NE(core_->game.Get(), nullptr);
    EXPECT_EQ(core_->settings.Window(), settings_);
    EXPECT_EQ(core_->settings.Get(), nullptr) << "a stand-in is not the real window type";
    EXPECT_FALSE(core_->store) << "a window not built yet reads as empty";
    EXPECT_EQ(core_->EventBroadcaster(), &dispatcher_);
    EXPECT_EQ(core_->gameObject().GetScene(), &engine_->Scenes().PersistentScene()) << "survives scene loads";

    EXPECT_EQ(StandIn::initOrder, (std::vector<std::string>{"Gameplay", "Settings", "EventOffer", "Reward", "Quit"}));
    // The stand-ins, the loader, the main screen and the production, upgrades and map pages it builds.
    EXPECT_EQ(core_->allUI.size(), 10u);
    EXPECT_EQ(core_->allUI.front(), core_->game.Window()) << "sorted by sibling position";
    // Gameplay is missing because it is not closable. The order matters: the back key closes the
    // last open window of this list first.
    EXPECT_EQ(core_->backUIs, (std::vector<UIBase*>{settings_, offer_, reward_, quit_}));
}

TEST_F(UICoreTest, StatesShowTheLoaderOrTheMainScreenAndItsProductionPage) {
    // The rows run in sequence on one core, so each starts from the state the row before left. In
    // Map both the loader and the main screen are hidden.
    struct Case {
        UIState state;
        bool loader, game;
    } cases[] = {
        {UIState::Loading, true, false},  {UIState::Game, false, true},   {UIState::BankSoft, false, true},
        {UIState::BankHard, false, true}, {UIState::Boosters, false, true}, {UIState::Map, false, false},
    };
    std::vector<UIState> raised;
    core_->onStateChanged.Add([&](UIState s) { raised.push_back(s); });
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        core_->SetState(c.state);
        EXPECT_EQ(core_->state(), c.state);
        EXPECT_EQ(core_->loader.Window()->Active(), c.loader);
        EXPECT_EQ(core_->game.Window()->Active(), c.game);
        EXPECT_EQ(gameplay_->Active(), c.game) << "the production page follows the main screen";
    }
    // One notice per SetState: the steps from Game to BankSoft, BankHard and Boosters are told
    // too, though the windows checked here stay the same.
    EXPECT_EQ(raised.size(), std::size(cases));
    EXPECT_EQ(raised.back(), UIState::Map);
}

TEST_F(UICoreTest, TheBackKeyClosesTheLastOpenClosableWindowOrAsksToQuit) {
    core_->SetState(UIState::Game);
    settings_->Show();
    reward_->Show();
    Back();
    EXPECT_FALSE(reward_->Active()) << "the later window in the hierarchy goes first";
    EXPECT_TRUE(settings_->Active());
    Back();
    EXPECT_FALSE(settings_->Active());
    EXPECT_FALSE(quit_->Active());
    // Both windows are closed by now, so this third press finds no closable window open.
    Back();
    EXPECT_TRUE(quit_->Active()) << "nothing left to close: the quit confirmation";
    Back();
    EXPECT_FALSE(quit_->Active()) << "and the back key closes it again";
    // Further frames without a press: if the last one were still pending, the quit window would
    // open again.
    Frames(3);
    EXPECT_FALSE(quit_->Active()) << "one press, one action";

    // Before the start-up has published the UI, the key does nothing.
    Core::SetUI(nullptr);
    Back();
    EXPECT_FALSE(quit_->Active());
}

TEST_F(UICoreTest, PopupsCountButPagesAndTheOfferPopupDoNot) {
    core_->SetState(UIState::Loading);
    EXPECT_TRUE(core_->IsPopupShowing()) << "the loading screen counts";
    core_->SetState(UIState::Game);
    EXPECT_FALSE(core_->IsPopupShowing());
    offer_->Show();
    EXPECT_FALSE(core_->IsPopupShowing());
    EXPECT_TRUE(core_->IsMapVisibale());
    settings_->Show();
    EXPECT_TRUE(core_->IsPopupShowing());
    EXPECT_TRUE(core_->IsMapVisibale()) << "only some popups cover the map";
    reward_->Show();
    EXPECT_FALSE(core_->IsMapVisibale());
    core_->SetState(UIState::Map);
    // The reward window is hidden only after the change to Map, so it can no longer be the reason
    // the map is covered; what remains is that no page is open.
    reward_->Hide();
    EXPECT_FALSE(core_->IsMapVisibale()) << "no production or upgrades page";
}

TEST_F(UICoreTest, AFieldReadsEmptyOnceItsWindowIsDestroyed) {
    ASSERT_TRUE(core_->settings);
    // From here on settings_ points to a destroyed window and must not be used; the core's field
    // is what tells that it is gone.
    engine_->Destroy(&settings_->gameObject());
    Frames(1);
    EXPECT_FALSE(core_->settings);
    EXPECT_EQ(core_->settings.Window(), nullptr);
    EXPECT_FALSE(core_->IsPopupShowing());
    Back();  // the back key walks past the destroyed window
    EXPECT_TRUE(quit_->Active());
}
