// The small widgets of the screens: the switch row (exactly one active, a click on the
// active one changes nothing, SwitchTo's bounds), the page-indicator dot, the gem that flies
// and hides when it lands, and the version caption of the settings popup.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/startup/Core.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/HardMoneyBonus.h"
#include "game/ui/PagginatorPoint.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/UISwitcher.h"
#include "game/ui/Widgets.h"
#include "game/ui/settings/UISettingsPopup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace zaridid;
using engine::UIDriver::Click;
using engine::UIDriver::Find;

namespace {

// The row's buttons and the log of its switches are kept here, so a test can compare the look of
// the whole row with what listeners were told.
class SmallWidgetsTest : public testing_support::UiTest {
protected:
    // The registry is reset at both ends of a test, so that nothing registered by one test is
    // found by the next.
    void SetUp() override {
        UiTest::SetUp();
        Core::ResetRegistry();
    }
    void TearDown() override {
        // Done before the base tears down, in the reverse order of SetUp.
        Core::ResetRegistry();
        UiTest::TearDown();
    }
    // A row of three switch buttons under "UI/Row", logging every switch.
    UISwitcher& Row() {
        engine::GameObject& row = ui_->CreateChild("Row");
        row.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {960, 200});
        // The buttons start 320 apart and are 300 wide, which leaves 20 between neighbours, so a
        // click by path lands on one button only.
        for (int i = 0; i < 3; ++i) {
            AdvancedButton& b = Widgets::SwitchButton(row, "B" + std::to_string(i), "Choice");
            b.gameObject().rect.SetFixed({0, 0.5f}, {160 + 320 * float(i), 0}, {300, Widgets::kMinTouch});
            buttons_.push_back(&b);
        }
        auto& sw = row.AddComponent<UISwitcher>();
        sw.Init(buttons_);
        // The listener is added after Init, so the log holds only switches made once the row is
        // set up, not the choice of the first button.
        sw.OnButtonSwitch.Add([this](int i) { switches_.push_back(i); });
        return sw;
    }
    // Reads through the stored pointers, so it must not be called once a button of the row has
    // been destroyed.
    std::vector<ButtonState> States() const {
        std::vector<ButtonState> s;
        for (AdvancedButton* b : buttons_) s.push_back(b->State());
        return s;
    }

    std::vector<AdvancedButton*> buttons_;
    std::vector<int> switches_;
};

constexpr ButtonState N = ButtonState::Normal, A = ButtonState::Active;

}  // namespace

TEST_F(SmallWidgetsTest, ASwitcherKeepsExactlyOneButtonActiveAndTellsOnlyRealSwitches) {
    UISwitcher& sw = Row();
    EXPECT_EQ(States(), (std::vector<ButtonState>{A, N, N})) << "the first is active when created";
    EXPECT_EQ(sw.ActiveIndex(), 0);

    ASSERT_TRUE(Click("UI/Row/B2"));
    EXPECT_EQ(States(), (std::vector<ButtonState>{N, N, A}));
    EXPECT_EQ(switches_, std::vector<int>{2});
    ASSERT_TRUE(Click("UI/Row/B2"));
    EXPECT_EQ(switches_, std::vector<int>{2}) << "a click on the active button changes nothing";

    // SwitchTo acts as a click inside the row, and refuses what is outside it.
    EXPECT_TRUE(sw.SwitchTo(1));
    // True means that the button can be chosen, not that anything changed: the second call also
    // returns true, yet the log below gains a single 1.
    EXPECT_TRUE(sw.SwitchTo(1));
    // With three buttons the valid indexes are 0 to 2, so -1 and 3 are the nearest values outside
    // on either side.
    for (int bad : {-1, 3, 100}) EXPECT_FALSE(sw.SwitchTo(bad)) << bad;
    EXPECT_EQ(States(), (std::vector<ButtonState>{N, A, N}));
    EXPECT_EQ(switches_, (std::vector<int>{2, 1}));

    // A button that is gone cannot be switched to; the others still can.
    engine::Engine::Get().Destroy(&buttons_[0]->gameObject());
    // A frame is run so that the destruction has gone through before the row is asked again.
    Frames(1);
    // Index 0 was valid a moment ago, so it is refused because its button is gone. The others keep
    // their indexes: 2 still means the third button.
    EXPECT_FALSE(sw.SwitchTo(0));
    EXPECT_TRUE(sw.SwitchTo(2));
    EXPECT_EQ(switches_, (std::vector<int>{2, 1, 2}));

    // This switcher never gets Init, so it has no buttons: every index is outside and none is
    // active.
    UISwitcher& empty = ui_->CreateChild("Empty").AddComponent<UISwitcher>();
    EXPECT_FALSE(empty.SwitchTo(0)) << "no list";
    EXPECT_EQ(empty.ActiveIndex(), -1);
}

