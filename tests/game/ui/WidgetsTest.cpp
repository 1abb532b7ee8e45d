/*
 * Builds each kind of shared widget on a test canvas and checks it the way a player meets it: by
 * clicks, drags, the back key, resolved sizes and drawn sprites. Most tests create widgets under
 * the root, run some frames so that animation, layout or drawing catches up, and then read the
 * result. The popup test also needs a UI core, created after the popup and published in the
 * registry, because the back key works through it. The registry is therefore reset before and
 * after each test.
 */
#include "game/ui/Widgets.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/startup/Core.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/CloseButton.h"
#include "game/ui/UICore.h"
#include "tests/engine/ui/UiFixture.h"

using namespace zaridid;
using engine::GameObject;
using engine::UIDriver::Click;
using engine::UIDriver::Find;

namespace {

// Adds nothing to the base window; it gives AttachPopup and AddComponent a concrete type to
// create.
class PopupWindow : public UIBase {};

class WidgetsTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Core::ResetRegistry();
    }
    void TearDown() override {
        Core::ResetRegistry();
        UiTest::TearDown();
    }
    // Resolves the rectangle with the current canvas layout, which gives the space that the drawn
    // rectangles are in, so the two can be compared.
    engine::Rect At(const GameObject& obj) { return engine::Canvas::ResolveRect(obj, engine::CanvasLayout::Current()); }
};

}  // namespace

TEST_F(WidgetsTest, APopupOpensAnimatedOverTheScreenAndClosesByItsButtonOrTheBackKey) {
    int screenTaps = 0;
    // Created before the popup, so it lies beneath it and the popup's backdrop can cover it.
    auto& screenButton = Widgets::TextButton(*ui_, "Play", "Play");
    screenButton.onClick.Add([&] { ++screenTaps; });
    auto popup = Widgets::PopupFrame(*ui_, "Settings", "Settings");
    auto& ok = Widgets::TextButton(*popup.content, "Ok", "OK");
    ok.gameObject().rect.SetFixed({0.5f, 1}, {0, -120}, {480, Widgets::kButtonHeight});
    int oks = 0;
    ok.onClick.Add([&] { ++oks; });
    auto& window = Widgets::AttachPopup<PopupWindow>(popup);
    auto& core = ui_->AddComponent<UICore>();
    // The popup must be complete by now, as the core collects its closable windows here.
    core.PreInit(nullptr);
    core.Init();
    Core::SetUI(&core);

    EXPECT_FALSE(window.Active());
    EXPECT_EQ(Find("UI/Settings/Frame/Title")->GetComponent<engine::Text>()->GetText(), "Settings");
    window.Show();
    // Read before any frame has run, so this is the starting size of the animation; 30 frames
    // later it has reached full size.
    EXPECT_LT(popup.frame->rect.scale.x, 1) << "the frame grows in";
    Frames(30);
    EXPECT_EQ(popup.frame->rect.scale, (engine::Vec2{1, 1}));

    Click(screenButton.gameObject());
    EXPECT_EQ(screenTaps, 0) << "the dimmed backdrop stops taps to the screen below";
    Click("UI/Settings/Frame/Content/Ok");
    EXPECT_EQ(oks, 1);
    ASSERT_TRUE(Click("UI/Settings/Frame/Close"));
    EXPECT_FALSE(window.Active());
    // The same tap as before now gets through, which shows that the open popup had stopped it and
    // not the button's own place or state.
    Click(screenButton.gameObject());
    EXPECT_EQ(screenTaps, 1);

    // Opened again, because the close button has already shut it and the back key needs an open
    // window to close.
    window.Show();
    engine::Input::Get().OnBack();
    Frames(1);
    EXPECT_FALSE(window.Active()) << "popups close with the back key";
}

