// Each popup drawn over the game screen by the software renderer, for people to look at:
// with ZARIDID_UI_SHOTS naming a folder the pictures are written there as popup-<name>.png.
// The texts come from the game's own table (English).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/localization/Localization.h"
#include "game/model/InventoryRules.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/popups/UIInventoryWindow.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "game/ui/popups/UIResourceExchangePopup.h"
#include "game/ui/settings/UISettingsPopup.h"
#include "game/localization/AudioManager.h"
#include "engine/platform/Prefs.h"
#include "tests/game/model/EconomyFixture.h"

using namespace zaridid;

namespace {

class PopupShotsTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::EventSystem::Reset();
        renderer_ = engine::SdlRenderer::Offscreen(540, 960);
        ASSERT_NE(renderer_, nullptr);
        engine_->SetRenderer(renderer_.get());
        engine_->onDraw.Add([](engine::Renderer& r) { engine::Canvas::DrawAll(r, engine::Color::Hex(0x05060F)); });
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine_->Scenes().LoadSceneAsync("Test");
        engine_->Frame(0);
        engine::Scene& scene = *engine_->Scenes().ActiveScene();
        texts_ = &scene.CreateObject("Loc").AddComponent<Localization>();
        texts_->Init();
        texts_->InitLang(Localization::PseudoLanguage::English);
        popups::FallbackTexts() = texts_;
        ui_ = &scene.CreateObject("UI");
        ui_->AddComponent<engine::Canvas>();
        BuildGameScreen();
        data_->Gameplay.hardToExpExchangeRate = {ProductType::MoneyHard, ProductType::MoneyExperience, 2.5};
        NewGame();
    }
    void TearDown() override {
        popups::FallbackTexts() = nullptr;
        engine_->Scenes().UnloadAll();
        engine_->SetRenderer(nullptr);
        renderer_.reset();
        EconomyTest::TearDown();
    }
    void Prepare() {
        core_ = &ui_->AddComponent<UICore>();
        core_->PreInit(&dispatcher_);
        core_->Init();
        Core::SetUI(core_);
    }
    // A stand-in for the main screen under the popup: backdrop, top panel, a list, tabs.
    void BuildGameScreen() {
        using engine::GameObject;
        GameObject& bg = ui_->CreateChild("Background");
        bg.rect.Stretch();
        bg.AddComponent<engine::Image>().sprite = "Sprites/UI/game_background";
        GameObject& top = Widgets::Panel(*ui_, "TopPanel");
        top.rect.anchorMin = {0, 0};
        top.rect.anchorMax = {1, 0};
        top.rect.offsetMin = {24, 24};
        top.rect.offsetMax = {-24, 264};
        auto soft = Widgets::ProgressBar(top, "SoftMoney");
        soft.root->rect.SetFixed({0, 0}, {330, 80}, {560, 72});
        soft.fill->fillAmount = 0.6f;
        soft.caption->SetText("12.4K");
        auto xp = Widgets::ProgressBar(top, "Experience", true, Skin::BarFillAmber);
        xp.root->rect.SetFixed({0, 0}, {330, 170}, {560, 56});
        xp.fill->fillAmount = 0.3f;
        xp.caption->SetText("5");
        GameObject& area = Widgets::Panel(*ui_, "Missions", Skin::PanelInner);
        area.rect.Stretch(24, 300, 24, 260);
        auto list = Widgets::VerticalList(area, "List", 20);
        list.scroll->gameObject().rect.Stretch(20, 20, 20, 20);
        for (int i = 0; i < 6; ++i) {
            GameObject& cell = Widgets::ListCell(*list.content, "Cell" + std::to_string(i), 220);
            Widgets::Panel(cell, "Icon", Skin::Frame).rect.SetFixed({0, 0.5f}, {110, 0}, {160, 160});
            Widgets::TextButton(cell, "Buy", "Buy", ButtonStyle::Primary, 48)
                .gameObject()
                .rect.SetFixed({1, 0.5f}, {-150, 0}, {240, 150});
        }
        GameObject& tabs = Widgets::Panel(*ui_, "TabBar");
        tabs.rect.anchorMin = {0, 1};
        tabs.rect.anchorMax = {1, 1};
        tabs.rect.offsetMin = {0, -230};
        tabs.rect.offsetMax = {0, 0};
    }
    // Draws past the show clip and writes the picture when asked to.
    void Shoot(const char* name) {
        for (int i = 0; i < 40; ++i) engine_->Frame(1.0f / 60);
        const char* dir = std::getenv("ZARIDID_UI_SHOTS");
        if (dir && *dir) {
            EXPECT_TRUE(renderer_->SavePng(std::string(dir) + "/popup-" + name + ".png"));
        }
    }

    std::unique_ptr<engine::SdlRenderer> renderer_;
    Localization* texts_ = nullptr;
    engine::GameObject* ui_ = nullptr;
    UIDispatcher dispatcher_;
    UICore* core_ = nullptr;
};

}  // namespace

TEST_F(PopupShotsTest, Exchange) {
    auto& w = UIResourceExchangePopup::Build(*ui_);
    Prepare();
    player().SetMoneyHard(BigInt(120), true);
    w.Show(ProductType::MoneyExperience, 36);
    Shoot("exchange");
    EXPECT_EQ(w.Offer().price, BigInt(90));
}

TEST_F(PopupShotsTest, ExchangeShortOfGems) {
    auto& w = UIResourceExchangePopup::Build(*ui_);
    Prepare();
    w.Show(ProductType::MoneyExperience, 36);
    Shoot("exchange-store");
    EXPECT_FALSE(w.exchangePanel->ActiveSelf());
}

TEST_F(PopupShotsTest, NotEnoughMoney) {
    auto& w = UINotEnoughMoney::Build(*ui_);
    Prepare();
    w.Show();
    Shoot("not-enough-money");
    EXPECT_TRUE(w.Active());
}

TEST_F(PopupShotsTest, Inventory) {
    auto& w = UIInventoryWindow::Build(*ui_);
    Prepare();
    w.onUseItem = [](const Reward&) {};
    PlayerInventory& inv = player().PlayerInventory;
    AddItem(inv, Reward(2, RewardType::Chest, BigInt(3)));
    AddItem(inv, Reward(4, RewardType::Chest, BigInt(1)));
    AddItem(inv, Reward(1, RewardType::RewindTimeBronse, BigInt(2)));
    AddItem(inv, Reward(3, RewardType::RewindTimeGold, BigInt(1)));
    w.Show();
    Shoot("inventory");
    EXPECT_EQ(w.RowCount(), 4);
}

TEST_F(PopupShotsTest, Settings) {
    auto& w = UISettingsPopup::Build(*ui_);
    Prepare();
    engine::Prefs::SetFloat(AudioManager::MusicVolumeKey, 0);  // music off, sound on
    w.Show();
    Shoot("settings");
    EXPECT_TRUE(w.Active());
    EXPECT_EQ(engine::UIDriver::TextOf(*engine::UIDriver::Find("UI/Settings/Frame/Content/Music/Toggle/Label")),
              texts_->Get("settings_off"));
    EXPECT_EQ(engine::UIDriver::TextOf(*engine::UIDriver::Find("UI/Settings/Frame/Content/Sound/Toggle/Label")),
              texts_->Get("settings_on"));
}
