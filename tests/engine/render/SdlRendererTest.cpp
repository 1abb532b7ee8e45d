/*
 * Draws small frames with the SDL renderer on an offscreen surface and reads the pixels back, then
 * feeds hand-made SDL events to a window. The renderer fixture points the resource root at test
 * artwork; its tests make textures, draw between BeginFrame and EndFrame, and probe the surface
 * afterwards. The cache tests also count kept textures and bytes from frame to frame, since
 * keeping and evicting depend on what a frame used. The window tests watch the process-wide Input
 * object, which their fixture resets before and after.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/sdl/SdlWindow.h"

namespace engine {
namespace {

const Color kBlack = Color::Hex(0x000000);
const Color kWhite = Color::Hex(0xffffff);
const Color kRed = Color::Hex(0xff0000);
const Color kGreen = Color::Hex(0x00ff00);
const Color kBlue = Color::Hex(0x0000ff);

// The pitch is in bytes and may exceed the width times four, so the row is found in bytes before
// the cast. The cast reads four bytes per pixel: surfaces of another depth must be converted
// first. SDL_GetRGBA then unpacks the channels by the surface's own format.
Color PixelOf(SDL_Surface* s, int x, int y) {
    Uint32 value = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    Color c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Compares red, green and blue but not alpha. The tolerance absorbs rounding in blending: half
// white over black may come out as 127 or 128.
testing::AssertionResult Near(Color actual, Color expected, int tolerance = 3) {
    auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return testing::AssertionFailure() << "rgb(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                           << ") is not rgb(" << int(expected.r) << "," << int(expected.g) << ","
                                           << int(expected.b) << ")";
    return testing::AssertionSuccess();
}

struct Probe {
    int x, y;
    Color expected;
};

class SdlRendererTest : public testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 80;

    void SetUp() override {
        // The resource root is global, so it is saved here and put back in TearDown; otherwise
        // later tests in the same process would look for sprites in the fixtures folder.
        oldRoot_ = Resources::Root();
        Resources::SetRoot(ZARIDID_TEST_DIR "/engine/render/fixtures");
        r = SdlRenderer::Offscreen(kWidth, kHeight);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use r
        // without a null check.
        ASSERT_NE(r, nullptr);
    }
    void TearDown() override {
        r.reset();
        Resources::SetRoot(oldRoot_);
    }

    Color Pixel(int x, int y) { return PixelOf(r->Surface(), x, y); }
    void ExpectPixels(std::initializer_list<Probe> probes) {
        for (const auto& p : probes) EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
    }
    // Darkest channel sum inside a box: text drawn in black on white makes it small.
    int Darkest(int x0, int y0, int x1, int y1) {
        // 765 is pure white, and also the result for an empty box, so a check for "nothing drawn
        // here" passes when the box has no pixels. The loop bounds are clamped to the surface, so
        // callers may pass a box that sticks out.
        int darkest = 3 * 255;
        for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) {
                Color c = Pixel(x, y);
                darkest = std::min(darkest, c.r + c.g + c.b);
            }
        return darkest;
    }

    std::unique_ptr<SdlRenderer> r;

private:
    std::string oldRoot_;
};

TEST_F(SdlRendererTest, OffscreenReportsItsSizeAndRefusesAnEmptyOne) {
    EXPECT_EQ(r->Width(), kWidth);
    EXPECT_EQ(r->Height(), kHeight);
    ScopedLogCapture log;
    // A zero width must give null and an error in the log, not a renderer without pixels.
    EXPECT_EQ(SdlRenderer::Offscreen(0, 10), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "offscreen"));
}

TEST_F(SdlRendererTest, FillRectCoversItsPixelsAndBlendsAlpha) {
    r->BeginFrame(kBlack);
    r->FillRect({10, 10, 20, 10}, kRed);
    r->FillRect({40, 10, 10, 10}, kWhite.WithAlpha(0.5f));
    r->EndFrame();
    // Right and bottom edges are exclusive: the red rect at 10 with width 20 ends at pixel 29, and
    // 30 is still black. White at half alpha over black gives about 128.
    ExpectPixels({{10, 10, kRed}, {29, 19, kRed}, {9, 10, kBlack}, {30, 10, kBlack}, {10, 20, kBlack},
                  {45, 15, Color{128, 128, 128}}, {0, 0, kBlack}});
}

TEST_F(SdlRendererTest, RoundedRectCornersAreRound) {
    r->BeginFrame(kBlack);
    r->FillRoundedRect({10, 10, 60, 40}, 16, kWhite);  // corner centres at (26,26) and (54,34)
    r->FillRoundedRect({100, 20, 40, 40}, 500, kRed);  // the radius is clamped: a disc
    r->EndFrame();
    // The diagonal probes sit on either side of the arc of radius 16. (13,13) is 13 away from the
    // corner centre on both axes, about 18.4 in all, so it stays black; (17,17) is 9 away on both,
    // about 12.7, so it is white. The radius of 500 is cut to 20, half the box, which makes a disc
    // centred at (120,40).
    ExpectPixels({
        {40, 30, kWhite},                                      // centre
        {40, 10, kWhite}, {10, 30, kWhite}, {69, 30, kWhite},  // edge midpoints
        {40, 49, kWhite},
        {10, 10, kBlack}, {13, 13, kBlack},                    // outside the top-left arc
        {17, 17, kWhite},                                      // inside it, near the diagonal
        {68, 48, kBlack}, {63, 43, kWhite},                    // bottom-right arc
        {120, 40, kRed}, {120, 21, kRed}, {101, 40, kRed},     // disc
        {102, 22, kBlack}, {138, 58, kBlack},                  // its bounding box corners
    });
}

TEST_F(SdlRendererTest, ClipsIntersectAndAnEmptyClipDrawsNothing) {
    TextureId sprite = r->LoadSprite("swatch", 20, 10);
    r->BeginFrame(kBlack);
    r->PushClip({10, 10, 20, 20});
    r->FillRect({0, 0, kWidth, kHeight}, kRed);
    r->PopClip();
    r->PushClip({60, 0, 40, 40});
    // The three draws below cover the whole surface, so a fill, a rounded fill or a texture copy
    // that took an empty clip for no clip at all would show up as white or swatch colours.
    r->PushClip({120, 50, 10, 10});  // disjoint: the intersection is empty
    r->FillRect({0, 0, kWidth, kHeight}, kWhite);
    r->FillRoundedRect({0, 0, kWidth, kHeight}, 8, kWhite);
    r->DrawTexture(sprite, {}, {0, 0, kWidth, kHeight}, kWhite);
    r->PopClip();
    // One pop has brought back the outer clip {60, 0, 40, 40}, so green must reach x 99 and stop
    // before 100.
    r->FillRect({0, 0, kWidth, kHeight}, kGreen);
    r->PopClip();
    r->EndFrame();
    ExpectPixels({{10, 10, kRed}, {29, 29, kRed}, {9, 10, kBlack}, {30, 10, kBlack}, {10, 30, kBlack},
                  {60, 0, kGreen}, {99, 39, kGreen}, {100, 39, kBlack}, {125, 55, kBlack}, {150, 70, kBlack}});
}

TEST_F(SdlRendererTest, SvgSpriteIsRasterisedAtTheAskedSize) {
    // The swatch is red on its left half and blue on its right half, so one probe on each side
    // shows both placement and scaling.
    TextureId wide = r->LoadSprite("swatch", 40, 20);
    TextureId square = r->LoadSprite("swatch", 40, 40);  // not the artwork's aspect: fills the slot anyway
    ASSERT_NE(wide, 0u);
    ASSERT_NE(square, 0u);
    EXPECT_EQ(r->TextureSize(wide).w, 40);
    EXPECT_EQ(r->TextureSize(wide).h, 20);
    EXPECT_EQ(r->TextureSize(square).h, 40);

    r->BeginFrame(kBlack);
    r->DrawTexture(wide, {}, {0, 0, 40, 20}, kWhite);
    r->DrawTexture(square, {}, {50, 0, 40, 40}, kWhite);
    r->DrawTexture(wide, {}, {100, 0, 40, 20}, kWhite.WithAlpha(0.5f));
    // The source rect is in pixels of the loaded texture: x 20 to 40 of a 40 wide sprite is its
    // blue half. Stretched over 40 pixels it must be blue at both ends, x 105 and x 135.
    r->DrawTexture(wide, {20, 0, 20, 20}, {100, 40, 40, 20}, kWhite);  // the right half only
    // The tint multiplies per channel, and green has neither red nor blue in it, so both halves of
    // the swatch turn black.
    r->DrawTexture(wide, {}, {0, 40, 40, 20}, kGreen);                 // tinted: red * green is black
    r->DrawTexture(square, {0, 20, 20, 20}, {50, 50, 20, 20}, kWhite);  // its bottom-left quarter
    r->EndFrame();
    ExpectPixels({{5, 10, kRed}, {35, 10, kBlue}, {40, 10, kBlack},
                  {55, 2, kRed}, {55, 37, kRed}, {85, 37, kBlue}, {91, 20, kBlack},
                  {105, 10, Color{128, 0, 0}}, {135, 10, Color{0, 0, 128}},
                  {105, 50, kBlue}, {135, 50, kBlue},
                  {5, 50, kBlack}, {35, 50, kBlack},
                  {52, 52, kRed}, {68, 68, kRed}});
}

TEST_F(SdlRendererTest, SpriteIdsAreCachedAndAMissingSpriteWarnsOnce) {
    ScopedLogCapture log;
    TextureId a = r->LoadSprite("swatch", 16, 8);
    EXPECT_EQ(r->LoadSprite("swatch", 16, 8), a);
    EXPECT_NE(r->LoadSprite("swatch", 16, 9), a);
    EXPECT_EQ(r->LoadSprite("swatch", 0, 8), 0u);

    EXPECT_EQ(r->LoadSprite("Sprites/nothere", 16, 16), 0u);
    EXPECT_EQ(r->LoadSprite("Sprites/nothere", 16, 16), 0u);
    EXPECT_EQ(r->LoadSprite("Sprites/nothere", 32, 32), 0u);
    // Four loads fail but only two names are involved, and asking for another size does not warn
    // again. The filter looks for "nothere", which is also part of "alsonothere", so one search
    // counts both names and the total is 2.
    EXPECT_EQ(r->LoadSprite("Sprites/alsonothere", 16, 16), 0u);
    int warnings = 0;
    for (const auto& e : log->entries)
        if (e.level == LogLevel::Warning && e.text.find("nothere") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(r->TextureSize(0).w, 0);
    r->BeginFrame(kBlack);
    r->DrawTexture(0, {}, {0, 0, 10, 10}, kWhite);  // a no-op, not a crash
    r->EndFrame();
    EXPECT_TRUE(Near(Pixel(5, 5), kBlack));
}

TEST_F(SdlRendererTest, TextRunIsDrawnWithinItsReportedSize) {
    TextStyle style;
    style.pixelSize = 24;
    style.color = kBlack;
    TextSize size;
    TextureId id = r->RenderText("Hello", style, &size);
    ASSERT_NE(id, 0u);
    EXPECT_GT(size.w, 30);
    EXPECT_GE(size.h, 24);
    EXPECT_EQ(r->TextureSize(id).w, size.w);
    EXPECT_EQ(r->TextureSize(id).h, size.h);

    r->BeginFrame(kWhite);
    // Drawn one to one and with a white tint, so the texture's own pixels reach the surface
    // unchanged.
    r->DrawTexture(id, {}, {4, 4, float(size.w), float(size.h)}, kWhite);
    r->EndFrame();
    // Dark pixels must exist inside the reported box, while the areas to its right and below it
    // stay pure white. Together they show that the text was drawn and that nothing spilled past
    // its reported width or height.
    EXPECT_LT(Darkest(4, 4, 4 + size.w, 4 + size.h), 100);
    EXPECT_EQ(Darkest(4 + size.w, 0, kWidth, kHeight), 3 * 255);
    EXPECT_EQ(Darkest(0, 4 + size.h, kWidth, kHeight), 3 * 255);

    // The same text and style give the cached id. Colour and weight belong to the key, as the
    // colour is part of the rendered texture.
    EXPECT_EQ(r->RenderText("Hello", style, nullptr), id);
    TextStyle red = style, bold = style;
    red.color = kRed;
    bold.bold = true;
    EXPECT_NE(r->RenderText("Hello", red, nullptr), id);
    EXPECT_NE(r->RenderText("Hello", bold, nullptr), id);
    TextSize longer;
    r->RenderText("Hello world", style, &longer);
    EXPECT_GT(longer.w, size.w);

    TextSize empty;
    // Empty text has no texture, but its height equals that of "Hello", so a layout can keep the
    // line's room when a label is blank.
    EXPECT_EQ(r->RenderText("", style, &empty), 0u);
    EXPECT_EQ(empty.w, 0);
    EXPECT_EQ(empty.h, size.h);
}

TEST_F(SdlRendererTest, TextCacheStaysBoundedAndEvictedIdsStillDraw) {
    // The byte limit of 1 GiB is far out of reach, so the count of 4 decides what is evicted. The
    // test makes 20 different runs, below the 64 remembered ones, so the early ids stay known
    // after their textures are gone.
    r->SetTextCacheLimits({.maxTextures = 4, .maxBytes = size_t(1) << 30, .maxRemembered = 64});
    TextStyle style;
    style.pixelSize = 20;
    style.color = kBlack;
    std::vector<TextureId> ids;
    for (int frame = 0; frame < 12; ++frame) {  // a counter ticking once per frame
        r->BeginFrame(kWhite);
        ids.push_back(r->RenderText(std::to_string(1000 + frame), style, nullptr));
        r->DrawTexture(ids.back(), {}, {0, 0, 40, 20}, kWhite);
        r->EndFrame();
        EXPECT_LE(r->ResidentTextTextures(), 4u);
    }
    // Runs used within one frame survive it, however many there are.
    r->BeginFrame(kWhite);
    // Eight runs exceed the limit of 4, but evicting one that this frame has used would pull a
    // texture away while it is still needed. The exact count of 8 also shows that the counter's
    // runs have gone.
    for (int i = 0; i < 8; ++i) r->DrawTexture(r->RenderText("x" + std::to_string(i), style, nullptr), {}, {}, kWhite);
    EXPECT_EQ(r->ResidentTextTextures(), 8u);
    r->EndFrame();

    // The first id was evicted long ago; whoever kept it can still draw it.
    TextSize first = r->TextureSize(ids[0]);
    EXPECT_GT(first.w, 0);
    r->BeginFrame(kWhite);
    r->DrawTexture(ids[0], {}, {0, 0, float(first.w), float(first.h)}, kWhite);
    r->EndFrame();
    EXPECT_LT(Darkest(0, 0, first.w, first.h), 100);
    EXPECT_EQ(r->RenderText("1000", style, nullptr), ids[0]);
    EXPECT_LE(r->ResidentTextTextures(), 4u);
}

TEST_F(SdlRendererTest, TextCacheBoundsBytesAndForgetsOldRunsWithANewGeneration) {
    TextStyle style;
    style.pixelSize = 20;
    TextSize one;
    r->RenderText("8888", style, &one);
    // Four bytes per pixel. The limit becomes three times the size of this sample run, while 100
    // textures are more than the 40 frames can make, so bytes decide here.
    size_t bytesPerRun = size_t(one.w) * one.h * 4;
    r->SetTextCacheLimits({.maxTextures = 100, .maxBytes = bytesPerRun * 3, .maxRemembered = 16});
    uint32_t generation = r->Generation();
    TextureId early = 0;
    // Forty different strings overrun the 16 remembered runs. Once a run is forgotten its id means
    // nothing, so the generation has to change to tell holders to ask again.
    for (int frame = 0; frame < 40; ++frame) {
        r->BeginFrame(kWhite);
        TextureId id = r->RenderText(std::to_string(1000 + frame), style, nullptr);
        if (frame == 0) early = id;
        r->EndFrame();
        EXPECT_LE(r->ResidentTextBytes(), bytesPerRun * 3);
    }
    EXPECT_NE(r->Generation(), generation);
    EXPECT_EQ(r->TextureSize(early).w, 0);  // forgotten: the new generation told its holder
    EXPECT_NE(r->RenderText("1000", style, nullptr), 0u);
}

// Stretched and tinted sprites are kept at their drawn size from their second frame on;
// the kept piece must draw the very pixels the direct copy drew.
TEST_F(SdlRendererTest, StretchedAndTintedSpritesAreKeptAndDrawTheSame) {
    TextureId swatch = r->LoadSprite("swatch", 20, 10);
    ASSERT_NE(swatch, 0u);
    // Four draws per frame, of which three need scaling or tinting; the last is a plain copy and
    // must not enter the cache. The parameter x shifts them all sideways without changing their
    // sizes.
    auto frame = [&](float x) {
        r->BeginFrame(kBlack);
        r->DrawTexture(swatch, {}, {x, 0, 80, 30}, kWhite);                        // stretched
        r->DrawTexture(swatch, {10, 0, 10, 10}, {x, 40, 40, 20}, kWhite);          // the blue half, stretched
        r->DrawTexture(swatch, {}, {x + 100, 0, 20, 10}, kWhite.WithAlpha(0.5f));  // tinted, 1:1
        r->DrawTexture(swatch, {}, {x + 100, 40, 20, 10}, kWhite);                 // plain: copied directly
        r->EndFrame();
    };
    auto snapshot = [&] {
        std::vector<Color> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    };
    frame(0);
    EXPECT_EQ(r->StretchedTextures(), 0u) << "a piece seen once is drawn directly";
    std::vector<Color> direct = snapshot();
    frame(0);
    // The second sighting makes a piece worth keeping. The bytes are (2400 + 800 + 200) pixels * 4
    // = 13600, counted at the drawn size and not at the 20 by 10 source size.
    EXPECT_EQ(r->StretchedTextures(), 3u);
    EXPECT_EQ(r->StretchedBytes(), size_t(80 * 30 + 40 * 20 + 20 * 10) * 4);
    std::vector<Color> kept = snapshot();
    // The index runs row by row, so i % kWidth is x and i / kWidth is y. ASSERT stops at the first
    // wrong pixel instead of reporting up to 12800 of them.
    for (size_t i = 0; i < direct.size(); ++i)
        ASSERT_TRUE(Near(kept[i], direct[i], 2)) << "at " << i % kWidth << "," << i / kWidth;
    ExpectPixels({{5, 15, kRed}, {75, 15, kBlue}, {5, 50, kBlue}, {35, 50, kBlue},
                  {105, 5, Color{128, 0, 0}}, {115, 5, Color{0, 0, 128}}, {105, 45, kRed}, {125, 45, kBlack}});

    // Moved by a fraction of a pixel (a list scrolling), the same pieces are used.
    frame(0.25f);
    EXPECT_EQ(r->StretchedTextures(), 3u);

    // A tween passes through sizes once each: none is kept, and the memory stays bounded.
    for (int i = 0; i < 40; ++i) {
        r->BeginFrame(kBlack);
        // Widths run from 30 to 69, one frame each, so no size reaches the second sighting that
        // would keep it.
        r->DrawTexture(swatch, {}, {0, 0, float(30 + i), 30}, kWhite);
        r->EndFrame();
    }
    EXPECT_LE(r->StretchedTextures(), 3u);

    r->SetStretchCacheLimits({.maxTextures = 2, .maxBytes = size_t(1) << 30});
    // Each frame uses three pieces against a limit of 2. Pieces in use are not evicted, so the
    // count may stay above the limit for as long as they are drawn.
    for (int i = 0; i < 2; ++i) frame(0);
    EXPECT_EQ(r->StretchedTextures(), 3u) << "pieces drawn in this frame stay";
    for (int i = 0; i < 6; ++i) {  // one size held for two frames, then the next
        r->BeginFrame(kBlack);
        // The integer division gives widths 50, 50, 51, 51, 52, 52. Each size is seen twice and so
        // becomes worth keeping, and older pieces must make room to hold the count at 2.
        r->DrawTexture(swatch, {}, {0, 0, float(50 + i / 2), 30}, kWhite);
        r->EndFrame();
        EXPECT_LE(r->StretchedTextures(), 2u);
    }
    r->DropTextures();
    EXPECT_EQ(r->StretchedTextures(), 0u);
    EXPECT_EQ(r->StretchedBytes(), 0u);
}

TEST_F(SdlRendererTest, SavePngWritesTheFrame) {
    std::string path = testing::TempDir() + "zaridid_render_test.png";
    // A file left by an earlier run could make a failed write look like a success, so it is
    // removed first.
    std::remove(path.c_str());
    r->BeginFrame(kBlue);
    r->FillRect({0, 0, 20, 20}, kRed);
    r->EndFrame();
    ASSERT_TRUE(r->SavePng(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, kWidth);
    EXPECT_EQ(loaded->h, kHeight);
    // A PNG may load with three bytes per pixel, while PixelOf reads four, so the image is
    // converted before probing. The conversion returns a new surface, and both have to be freed.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_TRUE(Near(PixelOf(argb, 5, 5), kRed));
    EXPECT_TRUE(Near(PixelOf(argb, 100, 50), kBlue));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());

    ScopedLogCapture log;
    EXPECT_FALSE(r->SavePng("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "shot.png"));
}

// Tests events against a window. Input is a singleton that outlives each test, so it is reset
// around every one; otherwise a button held or a quit asked for in one test would show up in the
// next.
class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Get().Reset();
        window = SdlWindow::Create({.title = "test", .width = 200, .height = 400});
        // Skipping in SetUp keeps the test body from running, so the tests may use window without
        // a check. TearDown still runs and copes with the null pointer.
        if (!window) GTEST_SKIP() << "no video device";
        // Creating a window queues events of its own. They are drained here and their effect on
        // Input is wiped, so the tests start from a quiet state.
        window->PumpEvents();  // the window's own start-up events
        Input::Get().Reset();
    }
    void TearDown() override {
        window.reset();
        Input::Get().Reset();
    }

    // Builds a zeroed event, lets the caller fill in its fields and hands it straight to
    // HandleEvent. The SDL queue is bypassed, so the effect can be checked on the next line.
    void Send(Uint32 type, auto fill) {
        SDL_Event e{};
        e.type = type;
        fill(e);
        window->HandleEvent(e);
    }
    // The which value tells a real mouse from the mouse events SDL makes up for touches, which
    // carry SDL_TOUCH_MOUSEID.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        Send(type, [&](SDL_Event& e) {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        });
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse. The
    // touch id marks the device; SDL_MOUSE_TOUCHID marks touches that SDL made from a mouse.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
        Send(type, [&](SDL_Event& e) {
            e.tfinger.touchId = touch;
            e.tfinger.fingerId = finger;
            e.tfinger.x = x;
            e.tfinger.y = y;
        });
    }
    void Key(SDL_Keycode key, bool repeat = false) {
        Send(SDL_KEYDOWN, [&](SDL_Event& e) {
            e.key.keysym.sym = key;
            e.key.repeat = repeat;
        });
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, MouseAndOneFingerDriveTheOnePointer) {
    // Held by reference, so the checks below see each change without fetching the pointer again.
    const auto& p = Input::Get().Pointer();
    // SDL can report one press both as a touch and as a mouse click. If the echo were taken as
    // well, a single tap would press the pointer twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID);  // the echo of a touch
    EXPECT_FALSE(p.pressed);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    EXPECT_TRUE(p.pressed && p.down);
    EXPECT_EQ(p.position, window->ToOutputPixels(10, 20));
    Mouse(SDL_MOUSEBUTTONUP, 12, 22);
    EXPECT_TRUE(p.released);
    EXPECT_FALSE(p.down);
    Input::Get().EndFrame();

    const float w = float(window->Renderer().Width()), h = float(window->Renderer().Height());
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    EXPECT_TRUE(p.down);
    // A fraction times the output size: on a 200 by 400 output, (0.5, 0.25) would be pixel (100,
    // 100).
    EXPECT_EQ(p.position, (Vec2{w * 0.5f, h * 0.25f}));
    // The pointer belongs to finger 7 until that finger lifts. Neither the motion nor the lift of
    // finger 8 may move or release it.
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is ignored
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    EXPECT_TRUE(p.down);
    EXPECT_EQ(p.position, (Vec2{w * 0.5f, h * 0.25f}));
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);  // the echo of a mouse
    EXPECT_EQ(p.position, (Vec2{w * 0.5f, h * 0.5f}));
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    EXPECT_FALSE(p.down);
    EXPECT_TRUE(p.released);
}

TEST_F(SdlWindowTest, KeysBecomeBackAndDebug) {
    struct Case {
        SDL_Keycode key;
        bool repeat, back, debug;
    };
    // The fourth case is an Escape repeat from a held key; it must not count as a new press, or
    // holding the key would go back several times.
    for (const Case& c : {Case{SDLK_ESCAPE, false, true, false}, Case{SDLK_AC_BACK, false, true, false},
                          Case{SDLK_F1, false, false, true}, Case{SDLK_ESCAPE, true, false, false},
                          Case{SDLK_a, false, false, false}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // Clears the flags set by the case before. Without it Back from the second case would
        // still be set when F1 is checked.
        Input::Get().EndFrame();
        Key(c.key, c.repeat);
        EXPECT_EQ(Input::Get().BackPressed(), c.back);
        EXPECT_EQ(Input::Get().DebugPressed(), c.debug);
    }
}

TEST_F(SdlWindowTest, PauseFiresOncePerChange) {
    std::vector<bool> calls;
    window->SetPauseCallback([&](bool paused) { calls.push_back(paused); });
    auto windowEvent = [&](Uint8 what) { Send(SDL_WINDOWEVENT, [&](SDL_Event& e) { e.window.event = what; }); };
    // Six events but three calls. Going to the background pauses; the minimise and terminate that
    // follow find the window paused already and stay silent. The foreground event resumes, so the
    // restore is silent too, and the last minimise pauses again.
    Send(SDL_APP_WILLENTERBACKGROUND, [](SDL_Event&) {});
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Send(SDL_APP_TERMINATING, [](SDL_Event&) {});
    EXPECT_TRUE(window->Paused());
    Send(SDL_APP_DIDENTERFOREGROUND, [](SDL_Event&) {});
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(calls, (std::vector<bool>{true, false, true}));
}

TEST_F(SdlWindowTest, QuitEndsThePumpAndDeviceResetRenewsTextures) {
    uint32_t generation = window->Renderer().Generation();
    // Texture contents are lost with the device, so the window must pass the reset on to its
    // renderer, whose new generation tells holders to load again.
    Send(SDL_RENDER_DEVICE_RESET, [](SDL_Event&) {});
    EXPECT_NE(window->Renderer().Generation(), generation);

    EXPECT_TRUE(window->PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // This event goes through the real SDL queue, unlike those from Send, because the return value
    // of PumpEvents is under test: true to keep running, false once a quit was read.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PumpEvents());
    EXPECT_TRUE(Input::Get().QuitRequested());
}

}  // namespace
}  // namespace engine