TEST_F(WidgetsTest, EveryControlIsAtLeastATouchTargetBig) {
    auto popup = Widgets::PopupFrame(*ui_, "Popup", "Title");
    // The window has to be shown, or its close button could not be reached at the end of the test.
    popup.window->AddComponent<PopupWindow>().Show();
    GameObject* controls[] = {
        &Widgets::TextButton(*ui_, "Text", "Go").gameObject(),
        &Widgets::TextButton(*ui_, "Accent", "Buy", ButtonStyle::Accent).gameObject(),
        &Widgets::IconButton(*ui_, "Icon", Skin::IconSettings.path).gameObject(),
        &Widgets::TabButton(*ui_, "Tab", Skin::IconSettings.path, "Cards").gameObject(),
        &popup.close->gameObject(),
    };
    for (GameObject* c : controls) {
        SCOPED_TRACE(c->Name());
        engine::Rect r = At(*c);
        // Both sides are checked, since a wide but low control would still be hard to hit.
        EXPECT_GE(r.w, Widgets::kMinTouch);
        EXPECT_GE(r.h, Widgets::kMinTouch);
    }
    EXPECT_TRUE(engine::UIDriver::IsReachable(popup.close->gameObject())) << "the close button is on top of its frame";
}

TEST_F(WidgetsTest, ADisabledTextButtonShowsTheDisabledSkin) {
    auto& b = Widgets::TextButton(*ui_, "Buy", "Buy", ButtonStyle::Secondary);
    auto* image = b.gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, Skin::ButtonSecondary.path);
    EXPECT_EQ(image->type, engine::Image::Type::Sliced);
    b.SetInteractable(false);
    EXPECT_EQ(image->sprite, Skin::ButtonDisabled.path);
    EXPECT_FALSE(engine::UIDriver::IsInteractable(b.gameObject()));
    // The button goes back to the skin of the style it was made with, here Secondary, and not to a
    // common default.
    b.SetInteractable(true);
    EXPECT_EQ(image->sprite, Skin::ButtonSecondary.path);
    EXPECT_EQ(engine::UIDriver::TextOf(b.gameObject()), "Buy");
}

TEST_F(WidgetsTest, TabButtonsSwitchTheirLookAndTellWhoWasClicked) {
    auto& cards = Widgets::TabButton(*ui_, "Cards", Skin::IconSettings.path, "Cards");
    cards.gameObject().rect.SetFixed({0.5f, 1}, {0, -100}, {200, 170});
    EXPECT_FALSE(cards._notificationPanel->ActiveSelf()) << "the badge starts hidden";
    // Two kinds of listener are tried together: one is handed the button that was clicked, the
    // other gets no argument. A single click must reach both.
    IStateButton* clicked = nullptr;
    int extra = 0;
    cards.SetOnButtonClick([&](IStateButton* b) { clicked = b; });
    cards.AddListener([&] { ++extra; });
    Click(cards.gameObject());
    EXPECT_EQ(clicked, &cards);
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(cards.State(), ButtonState::Normal) << "a click alone switches nothing";

    // Switching is left to the owner of the tabs, which calls SetActive on the button it was told
    // about.
    cards.SetActive(true);
    EXPECT_EQ(cards.State(), ButtonState::Active);
    EXPECT_EQ(cards.Image()->sprite, Skin::TabActive.path);
    cards.SetActive(false);
    EXPECT_EQ(cards.Image()->sprite, Skin::TabNormal.path);

    cards.SetNotificationText("3");
    cards.SetNotificationActive(true);
    EXPECT_EQ(cards.NotificationText(), "3");
    EXPECT_TRUE(engine::UIDriver::IsShown(*cards._notificationPanel.Get()));
    cards.SetText("Collection");
    EXPECT_EQ(engine::UIDriver::TextOf(*Find("UI/Cards/Label")), "Collection");

    cards.SetInteractable(false);
    // Cleared first, because it still holds the button from the earlier click and the check below
    // would fail even with no new call.
    clicked = nullptr;
    Click(cards.gameObject());
    EXPECT_EQ(clicked, nullptr);
}

