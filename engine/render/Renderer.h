// Renderer.h — the drawing interface the widgets use, and nothing more.
//
//   renderer.BeginFrame(clearColor);
//   renderer.FillRoundedRect(rect, radius, color);
//   renderer.DrawTexture(renderer.LoadSprite("Sprites/UI/panel", w, h), dst, tint);
//   renderer.EndFrame();
//
// Coordinates are output pixels. Textures are owned and cached by the renderer: asking
// twice for the same sprite at the same size returns the same id without work. A renderer
// does no layout and knows nothing about the scene. Backends: null (records calls, for
// tests and headless runs) and sdl (window or software surface).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using TextureId = uint32_t;  // 0 is "no texture"

// Which face draws Han characters and CJK punctuation: the same code point has a
// different shape in Japanese, Korean, simplified and traditional Chinese. CJK languages
// also draw their Latin letters and digits with that face, as their players expect.
enum class TextLanguage : uint8_t { Other, Japanese, Korean, ChineseSimplified, ChineseTraditional };
// "ja", "ko", "zh-s" / "zh-CN" / "zh-Hans", "zh-t" / "zh-TW" / "zh-Hant"; anything else is Other.
TextLanguage TextLanguageForLocale(std::string_view locale);

struct TextStyle {
    std::string family = "sans";  // a fontconfig family or the generic "sans"
    int pixelSize = 16;
    bool bold = false;
    Color color{};
    TextLanguage language = TextLanguage::Other;
};

struct TextSize {
    int w = 0, h = 0;
};

// A run as it will be drawn: shaped, with every fallback face it needs. ascent and
// descent are the largest of those faces (and always include the style's first face),
// so lines of mixed scripts do not overlap.
struct TextRunMetrics {
    int width = 0;
    int ascent = 0, descent = 0;
};

// One styled run placed in a text block: x is where its pen starts, baseline its y.
struct TextPiece {
    std::string text;
    TextStyle style;
    int x = 0, baseline = 0;
};

// Laid-out text (see engine/ui/TextLayout.h), drawn into one texture.
struct TextBlock {
    std::vector<TextPiece> pieces;
    int width = 0, height = 0;  // the layout box, in block pixels
    std::string plain;          // the text without tags, for records and logs
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Output size in pixels (on HiDPI windows larger than the window size in points).
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(const Rect& r, Color c) = 0;
    virtual void FillRoundedRect(const Rect& r, float radius, Color c) = 0;
    // A sprite resource path without extension ("Sprites/UI/panel"), rasterised once at w x h.
    virtual TextureId LoadSprite(std::string_view resourcePath, int w, int h) = 0;
    // A text run rendered once into a cached texture; the size is that texture's. By default
    // the run is drawn as a block of one piece (RenderTextBlock), measured by MeasureRun.
    virtual TextureId RenderText(std::string_view utf8, const TextStyle& style, TextSize* size) {
        TextRunMetrics m = MeasureRun(utf8, style);
        if (utf8.empty() || style.pixelSize <= 0 || m.width <= 0) {
            if (size) *size = {0, m.ascent + m.descent};
            return 0;
        }
        TextBlock block;
        block.width = m.width;
        block.height = m.ascent + m.descent;
        block.pieces.push_back({std::string(utf8), style, 0, m.ascent});
        Rect bounds;
        TextureId id = RenderTextBlock(block, &bounds);
        if (size) *size = id ? TextSize{int(bounds.w), int(bounds.h)} : TextSize{block.width, block.height};
        return id;
    }
    // Measures a run exactly as RenderTextBlock draws it (same shaping, same faces).
    virtual TextRunMetrics MeasureRun(std::string_view utf8, const TextStyle& style) = 0;
    // A laid-out block rendered once into a cached texture. `bounds` receives where the
    // texture goes relative to the block's top-left corner: glyphs that reach past the
    // layout box (tall stacked marks) make it larger than the box.
    virtual TextureId RenderTextBlock(const TextBlock& block, Rect* bounds) = 0;
    // src in texture pixels; an empty src means the whole texture.
    virtual void DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) = 0;
    virtual TextSize TextureSize(TextureId tex) const = 0;

    virtual void PushClip(const Rect& r) = 0;
    virtual void PopClip() = 0;

    // Writes the current frame as PNG; false when this backend keeps no pixels.
    virtual bool SavePng(const std::string& path) { return false; }

    // Keeps the pixels drawn so far in this frame in a texture the size of the output, to
    // be drawn back in later frames with DrawTexture over the whole output: it is copied
    // unblended, pixel for pixel. A renderer keeps one such picture: the next call
    // replaces it (the id may stay the same). 0 when this backend keeps no pixels.
    virtual TextureId KeepFrame() { return 0; }

    // Changes when the picture shown may be gone (a window uncovered or resized), so a
    // frame that would draw the same as the last one still has to draw.
    uint32_t PictureEpoch() const { return pictureEpoch_; }
    void LosePicture() { ++pictureEpoch_; }

    // Changes when every texture id becomes invalid (a new device), so caches refresh.
    // Unique across renderers too: ids cached for one renderer never pass for another's.
    uint32_t Generation() const { return generation_; }

protected:
    void BumpGeneration() { generation_ = NextGeneration(); }
    // For a renderer that draws through another: the other's texture ids are its own.
    void FollowGeneration(const Renderer& other) { generation_ = other.generation_; }

private:
    static uint32_t NextGeneration() {
        static uint32_t last = 0;
        return ++last;
    }
    uint32_t generation_ = NextGeneration();
    uint32_t pictureEpoch_ = 0;
};

}  // namespace engine
