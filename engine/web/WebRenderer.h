// WebRenderer.h — the Renderer over the browser page's 2D canvas (emscripten only).
//
//   engine::WebRenderer renderer;              // draws into the page's <canvas id="canvas">
//   engine.SetRenderer(&renderer);
//   renderer.BeforeFrame();                    // each frame: the canvas's size, sprites arrived
//
// Every texture lives on the browser side (zaridid_web.js) as an offscreen canvas; this
// side hands out the ids, remembers what each one shows and decides what to keep. Sprites
// are the same SVG files as on the desktop, rasterised by the browser once per drawn size;
// a sprite is drawn from the frame its file is decoded in (decoding is asynchronous): its
// arrival counts as a lost picture, so a still screen draws once more.
// Text runs and laid-out blocks are shaped and drawn by the browser's text engine (so
// Thai, CJK and the rest come out as the browser's fonts draw them), measured with the
// same engine. A text texture not drawn for kTextIdleFrames frames gives its pixels back;
// its id stays usable and is drawn again from its text when used, until more than
// kMaxRememberedTexts runs are known and Generation() changes.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/CacheKeys.h"
#include "engine/render/Renderer.h"

namespace engine {

class WebRenderer : public Renderer {
public:
    static constexpr uint64_t kTextIdleFrames = 600;
    // Runs known by id; past this (counters make a new run for every value shown) every
    // text id is forgotten at once and Generation() changes, so widgets ask again.
    static constexpr size_t kMaxRememberedTexts = 8192;

    WebRenderer();
    ~WebRenderer() override;

    // Reads the canvas's size in pixels (the page keeps it at CSS size x device pixel ratio).
    void SyncSize();
    // Before a frame: SyncSize, and a picture drawn without sprites decoded since is lost.
    void BeforeFrame();

    int Width() const override { return width_; }
    int Height() const override { return height_; }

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

    // Sprites whose files the browser is still decoding.
    static int PendingSprites();
    // Text textures holding pixels now.
    size_t ResidentTextTextures() const { return resident_.size(); }

    // The CSS font family list a style is drawn with.
    static std::string CssFamily(const TextStyle& style);

private:
    struct TextRun {
        TextBlock block;
        Rect bounds{};
        bool resident = false;
        uint64_t lastFrame = 0;
    };
    void Rasterise(TextureId id, TextRun& run);
    void TrimText();

    int width_ = 1, height_ = 1;
    uint64_t frame_ = 0;
    TextureId nextId_ = 1;
    std::unordered_map<std::string, TextureId> spriteIds_;
    std::unordered_map<TextureId, TextSize> spriteSizes_;
    SpriteFiles spriteFiles_;
    std::unordered_map<std::string, TextureId> textIds_;
    std::unordered_map<TextureId, TextRun> texts_;
    std::unordered_set<TextureId> resident_;
    int clipDepth_ = 0;
    std::unordered_map<std::string, TextRunMetrics> measured_;
};

}  // namespace engine
