// The exchange popup, the not-enough-money window and the inventory, driven as a player
// would: open, press, read the balances, close with the back key. With ZARIDID_UI_SHOTS
// naming a folder, each popup is also drawn over a game screen into popup-<name>.png.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Input.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "game/services/Localization.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/popups/UIInventoryWindow.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "game/ui/popups/UIResourceExchangePopup.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using engine::GameObject;
using engine::UIDriver::Click;
using engine::UIDriver::IsShown;
using engine::UIDriver::TextOf;

namespace {

// A window with no behaviour of its own. It fills the store field of UICore, so the exchange
// popup's store button has something to open and a test can read from Active() whether it did.
class StoreStandIn : public UIBase {
public:
    void BindTo(UICore& ui) override { ui.store.SetWindow(this); }
};

// SetUp prepares the engine, an empty scene and a new game, but no windows. Each test calls
// BuildUI first, then sets balances, opens a window and plays frames. Paths given to At and Press
// start at the window's own object, not at the "UI" root.
class PopupsTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Input and the event system are shared by the whole process, so whatever an earlier test
        // left in them is cleared before this one begins.
        engine::Input::Get().Reset();
        engine::EventSystem::Reset();
        engine_->SetRenderer(&renderer_);
        engine_->onDraw.Add([](engine::Renderer& r) { engine::Canvas::DrawAll(r, engine::Color::Hex(0x05060F)); });
        // The scene's loader does nothing. The frame of zero length lets the asynchronous load
        // finish, because ActiveScene() is dereferenced right after it.
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine_->Scenes().LoadSceneAsync("Test");
        engine_->Frame(0);
        ui_ = &engine_->Scenes().ActiveScene()->CreateObject("UI");
        ui_->AddComponent<engine::Canvas>();
        // One experience costs 2.5 gems here. The tests ask for 3, which makes 7.5, and the popup
        // must charge a whole 8.
        data_->Gameplay.hardToExpExchangeRate = {ProductType::MoneyHard, ProductType::MoneyExperience, 2.5};
        NewGame();
    }
    void TearDown() override {
        // FallbackTexts() hands out a reference to a pointer that outlives the test, so it is
        // cleared to keep later tests from reading through it.
        popups::FallbackTexts() = nullptr;
        engine::EventSystem::Reset();
        // renderer_ is a member of this class and is destroyed before the base class's members, so
        // the engine has to let go of it here.
        engine_->SetRenderer(nullptr);
        EconomyTest::TearDown();
    }
    // Builds the popups (and whatever `more` adds) and hands them to a UI root.
    void BuildUI() {
        // The windows are built before the UICore that takes them into its fields, and Core::SetUI
        // comes last, so code that asks Core for the UI finds it already filled.
        exchange_ = &UIResourceExchangePopup::Build(*ui_);
        notEnough_ = &UINotEnoughMoney::Build(*ui_);
        inventory_ = &UIInventoryWindow::Build(*ui_);
        GameObject& store = ui_->CreateChild("Store");
        store.rect.Stretch();
        store_ = &store.AddComponent<StoreStandIn>();
        core_ = &ui_->AddComponent<UICore>();
        core_->PreInit(&dispatcher_);
        core_->Init();
        Core::SetUI(core_);
        Frames(1);
    }
    // Steps of a sixtieth of a second: the 40 frames used throughout are about 0.67 s, long enough
    // for a show clip.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60);
    }
    // The frame after the key press gives the game its chance to handle it before the test looks
    // at the window.
    void Back() {
        engine::Input::Get().OnBack();
        Frames(1);
    }
    GameObject& At(UIBase& w, const char* path) {
        GameObject* obj = w.gameObject().Find(path);
        EXPECT_NE(obj, nullptr) << path;
        return *obj;
    }
    void Press(UIBase& w, const char* path) {
        Frames(40);  // past the show clip, so the button is where it will stay
        Click(At(w, path));
    }

    engine::NullRenderer renderer_{1080, 1920};
    // SetUp sets ui_ and BuildUI sets the windows and core_. None of these pointers owns its
    // object, and all but ui_ are null until BuildUI has run.
    GameObject* ui_ = nullptr;
    UIDispatcher dispatcher_;
    UICore* core_ = nullptr;
    UIResourceExchangePopup* exchange_ = nullptr;
    UINotEnoughMoney* notEnough_ = nullptr;
    UIInventoryWindow* inventory_ = nullptr;
    StoreStandIn* store_ = nullptr;
};

