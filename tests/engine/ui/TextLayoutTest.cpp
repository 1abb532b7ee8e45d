// Layout against the null renderer's fixed metric: at 20 px a narrow character is 11 px,
// a wide (CJK) one 20 px, marks 0; a line is 24 px with the baseline at 18.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/TextUnicode.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Checks text layout in two stages: first LayOutText on its own, then the Text component that
// keeps a layout and a texture and draws them. ParseRichText turns tags into styled text,
// LayOutText splits it into lines and pieces, and this helper joins the pieces of each line so
// that tests can compare plain strings. NullRenderer supplies the fixed character sizes, which
// makes expected positions simple sums, and it records draw calls and counts textures for the
// component tests. The default language and the text scale are static, so the TextTest fixture
// resets them after each test.
std::vector<std::string> LineTexts(const TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) {
        std::string s;
        for (size_t k = 0; k < line.pieceCount; ++k) s += l.pieces[line.firstPiece + k].text;
        out.push_back(s);
    }
    return out;
}

// Lays out at 20 px with one pixel per unit, so maxWidth and the results read directly in the
// metric's pixels. The 20 given to the parser must match the base size.
TextLayout Lay(std::string_view text, int maxWidth, bool wrap = true, TextAlign align = TextAlign::Left) {
    NullRenderer r(1080, 1920);
    TextLayoutOptions o;
    o.base.pixelSize = 20;
    o.pixelsPerUnit = 1;
    o.maxWidth = maxWidth;
    o.wrap = wrap;
    o.alignment = align;
    return LayOutText(ParseRichText(text, 20), o, r);
}

// The width is in pixels. The fits flag is expected to be false where a single word is wider than
// the line and has to be cut inside.
struct WrapCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
    bool fits;
};

