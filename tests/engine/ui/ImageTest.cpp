/*
 * Draws Images through the renderer and checks the recorded calls: where each piece lands, which
 * part of the sprite it shows and in what colour. A test sets its image up completely before it
 * calls Sprites, because that runs the frame which does the drawing. Sliced images give several
 * calls, so their pieces are checked by summed area or by common bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ImageTest : public testing_support::UiTest {
protected:
    // Returns copies, so a test can go on using them after a later frame has changed the
    // renderer's list.
    std::vector<DrawCall> Sprites() {
        Frames(1);
        std::vector<DrawCall> out;
        for (const auto& c : renderer_.Calls())
            if (c.kind == DrawCall::Kind::Sprite) out.push_back(c);
        return out;
    }
};

}  // namespace

TEST_F(ImageTest, NineSliceKeepsCornersAndTilesTheBoxWithoutGaps) {
    // A 120-unit sprite with 40-unit borders on a 1000 x 700 panel, drawn at half size.
    renderer_.SetOutputSize(540, 960);
    GameObject& panel = Box("Panel", {20, 30, 1000, 700});
    panel.AddComponent<Image>().SetSliced("Sprites/UI/Skin/panel", {120, 120}, {40, 40, 40, 40});
    auto calls = Sprites();
    // Three rows of three, from the top left: piece 0 is the first corner, 4 the middle and 8 the
    // last corner.
    ASSERT_EQ(calls.size(), 9u);
    const Rect box{10, 15, 500, 350};
    // A gap would make the sum too small and an overlap too large.
    float area = 0;
    for (const auto& c : calls) area += c.rect.w * c.rect.h;
    EXPECT_FLOAT_EQ(area, box.w * box.h) << "the pieces cover the box exactly once";
    // Top-left corner: 20 px on screen (40 units at 0.5 px per unit), the sprite's own corner.
    EXPECT_EQ(calls[0].rect, (Rect{10, 15, 20, 20}));
    EXPECT_EQ(calls[0].src, (Rect{0, 0, 20, 20})) << "rasterised at 60 x 60 px, corners 20 px";
    // Bottom-right corner ends at the box's corner; the middle stretches.
    EXPECT_EQ(calls[8].rect, (Rect{490, 345, 20, 20}));
    // Two 20 px corners leave 500 - 40 = 460 across and 350 - 40 = 310 down, starting at 10 + 20 =
    // 30.
    EXPECT_EQ(calls[4].rect, (Rect{30, 35, 460, 310}));
    EXPECT_EQ(calls[4].src, (Rect{20, 20, 20, 20}));
}

TEST_F(ImageTest, ABoxSmallerThanItsBordersShrinksTheCornersAlike) {
    GameObject& pill = Box("Pill", {0, 0, 50, 40});
    // The borders ask for 28 + 28 = 56 units each way, but there are only 50 across and 40 down.
    // Each pair has to share what its own axis has, with nothing over for a middle.
    pill.AddComponent<Image>().SetSliced("Sprites/UI/Skin/bar_fill", {112, 56}, {28, 28, 28, 28});
    auto calls = Sprites();
    ASSERT_EQ(calls.size(), 4u) << "no middle row or column is left";
    float area = 0;
    for (const auto& c : calls) {
        // An empty piece would not change the total area, so sizes are checked one by one.
        EXPECT_GT(c.rect.w, 0);
        EXPECT_GT(c.rect.h, 0);
        area += c.rect.w * c.rect.h;
    }
    EXPECT_FLOAT_EQ(area, 50 * 40);
}

TEST_F(ImageTest, FillCutsPlainImagesAndShrinksSlicedOnes) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        bool sliced;
        float fill;
        // Horizontal fill keeps the left part: 800 * 0.25 = 200 wide. Vertical fill keeps the
        // lower part: 80 * 0.5 = 40 high, so the top moves from 100 to 140. The empty case never
        // compares its rectangle.
        Rect covered;  // the drawn area
    } cases[] = {
        {"horizontal", Image::FillMethod::Horizontal, false, 0.25f, {100, 100, 200, 80}},
        {"vertical grows upwards", Image::FillMethod::Vertical, false, 0.5f, {100, 140, 800, 40}},
        {"sliced keeps its ends", Image::FillMethod::Horizontal, true, 0.4f, {100, 100, 320, 80}},
        {"empty draws nothing", Image::FillMethod::Horizontal, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& bar = Box(c.name, {100, 100, 800, 80});
        auto& image = bar.AddComponent<Image>();
        if (c.sliced)
            image.SetSliced("Sprites/UI/Skin/bar_fill", {112, 56}, {28, 28, 28, 28});
        else
            image.sprite = "Sprites/UI/progress_fill";
        image.fillMethod = c.method;
        image.fillAmount = c.fill;
        auto calls = Sprites();
        if (c.fill == 0) {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_FALSE(calls.empty());
            // The bounds start inside out, so the first call sets all four edges.
            float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
            for (const auto& call : calls) {
                l = std::min(l, call.rect.x);
                t = std::min(t, call.rect.y);
                r = std::max(r, call.rect.Right());
                b = std::max(b, call.rect.Bottom());
            }
            EXPECT_EQ((Rect{l, t, r - l, b - t}), c.covered);
            if (!c.sliced) {
                // A plain image shows the matching part of its texture rather than squeezing it.
                const auto& call = calls[0];
                // At one pixel per unit the whole sprite is 800 x 80, so a fill of 0.25 must show
                // 16000 square pixels of it.
                EXPECT_FLOAT_EQ(call.src.w * call.src.h, 800 * 80 * c.fill);
            }
        }
        // Sprites collects every sprite on screen, so this bar has to be gone before the next case
        // draws in the same place.
        Engine::Get().Destroy(&bar);
        Frames(1);
    }
}

TEST_F(ImageTest, TintMultipliesTheColourAndGroupsFadeIt) {
    GameObject& obj = Box("Tinted", {0, 0, 100, 100});
    auto& image = obj.AddComponent<Image>();
    image.color = Color{200, 100, 50, 255};
    image.tint = Color{128, 255, 255, 255};
    obj.AddComponent<CanvasGroup>().alpha = 0.5f;
    Frames(1);
    ASSERT_EQ(renderer_.Calls().size(), 1u);
    // Red is 200 * 128 / 255 = 100.4, cut to 100. A tint of 255 leaves green and blue alone, and
    // alpha is 255 * 0.5 = 127.5, cut to 127.
    EXPECT_EQ(renderer_.Calls()[0].color, (Color{100, 100, 50, 127}));
}