// The popup shows one of two branches: Exchange when the gems cover the price, GoToStore when they
// do not.
constexpr const char* kExchangeButton = "Frame/Content/Exchange/ExchangeButton";
constexpr const char* kStoreButton = "Frame/Content/GoToStore/StoreButton";

}  // namespace

TEST_F(PopupsTest, WindowsTakeTheirUICoreFields) {
    BuildUI();
    EXPECT_EQ(core_->resourceExchangePopup.Get(), exchange_);
    EXPECT_EQ(core_->notEnoughHardMoney.Get(), notEnough_);
    // Each window must start closed and be listed in backUIs. The tests below rely on that when
    // they close windows with the back key.
    for (UIBase* w : std::initializer_list<UIBase*>{exchange_, notEnough_, inventory_}) {
        EXPECT_FALSE(w->Active());
        EXPECT_NE(std::find(core_->backUIs.begin(), core_->backUIs.end(), w), core_->backUIs.end());
    }
}

// The full exchange in numbers: 20 gems and 5 experience, 3 more experience needed at a price of
// 8. The press leaves 20 - 8 = 12 gems and 5 + 3 = 8 experience, calls the opener once and closes
// the window.
TEST_F(PopupsTest, ExchangingBuysTheShortfallAndCompletesThePurchase) {
    BuildUI();
    player().SetMoneyHard(BigInt(20), true);
    player().AddMoney(MoneyType::Experience, BigInt(5), true);
    int completed = 0;
    // The check inside the callback pins the order: the experience is credited before the opener
    // is called, so the opener can spend it at once.
    exchange_->OnExchangeSuccessfull = [&] {
        ++completed;
        EXPECT_EQ(player().MoneyExperience(), BigInt(8)) << "the opener finds the experience already there";
    };
    exchange_->Show(ProductType::MoneyExperience, 3);
    Frames(40);  // the show clip fades the window in
    EXPECT_TRUE(log_->Contains("[Exchange] Price for 3 is: 8"));
    EXPECT_TRUE(IsShown(At(*exchange_, "Frame/Content/Exchange")));
    EXPECT_FALSE(IsShown(At(*exchange_, "Frame/Content/GoToStore")));
    EXPECT_EQ(TextOf(At(*exchange_, "Frame/Content/Lacking/Amount")), "3");
    EXPECT_EQ(TextOf(At(*exchange_, "Frame/Content/Price/Value")), "8");
    EXPECT_EQ(TextOf(At(*exchange_, "Frame/Title")), "buyin_not_enougth_text") << "keys read as themselves here";

    Press(*exchange_, kExchangeButton);
    EXPECT_EQ(player().MoneyHard(), BigInt(12));
    EXPECT_EQ(player().MoneyExperience(), BigInt(8));
    // The temporary balance has to move together with the main one, from 5 to 8.
    EXPECT_EQ(player().TempMoneyExperience(), BigInt(8));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(exchange_->Active());
    EXPECT_TRUE(log_->Contains("Removing all listeners!"));
}

TEST_F(PopupsTest, ShortOfGemsLeadsToTheStoreAndNoCallbackSurvivesAHide) {
    BuildUI();
    // One gem less than the price of 8, the smallest shortfall that must switch the popup to its
    // store branch.
    player().SetMoneyHard(BigInt(7), true);
    int completed = 0;
    exchange_->OnExchangeSuccessfull = [&] { ++completed; };
    exchange_->Show(ProductType::MoneyExperience, 3);
    Frames(40);
    EXPECT_FALSE(IsShown(At(*exchange_, "Frame/Content/Exchange")));
    EXPECT_TRUE(IsShown(At(*exchange_, "Frame/Content/GoToStore")));
    EXPECT_EQ(TextOf(At(*exchange_, "Frame/Content/Price/Value")), "8") << "the price shows in both states";
    Press(*exchange_, kStoreButton);
    EXPECT_FALSE(exchange_->Active());
    EXPECT_TRUE(store_->Active());
    EXPECT_EQ(player().MoneyHard(), BigInt(7));
    // The callback is a one-time action that belongs to a single opening. Leaving for the store
    // drops it unused.
    EXPECT_FALSE(exchange_->OnExchangeSuccessfull);

    // A later opener with enough gems: the first opener's action is gone.
    store_->Hide();
    player().SetMoneyHard(BigInt(100), true);
    // Shown again without setting a callback: the exchange goes through, 100 - 8 = 92 gems, while
    // the first opener's counter stays at 0.
    exchange_->Show(ProductType::MoneyExperience, 3);
    Press(*exchange_, kExchangeButton);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(player().MoneyHard(), BigInt(92));
}