TEST(TextLayoutTest, LinesBreakWhereEachScriptAllows) {
    // At 11 px a character "aaa bbb" takes 77 px, so it stays whole at 80 and splits at 76. The
    // rules on line starts pull characters along: "あいう" fills 60 px exactly, but "。" may not start
    // a line, so "う" moves down with it.
    const WrapCase cases[] = {
        {"words", "aaa bbb ccc", 80, {"aaa bbb", "ccc"}, true},
        {"a narrower line", "aaa bbb ccc", 76, {"aaa", "bbb", "ccc"}, true},
        {"spaces at a break take no room", "aaaa    bbb", 50, {"aaaa", "bbb"}, true},
        {"leading spaces stay", "  ab", 80, {"  ab"}, true},
        {"line feeds, blank lines kept", "a\nb\n\nc", 80, {"a", "b", "", "c"}, true},
        {"a word wider than the line is cut", "abcdefghij", 50, {"abcd", "efgh", "ij"}, false},
        {"after a hyphen inside a word", "well-known", 70, {"well-", "known"}, true},
        {"not after a leading minus", "x -5 y", 30, {"x", "-5", "y"}, true},
        {"kana and kanji break anywhere", "日本語のテキスト", 60, {"日本語", "のテキ", "スト"}, true},
        {"a full stop never starts a line", "あいう。", 60, {"あい", "う。"}, true},
        {"an opening bracket never ends one", "あい「う」", 60, {"あい", "「う」"}, true},
        {"a small kana never starts one", "あちょっと", 60, {"あ", "ちょっ", "と"}, true},
        {"Korean breaks at spaces, not between syllables", "게임을 시작합니다", 100, {"게임을", "시작합니다"}, true},
        {"a Korean word too long is cut", "게임을 시작합니다", 70, {"게임을", "시작합", "니다"}, false},
        {"Thai at zero-width spaces and spaces, which are not drawn",
         "\u0E20\u0E32\u0E29\u0E32\u200B\u0E44\u0E17\u0E22 \u0E07\u0E48\u0E32\u0E22", 80,
         {"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22", "\u0E07\u0E48\u0E32\u0E22"}, true},
        {"no wrapping: only line feeds", "aaa bbb\nccc", 10, {"aaa bbb", "ccc"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wrapping is switched off by matching the case's name, so renaming that row without
        // changing this string would turn wrapping on for it.
        bool wrap = std::string_view(c.name) != "no wrapping: only line feeds";
        TextLayout l = Lay(c.text, c.width, wrap);
        EXPECT_EQ(LineTexts(l), c.lines);
        // The row without wrapping has its fits value left out of the comparison.
        if (wrap) {
            EXPECT_EQ(l.fits, c.fits);
        }
        // Wrapped lines must stay within the given width even where a word was cut. Without
        // wrapping the bound is a loose 1000, because "aaa bbb" is 77 px against a width of 10.
        for (const auto& line : l.lines) EXPECT_LE(line.width, std::max(c.width, wrap ? 0 : 1000));
    }
}

TEST(TextLayoutTest, AThaiWordTooLongIsCutBetweenClustersOnly) {
    // ที่นี่ที่นั่น: five clusters of one consonant (11 px) and up to two marks (0 px) each.
    const std::string word = "\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48\u0E17\u0E35\u0E48\u0E19\u0E31\u0E48\u0E19";
    // These widths hold 1, 2, 3 and 4 clusters a line; the narrowest leaves room for exactly one.
    for (int width : {11, 25, 35, 50}) {
        SCOPED_TRACE(width);
        TextLayout l = Lay(word, width);
        std::string joined;
        for (const auto& line : LineTexts(l)) {
            // Stops here on an empty line, since the next check decodes the line's first
            // character.
            ASSERT_FALSE(line.empty());
            size_t i = 0;
            EXPECT_FALSE(unicode::IsClusterExtend(unicode::Decode(line, i))) << "a line starts with a mark: " << line;
            joined += line;
        }
        EXPECT_EQ(joined, word);  // nothing lost or doubled at the cuts
        // Five clusters divided by the clusters per line, rounded up. At 25 px two fit, so (5 + 2
        // - 1) / 2 = 3 lines; at 50 px four fit, giving 2.
        EXPECT_EQ(l.lines.size(), size_t((5 + width / 11 - 1) / (width / 11)));
    }
}

TEST(TextLayoutTest, LinesAlignWithinTheWidestOne) {
    struct Case {
        TextAlign align;
        int second;
    };
    // The reference is the widest line, 77 px, and not the 80 px allowed. "ccc" is 33 px, which
    // leaves 44 to its left when aligned right and 22 when centred.
    for (const Case& c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 22}, Case{TextAlign::Right, 44}}) {
        TextLayout l = Lay("aaa bbb ccc", 80, true, c.align);
        ASSERT_EQ(l.lines.size(), 2u);
        EXPECT_EQ(l.width, 77);
        EXPECT_EQ(l.lines[0].x, 0);
        EXPECT_EQ(l.lines[1].x, c.second);
        // A piece's x already includes its line's offset, so code that draws pieces must not add
        // the line's x again.
        EXPECT_EQ(l.pieces[l.lines[1].firstPiece].x, c.second);
    }
}

TEST(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    NullRenderer r(100, 100);
    TextLayoutOptions o;
    o.base.pixelSize = 20;
    o.lineSpacing = 1.5f;
    TextLayout l = LayOutText(ParseRichText("a\nb\nc", 20), o, r);
    ASSERT_EQ(l.lines.size(), 3u);
    // Spacing does not move the first baseline; it only stretches the steps after it, 24 x 1.5 =
    // 36 px each.
    EXPECT_EQ(l.lines[0].baseline, 18);
    EXPECT_EQ(l.lines[1].baseline, 18 + 36);
    EXPECT_EQ(l.lines[2].baseline, 18 + 72);
    // The last baseline is at 90, and the height adds only the 6 px below it (24 - 18), with no
    // extra spacing after the last line.
    EXPECT_EQ(l.height, 18 + 72 + 6);
}

