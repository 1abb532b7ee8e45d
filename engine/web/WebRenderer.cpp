/*
 * Draws through the page script, which holds the pixels, while ids and caches are kept here.
 * LoadSprite and RenderTextBlock take ids from one counter, and DrawTexture looks an id up to tell
 * text from sprites. Each text block is stored under its id, so Rasterise can paint it again after
 * TrimText has released its pixels. BeginFrame advances the frame count that idle text is judged
 * by, and EndFrame does the trimming once drawing is over.
 */
#include "engine/web/WebRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

extern "C" {
void zw_canvas_size(int* w, int* h);
void zw_begin_frame(uint32_t rgba);
void zw_fill_rect(float x, float y, float w, float h, uint32_t rgba);
void zw_fill_rounded_rect(float x, float y, float w, float h, float r, uint32_t rgba);
void zw_push_clip(float x, float y, float w, float h);
void zw_pop_clip();
void zw_load_sprite(uint32_t id, const char* path, int w, int h);
int zw_pending_sprites();
int zw_sprites_arrived();
void zw_measure_text(const char* text, int px, int bold, const char* family, int* out);
void zw_text_begin(uint32_t id, int w, int h);
void zw_text_piece(uint32_t id, const char* text, int px, int bold, const char* family, uint32_t rgba, float x,
                   float baseline);
void zw_free_texture(uint32_t id);
int zw_draw_texture(uint32_t id, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                    uint32_t rgba);
}

