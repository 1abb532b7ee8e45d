// The skin on a whole screen, drawn by the software renderer: a main screen with its top
// panel, a list and a tab bar, and a popup over it. The goldens carry no text, so they
// follow the widgets and the skin rather than font versions; the full screenshot with
// text is written for people to look at when ZARIDID_UI_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/Palette.h"
#include "game/ui/Widgets.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/Golden.h"

using namespace zaridid;
using engine::GameObject;

namespace {

// Adds nothing to UIBase: AttachPopup is a template and needs a concrete window type.
class SamplePopup : public UIBase {};

// Owns the renderer while the engine holds a plain pointer to it, so the order in SetUp and
// TearDown matters.
class SkinScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The event system is reached through static calls rather than through this fixture, so it
        // is reset before a new canvas is built.
        engine::EventSystem::Reset();
        renderer_ = engine::SdlRenderer::Offscreen(540, 960);
        // A fatal assert here leaves SetUp early, and the engine is then never given a null
        // renderer.
        ASSERT_NE(renderer_, nullptr);
        engine_->SetRenderer(renderer_.get());
        // The handler captures nothing, so it does not depend on the fixture's lifetime; it draws
        // whatever canvases exist at that frame.
        engine_->onDraw.Add([](engine::Renderer& r) { engine::Canvas::DrawAll(r, engine::Color::Hex(0x05060F)); });
        ui_ = &ActiveScene().CreateObject("UI");
        ui_->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The scenes go first, while the renderer still exists. The engine is then told to forget
        // the renderer before reset() frees it, so the base TearDown never runs with a dangling
        // pointer.
        engine_->Scenes().UnloadAll();
        engine_->SetRenderer(nullptr);
        renderer_.reset();
        EngineTest::TearDown();
    }
    // text: whether labels get their words (off for goldens).
    void BuildScreen(bool text) {
        // Words are swapped for empty strings instead of leaving the labels out, so both modes
        // build the same objects with the same rects.
        auto t = [text](const char* s) { return text ? s : ""; };
        GameObject& bg = ui_->CreateChild("Background");
        bg.rect.Stretch();
        bg.AddComponent<engine::Image>().sprite = "Sprites/UI/game_background";

        GameObject& top = Widgets::Panel(*ui_, "TopPanel");
        // Both anchors sit on the top edge and span the full width, so the offsets give 24 units
        // of margin at the sides and a height of 264 - 24 = 240.
        top.rect.anchorMin = {0, 0};
        top.rect.anchorMax = {1, 0};
        top.rect.offsetMin = {24, 24};
        top.rect.offsetMax = {-24, 264};
        auto money = Widgets::ProgressBar(top, "SoftMoney");
        money.root->rect.SetFixed({0, 0}, {330, 80}, {560, 72});
        money.fill->fillAmount = 0.62f;
        money.caption->SetText(t("12.4K"));
        auto hard = Widgets::ProgressBar(top, "Experience", true, Skin::BarFillAmber);
        hard.root->rect.SetFixed({0, 0}, {330, 170}, {560, 56});
        hard.fill->fillAmount = 0.3f;
        hard.caption->SetText(t("340"));
        auto& level = Widgets::Panel(top, "Level", Skin::Frame);
        level.rect.SetFixed({1, 0}, {-250, 120}, {150, 150});
        Widgets::Label(level, "Number", t("7"), 72).bold = true;
        auto& settings = Widgets::IconButton(top, "Settings", Skin::IconSettings.path);
        settings.gameObject().rect.SetFixed({1, 0}, {-96, 120}, {132, 132});

        GameObject& area = Widgets::Panel(*ui_, "Missions", Skin::PanelInner);
        // The insets 300 and 260 clear the two bars: the top panel ends at 264 and the tab bar is
        // 230 high, which leaves gaps of 36 and 30.
        area.rect.Stretch(24, 300, 24, 260);
        auto list = Widgets::VerticalList(area, "List", 20);
        list.scroll->gameObject().rect.Stretch(20, 20, 20, 20);
        const char* names[] = {"Spore vats", "Mycelium rigs", "Drift pods", "Bloom towers", "Hive lattice", "Ash gardens"};
        // AScrolledList needs these cells to overflow the viewport by more than 100 units. Fewer
        // or lower cells could leave it nothing to scroll, and any change here also changes the
        // goldens.
        for (int i = 0; i < 6; ++i) {
            // The digit is made by adding to '0', which gives a proper name only for i from 0 to
            // 9.
            GameObject& cell = Widgets::ListCell(*list.content, std::string("Cell") + char('0' + i), 220);
            auto& icon = Widgets::Panel(cell, "Icon", Skin::Frame);
            icon.rect.SetFixed({0, 0.5f}, {110, 0}, {160, 160});
            auto& name = Widgets::Label(cell, "Name", t(names[i]), 48, "text_primary", engine::TextAlign::Left);
            name.gameObject().rect.Stretch(220, 30, 400, 110);
            auto bar = Widgets::ProgressBar(cell, "Progress", false);
            bar.root->rect.SetFixed({0, 1}, {430, -62}, {420, 44});
            // The fills run from 0.15 in the first cell to 0.15 + 0.14 * 5 = 0.85 in the last, so
            // no bar is empty or full and no two are alike.
            bar.fill->fillAmount = 0.15f + 0.14f * float(i);
            // Cell 3 gets the accent style and cell 4 below is disabled, so one picture covers
            // three looks of the button.
            auto& buy = Widgets::TextButton(cell, "Buy", t("Buy"), i == 3 ? ButtonStyle::Accent : ButtonStyle::Primary, 48);
            buy.gameObject().rect.SetFixed({1, 0.5f}, {-150, 0}, {240, 150});
            if (i == 4) buy.SetInteractable(false);
        }

        GameObject& tabs = Widgets::Panel(*ui_, "TabBar");
        // Anchored to the bottom edge: the offsets -230 and 0 make a strip 230 high across the
        // full width.
        tabs.rect.anchorMin = {0, 1};
        tabs.rect.anchorMax = {1, 1};
        tabs.rect.offsetMin = {0, -230};
        tabs.rect.offsetMax = {0, 0};
        auto& row = tabs.AddComponent<engine::HorizontalLayoutGroup>();
        row.padding = {20, 24, 20, 36};
        row.spacing = 12;
        // The layout group sizes and places the tabs, which is why they are given no rects of
        // their own below.
        row.controlChildWidth = row.controlChildHeight = true;
        row.childForceExpand = true;
        const char* tabNames[] = {"Ads", "Upgrade", "Main", "Cards", "Store"};
        for (int i = 0; i < 5; ++i) {
            auto& tab = Widgets::TabButton(tabs, tabNames[i], Skin::IconSettings.path, t(tabNames[i]));
            // Exactly one tab, "Main", is switched on; the buttons do not do this among themselves
            // here, so the loop has to.
            tab.SetActive(i == 2);
            if (i == 3) {
                tab.SetNotificationText(t("3"));
                // The badge starts hidden and setting its text does not show it. In the goldens it
                // appears with no number in it.
                tab.SetNotificationActive(true);
            }
        }
    }
    // Call this after BuildScreen: the popup becomes a later child of the same canvas and so
    // covers the screen. The caller still has to Show() the window it returns.
    UIBase& BuildPopup(bool text) {
        auto popup = Widgets::PopupFrame(*ui_, "Reward", text ? "Level up!" : "", {900, 1000});
        auto& glow = popup.content->CreateChild("Glow");
        // The glow shares its centre with the prize frame, but is 460 wide against 260, so 100
        // units stick out on each side. It is created first to lie behind the frame.
        glow.rect.SetFixed({0.5f, 0}, {0, 260}, {460, 460});
        glow.AddComponent<engine::Image>().sprite = Skin::Glow.path;
        glow.GetComponent<engine::Image>()->color = Palette::Get("accent_lime").WithAlpha(0.8f);
        auto& frame = Widgets::Panel(*popup.content, "Prize", Skin::Frame);
        frame.rect.SetFixed({0.5f, 0}, {0, 260}, {260, 260});
        auto& collect = Widgets::TextButton(*popup.content, "Collect", text ? "Collect" : "");
        // The two buttons are 340 wide with centres at -190 and 190, so they span -360 to -20 and
        // 20 to 360, with 40 units between them.
        collect.gameObject().rect.SetFixed({0.5f, 1}, {-190, -110}, {340, 150});
        auto& watch = Widgets::TextButton(*popup.content, "Double", text ? "x2" : "", ButtonStyle::Secondary);
        watch.gameObject().rect.SetFixed({0.5f, 1}, {190, -110}, {340, 150});
        auto& w = Widgets::AttachPopup<SamplePopup>(popup);
        return w;
    }
    void Draw() { Frames(1); }

    std::unique_ptr<engine::SdlRenderer> renderer_;
    GameObject* ui_ = nullptr;
};

