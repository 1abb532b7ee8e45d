// TextRasterizer.h — turns a UTF-8 run and a TextStyle into pixels with SDL2_ttf.
//
//   TextRasterizer text;
//   SDL_Surface* s = text.Render("Tap to start", style);   // caller frees; null on failure
//   TextSize size = text.Measure("12.5K", style);
//
// All text shaping lives here so script, direction and fallback faces have one home.
// Fonts come from FontLookup and are kept open per (face, pixel size); a pixel size is
// the TTF point size at 72 dpi. It does not wrap lines and does not cache rendered runs
// (the renderer caches textures).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/Renderer.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The run in style.color on transparent (ARGB8888). Null for an empty run or without a font.
    SDL_Surface* Render(std::string_view utf8, const TextStyle& style);
    // The size Render would produce; an empty run is zero wide and one line high.
    TextSize Measure(std::string_view utf8, const TextStyle& style);

private:
    TTF_Font* Font(const TextStyle& style);
    void CloseFonts();

    bool ready_ = false;
    // (file, face index, pixel size, synthesised bold)
    std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
