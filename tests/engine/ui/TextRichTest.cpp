/*
 * Table-driven checks of ParseRichText. Each row pairs marked-up input with the plain text that
 * must remain and the styled spans that must cover it. Describe flattens a parse into strings, so
 * one vector comparison checks the text, colour, size and weight of every span, as well as their
 * number and order. The tables pass a base size of 48, so a span showing another size got it from
 * a size tag.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// A span written as "text|colour|size|bold" so whole parses compare in one line.
std::vector<std::string> Describe(const RichText& rt) {
    std::vector<std::string> out;
    for (const auto& s : rt.spans) {
        // begin and end are a half-open range of offsets into plain, where recognised tags no
        // longer exist, so positions in the input string do not apply here.
        std::string d = rt.plain.substr(s.begin, s.end - s.begin) + "|";
        // An empty colour field means that no colour tag is in force, which stays distinct from an
        // explicit white, FFFFFFFF.
        if (s.color) {
            char hex[10];
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", s.color->r, s.color->g, s.color->b, s.color->a);
            d += hex;
        }
        d += "|" + std::to_string(int(s.size)) + "|" + (s.bold ? "b" : "");
        out.push_back(d);
    }
    return out;
}

struct Case {
    const char* name;
    const char* input;
    const char* plain;
    std::vector<std::string> spans;
};

TEST(TextRichTest, TagsBecomeSpansAndEverythingElseStaysText) {
    // A percentage applies to the enclosing size, not to the base: 50% inside size=60 gives 30,
    // where 48 would give 24. A rejected opening tag opens nothing, so its closing tag stays as
    // text too. Input that leaves no text still yields one empty span in the base style.
    const Case cases[] = {
        {"no tags", "Collect", "Collect", {"Collect||48|"}},
        {"colour", "Earn <color=#FFD54A>2x</color> coins", "Earn 2x coins",
         {"Earn ||48|", "2x|FFD54AFF|48|", " coins||48|"}},
        {"colour with alpha, short forms, quotes and names", "<color=#FF000080>a</color><color=#0f0>b</color><color=\"#00F\">c</color><color=Orange>d</color>",
         "abcd", {"a|FF000080|48|", "b|00FF00FF|48|", "c|0000FFFF|48|", "d|FFA500FF|48|"}},
        {"nesting per kind", "<color=#FF0000>r<color=#00FF00>g</color>r</color>", "rgr",
         {"r|FF0000FF|48|", "g|00FF00FF|48|", "r|FF0000FF|48|"}},
        {"kinds close independently", "<b><color=#FF0000>x</b>y</color>z", "xyz",
         {"x|FF0000FF|48|b", "y|FF0000FF|48|", "z||48|"}},
        {"size in units and percent", "a<size=60>b<size=50%>c</size></size>d", "abcd",
         {"a||48|", "b||60|", "c||30|", "d||48|"}},
        {"unclosed tags close at the end", "<b>bold <color=#FFFFFF>white", "bold white",
         {"bold ||48|b", "white|FFFFFFFF|48|b"}},
        {"unknown tags are text", "<i>x</i> <sprite=1>", "<i>x</i> <sprite=1>", {"<i>x</i> <sprite=1>||48|"}},
        {"malformed values are text", "<color=#12345>a</color><size=0>b</size><size=x>c", "<color=#12345>a</color><size=0>b</size><size=x>c",
         {"<color=#12345>a</color><size=0>b</size><size=x>c||48|"}},
        {"closing with nothing open is text", "</b>a</color>", "</b>a</color>", {"</b>a</color>||48|"}},
        {"stray angle brackets", "3 < 5 > 2 <b", "3 < 5 > 2 <b", {"3 < 5 > 2 <b||48|"}},
        {"tag names ignore case", "<B>x</b><COLOR=#000000>y</Color>", "xy", {"x||48|b", "y|000000FF|48|"}},
        {"only tags", "<b></b>", "", {"||48|"}},
        {"an empty span between tags leaves nothing", "<b></b>a<color=#FF0000></color>", "a", {"a||48|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RichText rt = ParseRichText(c.input, 48);
        EXPECT_EQ(rt.plain, c.plain);
        EXPECT_EQ(Describe(rt), c.spans);
    }
}

TEST(TextRichTest, WithTagsOffTheTextIsKeptAsWritten) {
    RichText rt = ParseRichText("<b>x</b>", 30, /*tags=*/false);
    EXPECT_EQ(rt.plain, "<b>x</b>");
    // The single span carries the base size passed in, 30 here, and the tags keep their place in
    // the text.
    EXPECT_EQ(Describe(rt), (std::vector<std::string>{"<b>x</b>||30|"}));
}

// A boundary that falls inside a cluster moves forward to the cluster's end, so the style at the
// base character wins. When a span covers marks only, as the bold one over U+0E49 does, both its
// ends land on the same spot; it vanishes, and the equal neighbours come out as one span.
TEST(TextRichTest, AStyleChangeInsideAClusterMovesToItsEnd) {
    // ที่ is THO THAHAN + SARA II + MAI EK: one cluster. A tag between the consonant and its
    // marks would hand the marks to another run, shaped alone on a dotted circle.
    const Case cases[] = {
        {"colour closes after the consonant", "<color=#FF0000>\u0E17</color>\u0E35\u0E48\u0E19", "\u0E17\u0E35\u0E48\u0E19",
         {"\u0E17\u0E35\u0E48|FF0000FF|48|", "\u0E19||48|"}},
        {"colour opens before a mark", "\u0E17<color=#FF0000>\u0E35\u0E48\u0E19</color>", "\u0E17\u0E35\u0E48\u0E19",
         {"\u0E17\u0E35\u0E48||48|", "\u0E19|FF0000FF|48|"}},
        {"a span made only of marks joins the cluster", "\u0E01<b>\u0E49</b>\u0E32", "\u0E01\u0E49\u0E32",
         {"\u0E01\u0E49\u0E32||48|"}},
        {"SARA AM belongs to its consonant", "<size=60>\u0E01</size>\u0E33", "\u0E01\u0E33", {"\u0E01\u0E33||60|"}},
        {"combining accents too", "<b>e</b>\u0301x", "e\u0301x", {"e\u0301||48|b", "x||48|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RichText rt = ParseRichText(c.input, 48);
        EXPECT_EQ(rt.plain, c.plain);
        EXPECT_EQ(Describe(rt), c.spans);
    }
}

}  // namespace
}  // namespace engine
