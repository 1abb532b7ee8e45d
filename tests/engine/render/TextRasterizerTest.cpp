// Shaping and font fallback with the real fonts (fonts-noto-core, fonts-noto-cjk,
// fonts-dejavu-core, installed by scripts/deps).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TextRasterizer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

TextStyle Style(int px, TextLanguage language = TextLanguage::Other, bool bold = false) {
    TextStyle s;
    s.pixelSize = px;
    s.language = language;
    s.bold = bold;
    s.color = Color::Hex(0xFFFFFF);
    return s;
}

// The run that draws the given substring, which must lie within one run.
const TextRasterizer::Run* RunOf(const std::vector<TextRasterizer::Run>& runs, const std::string& text, const std::string& part) {
    // Offsets are in bytes, with end exclusive. Only the first occurrence is looked up, so the
    // part should be unique in the text. The returned pointer points into runs and is valid only
    // as long as that vector is.
    size_t at = text.find(part);
    if (at == std::string::npos) return nullptr;
    for (const auto& r : runs)
        if (r.begin <= at && at + part.size() <= r.end) return &r;
    return nullptr;
}

// Copies row by row, because the pitch may hold padding after the last pixel, and padding bytes
// would make equal images compare unequal. Expects four bytes per pixel.
std::vector<uint32_t> Pixels(SDL_Surface* s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

// A new rasterizer is built for each test, so fonts opened by one test do not affect another.
class TextRasterizerTest : public testing::Test {
protected:
    TextRasterizer text;
};

TEST_F(TextRasterizerTest, EveryScriptIsDrawnByAFaceMadeForIt) {
    // One line with Latin, Cyrillic, Han, Thai, a star and digits. It has to be cut into runs
    // because no single face expected below covers them all.
    const std::string mixed = "Zaridid \u0421\u043F\u043E\u0440\u0430 \u65E5\u672C \u0E1C\u0E39\u0E49\u0E40\u0E25\u0E48\u0E19 \u2605 100";
    struct Part {
        const char* text;
        const char* family;
        const char* script;
    };
    const Part parts[] = {
        {"Zaridid", "Noto Sans", "Latn"},
        {"\u0421\u043F\u043E\u0440\u0430", "Noto Sans", "Cyrl"},
        {"\u65E5\u672C", "Noto Sans CJK JP", "Hani"},
        {"\u0E1C\u0E39\u0E49\u0E40\u0E25\u0E48\u0E19", "Noto Sans Thai", "Thai"},
        {"\u2605", "DejaVu Sans", nullptr},
        {"100", "Noto Sans", nullptr},
    };
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        auto runs = text.Itemize(mixed, Style(32, TextLanguage::Other, bold));
        // Each run must begin where the one before ended, and the last must end at the text's
        // size. A gap would lose characters and an overlap would draw some twice.
        size_t covered = 0;
        for (const auto& r : runs) {
            EXPECT_FALSE(r.missing) << mixed.substr(r.begin, r.end - r.begin);
            EXPECT_EQ(r.begin, covered);
            covered = r.end;
        }
        EXPECT_EQ(covered, mixed.size());
        for (const auto& p : parts) {
            SCOPED_TRACE(p.text);
            const auto* run = RunOf(runs, mixed, p.text);
            ASSERT_NE(run, nullptr) << "split across runs";
            EXPECT_EQ(run->family, p.family);
            // The star and the digits belong to no one script and may be counted with their
            // neighbours, so only their face is checked.
            if (p.script) {
                EXPECT_EQ(run->script, p.script);
            }
        }
        // Bold text must come from a bold font file. The name is expected to contain "Bold" in the
        // bold pass and to lack it in the regular one.
        EXPECT_EQ(RunOf(runs, mixed, "Zaridid")->file.find("Bold") != std::string::npos, bold);
    }
}

