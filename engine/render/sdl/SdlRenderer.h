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
//
// Offscreen, a frame's calls are written down and drawn at EndFrame by our own pixel loops
// (Compositor.h), which give SDL's very bytes; what they do not cover (stretched copies,
// rounded rectangles, tinted opaque copies) SDL draws into the same pixels, in order. Only
// the areas whose calls changed since the last frame are drawn again: a call that moved,
// changed or came or went marks where it was and where it is, and within those areas the
// whole frame is drawn afresh (see Redrawn()).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/CacheKeys.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/Compositor.h"

struct SDL_FRect;
struct SDL_Rect;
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

// How the offscreen software renderer draws; tests draw the same frames both ways.
struct SoftwareDrawing {
    bool ownBlits = true;       // false: every call through SDL's blitters
    bool partialRedraw = true;  // false: every frame drawn whole
    bool operator==(const SoftwareDrawing&) const = default;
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

    // Takes effect with the next frame, which is drawn whole.
    void SetSoftwareDrawing(const SoftwareDrawing& drawing) { drawing_ = drawing; }
    // The areas the last frame drew (offscreen): the whole output when it was drawn whole,
    // none when no call changed.
    const std::vector<compose::IntRect>& Redrawn() const { return redrawn_; }

    SDL_Renderer* Native() const { return renderer_; }
    // The offscreen target; null for a window.
    SDL_Surface* Surface() const { return surface_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);

    // A texture's pixels as our loops read them (offscreen only).
    struct Pixels {
        const uint32_t* pixels = nullptr;
        int pitch = 0;  // in pixels
        int w = 0, h = 0;
        int frames = 0;  // frames it was drawn in: spans are cut on the second, not for a one-off
        uint64_t lastFrame = 0;
        compose::PixelSpans spans;
    };
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque: drawn unfaded it is copied, not blended
        Pixels pixels;
    };
    struct TextRun {
        TextBlock block;
        Rect bounds{};                   // of the texture, relative to the block
        SDL_Texture* texture = nullptr;  // null while evicted
        int w = 0, h = 0;
        Pixels pixels;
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
        Pixels pixels;
        uint64_t lastFrame = 0;
        std::list<StretchKey>::iterator lru;  // valid while texture is set
    };

    // One call of a frame as written down. Compared as bytes between frames: no padding.
    struct Op {
        enum Kind : uint8_t { Fill, Rounded, Copy, Stretch };  // Copy: pixel for pixel
        uint8_t kind = Fill;
        uint8_t blendNone = 0;  // copied unblended
        uint8_t source = 0;     // which kind of texture (a sprite drawn directly or its kept piece differ)
        uint8_t unused = 0;
        uint32_t texture = 0;   // its id; the kept picture's version
        compose::IntRect clip;  // the clip in force, within the output
        compose::IntRect box;   // every pixel it may touch, within the clip
        Rect rect{};            // as asked
        int32_t src[4] = {};    // texture pixels (an SDL_Rect)
        uint32_t color = 0;     // fill colour or tint, as ARGB
        float radius = 0;
    };
    // What an op draws from; not compared (the same content may move in memory).
    struct OpSource {
        SDL_Texture* texture = nullptr;
        const Pixels* pixels = nullptr;
    };
    bool Compositing() const { return surface_ != nullptr && software_; }
    void Record(const Op& op, const OpSource& from);
    void RecordTexture(SDL_Texture* texture, Pixels* pixels, uint8_t source, uint32_t id, bool blendNone,
                       Color mod, const SDL_Rect* src, const SDL_FRect& dst);
    void DrawPending();
    void FinishFrame();
    void AddDirty(const compose::IntRect& box);
    void ComposeArea(const compose::IntRect& area, size_t from, size_t to, bool clear);
    void Execute(const Op& op, const OpSource& from, const compose::IntRect& clip);
    // Whether our loops draw it (SDL's own drawing cannot be cut into parts), and whether it
    // hides every pixel under its box.
    bool OwnLoop(const Op& op, const OpSource& from) const;
    bool Hides(const Op& op, const OpSource& from) const;
    void SdlClip(const compose::IntRect& clip);
    void SdlRoundedRect(const Rect& r, float radius, Color c);
    bool ReadPixels(SDL_Texture* texture, Pixels& into);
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
    SpriteFiles spriteFiles_;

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
    compose::IntRect clipRect_;  // the clip in force, in output pixels
    bool clipEmpty_ = false;

    // The frame being written down and the last one drawn (offscreen).
    SoftwareDrawing drawing_;
    std::vector<Op> ops_, lastOps_;
    std::vector<OpSource> sources_;
    size_t drawnOps_ = 0;  // ops of this frame already drawn (the frame was read mid-way)
    bool inFrame_ = false;
    bool started_ = false;  // this frame's pixels were begun (it was read mid-way)
    Color clear_{};
    struct Shown {
        uint32_t generation = 0;
        Color clear{};
        SoftwareDrawing drawing;
        bool valid = false;
        bool operator==(const Shown&) const = default;
    } shown_;
    std::vector<compose::IntRect> dirty_, redrawn_;
    Pixels keptPixels_;
    uint32_t keptVersion_ = 0;
    bool warnedClips_ = false;
};

}  // namespace engine
