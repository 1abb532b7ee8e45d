// The soft upgrades page and the money box drawn over the game screen by the software
// renderer, for people to look at: written only when ZARIDID_UI_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sdl/SdlRenderer.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/ui/UIGame.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "game/ui/upgrades/UISoftUpgrades.h"
#include "tests/support/EconomyUiFixture.h"

using namespace zaridid;

namespace {

class EconomyScreensShotTest : public testing_support::EconomyUiTest {
protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        sdl_ = engine::SdlRenderer::Offscreen(540, 960);
        ASSERT_NE(sdl_, nullptr);
        engine_->SetRenderer(sdl_.get());
        NewGame();
        UIGame::Build(*ui_).Show();
    }
    void TearDown() override {
        engine_->Scenes().UnloadAll();
        engine_->SetRenderer(nullptr);
        sdl_.reset();
        EconomyUiTest::TearDown();
    }
    void Save(const char* name) {
        const char* dir = std::getenv("ZARIDID_UI_SHOTS");
        if (dir && *dir) {
            EXPECT_TRUE(sdl_->SavePng(std::string(dir) + "/" + name + ".png"));
        }
    }
    std::unique_ptr<engine::SdlRenderer> sdl_;
};

TEST_F(EconomyScreensShotTest, SoftUpgradesPage) {
    Stage(1).SetValue(BigInt(7250));
    Stage(2).UnlockStageResource();
    Stage(2).SetValue(BigInt(1200));
    Card(11).SetValue(1);
    // Where the main screen shows a tab's page: between the top panel and the tab bar.
    engine::GameObject& tabPage = ui_->CreateChild("TabPage");
    tabPage.rect.Stretch(0, 284, 0, 232);
    UISoftUpgrades& page = BuildSoftUpgradesPage(tabPage);
    page.UpdateData();
    page.Show();
    Tick();
    Frames(30);
    EXPECT_TRUE(engine::UIDriver::IsShown(*engine::UIDriver::Find("UI/TabPage/SoftUpgrades/List/Content/Cell1/Buy")));
    Save("upgrades");
}

TEST_F(EconomyScreensShotTest, MoneyBox) {
    data_->WelcomeBack.MinSecondsToFire = 86400;
    auto& ads = ui_->AddComponent<RewardedVideoStandIn>();
    UIMoneyBox& box = BuildMoneyBox(*ui_, &ads);
    Tick();
    player().Timers.t1 = Now();
    Advance(3 * 3600 + 17);
    NewSessionClock();
    ASSERT_TRUE(box.Check());
    Frames(40);
    Save("moneybox");
}

}  // namespace
