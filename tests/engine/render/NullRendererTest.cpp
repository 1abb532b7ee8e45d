/*
 * Exercises a renderer that draws no pixels but records the calls it gets, so that other code can
 * be checked by what it asked to draw. Textures come from LoadSprite and RenderText as ids,
 * DrawTexture turns an id back into a Sprite or Text record, and BeginFrame clears the record for
 * the next frame. The tests also pin down the synthetic text size, the clip stack and what a
 * device reset does to ids.
 */
#include "engine/render/null/NullRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using Kind = DrawCall::Kind;

TEST(NullRendererTest, RecordsOneFrameOfCallsInOrder) {
    NullRenderer r(1080, 1920);
    r.BeginFrame(Color::Hex(0x000000));
    // This call must vanish at the second BeginFrame; FrameCount still counts both frames.
    r.FillRect({1, 2, 3, 4}, Color::Hex(0x0000ff));
    r.BeginFrame(Color::Hex(0x101820));
    r.FillRect({10, 20, 30, 40}, Color::Hex(0xff0000));
    r.FillRoundedRect({0, 0, 100, 50}, 12, Color::Hex(0x00ff00, 128));
    TextureId sprite = r.LoadSprite("Sprites/UI/panel", 64, 32);
    r.DrawTexture(sprite, {}, {5, 5, 64, 32}, Color{255, 255, 255, 200});
    // The id is all DrawTexture receives, yet the record must say Text and carry the string, so
    // the renderer has to remember what each id was made from.
    r.DrawTexture(r.RenderText("Upgrade", {}, nullptr), {}, {0, 100, 40, 20}, Color{});
    r.EndFrame();

    ASSERT_EQ(r.Calls().size(), 4u);  // the first frame's call is gone
    EXPECT_EQ(r.ClearColor(), Color::Hex(0x101820));
    EXPECT_EQ(r.FrameCount(), 2);
    const auto& c = r.Calls();
    EXPECT_EQ(c[0].kind, Kind::FillRect);
    EXPECT_EQ(c[0].rect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(c[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(c[1].kind, Kind::FillRoundedRect);
    EXPECT_EQ(c[1].radius, 12);
    EXPECT_EQ(c[1].color.a, 128);
    EXPECT_EQ(c[2].kind, Kind::Sprite);
    EXPECT_EQ(c[2].text, "Sprites/UI/panel");
    EXPECT_EQ(c[2].texture, sprite);
    EXPECT_EQ(c[2].color.a, 200);
    EXPECT_EQ(c[3].kind, Kind::Text);
    EXPECT_TRUE(r.DrewText("Upgrade"));
    // The match is on the whole string: a trailing space is enough to miss.
    EXPECT_FALSE(r.DrewText("Upgrade "));
    EXPECT_NE(r.FindSprite("Sprites/UI/panel"), nullptr);
    EXPECT_FALSE(r.SavePng("/tmp/never.png"));
}

TEST(NullRendererTest, TextureIdsAreStablePerKeyAndDistinctAcrossKeys) {
    NullRenderer r(100, 100);
    TextStyle base;
    base.pixelSize = 20;
    TextStyle bold = base, red = base, serif = base, big = base;
    bold.bold = true;
    red.color = Color::Hex(0xff0000);
    serif.family = "Noto Serif";
    big.pixelSize = 21;

    TextureId text = r.RenderText("42", base, nullptr);
    TextureId sprite = r.LoadSprite("Sprites/a", 10, 10);
    EXPECT_NE(text, 0u);
    EXPECT_NE(sprite, 0u);
    EXPECT_EQ(r.RenderText("42", base, nullptr), text);
    EXPECT_EQ(r.LoadSprite("Sprites/a", 10, 10), sprite);

    // Each entry differs from the first text or sprite in one part of its key: string, weight,
    // colour, family, pixel size, width, height or name. If one of these were left out of the key,
    // two entries would share an id.
    std::vector<TextureId> ids = {text,
                                  sprite,
                                  r.RenderText("43", base, nullptr),
                                  r.RenderText("42", bold, nullptr),
                                  r.RenderText("42", red, nullptr),
                                  r.RenderText("42", serif, nullptr),
                                  r.RenderText("42", big, nullptr),
                                  r.LoadSprite("Sprites/a", 10, 11),
                                  r.LoadSprite("Sprites/a", 11, 10),
                                  r.LoadSprite("Sprites/b", 10, 10)};
    // Sorting brings equal ids next to each other, so finding no adjacent pair proves all ten
    // distinct.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    EXPECT_EQ(r.TextureSize(r.LoadSprite("Sprites/a", 10, 11)).h, 11);
    // A zero width or an empty name gives id 0, the value that stands for no texture.
    EXPECT_EQ(r.LoadSprite("Sprites/a", 0, 10), 0u);
    EXPECT_EQ(r.LoadSprite("", 10, 10), 0u);
}

TEST(NullRendererTest, TextWidthCountsCodePointsNotBytes) {
    struct Case {
        const char* text;
        int codePoints;
        int wide = 0;  // CJK code points are one em wide
    };
    const Case cases[] = {
        {"", 0},
        {"1.25K", 5},
        {"h\xC3\xA9llo", 5},                                // é is two bytes
        {"\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2", 3},        // Thai, three bytes each
        {"\xE6\x97\xA5\xE6\x9C\xAC", 0, 2},                 // CJK
        {"\xF0\x9F\xAA\x90!", 2},                           // a four-byte code point
    };
    // The expected width is 0.55 em for a plain code point and one em for a wide one, rounded once
    // for the whole run. At 16 px "1.25K" is 16 * 0.55 * 5 = 44 wide, the two CJK characters are
    // 32, and the height is 1.2 * 16 = 19.2, rounded to 19.
    NullRenderer r(100, 100);
    for (int px : {10, 16, 33}) {
        TextStyle style;
        style.pixelSize = px;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << px << "px");
            // Starting at -1 shows that the size is written even for empty text, which has width 0
            // and a full line height but no texture.
            TextSize size{-1, -1};
            TextureId id = r.RenderText(c.text, style, &size);
            EXPECT_EQ(size.w, int(std::lround(px * (0.55 * c.codePoints + c.wide))));
            EXPECT_EQ(size.h, int(std::lround(1.2 * px)));
            EXPECT_EQ(id == 0, c.codePoints + c.wide == 0);
            EXPECT_EQ(r.TextureSize(id).w, id ? size.w : 0);
        }
    }
}

TEST(NullRendererTest, ClipsIntersectAndEveryCallCarriesTheClipInEffect) {
    NullRenderer r(200, 100);
    r.BeginFrame({});
    r.FillRect({0, 0, 1, 1}, {});
    r.PushClip({10, 10, 100, 50});
    // The outer clip spans x 10 to 110 and y 10 to 60, this one x 50 to 250 and y 0 to 30. They
    // overlap in x 50 to 110 and y 10 to 30, hence {50, 10, 60, 20} below.
    r.PushClip({50, 0, 200, 30});  // a child sticking out of its scroll view
    r.FillRect({0, 0, 1, 1}, {});
    r.PopClip();
    r.FillRect({0, 0, 1, 1}, {});
    r.PopClip();
    r.FillRect({0, 0, 1, 1}, {});

    std::vector<Rect> clips;
    for (const auto& call : r.Calls())
        if (call.kind == Kind::FillRect) clips.push_back(call.clip);
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips[0], (Rect{0, 0, 200, 100}));
    EXPECT_EQ(clips[1], (Rect{50, 10, 60, 20}));
    EXPECT_EQ(clips[2], (Rect{10, 10, 100, 50}));
    EXPECT_EQ(clips[3], (Rect{0, 0, 200, 100}));
    // Pushes are recorded as calls too, so index 2 is the second push, after one fill and the
    // first push. Its rect is the intersection, not the rect that was passed in.
    EXPECT_EQ(r.Calls()[2].kind, Kind::PushClip);
    EXPECT_EQ(r.Calls()[2].rect, (Rect{50, 10, 60, 20}));
    EXPECT_EQ(r.UnbalancedClips(), 0);

    // A pop with nothing open and a push left open each count as one imbalance. EndFrame still
    // brings the depth back to 0, so the mistake does not leak into the next frame.
    r.PopClip();
    r.PushClip({0, 0, 5, 5});
    r.EndFrame();
    EXPECT_EQ(r.UnbalancedClips(), 2);
    EXPECT_EQ(r.ClipDepth(), 0);
}

TEST(NullRendererTest, DeviceResetInvalidatesOldIds) {
    NullRenderer r(100, 100);
    TextureId before = r.LoadSprite("Sprites/a", 8, 8);
    uint32_t generation = r.Generation();
    r.SimulateDeviceReset();
    EXPECT_NE(r.Generation(), generation);

    r.BeginFrame({});
    // An id from before the reset is treated like id 0: nothing is recorded and its size is 0.
    // Holders have to compare Generation and load again, which gives a different id for the same
    // sprite.
    r.DrawTexture(before, {}, {0, 0, 8, 8}, {});
    r.DrawTexture(0, {}, {0, 0, 8, 8}, {});
    EXPECT_TRUE(r.Calls().empty());
    EXPECT_EQ(r.TextureSize(before).w, 0);
    TextureId after = r.LoadSprite("Sprites/a", 8, 8);
    EXPECT_NE(after, before);
    r.DrawTexture(after, {}, {0, 0, 8, 8}, {});
    EXPECT_EQ(r.Calls().size(), 1u);
}

}  // namespace
}  // namespace engine