// Closing with the back key drops the callback just as the store button does, and neither calls it
// nor touches the gems.
TEST_F(PopupsTest, TheBackKeyClosesTheExchangeWithoutPaying) {
    BuildUI();
    player().SetMoneyHard(BigInt(20), true);
    bool called = false;
    exchange_->OnExchangeSuccessfull = [&] { called = true; };
    exchange_->Show(ProductType::MoneyExperience, 3);
    Frames(40);
    Back();
    EXPECT_FALSE(exchange_->Active());
    EXPECT_FALSE(exchange_->OnExchangeSuccessfull);
    EXPECT_FALSE(called);
    EXPECT_EQ(player().MoneyHard(), BigInt(20));
}

// Show finds exactly 8 gems, enough for the price of 8, and then the balance falls to 2. The
// exchange has to go by the gems held at the press: nothing is paid or credited, and the window
// stays open on its store branch.
TEST_F(PopupsTest, GemsSpentElsewhereWhileOpenStopTheExchange) {
    BuildUI();
    player().SetMoneyHard(BigInt(8), true);
    exchange_->Show(ProductType::MoneyExperience, 3);
    player().SetMoneyHard(BigInt(2), true);
    Press(*exchange_, kExchangeButton);
    EXPECT_EQ(player().MoneyHard(), BigInt(2)) << "never a negative balance";
    EXPECT_EQ(player().MoneyExperience(), BigInt(0));
    EXPECT_TRUE(exchange_->Active());
    EXPECT_TRUE(IsShown(At(*exchange_, "Frame/Content/GoToStore")));
}

// The same window is shown twice, so this also checks that it opens again after being closed with
// OK.
TEST_F(PopupsTest, NotEnoughMoneyShowsAndClosesByOkOrBack) {
    BuildUI();
    notEnough_->Show();
    EXPECT_TRUE(notEnough_->Active());
    EXPECT_FALSE(IsShown(notEnough_->adsBtn->gameObject())) << "no advertisement reward is defined";
    Press(*notEnough_, "Frame/Content/OkButton");
    EXPECT_FALSE(notEnough_->Active());
    notEnough_->Show();
    Frames(40);
    Back();
    EXPECT_FALSE(notEnough_->Active());
}

TEST_F(PopupsTest, InventoryListsHeldItemsAndFollowsChanges) {
    BuildUI();
    PlayerInventory& inv = player().PlayerInventory;
    inventory_->Show();
    Frames(40);
    EXPECT_EQ(inventory_->RowCount(), 0);
    EXPECT_TRUE(IsShown(At(*inventory_, "Frame/Content/Empty")));

    // Items are added while the window is open. The list must follow within a frame, with no need
    // to reopen it, and the chest added first becomes Item0.
    AddItem(inv, Reward(4, RewardType::Chest, BigInt(2)));
    AddItem(inv, Reward(3, RewardType::RewindTimeGold, BigInt(1)));
    Frames(1);
    EXPECT_EQ(inventory_->RowCount(), 2);
    EXPECT_FALSE(IsShown(At(*inventory_, "Frame/Content/Empty")));
    EXPECT_EQ(TextOf(At(*inventory_, "Frame/Content/List/Content/Item0/Count")), "x2");
    EXPECT_FALSE(engine::UIDriver::IsInteractable(At(*inventory_, "Frame/Content/List/Content/Item0/Use")))
        << "nobody handles Use yet";

    // The owner of the chests opens one per press.
    inventory_->onUseItem = [&](const Reward& item) {
        UpdateItemCount(inv, item.id, item.GetRewardType(), GetItemCount(inv, item.id, item.GetRewardType()) - BigInt(1));
    };
    // Reopened after the handler is set, so that the Use buttons are shown with it in place. Until
    // then they could not be pressed.
    inventory_->Hide();
    inventory_->Show();
    Press(*inventory_, "Frame/Content/List/Content/Item0/Use");
    Frames(1);
    EXPECT_EQ(GetItemCount(inv, 4, RewardType::Chest), BigInt(1));
    EXPECT_EQ(TextOf(At(*inventory_, "Frame/Content/List/Content/Item0/Count")), "x1");
    // No wait is needed this time, as the window has already settled. This press brings the chest
    // to 0 and its row disappears, leaving only the gold rewind item.
    Click(At(*inventory_, "Frame/Content/List/Content/Item0/Use"));
    Frames(1);
    EXPECT_EQ(inventory_->RowCount(), 1);
    EXPECT_EQ(GetItemCount(inv, 4, RewardType::Chest), BigInt(0));

    Back();
    EXPECT_FALSE(inventory_->Active());
}