// Does nothing when the variable is unset or empty, so the calling test still runs its checks. It
// saves what was last drawn, so a frame must have run after the latest change.
void SaveShot(engine::Renderer& r, const char* name) {
    const char* dir = std::getenv("ZARIDID_UI_SHOTS");
    if (dir && *dir) r.SavePng(std::string(dir) + "/" + name + ".png");
}

}  // namespace

TEST_F(SkinScreenTest, APopupOverTheMainScreen) {
    BuildScreen(false);
    UIBase& popup = BuildPopup(false);
    popup.Show();
    Frames(40);  // the show clip has ended
    EXPECT_TRUE(testing_support::MatchesGolden(renderer_->Surface(), "ui/popup"));
}

TEST_F(SkinScreenTest, AScrolledList) {
    BuildScreen(false);
    // One frame lays the list out and draws it before the drag, which needs rects to hit.
    Frames(1);
    engine::UIDriver::Drag({270, 600}, {270, 450}, 6);
    Frames(240);  // glides, then springs back inside the end of the list
    // The position goes negative as the list moves towards its end. The velocity has to be exactly
    // zero before the comparison, or the golden would catch the list in motion.
    auto* scroll = engine::UIDriver::Find("UI/Missions/List")->GetComponent<engine::ScrollRect>();
    EXPECT_LT(scroll->Position().y, -100);
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_TRUE(testing_support::MatchesGolden(renderer_->Surface(), "ui/scrolled_list"));
}

// No golden is compared because the words make the pixels depend on the font. The screen is saved
// before the popup exists, then the same scene is reused with the popup on top.
TEST_F(SkinScreenTest, TheSampleScreenWithText) {
    BuildScreen(true);
    Draw();
    SaveShot(*renderer_, "sample_screen");
    UIBase& popup = BuildPopup(true);
    popup.Show();
    Frames(40);
    SaveShot(*renderer_, "sample_popup");
    EXPECT_TRUE(engine::UIDriver::IsShown(popup.gameObject()));
}