TEST_F(WidgetsTest, AProgressBarShowsItsFillAndCaption) {
    auto bar = Widgets::ProgressBar(*ui_, "SoftMoney");
    bar.fill->fillAmount = 0.25f;
    bar.caption->SetText("1.2K");
    // A frame has to be drawn before the renderer's list of calls shows the new fill.
    Frames(1);
    EXPECT_FLOAT_EQ(engine::UIDriver::FillOf(*Find("UI/SoftMoney/Fill")), 0.25f);
    EXPECT_EQ(engine::UIDriver::TextOf(*Find("UI/SoftMoney")), "1.2K");
    // Takes the right-most edge over all calls that draw the fill sprite, so it does not matter if
    // the fill is drawn in several pieces.
    float right = 0;
    for (const auto& c : renderer_.Calls())
        if (c.kind == engine::DrawCall::Kind::Sprite && c.text == Skin::BarFill.path) right = std::max(right, c.rect.Right());
    engine::Rect track = At(*bar.root);
    // The fill lies 5 inside the track on either side. For a track 400 wide, a quarter of the
    // inner 390 is 97.5, so the fill ends 102.5 from the track's left edge.
    EXPECT_NEAR(right, track.x + 5 + (track.w - 10) * 0.25f, 1) << "a quarter of the bar is filled";
}

TEST_F(WidgetsTest, ACloseButtonFindsAWindowAddedAfterIt) {
    GameObject& win = ui_->CreateChild("Late");
    GameObject& close = win.CreateChild("Close");
    close.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {132, 132});
    close.AddComponent<engine::Image>();
    close.AddComponent<engine::Button>();
    auto& closer = close.AddComponent<CloseButton>();
    // The lookup is tried on purpose while there is no window: an empty answer must not be kept,
    // or the click below would close nothing.
    EXPECT_EQ(closer.parentPanle(), nullptr);
    auto& w = win.AddComponent<PopupWindow>();
    w.Show();
    Click(close);
    EXPECT_FALSE(w.Active());
    EXPECT_EQ(closer.parentPanle(), &w);
}

TEST_F(WidgetsTest, AListOfCellsScrollsInsideItsMask) {
    GameObject& area = ui_->CreateChild("Area");
    area.rect.SetFixed({0.5f, 0}, {0, 700}, {1000, 800});
    auto list = Widgets::VerticalList(area, "Missions");
    for (int i = 0; i < 12; ++i) Widgets::ListCell(*list.content, "Cell" + std::to_string(i), 220);
    Frames(1);
    // 12 cells of 220 and the 11 gaps of 24 between them make 2640 + 264 = 2904, with no gap
    // before the first or after the last.
    EXPECT_FLOAT_EQ(At(*list.content).h, 12 * 220 + 11 * 24);
    EXPECT_FLOAT_EQ(At(*Find("UI/Area/Missions/Content/Cell3")).w, 1000) << "cells take the list's width";
    // Drags up by 650 in 10 steps. The content is over 2000 taller than the area of 800, so the
    // end of the list does not cut the movement short.
    engine::UIDriver::Drag({540, 1000}, {540, 350}, 10);
    // Time for the movement to settle after the finger is lifted.
    Frames(120);
    // Scrolling down makes the position negative. Past -600 the first cell, 220 high, is wholly
    // above the visible part.
    EXPECT_LT(list.scroll->Position().y, -600);
    // A cell scrolled above the viewport is clipped away: a tap there hits what is behind.
    EXPECT_FALSE(engine::UIDriver::IsReachable(*Find("UI/Area/Missions/Content/Cell0")));

    auto pager = Widgets::Pager(*ui_, "Offers");
    pager.scroll->gameObject().rect.SetFixed({0.5f, 0}, {0, 200}, {1080, 400});
    for (int i = 0; i < 3; ++i) Widgets::AddPage(pager, "Page" + std::to_string(i));
    // The pages are counted after a frame, once the pager has been updated with its new children.
    Frames(1);
    EXPECT_EQ(pager.scroll->PageCount(), 3);
}
