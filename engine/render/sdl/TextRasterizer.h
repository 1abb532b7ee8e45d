// TextRasterizer.h — turns UTF-8 runs and laid-out text blocks into pixels with SDL2_ttf.
//
//   TextRasterizer text;
//   TextRunMetrics m = text.Measure("12.5K", style);             // as Render draws it
//   SDL_Surface* s = text.RenderBlock(block, &bounds);          // caller frees; null on failure
//   for (const auto& run : text.Itemize("Hi ผู้ 日本", style)) ... run.family, run.missing ...
//
// All shaping lives here so script, direction and fallback faces have one home. A run is
// split into items: stretches of one face (the first face of FontLookup::Chain that has
// every character of a grapheme cluster, so a Thai vowel mark is never drawn from another
// face than its consonant) and one script, which HarfBuzz is told (TTF_SetFontScriptName:
// "Thai" selects the Thai shaper), left to right. Spaces and punctuation stay in the face
// of the text around them. A character no face of the chain has is looked up through
// fontconfig by code point; only when no installed font has it is it drawn missing.
// Fonts are kept open per (face, pixel size); a pixel size is the TTF point size at
// 72 dpi. Measurements are cached. It does not lay out lines and does not cache pixels
// (the renderer caches textures).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextUnicode.h"
#include "engine/render/sdl/FontLookup.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextRasterizer {
public:
    // One shaping call's worth of a run, as Itemize reports it.
    struct Run {
        size_t begin = 0, end = 0;  // bytes of the run
        std::string family;         // the face that draws it
        std::string file;
        int index = 0;
        std::string script;         // the ISO 15924 tag given to HarfBuzz
        bool missing = false;       // a character in it has a glyph in no installed face
    };

    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    std::vector<Run> Itemize(std::string_view utf8, const TextStyle& style);
    // An empty run is zero wide and as high as the style's first face.
    TextRunMetrics Measure(std::string_view utf8, const TextStyle& style);
    // One run in style.color on transparent (ARGB8888), baseline at its ascent. Null when empty.
    SDL_Surface* Render(std::string_view utf8, const TextStyle& style);
    // The block on transparent (ARGB8888); `bounds` gets the surface's place relative to the
    // block's top-left corner (larger than the block where glyphs reach past it).
    SDL_Surface* RenderBlock(const TextBlock& block, Rect* bounds);
    // Drops the measurement cache (benchmarks of cold layout).
    void ForgetMeasurements() { measured_.clear(); }

private:
    struct Item {
        size_t begin, end;
        const FontFace* face;
        unicode::Script script;
        bool missing;
    };
    void ItemizeInto(std::string_view utf8, const TextStyle& style, std::vector<Item>& out);
    bool Covers(const FontFace& face, int pixelSize, std::string_view cluster);
    const FontFace* FallbackFor(char32_t cp, bool bold);
    TTF_Font* Open(const FontFace& face, int pixelSize);
    TTF_Font* Prepare(const Item& item, int pixelSize);
    void CloseFonts();

    bool ready_ = false;
    struct OpenFont {
        TTF_Font* font;
        int size;  // the pixel size it is set to now
    };
    // (file, face index, synthesised bold)
    std::map<std::tuple<std::string, int, bool>, OpenFont> fonts_;
    std::deque<FontFace> fallbacks_;  // faces found by code point; a deque keeps their addresses
    std::unordered_map<std::string, TextRunMetrics> measured_;
    std::vector<Item> items_;  // scratch, reused between calls
};

}  // namespace engine