TEST(TextLayoutTest, TagsBecomeStyledPiecesAndTallerRunsMakeTallerLines) {
    NullRenderer r(100, 100);
    TextLayoutOptions o;
    o.base.pixelSize = 10;  // 20 reference units at half scale
    // Tag sizes are in reference units, so size=40 becomes 20 px here while the untagged text
    // stays at 10 px.
    o.pixelsPerUnit = 0.5f;
    TextLayout l = LayOutText(ParseRichText("a<size=40><color=#FF0000>B</color></size><b>c</b>\nd", 20), o, r);
    ASSERT_EQ(l.lines.size(), 2u);
    ASSERT_EQ(l.lines[0].pieceCount, 3u);
    // Pieces of all lines lie in one flat list, in reading order; the first line owns the first
    // three.
    const auto& a = l.pieces[0];
    const auto& b = l.pieces[1];
    const auto& c = l.pieces[2];
    EXPECT_FALSE(a.ownColor);
    EXPECT_EQ(a.style.pixelSize, 10);
    EXPECT_TRUE(b.ownColor);
    EXPECT_EQ(b.style.color, Color::Hex(0xFF0000));
    EXPECT_EQ(b.style.pixelSize, 20);
    EXPECT_TRUE(c.style.bold);
    EXPECT_EQ(b.x, a.width);
    EXPECT_EQ(c.x, a.width + b.width);
    EXPECT_EQ(l.lines[0].ascent, 18);  // the 20 px run's
    EXPECT_EQ(l.lines[1].ascent, 9);
    // Pieces of different sizes on a line share its baseline, so the small "a" and "c" sit level
    // with the large "B".
    for (const auto& p : l.pieces) EXPECT_EQ(p.baseline, p.text == "d" ? l.lines[1].baseline : l.lines[0].baseline);
}

TEST(TextLayoutTest, TruncateAndEllipsisKeepWhatFits) {
    NullRenderer r(100, 100);
    TextLayoutOptions o;
    o.base.pixelSize = 20;
    o.wrap = true;
    o.maxWidth = 80;
    o.maxHeight = 50;  // two 24 px lines
    // At 80 px this makes three lines of 77 px, 72 px tall in total, against a limit of 50.
    RichText text = ParseRichText("aaa bbb ccc ddd eee fff", 20);

    o.overflow = TextOverflow::Overflow;
    TextLayout all = LayOutText(text, o, r);
    EXPECT_EQ(all.lines.size(), 3u);
    // Overflow keeps every line but still reports that the box was too small.
    EXPECT_FALSE(all.fits);
    EXPECT_FALSE(all.truncated);

    o.overflow = TextOverflow::Truncate;
    TextLayout cut = LayOutText(text, o, r);
    EXPECT_EQ(LineTexts(cut), (std::vector<std::string>{"aaa bbb", "ccc ddd"}));
    EXPECT_TRUE(cut.truncated);
    EXPECT_LE(cut.height, 50);

    o.overflow = TextOverflow::Ellipsis;
    TextLayout dots = LayOutText(text, o, r);
    // "ccc ddd" is already 77 px, and the "…" needs another 11, so one "d" gives way and the line
    // is 77 px again.
    EXPECT_EQ(LineTexts(dots), (std::vector<std::string>{"aaa bbb", "ccc dd\u2026"}));
    EXPECT_LE(dots.lines[1].width, 80);

    o.maxHeight = 10;  // not even one line: the first stays
    EXPECT_EQ(LayOutText(text, o, r).lines.size(), 1u);

    // One line that does not wrap loses its end, and the spaces before the "…".
    o.wrap = false;
    o.maxHeight = 0;
    // Nine characters fit in 100 px. Eight plus the "…" would give "Collect …", and the space is
    // then dropped.
    o.maxWidth = 100;
    EXPECT_EQ(LineTexts(LayOutText(ParseRichText("Collect all the spores", 20), o, r)),
              (std::vector<std::string>{"Collect\u2026"}));
    EXPECT_EQ(LineTexts(LayOutText(ParseRichText("Collect", 20), o, r)), (std::vector<std::string>{"Collect"}));
}

