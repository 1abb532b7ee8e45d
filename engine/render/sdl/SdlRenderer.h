// SdlRenderer.h — the Renderer over SDL_Renderer, for a window or an offscreen surface.
//
//   auto renderer = SdlRenderer::ForWindow(window);       // accelerated + vsync, else software
//   auto shot = SdlRenderer::Offscreen(1080, 1920);       // no display, no SDL_Init needed
//   shot->BeginFrame(clear); ...; shot->EndFrame(); shot->SavePng("shot.png");
//
// Sprites are SVG (rasterised once at the asked size) or PNG (scaled once) files found
// through Resources. Text runs and laid-out text blocks become textures through
// TextRasterizer (measured with the same shaping they are drawn with). Both are cached;
// text textures are bounded (see TextCacheLimits) and an evicted run is rendered again
// when its id is drawn, so an id stays usable until Generation() changes. Presenting is
// the window's job; SavePng reads the frame drawn so far, so call it before presenting.
//
// In software, a sprite drawn stretched or tinted is made once at its drawn size with the
// tint applied and then copied pixel for pixel (see StretchCacheLimits): SDL stretches
// through a temporary surface on every such copy and tints on a slow per-pixel path, which
// made a frame of nine-slice panels several times dearer than copying the same pixels.
//
// KeepFrame reads the frame drawn so far into one kept texture, drawn back unblended: the
// frame loop keeps its static layers there (see Canvas::DrawIfChanged).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class TextRasterizer;

struct TextCacheLimits {
    size_t maxTextures = 512;         // resident text textures
    size_t maxBytes = 32u << 20;      // their pixels, at 4 bytes each
    size_t maxRemembered = 8192;      // runs known by id, resident or not
};

// Sprites drawn stretched or tinted in the software renderer, kept at their drawn size.
// A piece is kept from its second frame on, so one-off sizes (a tween) are not stored.
struct StretchCacheLimits {
    size_t maxTextures = 1024;
    size_t maxBytes = 32u << 20;
};

class SdlRenderer : public Renderer {
public:
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;

    void BeginFrame(Color clear) override;
    void EndFrame() override;

    void FillRect(const Rect& r, Color c) override;
    void FillRoundedRect(const Rect& r, float radius, Color c) override;
    TextureId LoadSprite(std::string_view resourcePath, int w, int h) override;
    TextRunMetrics MeasureRun(std::string_view utf8, const TextStyle& style) override;
    TextureId RenderTextBlock(const TextBlock& block, Rect* bounds) override;
    void DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) override;
    TextSize TextureSize(TextureId tex) const override;

    void PushClip(const Rect& r) override;
    void PopClip() override;

    bool SavePng(const std::string& path) override;
    TextureId KeepFrame() override;

    // Every texture was lost with the device (SDL_RENDER_DEVICE_RESET): drop them all.
    void DropTextures();
    void SetTextCacheLimits(const TextCacheLimits& limits) { limits_ = limits; }
    size_t ResidentTextTextures() const { return textLru_.size(); }
    size_t ResidentTextBytes() const { return textBytes_; }
    void SetStretchCacheLimits(const StretchCacheLimits& limits) { stretchLimits_ = limits; }
    // Stretched or tinted sprite pieces held at their drawn size (software only).
    size_t StretchedTextures() const { return stretchLru_.size(); }
    size_t StretchedBytes() const { return stretchBytes_; }
    // Text textures drawn from glyphs so far (new runs and evicted ones drawn again).
    int TextRasterisations() const { return textRasterisations_; }
    // Shaping, measuring and fallback faces (for tests that ask which face drew a run).
    TextRasterizer& Rasterizer();

    SDL_Renderer* Native() const { return renderer_; }
    // The offscreen target; null for a window.
    SDL_Surface* Surface() const { return surface_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);

    struct Sprite {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque: drawn unfaded it is copied, not blended
    };
    struct TextRun {
        TextBlock block;
        Rect bounds{};                   // of the texture, relative to the block
        SDL_Texture* texture = nullptr;  // null while evicted
        int w = 0, h = 0;
        uint64_t lastFrame = 0;
        std::list<TextureId>::iterator lru;  // valid while texture is set
    };

    // A sprite piece as drawn: which sprite, the source rectangle, the drawn size, the tint.
    struct StretchKey {
        TextureId sprite = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0, dw = 0, dh = 0;
        uint32_t tint = 0;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        size_t operator()(const StretchKey& k) const;
    };
    struct Stretched {
        SDL_Texture* texture = nullptr;  // null until the piece is drawn a second frame
        uint64_t lastFrame = 0;
        std::list<StretchKey>::iterator lru;  // valid while texture is set
    };

    SDL_Texture* MakeTexture(SDL_Surface* surface);
    // The kept piece, or null when it is to be drawn directly this time.
    SDL_Texture* StretchedPiece(const StretchKey& key, const Sprite& sprite, Color tint);
    void TrimStretchCache();
    void DropStretched();
    bool Rasterise(TextureId id, TextRun& run);
    void Touch(TextRun& run);
    void TrimTextCache();
    void ApplyClip();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<TextRasterizer> text_;
    uint64_t frame_ = 0;
    TextureId nextId_ = 1;

    std::unordered_map<std::string, TextureId> spriteIds_;
    std::unordered_map<TextureId, Sprite> sprites_;
    std::unordered_set<std::string> missingSprites_;

    TextCacheLimits limits_;
    std::unordered_map<std::string, TextureId> textIds_;
    std::unordered_map<TextureId, TextRun> texts_;
    std::list<TextureId> textLru_;  // resident runs, most recently used first
    size_t textBytes_ = 0;
    int textRasterisations_ = 0;

    const bool software_;
    StretchCacheLimits stretchLimits_;
    std::unordered_map<StretchKey, Stretched, StretchKeyHash> stretched_;
    std::list<StretchKey> stretchLru_;  // resident pieces, most recently used first
    size_t stretchBytes_ = 0;

    // The picture KeepFrame holds: the frame's pixels as they were, copied back unblended.
    SDL_Texture* kept_ = nullptr;
    TextureId keptId_ = 0;
    int keptW_ = 0, keptH_ = 0;

    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    bool warnedClips_ = false;
};

}  // namespace engine