TEST_F(SmallWidgetsTest, ASwitchButtonShowsTheAccentWhileActiveAlsoAfterBeingPressed) {
    Row();
    // The sprite is read anew at each call, because the checks before and after the click need the
    // current look.
    auto sprite = [&](int i) { return buttons_[size_t(i)]->gameObject().GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(sprite(0), Skin::ButtonAccent.path);
    EXPECT_EQ(sprite(1), Skin::ButtonSecondary.path);
    ASSERT_TRUE(Click("UI/Row/B1"));
    Frames(2);  // the press is over: the look of the released state is back
    EXPECT_EQ(sprite(0), Skin::ButtonSecondary.path);
    EXPECT_EQ(sprite(1), Skin::ButtonAccent.path);
}

TEST_F(SmallWidgetsTest, APaginatorPointTakesTheActiveOrTheInactiveColour) {
    PagginatorPoint& dot = PagginatorPoint::Build(*ui_, "Point");
    engine::Image& image = *dot.gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image.color, dot.inactiveColor) << "dimmed when built";
    // If both colours were equal, the other colour checks would pass whatever SetActive did.
    EXPECT_NE(dot.activeColor, dot.inactiveColor);
    dot.SetActive(true);
    EXPECT_EQ(image.color, dot.activeColor);
    EXPECT_TRUE(dot.gameObject().ActiveSelf()) << "only the colour changes";
    dot.SetActive(false);
    EXPECT_EQ(image.color, dot.inactiveColor);
}

TEST_F(SmallWidgetsTest, TheGemFliesAtItsSpeedSwellsOnTheWayAndHidesWhereItLands) {
    HardMoneyBonus& gem = HardMoneyBonus::Build(*ui_);
    // The core is added after the gem is built, since PreInit can only find widgets that already
    // exist.
    auto& core = ui_->AddComponent<UICore>();
    core.PreInit(nullptr);
    EXPECT_EQ(core.hardMoneyBonus.Get(), &gem);
    EXPECT_FALSE(gem.gameObject().ActiveSelf()) << "hidden until shown";
    // The gem flies over the screen, so it must not catch taps meant for what lies under it.
    EXPECT_FALSE(gem.gameObject().GetComponent<engine::Image>()->raycastTarget);

    struct Case {
        float speed, maxScale;
        // A flight lasts 1 / speed seconds: speed 1 takes 4 frames of 0.25 s, speed 0.5 takes 8.
        // The number must be even, as the test stops halfway.
        int quarterFrames;        // frames of 0.25 s until it lands
    } cases[] = {{1, 2, 4}, {2, 2, 2}, {0.5f, 0.5f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        gem.speed = c.speed;
        gem.maxScale = c.maxScale;
        gem.Show({100, 200}, {500, 1000});
        EXPECT_TRUE(gem.gameObject().ActiveSelf());
        EXPECT_EQ(PixelCentre(gem.gameObject()), (engine::Vec2{100, 200}));
        EXPECT_FLOAT_EQ(gem.gameObject().rect.scale.x, 1) << "its own size at the start";
        // At speed 2 this is one frame: 0.25 s * 2 gives a progress of 0.5. Halfway from (100,
        // 200) to (500, 1000) is (300, 600).
        Frames(c.quarterFrames / 2, 0.25f);
        EXPECT_FLOAT_EQ(gem.Progress(), 0.5f);
        engine::Vec2 half = PixelCentre(gem.gameObject());
        EXPECT_NEAR(half.x, 300, 0.5f);
        EXPECT_NEAR(half.y, 600, 0.5f);
        // maxScale is added to the gem's own size rather than replacing it, so 2 gives a scale of
        // 3 at the top and 0.5 gives 1.5.
        EXPECT_NEAR(gem.gameObject().rect.scale.x, 1 + c.maxScale, 1e-4f) << "the curve's top halfway";
        // Stops one frame short of landing. At speed 2 that is 2 / 2 - 1 = 0 frames, so the gem is
        // still at the halfway point here.
        Frames(c.quarterFrames / 2 - 1, 0.25f);
        EXPECT_TRUE(gem.Flying()) << "not yet";
        Frames(1, 0.25f);
        EXPECT_FALSE(gem.Flying());
        EXPECT_FALSE(gem.gameObject().ActiveSelf()) << "hidden on landing";
        EXPECT_EQ(PixelCentre(gem.gameObject()), (engine::Vec2{500, 1000}));
    }

    // Shown again in flight, it starts over from the new point; its curve is its own.
    gem.speed = 1;
    gem.maxScale = 2;
    // A straight line in place of the default curve, so the scale at any moment follows directly
    // from the progress.
    gem.scaleCurve = [](float t) { return t; };
    gem.Show({0, 0}, {400, 400});
    Frames(1, 0.25f);
    // Called a quarter of the way through the first flight, when the gem is near (100, 100).
    gem.Show({800, 800}, {400, 400});
    EXPECT_FLOAT_EQ(gem.Progress(), 0);
    // Three frames bring the progress to 0.75, so x is 800 - 400 * 0.75 = 500. Had the gem gone on
    // from where it was, near 100, it would be at 325 instead.
    Frames(3, 0.25f);
    EXPECT_NEAR(gem.gameObject().rect.scale.x, 1 + 2 * 0.75f, 1e-4f);
    EXPECT_NEAR(PixelCentre(gem.gameObject()).x, 500, 0.5f);
}

TEST_F(SmallWidgetsTest, TheSettingsPopupNamesTheBuildsVersion) {
    UISettingsPopup::Build(*ui_);
    engine::GameObject* label = Find("UI/Settings/Frame/Content/Version");
    ASSERT_NE(label, nullptr);
    const std::string version = engine::DeviceInfo::AppVersion();
    // With an empty version the caption check below would accept a bare "v ".
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(engine::UIDriver::TextOf(*label), "v " + version);
    EXPECT_NE(version.find('.'), std::string::npos) << "a version like 0.1.0, not a placeholder";
}
