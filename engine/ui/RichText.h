// RichText.h — the colour, size and bold tags of texts, parsed into styled spans.
//
//   RichText rt = ParseRichText("Earn <color=#FFD54A><b>2x</b></color> coins", /*baseSize=*/48);
//   rt.plain        // "Earn 2x coins"
//   rt.spans        // [0,5) plain, [5,7) gold bold, [7,13) plain
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB, #RGBA, quoted values and the common
// colour names), <size=N> in reference units or <size=N%> of the size around it, and <b>;
// each closes with </color>, </size>, </b>. Tags nest per kind (a closing tag ends the
// latest open tag of its kind). An unknown or malformed tag, or a closing tag with nothing
// open, is ordinary text; tags still open at the end close there. A style change that
// falls inside a grapheme cluster (a colour tag between a Thai consonant and its vowel
// mark) moves to the end of that cluster, so shaping never sees half a cluster.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichSpan {
    size_t begin = 0, end = 0;    // bytes of RichText::plain
    std::optional<Color> color;   // none: the Text's own colour
    float size = 0;               // reference units
    bool bold = false;            // from a <b> tag (the Text may be bold as a whole too)
    bool SameStyle(const RichSpan& o) const { return color == o.color && size == o.size && bold == o.bold; }
};

struct RichText {
    std::string plain;
    std::vector<RichSpan> spans;  // cover plain in order, none empty (one span when plain is empty)
};

// With tags off the whole text is one span, tags and all.
RichText ParseRichText(std::string_view text, float baseSize, bool tags = true);

}  // namespace engine
