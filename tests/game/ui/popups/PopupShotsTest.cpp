// Each popup drawn over the real game screen by the software renderer, for people to look at:
// with ZARIDID_UI_SHOTS naming a folder the pictures are written there as popup-<name>.png.
// The game starts in the device's language (English here) on its own data.
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/ui/UIDriver.h"
#include "game/services/AudioManager.h"
#include "game/services/Localization.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/ui/UICore.h"
#include "game/ui/popups/UIInventoryWindow.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "game/ui/popups/UIResourceExchangePopup.h"
#include "game/ui/settings/UISettingsPopup.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class PopupShotsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NE(DrawIntoPixels(), nullptr);
        StartGame();
    }
    void Shoot(const char* name) { ShootIfAsked(std::string("popup-") + name); }
    UICore& ui() { return *Core::UI(); }
    std::string Text(const char* path) {
        engine::GameObject* obj = UI::Find(path);
        return obj ? std::string(UI::TextOf(*obj)) : "(" + std::string(path) + " not found)";
    }
};

}  // namespace

TEST_F(PopupShotsTest, Exchange) {
    player()->SetMoneyHard(BigInt(120), true);
    UIResourceExchangePopup* w = ui().resourceExchangePopup.Get();
    ASSERT_NE(w, nullptr);
    w->Show(ProductType::MoneyExperience, 36);
    Shoot("exchange");
    EXPECT_TRUE(w->exchangePanel->ActiveSelf());
    EXPECT_GT(w->Offer().price, BigInt(0));
}

TEST_F(PopupShotsTest, ExchangeShortOfGems) {
    player()->SetMoneyHard(BigInt(0), true);
    UIResourceExchangePopup* w = ui().resourceExchangePopup.Get();
    ASSERT_NE(w, nullptr);
    w->Show(ProductType::MoneyExperience, 36);
    Shoot("exchange-store");
    EXPECT_FALSE(w->exchangePanel->ActiveSelf());
}

TEST_F(PopupShotsTest, NotEnoughMoney) {
    UINotEnoughMoney* w = ui().notEnoughHardMoney.Get();
    ASSERT_NE(w, nullptr);
    w->Show();
    Shoot("not-enough-money");
    EXPECT_TRUE(w->Active());
}

TEST_F(PopupShotsTest, Inventory) {
    // Nothing in the game opens the inventory yet (the store will): it is made here, over the
    // game's own canvas.
    engine::GameObject* root = UI::Find("UI");
    ASSERT_NE(root, nullptr);
    auto& w = UIInventoryWindow::Build(*root);
    w.onUseItem = [](const Reward&) {};
    PlayerInventory& inv = player()->PlayerInventory;
    AddItem(inv, Reward(2, RewardType::Chest, BigInt(3)));
    AddItem(inv, Reward(4, RewardType::Chest, BigInt(1)));
    AddItem(inv, Reward(1, RewardType::RewindTimeBronse, BigInt(2)));
    AddItem(inv, Reward(3, RewardType::RewindTimeGold, BigInt(1)));
    w.Show();
    Shoot("inventory");
    EXPECT_EQ(w.RowCount(), 4);
}

TEST_F(PopupShotsTest, Settings) {
    engine::Prefs::SetFloat(AudioManager::MusicVolumeKey, 0);  // music off, sound on
    UISettingsPopup* w = ui().settings.Get();
    ASSERT_NE(w, nullptr);
    w->Show();
    Shoot("settings");
    EXPECT_TRUE(w->Active());
    Localization& texts = *Core::Localizator();
    EXPECT_EQ(Text("UI/Settings/Frame/Content/Music/Toggle/Label"), texts.Get("settings_off"));
    EXPECT_EQ(Text("UI/Settings/Frame/Content/Sound/Toggle/Label"), texts.Get("settings_on"));
}