namespace engine {

namespace {
// Red goes in the highest byte: {255, 128, 0, 255} becomes 0xFF8000FF.
uint32_t Rgba(Color c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

// Room around a block for glyphs that reach past its box (stacked marks, overhangs).
int Margin(const TextBlock& block) {
    // Half the largest pixel size among the pieces, rounded up: 25 gives 13.
    int px = 0;
    for (const auto& p : block.pieces) px = std::max(px, p.style.pixelSize);
    return (px + 1) / 2;
}
}  // namespace

WebRenderer::WebRenderer() { SyncSize(); }

WebRenderer::~WebRenderer() {
    for (const auto& [id, size] : spriteSizes_) zw_free_texture(id);
    // Texts that are not resident have no texture left on the page to free.
    for (TextureId id : resident_) zw_free_texture(id);
}

void WebRenderer::SyncSize() {
    int w = 0, h = 0;
    zw_canvas_size(&w, &h);
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

void WebRenderer::BeforeFrame() {
    SyncSize();
    if (zw_sprites_arrived() > 0) LosePicture();
}

int WebRenderer::PendingSprites() { return zw_pending_sprites(); }

std::string WebRenderer::CssFamily(const TextStyle& style) {
    std::string first;
    switch (style.language) {
        case TextLanguage::Japanese: first = "'Noto Sans CJK JP', "; break;
        case TextLanguage::Korean: first = "'Noto Sans CJK KR', "; break;
        case TextLanguage::ChineseSimplified: first = "'Noto Sans CJK SC', "; break;
        case TextLanguage::ChineseTraditional: first = "'Noto Sans CJK TC', "; break;
        case TextLanguage::Other: break;
    }
    std::string own;
    if (!style.family.empty() && style.family != "sans") {
        // Quotes and backslashes would end the CSS string early; a family name never needs them.
        for (char c : style.family)
            if (c != '\'' && c != '\\' && c != ';') own.push_back(c);
        own = "'" + own + "', ";
    }
    // CSS takes the first family that has the glyph. The style's own family therefore leads, and
    // the language's face stands before the general list, whose Japanese face would otherwise
    // shape Korean and Chinese Han characters.
    return own + first + "'Noto Sans', 'DejaVu Sans', 'Noto Sans Thai', 'Noto Sans CJK JP', sans-serif";
}

void WebRenderer::BeginFrame(Color clear) {
    ++frame_;
    SyncSize();
    clipDepth_ = 0;
    zw_begin_frame(Rgba(clear));
}

// Clips still open are popped here, because the next BeginFrame sets the depth to zero without
// popping. Idle text is looked for every 60th frame.
void WebRenderer::EndFrame() {
    while (clipDepth_ > 0) PopClip();
    if (frame_ % 60 == 0) TrimText();
}

void WebRenderer::FillRect(const Rect& r, Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
    zw_fill_rect(r.x, r.y, r.w, r.h, Rgba(c));
}

void WebRenderer::FillRoundedRect(const Rect& r, float radius, Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
    // A corner cannot exceed half the shorter side: radius 30 on a 100 x 20 rectangle becomes 10.
    radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    if (radius < 0.5f) return FillRect(r, c);
    zw_fill_rounded_rect(r.x, r.y, r.w, r.h, radius, Rgba(c));
}

TextureId WebRenderer::LoadSprite(std::string_view resourcePath, int w, int h) {
    if (resourcePath.empty() || w <= 0 || h <= 0) return 0;
    std::string key = SpriteKey(resourcePath, w, h);
    if (auto it = spriteIds_.find(key); it != spriteIds_.end()) return it->second;
    auto file = spriteFiles_.Find(resourcePath);
    if (!file) return 0;
    // The counter is shared with text blocks, so an id is never both a sprite and a text.
    TextureId id = nextId_++;
    zw_load_sprite(id, file->c_str(), w, h);
    spriteSizes_[id] = {w, h};
    spriteIds_.emplace(std::move(key), id);
    return id;
}

TextRunMetrics WebRenderer::MeasureRun(std::string_view utf8, const TextStyle& style) {
    if (style.pixelSize <= 0) return {};
    std::string key(utf8);
    key.push_back('\x1e');
    AppendStyleKey(key, style);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    // The page call needs a terminated string, which a string_view need not be.
    std::string text(utf8);
    std::string family = CssFamily(style);
    int out[3] = {0, 0, 0};
    // An empty run is as high as the face: measure a space and take no width.
    zw_measure_text(text.empty() ? " " : text.c_str(), style.pixelSize, style.bold, family.c_str(), out);
    TextRunMetrics m{text.empty() ? 0 : out[0], out[1], out[2]};
    // Dropping every measurement costs only measuring again; no ids depend on them, so the
    // generation stays.
    if (measured_.size() > 16384) measured_.clear();
    measured_.emplace(std::move(key), m);
    return m;
}

void WebRenderer::Rasterise(TextureId id, TextRun& run) {
    const int margin = Margin(run.block);
    // The margin lies on all four sides: a 100 x 30 block with 24 px text gets bounds {-12, -12,
    // 124, 54}. Pieces are shifted by the same margin below, so a caller that draws the texture at
    // these bounds sees the text where the layout put it.
    run.bounds = {float(-margin), float(-margin), float(run.block.width + 2 * margin),
                  float(run.block.height + 2 * margin)};
    zw_text_begin(id, int(run.bounds.w), int(run.bounds.h));
    for (const auto& p : run.block.pieces) {
        std::string family = CssFamily(p.style);
        zw_text_piece(id, p.text.c_str(), p.style.pixelSize, p.style.bold, family.c_str(), Rgba(p.style.color),
                      float(p.x + margin), float(p.baseline + margin));
    }
    run.resident = true;
    resident_.insert(id);
}

TextureId WebRenderer::RenderTextBlock(const TextBlock& block, Rect* bounds) {
    // The plain box is the answer for an empty block, which gets id 0; the paths below replace it
    // with the bounds including the margin.
    if (bounds) *bounds = {0, 0, float(block.width), float(block.height)};
    if (block.pieces.empty() || block.width <= 0 || block.height <= 0) return 0;
    std::string key = TextBlockKey(block);
    if (auto found = textIds_.find(key); found != textIds_.end()) {
        TextRun& run = texts_.at(found->second);
        // A known block whose pixels were released is painted again under its old id, so ids held
        // by widgets keep working.
        if (!run.resident) Rasterise(found->second, run);
        run.lastFrame = frame_;
        if (bounds) *bounds = run.bounds;
        return found->second;
    }
    TextureId id = nextId_++;
    TextRun& run = texts_[id];
    // A copy, since the block may have to be painted again long after the caller's own is gone.
    run.block = block;
    run.lastFrame = frame_;
    Rasterise(id, run);
    textIds_.emplace(std::move(key), id);
    if (bounds) *bounds = run.bounds;
    return id;
}

void WebRenderer::TrimText() {
    if (texts_.size() > kMaxRememberedTexts) {
        // Sprites keep their ids. The id counter is not reset, so a text id held from before
        // matches nothing and draws nothing, rather than showing some other text.
        for (TextureId id : resident_) zw_free_texture(id);
        resident_.clear();
        texts_.clear();
        textIds_.clear();
        BumpGeneration();
        return;
    }
    for (auto it = resident_.begin(); it != resident_.end();) {
        TextRun& run = texts_.at(*it);
        // Text last drawn in frame 10 stays at the check in frame 600 (590 frames idle) and is
        // released at the one in frame 660 (650).
        if (frame_ - run.lastFrame > kTextIdleFrames) {
            zw_free_texture(*it);
            run.resident = false;
            // Erasing returns the next element; stepping on from the erased one would be invalid.
            it = resident_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebRenderer::DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) {
    if (tex == 0 || tint.a == 0) return;
    if (auto text = texts_.find(tex); text != texts_.end()) {
        TextRun& run = text->second;
        // Idle text comes back here, painted from its stored block before it is drawn. An id found
        // neither here nor among the sprites is dropped below without a call to the page.
        if (!run.resident) Rasterise(tex, run);
        run.lastFrame = frame_;
    } else if (!spriteSizes_.count(tex)) {
        return;
    }
    zw_draw_texture(tex, src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h, Rgba(tint));
}

TextSize WebRenderer::TextureSize(TextureId tex) const {
    if (auto s = spriteSizes_.find(tex); s != spriteSizes_.end()) return s->second;
    // For text this includes the margin, and it stays known while the pixels are released.
    if (auto t = texts_.find(tex); t != texts_.end()) return {int(t->second.bounds.w), int(t->second.bounds.h)};
    return {};
}

void WebRenderer::PushClip(const Rect& r) {
    ++clipDepth_;
    // Negative sizes become an empty clip, which is still pushed so that the matching PopClip has
    // something to remove.
    zw_push_clip(r.x, r.y, std::max(0.0f, r.w), std::max(0.0f, r.h));
}

void WebRenderer::PopClip() {
    // A surplus pop stops here, so the depth never goes below zero and the page gets no pop
    // without a push.
    if (clipDepth_ == 0) {
        Log::Warning("render: PopClip without a PushClip");
        return;
    }
    --clipDepth_;
    zw_pop_clip();
}

}  // namespace engine