// ---- the Text component ----

class TextTest : public testing::Test {
protected:
    // Both values are static and would otherwise carry over into later tests, which expect the
    // normal scale and language.
    void TearDown() override {
        Text::SetDefaultLanguage(TextLanguage::Other);
        Text::SetTextScale(1);
    }
    NullRenderer r{1080, 1920};
};

TEST_F(TextTest, TheBoxAlignsInTheRectangleOnWholePixels) {
    struct Case {
        TextAlign h;
        TextVerticalAlign v;
        float x, y;
    };
    const Rect rect{10, 20, 300, 200};
    // The text is 33 x 24. Centring gives x = 10 + (300 - 33) / 2 = 143.5, which becomes 144, and
    // y = 20 + (200 - 24) / 2 = 108. Right and bottom give 10 + 300 - 33 = 277 and 20 + 200 - 24 =
    // 196.
    for (const Case& c : {Case{TextAlign::Left, TextVerticalAlign::Top, 10, 20},
                          Case{TextAlign::Center, TextVerticalAlign::Middle, 144, 108},
                          Case{TextAlign::Right, TextVerticalAlign::Bottom, 277, 196}}) {
        Text t;
        t.fontSize = 20;
        t.alignment = c.h;
        t.verticalAlignment = c.v;
        t.SetText("abc");  // 33 x 24
        r.BeginFrame({});
        t.Draw(r, rect, 1, 1);
        EXPECT_EQ(t.LayoutBox(), (Rect{c.x, c.y, 33, 24}));
        ASSERT_TRUE(r.FindText("abc"));
        EXPECT_EQ(r.FindText("abc")->rect, t.LayoutBox());
    }
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
    const Rect rect{0, 0, 200, 100};
    for (const char* text : {"Collect all the spores before the next wave", "Collect", "A very long word: Supercalifragilistic"}) {
        SCOPED_TRACE(text);
        Text t;
        t.fontSize = 60;
        t.wrap = true;
        t.autoSize = true;
        t.minFontSize = 12;
        t.SetText(text);
        t.Draw(r, rect, 1, 1);
        int px = t.ShownPixelSize();
        EXPECT_GE(px, 12);
        EXPECT_LE(px, 60);
        // At 60 the label already has its full font size, so there is no larger size to try.
        if (px < 60) {
            EXPECT_TRUE(t.Layout().fits);
            Text bigger;  // one pixel more does not fit
            bigger.fontSize = float(px + 1);
            bigger.wrap = true;
            bigger.SetText(text);
            bigger.Draw(r, rect, 1, 1);
            // Too large can mean either a word cut for width or too many lines for the 100 px
            // height, so one of the two is enough.
            EXPECT_TRUE(!bigger.Layout().fits || bigger.Layout().height > 100) << px;
        }
        EXPECT_LE(t.Layout().height, 100);
    }
    Text huge;  // nothing fits: the smallest size, and the overflow mode cuts the rest
    huge.fontSize = 60;
    huge.wrap = true;
    huge.autoSize = true;
    // At 40 px a line is 48 px tall, so only two fit in 100 px, while these words need more than
    // that at this width.
    huge.minFontSize = 40;
    huge.overflow = TextOverflow::Ellipsis;
    huge.SetText("one two three four five six seven eight");
    huge.Draw(r, rect, 1, 1);
    EXPECT_EQ(huge.ShownPixelSize(), 40);
    EXPECT_TRUE(huge.Layout().truncated);
    EXPECT_LE(huge.Layout().height, 100);
}

