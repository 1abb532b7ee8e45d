#include "engine/render/sdl/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/sdl/FontLookup.h"

namespace engine {

namespace {
// A pop animation that scales text would otherwise open a face per frame size.
constexpr size_t kMaxOpenFonts = 48;
}

TextRasterizer::TextRasterizer() {
    // TTF_Init counts its callers, so every rasterizer can pair it with its own TTF_Quit.
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("text: TTF_Init failed: {}", TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    CloseFonts();
    if (ready_) TTF_Quit();
}

void TextRasterizer::CloseFonts() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font* TextRasterizer::Font(const TextStyle& style) {
    if (!ready_ || style.pixelSize <= 0) return nullptr;
    auto face = FontLookup::Find(style.family, style.bold);
    if (!face) return nullptr;
    auto key = std::make_tuple(face->file, face->index, style.pixelSize, face->synthesiseBold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;

    if (fonts_.size() >= kMaxOpenFonts) CloseFonts();
    TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), style.pixelSize, face->index);
    if (!font)
        Log::Error("text: cannot open {} at {}px: {}", face->file, style.pixelSize, TTF_GetError());
    else if (face->synthesiseBold)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A failed open is remembered too, so a broken font file is reported once, not per frame.
    fonts_.emplace(std::move(key), font);
    return font;
}

SDL_Surface* TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = Font(style);
    if (!font) return nullptr;
    std::string text(utf8);  // SDL_ttf wants a terminated string
    SDL_Color color{style.color.r, style.color.g, style.color.b, style.color.a};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!surface) Log::Warning("text: cannot render '{}': {}", text, TTF_GetError());
    return surface;
}

TextSize TextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = Font(style);
    if (!font) return {};
    TextSize size{0, TTF_FontHeight(font)};
    if (utf8.empty()) return size;
    std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &size.w, &size.h) != 0) return {0, TTF_FontHeight(font)};
    return size;
}

}  // namespace engine