TEST_F(TextRasterizerTest, HanTakesTheShapesOfTheLanguage) {
    struct Case {
        TextLanguage language;
        const char* family;
    };
    const Case cases[] = {{TextLanguage::Other, "Noto Sans CJK JP"},
                          {TextLanguage::Japanese, "Noto Sans CJK JP"},
                          {TextLanguage::Korean, "Noto Sans CJK KR"},
                          {TextLanguage::ChineseSimplified, "Noto Sans CJK SC"},
                          {TextLanguage::ChineseTraditional, "Noto Sans CJK TC"}};
    const std::string han = "\u8FD4\u9053";  // 返道: drawn differently in each of the four
    std::vector<std::vector<uint32_t>> shapes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        auto runs = text.Itemize(han, Style(48, c.language));
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].family, c.family);
        EXPECT_FALSE(runs[0].missing);
        SDL_Surface* s = text.Render(han, Style(48, c.language));
        ASSERT_NE(s, nullptr);
        // Other falls back to the same Japanese face as Japanese does, so keeping its pixels too
        // would put two equal images in the list and fail the comparison below.
        if (c.language != TextLanguage::Other) shapes.push_back(Pixels(s));
        SDL_FreeSurface(s);
    }
    // Compares the six pairs of the four images. The family name alone would not prove that the
    // drawn shapes differ.
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) EXPECT_NE(shapes[i], shapes[j]) << i << " and " << j;

    // CJK languages draw their digits and Latin letters with their own face too.
    auto runs = text.Itemize("Lv.12 \u76F4", Style(32, TextLanguage::Korean));
    ASSERT_EQ(runs.size(), 2u);  // one face, two scripts
    EXPECT_EQ(runs[0].family, "Noto Sans CJK KR");
    EXPECT_EQ(runs[1].family, "Noto Sans CJK KR");
}

TEST_F(TextRasterizerTest, ThaiMarksStackOnTheirConsonants) {
    // Equal widths mean that the marks add no advance: three code points of a stacked syllable
    // with a final consonant measure the same as the two bare consonants.
    const TextStyle s = Style(40);
    // Vowels above and below and tone marks take no room of their own once shaped.
    EXPECT_EQ(text.Measure("\u0E1B\u0E31\u0E49\u0E19", s).width, text.Measure("\u0E1B\u0E19", s).width);  // ปั้น / ปน
    EXPECT_EQ(text.Measure("\u0E17\u0E35\u0E48", s).width, text.Measure("\u0E17", s).width);               // ที่ / ท
    // A mark shaped without its consonant sits on a dotted circle: what a split cluster shows.
    EXPECT_GT(text.Measure("\u0E48", s).width, 0);
    auto runs = text.Itemize("\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22 123", s);
    ASSERT_GE(runs.size(), 1u);
    EXPECT_EQ(runs[0].family, "Noto Sans Thai");
    EXPECT_EQ(runs[0].script, "Thai");
    // The Thai face's line is taller than Noto Sans's: its stacked marks must not be cut.
    EXPECT_GT(text.Measure("\u0E1C\u0E39\u0E49", s).descent, text.Measure("abc", s).descent);
}

TEST_F(TextRasterizerTest, WhatIsMeasuredIsWhatIsDrawn) {
    const char* samples[] = {
        "Collect", "1.25M", "\u0421\u043E\u0431\u0440\u0430\u0442\u044C \u0441\u043F\u043E\u0440\u044B",
        "\u53D7\u3051\u53D6\u308B", "\uBCF4\uC0C1 \uBC1B\uAE30", "\u9886\u53D6\u5956\u52B1",
        "\u0E23\u0E31\u0E1A\u0E23\u0E32\u0E07\u0E27\u0E31\u0E25", "Mix \u65E5\u672C \u0E44\u0E17\u0E22 \u2605",
    };
    for (const char* sample : samples)
        for (int px : {13, 24, 57}) {
            SCOPED_TRACE(std::string(sample) + " @" + std::to_string(px));
            TextRunMetrics m = text.Measure(sample, Style(px, TextLanguage::Japanese));
            TextBlock block;
            block.width = m.width;
            block.height = m.ascent + m.descent;
            // The piece starts at the left edge with its ascent as the vertical position, so the
            // line fills the block from 0 to ascent plus descent.
            block.pieces.push_back({sample, Style(px, TextLanguage::Japanese), 0, m.ascent});
            Rect bounds;
            SDL_Surface* s = text.RenderBlock(block, &bounds);
            ASSERT_NE(s, nullptr);
            // Marks or slanted glyphs that reached past the measured width would widen the bounds
            // or move their left edge below 0. Exact equality shows that a layout can rely on
            // Measure alone.
            EXPECT_EQ(bounds.x, 0);
            EXPECT_EQ(bounds.w, m.width);  // no run drawn wider than measured
            EXPECT_EQ(s->w, int(bounds.w));
            EXPECT_EQ(s->h, int(bounds.h));
            SDL_FreeSurface(s);
        }
}