TEST_F(TextTest, ClipOverflowCutsAtTheRectangle) {
    Text t;
    t.fontSize = 20;
    t.overflow = TextOverflow::Clip;
    t.SetText("far too long for the box");
    const Rect rect{10, 10, 50, 30};
    r.BeginFrame({});
    t.Draw(r, rect, 1, 1);
    const auto& calls = r.Calls();
    // Exactly three calls: the clip is pushed, the text drawn and the clip popped, so nothing
    // drawn later is clipped by this label.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::PushClip);
    EXPECT_EQ(calls[0].rect, rect);
    EXPECT_EQ(calls[1].kind, DrawCall::Kind::Text);
    // The text keeps its full width of 24 characters; the clip does the cutting, not the layout.
    EXPECT_GT(calls[1].rect.w, rect.w);
    EXPECT_EQ(calls[2].kind, DrawCall::Kind::PopClip);
}

TEST_F(TextTest, NothingIsLaidOutOrRenderedAgainUntilItsInputsChange) {
    Text t;
    t.fontSize = 40;
    t.SetText("1.25M");
    Rect rect{0, 0, 300, 80};
    // Draws one frame. The default scale of 0.5 shows the 40-unit font at 20 px, and the place,
    // scale and alpha can vary without touching the component's fields.
    auto frame = [&](const Rect& at, float scale = 0.5f, float alpha = 1) {
        r.BeginFrame({});
        t.Draw(r, at, scale, alpha);
    };
    for (int i = 0; i < 60; ++i) {
        t.SetText("1.25M");  // a counter setting its unchanged value every frame
        frame(rect);
    }
    EXPECT_EQ(t.LayoutBuilds(), 1);
    EXPECT_EQ(t.TextureBuilds(), 1);
    // The renderer's own count, kept beside the component's so that a texture made without being
    // counted in TextureBuilds would still be noticed.
    int made = r.TextTexturesMade();

    frame({40, 70, 300, 80});         // moved
    frame({40, 70, 500, 120});        // resized: a line that does not wrap does not care
    frame({40, 70, 500, 120}, 0.5f, 0.3f);  // faded
    t.tint = Color{128, 128, 128, 255};     // pressed look
    frame(rect);
    EXPECT_EQ(t.LayoutBuilds(), 1);
    EXPECT_EQ(t.TextureBuilds(), 1);
    EXPECT_EQ(r.TextTexturesMade(), made);
    // The tint is applied as the texture is drawn, so it reaches the call as it is and needs no
    // new texture.
    EXPECT_EQ(r.Calls().back().color, (Color{128, 128, 128, 255}));

    t.color = Color::Hex(0xFFD54A);  // a new colour: a new texture, the same layout
    frame(rect);
    EXPECT_EQ(t.LayoutBuilds(), 1);
    EXPECT_EQ(t.TextureBuilds(), 2);

    // A named step that changes one input of the layout; the name appears in the trace when a
    // check fails.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The steps add up on the same component, so their order matters. Width comes after wrap
    // because a line that does not wrap ignores its width, as the resized frame above showed, and
    // the font size of 44 is still in force at the end.
    const Change changes[] = {
        {"text", [&] { t.SetText("1.26M"); }},
        {"font size", [&] { t.fontSize = 44; }},
        {"family", [&] { t.family = "DejaVu Sans"; }},
        {"bold", [&] { t.bold = true; }},
        {"language", [&] { Text::SetDefaultLanguage(TextLanguage::Japanese); }},
        {"wrap", [&] { t.wrap = true; }},
        {"width, once wrapping", [&] { rect.w = 250; }},
        {"device reset", [&] { r.SimulateDeviceReset(); }},
    };
    // Each change must cost one new layout in the next frame and none in the frame after it. The
    // lambdas capture rect by reference, so the width step changes the rectangle passed to frame.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        int before = t.LayoutBuilds();
        c.apply();
        frame(rect);
        EXPECT_EQ(t.LayoutBuilds(), before + 1);
        frame(rect);
        EXPECT_EQ(t.LayoutBuilds(), before + 1);
    }
    frame(rect, 0.75f);  // a canvas scaled to a new window: a new pixel size
    // 44 units from the font size step times 0.75 is 33 px.
    EXPECT_EQ(t.ShownPixelSize(), 33);
}

