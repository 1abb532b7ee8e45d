// The offscreen software renderer draws a frame with its own pixel loops and, from one frame
// to the next, only where the calls changed. Either way the bytes must be those SDL's own
// blitters give for the whole frame: three renderers draw the same frames (through SDL,
// with our loops, with our loops and partial redraws) and their pixels are compared.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/render/sdl/Compositor.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using compose::IntRect;

// Same turns a pixel's index into a position with kWidth, so every surface compared must be
// exactly this wide.
constexpr int kWidth = 160, kHeight = 120;
const Color kWhite = Color::Hex(0xffffff);

// Sprites of random pixels: "noise" has rows of clear, opaque and mixed runs of every length
// (the spans our loops cut), "solid" is opaque throughout, "framed" is opaque within a clear
// border (as a panel: a piece of its middle is opaque, the sprite is not).
void WriteSprites(const fs::path& dir) {
    // The fixed seed gives the same sprites on each run, so a mismatch can be reproduced.
    std::mt19937 random(19);
    auto write = [&](const char* name, bool opaque, bool framed = false) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < s->h; ++y) {
            // The pitch counts bytes, not pixels, and may include padding, so each row is found
            // through a byte pointer.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w;) {
                // A run is 1 to 14 pixels long and has one kind: 0 clear, 1 opaque, 2 mixed, where
                // each pixel draws its own alpha from 1 to 254.
                const int run = 1 + int(random() % 14);
                const int kind = opaque ? 1 : int(random() % 3);
                for (int i = 0; i < run && x < s->w; ++i, ++x) {
                    // Clear pixels get a random colour too, so a loop that let the colour of a
                    // clear pixel through would show up as a difference.
                    uint32_t rgb = random() & 0xffffff;
                    uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + random() % 254;
                    // Here the position decides the alpha instead of the run. Of the 64 by 48
                    // pixels, the 60 by 44 starting at (2,2) are opaque, which is the very piece
                    // the test of hidden calls cuts out.
                    if (framed) a = (x < 2 || y < 2 || x >= s->w - 2 || y >= s->h - 2) ? 0 : 255;
                    row[x] = a << 24 | rgb;
                }
            }
        }
        ASSERT_EQ(IMG_SavePNG(s, (dir / (std::string(name) + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    };
    write("noise", false);
    write("solid", true);
    write("framed", true, true);
}

using Calls = std::function<void(Renderer&)>;

// The three renderers live for a whole test and must stay in step: the partly redrawing one works
// from its own previous frame, so each frame goes through DrawAll, which gives all three the same
// calls. Sdl, Own and Partial rely on the order in the array, and slot 0 is the reference.
class SoftwareCompositorTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // sprites.
        dir_ = fs::temp_directory_path() / ("zaridid-compositor-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        WriteSprites(dir_);
        // The resource root is shared by the whole process, so the old one is remembered for
        // TearDown. The new root must be in place before a frame first loads a sprite.
        oldRoot_ = Resources::Root();
        Resources::SetRoot(dir_.string());
        for (auto& r : renderers_) {
            r = SdlRenderer::Offscreen(kWidth, kHeight);
            ASSERT_NE(r, nullptr);
        }
        Sdl().SetSoftwareDrawing({.ownBlits = false, .partialRedraw = false});
        Own().SetSoftwareDrawing({.ownBlits = true, .partialRedraw = false});
        Partial().SetSoftwareDrawing({.ownBlits = true, .partialRedraw = true});
    }
    void TearDown() override {
        // The renderers go first, while the root and the sprite files they were using are still
        // there.
        for (auto& r : renderers_) r.reset();
        Resources::SetRoot(oldRoot_);
        // With an error code, a folder that cannot be removed does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    SdlRenderer& Sdl() { return *renderers_[0]; }
    SdlRenderer& Own() { return *renderers_[1]; }
    SdlRenderer& Partial() { return *renderers_[2]; }

    // Drawn over a backdrop of its own that leaves every kind of pixel below: a translucent
    // clear and the noise tiled over it, so blends meet every alpha underneath.
    static void Frame(SdlRenderer& r, const Calls& calls, Color clear = Color{20, 40, 60, 200}) {
        r.BeginFrame(clear);
        // The tiles start at x 0, 64 and 128 and at y 0, 48 and 96, so nine of them cover the 160
        // by 120 frame and the last column and row run over its edges.
        for (int y = 0; y < kHeight; y += 48)
            for (int x = 0; x < kWidth; x += 64)
                r.DrawTexture(r.LoadSprite("noise", 64, 48), {}, {float(x), float(y), 64, 48}, kWhite);
        calls(r);
        r.EndFrame();
    }
    // Copies only the visible width of each row and leaves out padding, so that the pixel at x, y
    // has the index y * width + x whatever the pitch is.
    static std::vector<uint32_t> Bytes(SdlRenderer& r) {
        SDL_Surface* s = r.Surface();
        std::vector<uint32_t> out;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            out.insert(out.end(), row, row + s->w);
        }
        return out;
    }
    // Stops at the first difference and names its place: index 325 is reported as 5,2, since 325 =
    // 2 * 160 + 5. The loop runs to the length of the expected pixels, so both lists must be
    // equally long.
    static testing::AssertionResult Same(const std::vector<uint32_t>& expected, const std::vector<uint32_t>& actual) {
        for (size_t i = 0; i < expected.size(); ++i)
            if (expected[i] != actual[i])
                return testing::AssertionFailure() << "at " << i % kWidth << "," << i / kWidth << ": " << std::hex
                                                   << actual[i] << " instead of " << expected[i];
        return testing::AssertionSuccess();
    }
    // Every renderer draws the frame; all must hold SDL's bytes.
    void DrawAll(const Calls& calls, const std::string& what, Color clear = Color{20, 40, 60, 200}) {
        // All three draw before anything is compared, so a mismatch in one does not leave another
        // a frame behind.
        for (auto& r : renderers_) Frame(*r, calls, clear);
        const auto expected = Bytes(Sdl());
        EXPECT_TRUE(Same(expected, Bytes(Own()))) << what << ", our loops";
        EXPECT_TRUE(Same(expected, Bytes(Partial()))) << what << ", partly redrawn";
    }

    fs::path dir_;
    std::string oldRoot_;
    std::unique_ptr<SdlRenderer> renderers_[3];
};

// The tint comes in from outside so that one random colour can be given to all three renderers. A
// draw function that picked its own would give each of them a different picture.
struct DrawCase {
    const char* name;
    std::function<void(Renderer&, Color tint)> draw;
};

// Each case is drawn with three tints and twice with each, so six frames per renderer. The second
// of a pair repeats the same calls, which is where partial redrawing has least to do and the
// pixels already on the surface must still be right.
TEST_F(SoftwareCompositorTest, OurLoopsDrawSdlsBytesForEveryKindOfCall) {
    // The sprite is looked up through the renderer that is about to draw it, since a texture id
    // belongs to the renderer that gave it.
    auto noise = [](Renderer& r) { return r.LoadSprite("noise", 64, 48); };
    auto solid = [](Renderer& r) { return r.LoadSprite("solid", 64, 48); };
    const DrawCase cases[] = {
        {"clear, opaque and mixed runs, pixel for pixel",
         [&](Renderer& r, Color) { r.DrawTexture(noise(r), {}, {13.7f, 5.2f, 64, 48}, kWhite); }},
        {"tinted in colour and alpha, pixel for pixel",
         [&](Renderer& r, Color tint) { r.DrawTexture(noise(r), {}, {40.5f, 30.9f, 64, 48}, tint); }},
        {"faded only",
         [&](Renderer& r, Color tint) { r.DrawTexture(noise(r), {}, {7, 60, 64, 48}, kWhite.WithAlpha(tint.a / 255.0f)); }},
        {"an opaque sprite, plain and tinted",
         [&](Renderer& r, Color tint) {
             // This one starts left of the frame, so its first columns are cut off. The next has
             // its alpha set to 255, so the tint changes the colour and leaves the sprite opaque.
             r.DrawTexture(solid(r), {}, {-3.5f, 2, 64, 48}, kWhite);
             r.DrawTexture(solid(r), {}, {90, 50, 64, 48}, Color{tint.r, tint.g, tint.b, 255});
         }},
        {"stretched whole and in part",
         [&](Renderer& r, Color tint) {
             // The whole sprite grows from 64 by 48 to 100 by 61. The next call takes a 20 by 30
             // piece to 33 by 70, so each axis has a scale of its own and the source does not
             // start at the sprite's corner.
             r.DrawTexture(noise(r), {}, {3.5f, 7.25f, 100, 61}, kWhite);
             r.DrawTexture(noise(r), {8, 4, 20, 30}, {50, 10, 33, 70}, tint);
         }},
        {"clipped on every side and off the edges",
         [&](Renderer& r, Color tint) {
             // The clip has fractional edges and spans about x 20 to 110 and y 10 to 80. The first
             // sprite crosses its left and top, the second its right and bottom, the third its
             // left and bottom, and the fill its left, top and right.
             r.PushClip({20.4f, 10.6f, 90, 70});
             r.DrawTexture(noise(r), {}, {-10, -5, 64, 48}, kWhite);
             r.DrawTexture(noise(r), {}, {60, 50, 64, 48}, tint);
             r.DrawTexture(noise(r), {}, {-20, 40, 90, 50}, kWhite);
             r.FillRect({0, 0, 200, 15}, tint);
             r.PopClip();
             // With the clip gone, this sprite would reach 184 by 148 and is cut by the frame
             // itself.
             r.DrawTexture(noise(r), {}, {120, 100, 64, 48}, kWhite);
         }},
        {"fills: translucent, opaque, fractional, thin, nearly clear",
         [&](Renderer& r, Color tint) {
             r.FillRect({2.5f, 3.7f, 40.2f, 10.9f}, tint);
             // Less than a pixel in both directions, from 0.3 to 0.7 across and 50 to 50.2 down,
             // so the result hangs on how edges are rounded.
             r.FillRect({0.3f, 50, 0.4f, 0.2f}, Color{255, 0, 0, 255});
             r.FillRect({-4, -4, 10, 10}, Color{0, 255, 0, 1});
             // An alpha of 254 is one short of opaque, so it must still be blended and may not be
             // written as a plain copy. The fill above sits at the other end with an alpha of 1.
             r.FillRect({30, 40, 70, 50}, Color{tint.b, tint.r, tint.g, 254});
         }},
        {"rounded rectangles",
         [&](Renderer& r, Color tint) {
             r.FillRoundedRect({10.5f, 12.25f, 80, 40}, 12, tint);
             r.FillRoundedRect({100, 70, 30, 30}, 6, Color{10, 200, 90, 255});
         }},
        {"under opaque sprites, which hide what our loops would draw below them",
         [&](Renderer& r, Color tint) {
             // The order is the point here. The first four calls lie partly beneath the solid
             // sprite and the framed piece, so skipping hidden pixels must not change the result.
             // The noise drawn last overlaps both of them and must still be blended on top.
             r.FillRect({0, 0, 160, 120}, tint);
             r.DrawTexture(noise(r), {}, {5, 5, 120, 90}, tint);
             r.DrawTexture(noise(r), {}, {30.5f, 20, 64, 48}, kWhite);
             r.FillRoundedRect({40, 30, 50, 40}, 9, tint);
             r.DrawTexture(solid(r), {}, {20.5f, 10, 64, 48}, kWhite);
             // The source leaves out the two clear border pixels on every side, so this piece is
             // opaque although its sprite is not, and it is stretched from 60 by 44 to 80 by 70.
             r.DrawTexture(r.LoadSprite("framed", 64, 48), {2, 2, 60, 44}, {70, 40, 80, 70}, kWhite);
             r.DrawTexture(noise(r), {}, {60, 50, 64, 48}, tint);
         }},
        {"text, plain and faded",
         [&](Renderer& r, Color tint) {
             TextStyle style;
             style.pixelSize = 22;
             style.color = Color{250, 240, 120, 255};
             TextSize size;
             // RenderText fills in the size, and both draws use it unscaled. The second also has a
             // fractional position and a tint.
             TextureId text = r.RenderText("Zaridid 1.2K", style, &size);
             r.DrawTexture(text, {}, {5, 80, float(size.w), float(size.h)}, kWhite);
             r.DrawTexture(text, {}, {50.6f, 20.2f, float(size.w), float(size.h)}, tint);
         }},
    };
    std::mt19937 random(7);
    for (const DrawCase& c : cases) {
        // Three frames: sprites drawn tinted or stretched are drawn directly the first time
        // and from a kept piece afterwards; the last frame is partly redrawn.
        for (int frame = 0; frame < 3; ++frame) {
            // The alpha is 1 to 254, so a tint is neither clear nor opaque and has to be blended.
            // Values in braces are evaluated from left to right, so the four random numbers land
            // in the same channels on each run.
            const Color tint{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(1 + random() % 254)};
            for (int repeat = 0; repeat < 2; ++repeat)
                DrawAll([&](Renderer& r) { c.draw(r, tint); }, std::string(c.name) + ", frame " + std::to_string(frame));
        }
    }
}

// The frame drawn last before the comparison is "after", and "redrawn" lists the areas where it
// must differ from "before". These are edges, not sizes: a fill at 10,10 that is 20 by 20 gives
// 10,10 to 30,30, with the far edges not included.
struct RedrawCase {
    const char* name;
    Calls before, after;
    std::vector<IntRect> redrawn;
};

// Puts the areas in a fixed order, top to bottom and then left to right, so a case does not depend
// on the order in which the renderer reports them.
std::vector<IntRect> Sorted(std::vector<IntRect> v) {
    std::sort(v.begin(), v.end(), [](const IntRect& a, const IntRect& b) {
        return std::tie(a.y0, a.x0, a.y1, a.x1) < std::tie(b.y0, b.x0, b.y1, b.x1);
    });
    return v;
}
// The lists are compared as text so that a failure prints the rectangles themselves, and an empty
// list reads as "nothing".
std::string Describe(const std::vector<IntRect>& v) {
    std::string s;
    for (const IntRect& r : v)
        s += "[" + std::to_string(r.x0) + "," + std::to_string(r.y0) + " - " + std::to_string(r.x1) + "," +
             std::to_string(r.y1) + "] ";
    return s.empty() ? "nothing" : s;
}

TEST_F(SoftwareCompositorTest, AFrameRedrawsWhereItsCallsChangedAndDrawsTheSameBytes) {
    const Color red = Color::Hex(0xd02020), blue = Color::Hex(0x2040e0, 160);
    auto noise = [](Renderer& r) { return r.LoadSprite("noise", 64, 48); };
    // The helpers return functions that run long after the helper has returned, so these keep
    // copies of the rectangle, the colour and the calls.
    auto fill = [](Rect rect, Color c) { return [=](Renderer& r) { r.FillRect(rect, c); }; };
    auto sprite = [&](Rect at) { return [=](Renderer& r) { r.DrawTexture(noise(r), {}, at, kWhite); }; };
    auto both = [](Calls a, Calls b) { return [=](Renderer& r) { a(r); b(r); }; };
    const IntRect whole{0, 0, kWidth, kHeight};
    // No piece is kept: sprites are stretched by SDL each frame.
    for (auto& r : renderers_) r->SetStretchCacheLimits({.maxTextures = 64, .maxBytes = 4});
    // The areas follow from the calls. The sprite moved to 14.5 is expected to end at 78, that is
    // 14 + 64, so with its old place it makes one area from 10 to 78. The clipped fill spans 30 to
    // 50 and stops at the clip's edge, 40. The 5 by 5 change under the stretched sprite widens to
    // the sprite's full area, 50,50 to 150,110.
    const RedrawCase cases[] = {
        {"nothing changed", fill({10, 10, 20, 20}, red), fill({10, 10, 20, 20}, red), {}},
        {"a fill changes colour", fill({10, 10, 20, 20}, red), fill({10, 10, 20, 20}, blue), {{10, 10, 30, 30}}},
        {"a sprite moves a little: where it was and where it is", sprite({10, 10, 64, 48}), sprite({14.5f, 10, 64, 48}),
         {{10, 10, 78, 58}}},
        {"a sprite moves far: two areas", sprite({0, 0, 64, 48}), sprite({90, 60, 64, 48}),
         {{0, 0, 64, 48}, {90, 60, 154, 108}}},
        {"a call comes", fill({10, 10, 20, 20}, red), both(fill({10, 10, 20, 20}, red), fill({100, 5, 10, 10}, blue)),
         {{100, 5, 110, 15}}},
        {"a call goes", both(fill({10, 10, 20, 20}, red), fill({100, 5, 10, 10}, blue)), fill({10, 10, 20, 20}, red),
         {{100, 5, 110, 15}}},
        {"under a clip, only what shows",
         [&](Renderer& r) { r.PushClip({0, 0, 40, 40}); fill({30, 30, 20, 20}, red)(r); r.PopClip(); },
         [&](Renderer& r) { r.PushClip({0, 0, 40, 40}); fill({30, 30, 20, 20}, blue)(r); r.PopClip(); },
         {{30, 30, 40, 40}}},
        {"a change under a sprite stretched each frame takes in all of it",
         both(fill({60, 60, 5, 5}, red), [&](Renderer& r) { r.DrawTexture(noise(r), {}, {50, 50, 100, 60}, kWhite); }),
         both(fill({60, 60, 5, 5}, blue), [&](Renderer& r) { r.DrawTexture(noise(r), {}, {50, 50, 100, 60}, kWhite); }),
         {{50, 50, 150, 110}}},
        {"a change beside a rounded panel leaves it",
         both([](Renderer& r) { r.FillRoundedRect({0, 0, 40, 40}, 8, Color::Hex(0x30a030)); }, fill({60, 60, 5, 5}, red)),
         both([](Renderer& r) { r.FillRoundedRect({0, 0, 40, 40}, 8, Color::Hex(0x30a030)); }, fill({60, 60, 5, 5}, blue)),
         {{60, 60, 65, 65}}},
    };
    for (const RedrawCase& c : cases) {
        // The first of the two frames replaces the picture of the previous case and the second
        // changes nothing, so what "after" redraws comes from this case alone.
        for (int i = 0; i < 2; ++i) DrawAll(c.before, std::string(c.name) + ", before");  // pieces kept
        DrawAll(c.after, std::string(c.name) + ", after");
        // Redrawn is read straight after the frame it is about, before another DrawAll gives the
        // renderer a new one.
        EXPECT_EQ(Describe(Sorted(Partial().Redrawn())), Describe(Sorted(c.redrawn))) << c.name;
        EXPECT_EQ(Describe(Own().Redrawn()), Describe({whole})) << c.name << ": drawn whole when asked to";
    }

    // A new clear colour, or a new generation of textures, redraws everything.
    DrawAll(cases[1].after, "a new clear colour", Color::Hex(0x101010));
    // The calls also differ from the last case's, but those alone touch only small areas. The
    // whole frame is due because the clear colour lies under all of it.
    EXPECT_EQ(Describe(Partial().Redrawn()), Describe({whole}));
    // The next frame repeats both the calls and the clear colour, so only the dropped textures can
    // account for a full redraw.
    Partial().DropTextures();
    DrawAll(cases[1].after, "textures dropped", Color::Hex(0x101010));
    EXPECT_EQ(Describe(Partial().Redrawn()), Describe({whole}));
}

// Compared with the arithmetic one pixel at a time: the four-pixel loops and their tails.
TEST(CompositorLoopsTest, WideLoopsMatchThePixelArithmeticAtEveryWidth) {
    std::mt19937 random(3);
    // Widths 1 to 19 give every remainder of four, from a tail alone up to four whole groups and a
    // tail of three. The three rows follow each other without a gap, so a loop running past the
    // end of one row would spoil the start of the next.
    for (int w = 1; w <= 19; ++w) {
        std::vector<uint32_t> src(size_t(w) * 3), dst(src.size());
        for (size_t i = 0; i < src.size(); ++i) {
            // About a quarter of the pixels are made clear and three sixteenths opaque. The rest
            // get a random alpha, so groups of four come out uniform as well as mixed.
            const uint32_t a = random() % 4 == 0 ? 0 : random() % 4 == 0 ? 255 : random() & 0xff;
            src[i] = a << 24 | (random() & 0xffffff);
            dst[i] = random();
        }
        // The spans describe these very source pixels, so they are built once the pixels are
        // final, and the pixels stay unchanged while the loops run.
        compose::PixelSpans spans;
        spans.Build(src.data(), w, w, 3);
        const Color tint{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())};
        const Color fill{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(1 + random() % 254)};
        // Pairs a loop over the whole area with the arithmetic for one pixel, which takes the
        // source and the old destination and gives the value expected there.
        struct Loop {
            const char* name;
            std::function<void(const compose::Target&, const compose::Source&)> run;
            std::function<uint32_t(uint32_t, uint32_t)> pixel;
        };
        const IntRect area{0, 0, w, 3};
        const Loop loops[] = {
            {"blend", [&](auto& t, auto& s) { compose::Blend(t, area, s, 0, 0); }, compose::BlendPixel},
            {"tinted blend", [&](auto& t, auto& s) { compose::ModulateBlend(t, area, s, 0, 0, tint); },
             [&](uint32_t s, uint32_t d) { return compose::ModulateBlendPixel(s, d, tint); }},
            {"blended fill", [&](auto& t, auto&) { compose::BlendFill(t, area, fill); },
             [&](uint32_t, uint32_t d) { return compose::BlendFillPixel(fill, d); }},
        };
        for (const Loop& loop : loops) {
            // Each loop starts from a fresh copy, because the expected value is worked out from
            // the untouched destination.
            std::vector<uint32_t> out = dst;
            loop.run(compose::Target{out.data(), w, w, 3}, compose::Source{src.data(), w, w, 3, &spans});
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], loop.pixel(src[i], dst[i])) << loop.name << ", width " << w << ", pixel " << i;
        }
    }
}

}  // namespace
}  // namespace engine
