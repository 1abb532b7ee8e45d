// TextLayout.h — breaks styled text into lines and places its runs, measuring with the renderer.
//
//   TextLayoutOptions o;  o.base.pixelSize = 24;  o.pixelsPerUnit = 0.5f;
//   o.wrap = true;  o.maxWidth = 300;  o.alignment = TextAlign::Center;
//   TextLayout l = LayOutText(ParseRichText(text, 48), o, renderer);
//   for (const auto& line : l.lines) ... l.pieces[line.firstPiece + k].x ...
//
// Lines break after spaces and zero-width spaces, before and after Han and kana (never
// before closing punctuation or small kana, never after opening brackets), after a hyphen
// inside a word, and at line feeds. Thai and Korean break only at spaces and zero-width
// spaces; a word wider than the line is cut between grapheme clusters, never inside one.
// Every run is measured by Renderer::MeasureRun, the same shaping that draws it, so a
// line that was measured to fit is drawn to fit. Pure arithmetic on the renderer's
// measurements: no textures, no scene.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
// What happens to text that does not fit its rectangle.
enum class TextOverflow {
    Overflow,  // drawn past the rectangle
    Clip,      // cut at the rectangle's edges
    Truncate,  // whole lines below the rectangle are dropped (the first line always stays)
    Ellipsis,  // as Truncate, and the last line shown (or a line too wide) ends in "…"
};

struct TextLayoutOptions {
    TextStyle base;             // family, bold and language of the text; its colour is not used
    float pixelsPerUnit = 1;    // pixels per reference unit of the spans' sizes
    int maxWidth = 0;           // pixels; 0 = no limit
    int maxHeight = 0;          // pixels; 0 = no limit
    bool wrap = false;
    float lineSpacing = 1;      // times the natural distance between lines
    TextOverflow overflow = TextOverflow::Overflow;
    TextAlign alignment = TextAlign::Left;  // of each line within the widest one
};

struct TextLayout {
    struct Piece {
        std::string text;
        TextStyle style;        // style.color is the tag's colour when ownColor
        bool ownColor = false;  // false: drawn in the Text's colour
        int x = 0, baseline = 0, width = 0;  // in the layout box
    };
    struct Line {
        size_t firstPiece = 0, pieceCount = 0;
        size_t begin = 0, end = 0;  // bytes of the plain text shown on this line (without trailing spaces)
        int x = 0, width = 0;
        int ascent = 0, descent = 0, baseline = 0;
    };
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    int width = 0, height = 0;  // the box around every line
    // Every line within maxWidth without cutting a word, and every line within maxHeight.
    bool fits = true;
    bool truncated = false;  // lines dropped or shortened by the overflow mode
};

TextLayout LayOutText(const RichText& text, const TextLayoutOptions& options, Renderer& measurer);

}  // namespace engine