TEST_F(TextTest, ALabelOfOnlyTagsDrawsNothing) {
    Text t;
    // The string is not empty, so the component has to notice that no text remains after parsing.
    t.SetText("<b></b>");
    r.BeginFrame({});
    t.Draw(r, {0, 0, 100, 50}, 1, 1);
    EXPECT_TRUE(r.Calls().empty());
}

TEST_F(TextTest, PreferredSizeIsTheLaidOutSizeInReferenceUnits) {
    Text t;
    t.fontSize = 40;
    t.wrap = true;
    t.SetText("aaa bbb ccc");
    Vec2 one = t.PreferredSize(r, 0.5f);           // one line of 11 chars at 20 px
    // Eleven characters of 11 px make 121 x 24 px, and dividing by the scale of 0.5 gives 242 x 48
    // units. With no width passed the text stays on one line even though wrap is on.
    EXPECT_EQ(one, (Vec2{11 * 11 * 2, 24 * 2}));
    Vec2 wrapped = t.PreferredSize(r, 0.5f, 160);  // 80 px per line
    // 160 units are 80 px, so the text breaks after "aaa bbb": 77 px wide and two lines of 24 px,
    // doubled into units.
    EXPECT_EQ(wrapped, (Vec2{77 * 2, 48 * 2 + 0}));
    // Measuring leaves the count of kept layouts alone, so asking for a size does not count as
    // building the one to be drawn.
    EXPECT_EQ(t.LayoutBuilds(), 0);
}

// Large text grows each label where its rectangle has the room and never below its normal
// size, so a layout that holds at the normal size still holds.
TEST_F(TextTest, LargeTextGrowsOnlyWhereItFits) {
    struct Case {
        const char* what;
        Rect rect;
        bool autoSize;
        const char* text;
        int expectedMin, expectedMax;
    };
    // The expected range is for the 1.25 scale, where 40 can grow to 50. A fixed label without
    // room stays at 40 even if it overflows; an auto-sized one may drop below 40, down to its
    // minimum of 12.
    const Case cases[] = {
        {"room to spare", {0, 0, 600, 200}, false, "Collect", 50, 50},
        {"no room: the normal size", {0, 0, 140, 50}, false, "Collect all", 40, 40},
        {"some room: in between", {0, 0, 600, 52}, false, "Collect", 41, 49},
        {"auto-sized, room to spare", {0, 0, 600, 200}, true, "Collect", 50, 50},
        {"auto-sized, no room: shrinks as before", {0, 0, 60, 40}, true, "Collect all", 12, 39},
    };
    for (const Case& c : cases) {
        for (float scale : {1.0f, 1.25f}) {
            Text::SetTextScale(scale);
            Text t;
            t.fontSize = 40;
            t.autoSize = c.autoSize;
            t.minFontSize = 12;
            t.SetText(c.text);
            t.Draw(r, c.rect, 1, 1);
            // At the normal scale a fixed label must show exactly 40. The ranges in the table do
            // not apply, so the rest of the loop is skipped.
            if (scale == 1.0f) {
                if (!c.autoSize) {
                    EXPECT_EQ(t.ShownPixelSize(), 40) << c.what << ": normal is as before";
                }
                continue;
            }
            EXPECT_GE(t.ShownPixelSize(), c.expectedMin) << c.what;
            EXPECT_LE(t.ShownPixelSize(), c.expectedMax) << c.what;
        }
    }
    // A scale below 1 is raised to 1 when it is set, so reading it back gives 1 and not 0.5.
    Text::SetTextScale(0.5f);
    EXPECT_EQ(Text::TextScale(), 1.0f) << "never smaller than normal";
}

}  // namespace
}  // namespace engine
