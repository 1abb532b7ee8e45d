// The bottom tab bar: switching pages, and the clicks that must change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/main/TabBar.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;

namespace {
// Builds the tab bar alone on a bare canvas, without starting the game. The callbacks write to
// log_, so a test can check which of them ran and in what order.
class TabBarTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::EventSystem::Reset();
        engine::GameObject& ui = ActiveScene().CreateObject("UI");
        ui.AddComponent<engine::Canvas>();
        bar_ = &TabBar::Build(ui);
        // The callbacks copy the name pointer, which stays valid after the loop because it points
        // to a string literal.
        for (const char* name : {"Main", "Upgrade", "Cards"})
            bar_->AddTab(name, "", name, [this, name] { log_.push_back(std::string("show ") + name); },
                         [this, name] { log_.push_back(std::string("hide ") + name); });
        bar_->OnTabClicked.Add([this](const std::string& t) { log_.push_back("clicked " + t); });
        Frames(1);
    }
    TabBar* bar_ = nullptr;
    std::vector<std::string> log_;
};
}  // namespace

TEST_F(TabBarTest, ATapSwitchesPagesAndDrawsTheNewTabOnTop) {
    EXPECT_EQ(bar_->CurrentTab(), "Main") << "the first tab added";
    EXPECT_EQ(bar_->Tab("Main")->State(), ButtonState::Active);
    ASSERT_TRUE(engine::UIDriver::Click("UI/TabBar/Cards"));
    EXPECT_EQ(bar_->CurrentTab(), "Cards");
    // The old page is hidden before the new one is shown, and listeners hear of the click last.
    // There is no "show Main" in front: adding the first tab makes it current without calling its
    // callback.
    EXPECT_EQ(log_, (std::vector<std::string>{"hide Main", "show Cards", "clicked Cards"}));
    EXPECT_EQ(bar_->Tab("Main")->State(), ButtonState::Normal);
    EXPECT_EQ(bar_->Tab("Cards")->State(), ButtonState::Active);
    EXPECT_EQ(bar_->Tab("Cards")->gameObject().SiblingIndex(), 2u);
}

TEST_F(TabBarTest, TheCurrentTabABlockedTabAndUnknownNamesChangeNothing) {
    EXPECT_FALSE(bar_->Select("Main")) << "already current";
    bar_->Block("Upgrade", true);
    engine::UIDriver::Click("UI/TabBar/Upgrade");
    EXPECT_FALSE(bar_->Select("Upgrade"));
    EXPECT_FALSE(bar_->Select("Store"));
    // Neither the refused calls nor the tap on the blocked tab may reach a callback, not even the
    // click event.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(bar_->CurrentTab(), "Main");

    bar_->Block("Upgrade", false);
    EXPECT_TRUE(bar_->Select("Upgrade"));
    EXPECT_EQ(bar_->CurrentTab(), "Upgrade");
}

TEST_F(TabBarTest, TabsShareTheWidthAndStayThumbSized) {
    // Starting at 0 also checks that the first tab doesn't begin left of the canvas edge. After
    // that each tab must start at or beyond the right side of the one before.
    float lastRight = 0;
    for (const char* name : {"Main", "Upgrade", "Cards"}) {
        engine::Rect r = engine::Canvas::ResolveRect(bar_->Tab(name)->gameObject(), engine::CanvasLayout::Current());
        EXPECT_GE(r.w, 132);
        EXPECT_GE(r.h, 132);
        EXPECT_GE(r.x, lastRight) << name << " overlaps its neighbour";
        lastRight = r.x + r.w;
    }
    // Hides the tab's object but keeps the tab, which can still be looked up by name.
    bar_->SetTabActive("Cards", false);
    EXPECT_FALSE(bar_->Tab("Cards")->gameObject().ActiveSelf());
}