TEST_F(TextRasterizerTest, AFontUsedAtManySizesDrawsEachAsIfItHadOnlyThatOne) {
    // One open font serves every size of its face: drawing at one size, then another and
    // back must give the pixels a rasterizer that only ever drew the first size gives.
    const char* samples[] = {"Collect 1.25M", "\u53D7\u3051\u53D6\u308B", "\u0E23\u0E31\u0E1A\u0E23\u0E32\u0E07"};
    // 24 and 57 come up twice with other sizes between them, so a size setting or cached glyph
    // left over from the previous draw would show. The shared rasterizer also carries its state
    // across samples and weights.
    const int sizes[] = {24, 57, 13, 24, 40, 57};
    for (const char* sample : samples)
        for (bool bold : {false, true})
            for (int px : sizes) {
                SCOPED_TRACE(std::string(sample) + " @" + std::to_string(px) + (bold ? " bold" : ""));
                // Built anew for each combination, so it has drawn nothing at another size and can
                // serve as the reference.
                TextRasterizer fresh;
                SDL_Surface* expected = fresh.Render(sample, Style(px, TextLanguage::Japanese, bold));
                SDL_Surface* got = text.Render(sample, Style(px, TextLanguage::Japanese, bold));
                ASSERT_NE(expected, nullptr);
                ASSERT_NE(got, nullptr);
                EXPECT_EQ(got->w, expected->w);
                EXPECT_EQ(got->h, expected->h);
                // Comparing to a bool keeps a mismatch from printing two whole images of pixel
                // values.
                EXPECT_TRUE(Pixels(got) == Pixels(expected));
                SDL_FreeSurface(expected);
                SDL_FreeSurface(got);
            }
}

TEST(TextOnSdlTest, AColourTagInsideAThaiClusterDoesNotSplitIt) {
    auto r = SdlRenderer::Offscreen(400, 100);
    ASSERT_NE(r, nullptr);
    Text whole, tagged;
    whole.SetText("\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48");
    // The tag closes right after the consonant, while the vowel and tone mark that follow still
    // belong to its cluster. Cutting there would shape the marks alone, on a dotted circle, and
    // make the line wider than the untagged one.
    tagged.SetText("<color=#FF5050>\u0E17</color>\u0E35\u0E48\u0E19\u0E35\u0E48");
    for (Text* t : {&whole, &tagged}) t->fontSize = 40;
    r->BeginFrame({});
    whole.Draw(*r, {0, 0, 400, 50}, 1, 1);
    tagged.Draw(*r, {0, 50, 400, 50}, 1, 1);
    r->EndFrame();
    EXPECT_EQ(tagged.Layout().width, whole.Layout().width);  // no dotted circle anywhere
    // The first piece grows to the whole cluster and takes the tag's colour with it, marks
    // included; the second holds the rest of the text.
    ASSERT_EQ(tagged.Layout().pieces.size(), 2u);
    EXPECT_EQ(tagged.Layout().pieces[0].text, "\u0E17\u0E35\u0E48");
    EXPECT_TRUE(tagged.Layout().pieces[0].ownColor);
}

TEST(TextOnSdlTest, AnUnchangedLabelIsNeverRasterisedAgain) {
    auto r = SdlRenderer::Offscreen(300, 100);
    ASSERT_NE(r, nullptr);
    Text t;
    t.fontSize = 32;
    t.SetText("12.5K");
    // Only the position varies, by whole pixels, so the same texture can be drawn again in each
    // frame.
    auto frame = [&](float x) {
        r->BeginFrame({});
        t.Draw(*r, {x, 0, 200, 60}, 1, 1);
        r->EndFrame();
    };
    for (int i = 0; i < 30; ++i) frame(float(i));
    // Thirty frames with one rasterisation: neither moving a label nor drawing it again may shape
    // and draw its text anew.
    EXPECT_EQ(r->TextRasterisations(), 1);
    t.SetText("12.6K");
    frame(0);
    // The second frame with the new text must come from the cache, so the total rises by one and
    // not by two.
    frame(0);
    EXPECT_EQ(r->TextRasterisations(), 2);
    t.SetText("12.5K");  // back to a run the renderer still holds
    frame(0);
    EXPECT_EQ(r->TextRasterisations(), 2);
}

}  // namespace
}  // namespace engine
