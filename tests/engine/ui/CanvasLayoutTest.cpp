/*
 * Checks the arithmetic that turns anchors, offsets, pivots and scales into pixels. The first test
 * resolves the same two boxes in several window sizes and compares the result with what is drawn
 * and what is hit, so that the three cannot drift apart. The others take a RectTransform on its
 * own and a child inside a scaled panel.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class CanvasLayoutTest : public testing_support::UiTest {};

// The tolerance of a hundredth of a pixel absorbs float rounding in the scaled cases.
void ExpectRect(const Rect& a, const Rect& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01) << what;
    EXPECT_NEAR(a.y, b.y, 0.01) << what;
    EXPECT_NEAR(a.w, b.w, 0.01) << what;
    EXPECT_NEAR(a.h, b.h, 0.01) << what;
}

}  // namespace

TEST_F(CanvasLayoutTest, ThePortraitReferenceFitsEveryWindow) {
    // A 480 x 150 button 120 units above the bottom centre, and a 200-unit bar across the top.
    GameObject& button = ui_->CreateChild("Button");
    button.rect.pivot = {0.5f, 1};
    // Anchor and pivot are both at the bottom centre. In 1080 x 1920 the lower edge is at 1920 -
    // 120 = 1800, the top at 1650 and the left at 540 - 240 = 300.
    button.rect.SetFixed({0.5f, 1}, {0, -120}, {480, 150});
    button.AddComponent<Image>().color = Color::Hex(0x7CFF4F);
    GameObject& bar = ui_->CreateChild("Bar");
    bar.rect.anchorMin = {0, 0};
    bar.rect.anchorMax = {1, 0};
    bar.rect.offsetMax = {0, 200};

    struct Case {
        int w, h;
        // Expected pixels. In 1920 x 1080 the scale is 1080 / 1920 = 0.5625, the column is 607.5
        // wide and starts at (1920 - 607.5) / 2 = 656.25, so the button's left edge is 656.25 +
        // 300 * 0.5625 = 825. In 1080 x 2400 the scale stays 1 and the button moves down to 2400 -
        // 120 - 150 = 2130.
        Rect button, bar;
    } cases[] = {
        {1080, 1920, {300, 1650, 480, 150}, {0, 0, 1080, 200}},
        {540, 960, {150, 825, 240, 75}, {0, 0, 540, 100}},
        // Wide: the column is as tall as the window and centred.
        {1920, 1080, {825, 928.125f, 270, 84.375f}, {656.25f, 0, 607.5f, 112.5f}},
        // Taller than 9:16: the column keeps its width and grows taller.
        {1080, 2400, {300, 2130, 480, 150}, {0, 0, 1080, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        renderer_.SetOutputSize(c.w, c.h);
        // Taken anew after SetOutputSize, since the layout depends on the window size.
        CanvasLayout layout = CanvasLayout::Current();
        ExpectRect(Canvas::ResolveRect(button, layout), c.button, "button");
        ExpectRect(Canvas::ResolveRect(bar, layout), c.bar, "bar");
        Frames(1);
        ASSERT_FALSE(renderer_.Calls().empty());
        // The bar has no Image and draws nothing, so the first call belongs to the button.
        ExpectRect(renderer_.Calls()[0].rect, c.button, "drawn where it is laid out");
        EXPECT_EQ(UIDriver::HitAt(UIDriver::Centre(button)), &button) << "and hit where it is drawn";
    }
}

TEST_F(CanvasLayoutTest, AnchoredPositionAndSizeDeltaAreViewsOfTheOffsets) {
    RectTransform rt;
    rt.pivot = {0.5f, 1};
    rt.SetFixed({0.5f, 1}, {10, -120}, {480, 150});
    EXPECT_EQ(rt.AnchoredPosition(), (Vec2{10, -120}));
    EXPECT_EQ(rt.SizeDelta(), (Vec2{480, 150}));

    rt.SetAnchoredPosition({0, -200});
    EXPECT_EQ(rt.SizeDelta(), (Vec2{480, 150})) << "moving keeps the size";
    // The pivot is at half the width and the full height: 0 - 240 = -240 and -200 - 150 = -350.
    EXPECT_EQ(rt.offsetMin, (Vec2{-240, -350}));

    rt.SetSizeDelta({200, 100});
    EXPECT_EQ(rt.AnchoredPosition(), (Vec2{0, -200})) << "resizing keeps the pivot in place";
    EXPECT_EQ(rt.offsetMax, (Vec2{100, -200}));

    // Stretched across a 1000-unit parent with 20 units each side: 960 wide; grow it to 1100.
    RectTransform wide;
    wide.Stretch(20, 0, 20, 0);
    wide.pivot = {0, 0};
    // Axis 0 is the width. The left edge stays at 20, so the right one ends at 1120, beyond the
    // parent.
    wide.SetSizeAlong(0, 1100, 1000);
    Rect r = wide.Resolve({0, 0, 1000, 500});
    EXPECT_FLOAT_EQ(r.x, 20) << "a left pivot keeps the left edge";
    EXPECT_FLOAT_EQ(r.w, 1100);
}

TEST_F(CanvasLayoutTest, LocalUnitsFollowTheScalesOnTheWay) {
    renderer_.SetOutputSize(540, 960);
    GameObject& panel = Box("Panel", {100, 100, 600, 400});
    panel.rect.scale = {2, 2};
    // With a top-left pivot the scale leaves the panel's corner at 100 * 0.5 = 50 px. The child
    // starts 50 units further in, at one pixel per unit.
    panel.rect.pivot = {0, 0};
    GameObject& child = Box(panel, "Child", {50, 50, 100, 100});
    CanvasLayout layout = CanvasLayout::Current();
    EXPECT_EQ(Canvas::UnitScale(panel, layout), (Vec2{1, 1})) << "0.5 px per unit, twice";
    EXPECT_EQ(Canvas::LocalSize(panel, layout), (Vec2{600, 400}));
    Rect c = Canvas::ResolveRect(child, layout);
    EXPECT_FLOAT_EQ(c.x, 50 + 50);
    EXPECT_FLOAT_EQ(c.w, 100);
    EXPECT_EQ(Canvas::PixelToLocal(panel, {c.x, c.y}, layout), (Vec2{50, 50}));
}
