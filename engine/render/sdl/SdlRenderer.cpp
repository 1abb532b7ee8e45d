/*
 * Draws the 2D scene through SDL: filled and rounded rectangles, sprites, text blocks and a kept
 * copy of the frame, inside a stack of clip rectangles. Outside compositing mode a draw call goes
 * to SDL at once. In compositing mode it is written down as an op between BeginFrame and EndFrame.
 * FinishFrame then compares the ops with those of the previous frame and repaints just the areas
 * that differ, with the compose loops where they apply and SDL elsewhere. KeepFrame and SavePng
 * need the pixels earlier, so they have the ops recorded so far drawn first. Sprites, text runs
 * and stretched pieces live in caches keyed by what they show; the last two are trimmed at the end
 * of a frame, once nothing in it needs them.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/sdl/TextRasterizer.h"

namespace engine {

namespace {

void InitImageOnce() {
    static std::once_flag once;
    // Kept loaded for the whole process: several renderers may come and go (tests, screenshots).
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

// The length is tested first: without that, the subtraction would wrap for a string shorter than
// the suffix.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Takes ownership of src; the result is exactly w x h in ARGB8888.
SDL_Surface* StretchTo(SDL_Surface* src, int w, int h) {
    // Null passes straight through, so a loader's result can be handed over without a check.
    if (!src) return nullptr;
    // SDL_SoftStretchLinear works between 32-bit surfaces of one format, so the conversion has to
    // come before the stretch.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the conversion is checked, so src is released on failure too.
    SDL_FreeSurface(src);
    // This one return covers both a failed conversion, which gives null, and a picture that
    // already has the right size.
    if (!argb || (argb->w == w && argb->h == h)) return argb;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(argb, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(argb);
    return out;
}

// Rasterises once to learn the size the artwork takes inside the slot, then again if that is not
// the slot's size. For a 100x50 slot whose first pass gives 50x50, cover is max(2, 1) = 2, so the
// second pass asks for 100x100 and StretchTo squeezes it to 100x50.
SDL_Surface* LoadSvg(const std::string& file, int w, int h) {
    auto rasterise = [&](int rw, int rh) -> SDL_Surface* {
        SDL_RWops* io = SDL_RWFromFile(file.c_str(), "rb");
        if (!io) return nullptr;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(io, rw, rh);
        // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the
        // picture loaded.
        SDL_RWclose(io);
        return s;
    };
    SDL_Surface* s = rasterise(w, h);
    if (!s || (s->w == w && s->h == h)) return StretchTo(s, w, h);
    // The artwork keeps its aspect ratio; rasterise it large enough to cover the slot and
    // squeeze the long axis, which stays sharper than stretching the short one.
    float cover = std::max(float(w) / s->w, float(h) / s->h);
    // Rounded up, so that a fraction cannot leave the second picture a pixel short of the slot.
    int cw = int(std::ceil(s->w * cover)), ch = int(std::ceil(s->h * cover));
    SDL_FreeSurface(s);
    return StretchTo(rasterise(cw, ch), w, h);
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// An ARGB8888 surface whose every pixel has full alpha.
bool IsOpaque(const SDL_Surface* s) {
    // The pitch is in bytes and may include padding after the row, hence the byte pointer for the
    // step from row to row.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// SDL's software renderer truncates a destination to whole pixels.
compose::IntRect Truncated(const SDL_FRect& r) {
    // The position and the size are truncated separately, not the far edge: x = 10.6 with w = 5.7
    // gives 10 to 15, although the right edge lies at 16.3.
    const int x = int(r.x), y = int(r.y);
    return {x, y, x + int(r.w), y + int(r.h)};
}

// PackColor and UnpackColor are inverses, with alpha in the top byte. Ops hold colours in this
// form, and 0xffffffff means no tint.
uint32_t PackColor(Color c) { return compose::Argb(c); }
Color UnpackColor(uint32_t v) { return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)}; }

}  // namespace

// Tries an accelerated renderer with vsync, then a software one, and returns null if both fail. No
// surface is handed over, so SavePng and KeepFrame have to read the frame back through SDL.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Warning("render: no accelerated renderer ({}), drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error("render: cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Debug("render: {}{}", info.name, (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

// Draws into a surface of its own instead of a window. A width or height of zero or less makes no
// surface and so ends in the same error path as a failed creation; SDL_FreeSurface accepts the
// null.
std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SDL_Surface* surface =
        width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("render: cannot create a {}x{} offscreen renderer: {}", width, height, SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The new object takes over both the renderer and the surface it draws into.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : renderer_(renderer), surface_(ownedSurface), software_(IsSoftware(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

// The order matters: textures belong to the renderer and go before it, while the surface is what
// an offscreen renderer draws into and has to outlast it.
SdlRenderer::~SdlRenderer() {
    DropTextures();
    text_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Starts a frame with an empty clip stack. When compositing, nothing is painted yet: the clear
// colour is remembered and applied when the ops are drawn, where opaque calls may make it
// needless.
void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    clips_.clear();
    ApplyClip();
    if (Compositing()) {
        ops_.clear();
        sources_.clear();
        // Counts the ops of this frame that DrawPending has already painted, so that each is drawn
        // once.
        drawnOps_ = 0;
        inFrame_ = true;
        clear_ = clear;
        return;
    }
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
    if (!clips_.empty()) {
        // Once: a widget that leaks a clip leaks it every frame.
        if (!warnedClips_) Log::Warning("render: {} clip(s) still pushed at the end of the frame", clips_.size());
        warnedClips_ = true;
        clips_.clear();
        ApplyClip();
    }
    // Drawn before the caches are trimmed: the frame's textures stay until then.
    if (Compositing()) FinishFrame();
    // Both trims stop at an entry used in the current frame, so a frame that needs more than the
    // limits keeps its textures and goes over them.
    TrimTextCache();
    TrimStretchCache();
    // The software renderer batches; flushing makes the offscreen surface hold the frame.
    SDL_RenderFlush(renderer_);
}

// Draws nothing for an empty rectangle or under an empty clip. When compositing, the box holds the
// pixels the fill can touch: x = 10.7 with w = 0.4 covers column 10, since the width truncates to
// 0 and is raised to 1.
void SdlRenderer::FillRect(const Rect& r, Color c) {
    if (clipEmpty_ || r.w <= 0 || r.h <= 0) return;
    if (Compositing()) {
        // As SDL fills: truncated, at least a pixel each way.
        const int x = int(r.x), y = int(r.y);
        Op op;
        op.kind = Op::Fill;
        op.rect = r;
        op.color = PackColor(c);
        op.box = compose::IntRect{x, y, x + std::max(int(r.w), 1), y + std::max(int(r.h), 1)}.Intersect(clipRect_);
        return Record(op, {});
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlRenderer::FillRoundedRect(const Rect& r, float radius, Color c) {
    if (clipEmpty_ || r.w <= 0 || r.h <= 0) return;
    // A radius beyond half the shorter side would make the corner arcs cross: a 100x20 rectangle
    // with radius 30 is drawn with radius 10.
    radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    if (radius < 0.5f) return FillRect(r, c);
    if (Compositing()) {
        Op op;
        op.kind = Op::Rounded;
        op.rect = r;
        op.radius = radius;
        op.color = PackColor(c);
        // The outline's points lie within the rectangle; a pixel more on each side.
        op.box = compose::IntRect{int(std::floor(r.x)) - 1, int(std::floor(r.y)) - 1, int(std::ceil(r.Right())) + 1,
                                  int(std::ceil(r.Bottom())) + 1}
                     .Intersect(clipRect_);
        return Record(op, {});
    }
    SdlRoundedRect(r, radius, c);
}

// Expects a radius already limited by FillRoundedRect. The number of steps per corner follows the
// radius: 10 gives ceil(7.5) = 8 steps, so 9 points per corner, 36 on the outline and 37 vertices
// with the centre.
void SdlRenderer::SdlRoundedRect(const Rect& r, float radius, Color c) {
    // One convex outline drawn as a fan from the centre: four quarter arcs joined by the edges.
    const int steps = std::clamp(int(std::ceil(radius * 0.75f)), 2, 32);
    // Reused between calls: panels are drawn every frame and the sizes hardly change.
    static std::vector<SDL_Vertex> vertices;
    // Both vectors are shared by all renderers in the process, so two calls must not overlap.
    // Clearing them keeps their memory.
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    SDL_Color color{c.r, c.g, c.b, c.a};
    vertices.push_back({{r.x + r.w * 0.5f, r.y + r.h * 0.5f}, color, {0, 0}});
    // Top right, bottom right, bottom left, top left: the order has to match the start angles
    // below, or the outline would cross itself.
    const SDL_FPoint centres[4] = {{r.Right() - radius, r.y + radius},
                                   {r.Right() - radius, r.Bottom() - radius},
                                   {r.x + radius, r.Bottom() - radius},
                                   {r.x + radius, r.y + radius}};
    constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 runs from -90 degrees, straight up from its centre, to 0 degrees, straight
        // right; each next corner starts a quarter turn later.
        float start = -kQuarter + corner * kQuarter;  // y grows downwards, so this runs clockwise
        // Both ends of the arc are included. The straight sides come from joining the last point
        // of one arc to the first of the next.
        for (int i = 0; i <= steps; ++i) {
            float a = start + kQuarter * float(i) / float(steps);
            vertices.push_back(
                {{centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)}, color, {0, 0}});
        }
    }
    const int outline = int(vertices.size()) - 1;
    for (int i = 0; i < outline; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        // The remainder closes the fan: with 36 outline points, the last triangle (i = 35) joins
        // point 36 back to point 1.
        indices.push_back(1 + (i + 1) % outline);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

// Turns a surface into a texture with blending and linear scaling set. The surface stays the
// caller's to free, and null is returned after logging a failure.
SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface* surface) {
    SDL_Texture* texture = nullptr;
    if (Compositing()) {
        // Streaming, so that our loops can read its pixels (the software renderer keeps them
        // in memory); the same pixels SDL_CreateTextureFromSurface would hold.
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w,
                                    surface->h);
        // SDL_UpdateTexture copies raw bytes without converting them, so a surface in another
        // format is refused rather than shown with wrong colours.
        if (texture && (surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
                        SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0)) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    } else {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
    }
    if (!texture) {
        Log::Error("render: cannot create a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// A sprite is cached per path and size, so one picture asked for at two sizes gives two ids. 0
// stands for no sprite, and DrawTexture ignores it.
TextureId SdlRenderer::LoadSprite(std::string_view resourcePath, int w, int h) {
    if (resourcePath.empty() || w <= 0 || h <= 0) return 0;
    std::string key = SpriteKey(resourcePath, w, h);
    if (auto it = spriteIds_.find(key); it != spriteIds_.end()) return it->second;
    auto file = spriteFiles_.Find(resourcePath);
    if (!file) return 0;
    InitImageOnce();
    SDL_Surface* surface = EndsWith(*file, ".svg") ? LoadSvg(*file, w, h) : StretchTo(IMG_Load(file->c_str()), w, h);
    SDL_Texture* texture = surface ? MakeTexture(surface) : nullptr;
    if (!texture) {
        Log::Warning("sprite: cannot read {}: {}", *file, IMG_GetError());
        // The surface is null when loading failed and set when only the texture failed;
        // SDL_FreeSurface takes either.
        SDL_FreeSurface(surface);
        spriteFiles_.MarkUnreadable(resourcePath);
        return 0;
    }
    TextureId id = nextId_++;
    // The opacity and size are taken here because the surface is freed next. An opaque sprite
    // drawn with full tint alpha can be copied instead of blended.
    Sprite& sprite = sprites_[id] = Sprite{texture, surface->w, surface->h, IsOpaque(surface), {}};
    SDL_FreeSurface(surface);
    // This records where the texture's own pixels are rather than copying them, so the view is
    // good only while the texture lives.
    if (Compositing()) ReadPixels(texture, sprite.pixels);
    spriteIds_.emplace(std::move(key), id);
    return id;
}

// Draws run.block into a new texture and enters it in the LRU list and the byte count. On failure
// run.texture stays null and neither is touched. The trim at the end cannot evict this run,
// because it was marked as used in this frame just before.
bool SdlRenderer::Rasterise(TextureId id, TextRun& run) {
    SDL_Surface* surface = text_->RenderBlock(run.block, &run.bounds);
    // Counts attempts, so a block that failed to render is included.
    ++textRasterisations_;
    if (!surface) return false;
    run.texture = MakeTexture(surface);
    run.w = surface->w;
    run.h = surface->h;
    SDL_FreeSurface(surface);
    if (!run.texture) return false;
    if (Compositing()) ReadPixels(run.texture, run.pixels);
    // TrimTextCache subtracts this same product, so the two must stay alike and w and h must not
    // change while the run has a texture.
    textBytes_ += size_t(run.w) * size_t(run.h) * 4;
    run.lru = textLru_.insert(textLru_.begin(), id);
    run.lastFrame = frame_;
    TrimTextCache();
    return true;
}

// Marks a run as used now. The splice moves its node without invalidating run.lru; a run without a
// texture has no node in the list, hence the test.
void SdlRenderer::Touch(TextRun& run) {
    run.lastFrame = frame_;
    if (run.texture) textLru_.splice(textLru_.begin(), textLru_, run.lru);
}

TextRasterizer& SdlRenderer::Rasterizer() {
    if (!text_) text_ = std::make_unique<TextRasterizer>();
    return *text_;
}

TextRunMetrics SdlRenderer::MeasureRun(std::string_view utf8, const TextStyle& style) {
    if (style.pixelSize <= 0) return {};
    return Rasterizer().Measure(utf8, style);
}

// Returns an id for the block and rasterises it the first time, or again if its texture was
// evicted. The id stays the same over an eviction, so callers can keep it until the generation
// changes.
TextureId SdlRenderer::RenderTextBlock(const TextBlock& block, Rect* bounds) {
    // Creates the rasterizer if needed, because Rasterise uses text_ without checking it.
    Rasterizer();
    // Set before the early returns, so a block with no pieces or one that failed still reports its
    // own width and height.
    if (bounds) *bounds = {0, 0, float(block.width), float(block.height)};
    if (block.pieces.empty()) return 0;
    std::string key = TextBlockKey(block);
    if (auto found = textIds_.find(key); found != textIds_.end()) {
        TextureId id = found->second;
        if (id == 0) return 0;  // failed before, and was reported then
        TextRun& run = texts_.at(id);
        if (run.texture)
            Touch(run);
        else
            Rasterise(id, run);
        if (bounds) *bounds = run.bounds;
        return id;
    }

    TextureId id = nextId_++;
    // The key is entered in textIds_ only after rasterising, so the trim inside Rasterise does not
    // see this run among the remembered ids.
    TextRun& run = texts_[id];
    run.block = block;
    if (!Rasterise(id, run)) {
        texts_.erase(id);
        // The failure is remembered as id 0, so the same block is not tried and reported again
        // each frame. The entry goes when textIds_ is pruned or the textures are dropped.
        textIds_.emplace(std::move(key), 0);
        return 0;
    }
    textIds_.emplace(std::move(key), id);
    if (bounds) *bounds = run.bounds;
    return id;
}

// Works in two stages. Evicting frees a run's texture but keeps its block, so its id can still be
// drawn. Only when too many keys are remembered are the runs without a texture forgotten
// altogether, along with the failed blocks.
void SdlRenderer::TrimTextCache() {
    while (!textLru_.empty() && (textLru_.size() > limits_.maxTextures || textBytes_ > limits_.maxBytes)) {
        TextRun& run = texts_.at(textLru_.back());
        // The list is in order of use: when the oldest was used this frame, every run was.
        if (run.lastFrame == frame_) break;
        SDL_DestroyTexture(run.texture);
        run.texture = nullptr;
        // The view pointed into the texture just destroyed, so it must go with it.
        run.pixels = {};
        // The width and height are left in place, so TextureSize still answers for an evicted run.
        textBytes_ -= size_t(run.w) * size_t(run.h) * 4;
        textLru_.pop_back();
    }
    if (textIds_.size() <= limits_.maxRemembered) return;
    // Too many runs remembered only by id (a counter ticking for hours): forget those and
    // bump the generation so that whoever kept one of their ids asks again.
    for (auto it = textIds_.begin(); it != textIds_.end();) {
        // Id 0, kept for a failed block, finds no run here, so its key is erased too and the block
        // may be tried again.
        auto run = texts_.find(it->second);
        if (run != texts_.end() && run->second.texture) {
            ++it;
            continue;
        }
        if (run != texts_.end()) texts_.erase(run);
        it = textIds_.erase(it);
    }
    BumpGeneration();
}

// Looks the id up as the kept picture, then a sprite, then a text run, and either records the draw
// or passes it to SDL. A src without a positive width and height means the whole texture.
void SdlRenderer::DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) {
    if (tex == 0 || clipEmpty_) return;
    SDL_Texture* texture = nullptr;
    if (tex == keptId_) {
        if (!kept_) return;
        SDL_Rect source{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.w)), int(std::lround(src.h))};
        SDL_FRect target{dst.x, dst.y, dst.w, dst.h};
        if (Compositing())
            return RecordTexture(kept_, &keptPixels_, 3, keptVersion_, true, Color{},
                                 (src.w > 0 && src.h > 0) ? &source : nullptr, target);
        SDL_RenderCopyF(renderer_, kept_, (src.w > 0 && src.h > 0) ? &source : nullptr, &target);
        return;
    }
    Pixels* pixels = nullptr;
    uint8_t kind = 0;
    bool blendNone = false;
    if (auto sprite = sprites_.find(tex); sprite != sprites_.end()) {
        texture = sprite->second.texture;
        if (software_ && texture) {
            // With a tint alpha of 0 the sprite leaves every pixel as it is.
            if (tint.a == 0) return;
            // SDL's software copy truncates the rectangle; the piece is made at that size.
            const int w = int(dst.w), h = int(dst.h);
            // The key starts out with the whole sprite as its source and is narrowed below if src
            // names a part. All its fields are whole numbers, so positions that round alike share
            // one piece.
            StretchKey key{tex, 0, 0, sprite->second.w, sprite->second.h, w, h,
                           uint32_t(tint.r) << 24 | uint32_t(tint.g) << 16 | uint32_t(tint.b) << 8 | tint.a};
            if (src.w > 0 && src.h > 0) {
                key.sx = int(std::lround(src.x));
                key.sy = int(std::lround(src.y));
                key.sw = int(std::lround(src.w));
                key.sh = int(std::lround(src.h));
            }
            // A piece pays off only if it saves scaling or tinting: a 64x64 sprite drawn untinted
            // at 64x64 goes straight to the plain path.
            if (w > 0 && h > 0 && (key.tint != 0xffffffffu || w != key.sw || h != key.sh)) {
                // Null means there is no piece yet, or none is worth keeping; the sprite is then
                // drawn directly by the code below.
                if (SDL_Texture* piece = StretchedPiece(key, sprite->second, tint)) {
                    SDL_FRect target{dst.x, dst.y, float(w), float(h)};
                    if (Compositing()) {
                        // The recorded op keeps a pointer to this view, so the entry has to stay
                        // until the frame is drawn. EndFrame trims the stretched pieces after
                        // that.
                        Stretched& kept = stretched_.at(key);
                        return RecordTexture(piece, &kept.pixels, 2, tex, sprite->second.opaque && tint.a == 255,
                                             Color{}, nullptr, target);
                    }
                    SDL_RenderCopyF(renderer_, piece, nullptr, &target);
                    return;
                }
            }
        }
        // A full-screen background blended costs several times its copy.
        blendNone = sprite->second.opaque && tint.a == 255;
        pixels = &sprite->second.pixels;
        kind = 0;
        if (!Compositing()) SDL_SetTextureBlendMode(texture, blendNone ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else if (auto text = texts_.find(tex); text != texts_.end()) {
        TextRun& run = text->second;
        // An evicted run whose id was kept is drawn again from its text.
        if (run.texture)
            Touch(run);
        else
            Rasterise(tex, run);
        texture = run.texture;
        pixels = &run.pixels;
        kind = 1;
    }
    // Reached with null by an unknown id and by a run that could not be rasterised again.
    if (!texture) return;
    if (Compositing()) {
        SDL_Rect part{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.w)), int(std::lround(src.h))};
        return RecordTexture(texture, pixels, kind, tex, blendNone, tint, (src.w > 0 && src.h > 0) ? &part : nullptr,
                             SDL_FRect{dst.x, dst.y, dst.w, dst.h});
    }
    // Colour and alpha modulation stay on a texture from one draw to the next, so both are set
    // each time, even for a white tint.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_Rect source{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.w)), int(std::lround(src.h))};
    SDL_FRect target{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(renderer_, texture, (src.w > 0 && src.h > 0) ? &source : nullptr, &target);
}

size_t SdlRenderer::StretchKeyHash::operator()(const StretchKey& k) const {
    size_t h = k.sprite;
    // Each value goes through unsigned first: a tint with its top bit set is negative as an int,
    // and widening it directly would fill the upper half of a 64-bit hash with ones.
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, int(k.tint)}) h = h * 1000003u ^ size_t(unsigned(v));
    return h;
}

// Returns a cached copy of part of a sprite, already scaled and tinted, or null if the caller
// should draw the sprite itself. A size first asked for in frame 10 gets null for all of frame 10;
// the next request in a later frame makes the piece, and requests after that reuse it.
SDL_Texture* SdlRenderer::StretchedPiece(const StretchKey& key, const Sprite& sprite, Color tint) {
    const size_t bytes = size_t(key.dw) * size_t(key.dh) * 4;
    if (bytes > stretchLimits_.maxBytes / 4) return nullptr;  // it would push out everything else
    // An entry is made at the first sighting, without a texture: it only notes the frame in which
    // the size was seen.
    auto [it, fresh] = stretched_.try_emplace(key);
    Stretched& piece = it->second;
    if (piece.texture) {
        piece.lastFrame = frame_;
        stretchLru_.splice(stretchLru_.begin(), stretchLru_, piece.lru);
        return piece.texture;
    }
    // First seen this frame: drawn directly. A size that only lasts a frame (a tween, a
    // bar filling up) is never stored.
    if (fresh || piece.lastFrame == frame_) {
        piece.lastFrame = frame_;
        return nullptr;
    }
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.dw, key.dh);
    if (!made) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, made) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    // Copied, not blended: the piece holds the tinted pixels, transparency included.
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_NONE);
    // The tint is baked into the piece here, so whoever draws the piece must not apply it again.
    SDL_SetTextureColorMod(sprite.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sprite.texture, tint.a);
    const SDL_Rect source{key.sx, key.sy, key.sw, key.sh};
    // The null destination fills the whole of the new texture, which is where the scaling to dw x
    // dh happens.
    SDL_RenderCopy(renderer_, sprite.texture, &source, nullptr);
    if (Compositing()) {
        // Our loops read the piece: its pixels move to a streaming texture.
        SDL_Texture* readable =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.dw, key.dh);
        void* pixels = nullptr;
        int pitch = 0;
        bool ok = readable && SDL_LockTexture(readable, nullptr, &pixels, &pitch) == 0;
        if (ok) {
            // Reads from the current render target, which is still the new piece, so this has to
            // come before the previous target is restored.
            ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
            SDL_UnlockTexture(readable);
        }
        SDL_SetRenderTarget(renderer_, previous);
        SDL_DestroyTexture(made);
        if (!ok) {
            if (readable) SDL_DestroyTexture(readable);
            return nullptr;
        }
        made = readable;
        ReadPixels(made, piece.pixels);
    } else {
        SDL_SetRenderTarget(renderer_, previous);
    }
    ApplyClip();
    SDL_SetTextureBlendMode(made, sprite.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    piece.texture = made;
    piece.lastFrame = frame_;
    // The list holds a copy of the key, from which TrimStretchCache finds the map entry to erase.
    piece.lru = stretchLru_.insert(stretchLru_.begin(), key);
    stretchBytes_ += bytes;
    return made;
}

// Drops the pieces used longest ago until both limits hold. Unlike a text run, an evicted piece
// loses its entry as well, so it must again be seen in two frames before it is stored.
void SdlRenderer::TrimStretchCache() {
    while (!stretchLru_.empty() &&
           (stretchLru_.size() > stretchLimits_.maxTextures || stretchBytes_ > stretchLimits_.maxBytes)) {
        auto it = stretched_.find(stretchLru_.back());
        // The list is in order of use: when the oldest was drawn this frame, every piece was.
        if (it->second.lastFrame == frame_) break;
        SDL_DestroyTexture(it->second.texture);
        // The size comes from the key inside the map, so it is read before the entry is erased.
        stretchBytes_ -= size_t(it->first.dw) * size_t(it->first.dh) * 4;
        stretchLru_.pop_back();
        stretched_.erase(it);
    }
    // Pieces seen once and never again (sizes a tween passed through) are forgotten.
    if (stretched_.size() <= 4 * stretchLimits_.maxTextures) return;
    // Also forgets sizes first seen in this frame; they simply start over at their next use.
    for (auto it = stretched_.begin(); it != stretched_.end();)
        it = it->second.texture ? std::next(it) : stretched_.erase(it);
}

void SdlRenderer::DropStretched() {
    for (auto& [key, piece] : stretched_)
        if (piece.texture) SDL_DestroyTexture(piece.texture);
    stretched_.clear();
    stretchLru_.clear();
    stretchBytes_ = 0;
}

// Gives 0 for the size of an unknown id, if TextSize starts at zero; sprites and text runs are
// looked up before the kept picture.
TextSize SdlRenderer::TextureSize(TextureId tex) const {
    if (auto sprite = sprites_.find(tex); sprite != sprites_.end()) return {sprite->second.w, sprite->second.h};
    if (auto text = texts_.find(tex); text != texts_.end()) return {text->second.w, text->second.h};
    if (tex == keptId_ && kept_) return {keptW_, keptH_};
    return {};
}

void SdlRenderer::PushClip(const Rect& r) {
    // Each clip is stored already cut by the one below it, so the top alone is the clip in force
    // and a nested clip cannot widen its parent.
    clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        if (!warnedClips_) Log::Warning("render: PopClip without a PushClip");
        warnedClips_ = true;
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

// Works out from the top of the stack the two things drawing relies on: clipEmpty_, which makes
// the draw calls return early, and clipRect_, which limits the recorded ops. SDL's own clip is
// left alone when compositing, since Execute sets it for each call.
void SdlRenderer::ApplyClip() {
    clipEmpty_ = false;
    const bool sdl = !Compositing();
    // Without a surface this is empty, which does no harm to direct drawing: clipRect_ is read
    // only where ops are recorded.
    clipRect_ = {0, 0, surface_ ? surface_->w : 0, surface_ ? surface_->h : 0};
    if (clips_.empty()) {
        if (sdl) SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Pixels whose centres lie inside the rectangle are kept.
    const Rect& c = clips_.back();
    // The edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, and pixel 20, whose
    // centre is at 20.5, is kept.
    int l = int(std::lround(c.x)), t = int(std::lround(c.y));
    int r = int(std::lround(c.Right())), b = int(std::lround(c.Bottom()));
    // Some SDL backends read an empty clip rectangle as "no clipping", so nothing is drawn instead.
    clipEmpty_ = r <= l || b <= t;
    if (clipEmpty_) return;
    clipRect_ = clipRect_.Intersect({l, t, r, b});
    if (!sdl) return;
    SDL_Rect rect{l, t, r - l, b - t};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Can be called in the middle of a frame: whatever was recorded so far is drawn first. An
// offscreen renderer saves its own surface; for a window the frame is read into a temporary one,
// freed at the end.
bool SdlRenderer::SavePng(const std::string& path) {
    if (Compositing()) DrawPending();
    SDL_RenderFlush(renderer_);
    InitImageOnce();
    SDL_Surface* shot = surface_;
    if (!shot) {
        int w = Width(), h = Height();
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
            Log::Error("screenshot: cannot read the frame: {}", SDL_GetError());
            SDL_FreeSurface(shot);
            return false;
        }
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("screenshot: cannot write {}: {}", path, IMG_GetError());
    if (shot != surface_) SDL_FreeSurface(shot);
    return ok;
}

// Copies the frame as drawn so far into a texture and returns its id, or 0 on failure. The texture
// is reused between calls and replaced if the output size changed, while the id stays the same.
TextureId SdlRenderer::KeepFrame() {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return 0;
    if (kept_ && (keptW_ != w || keptH_ != h)) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (!kept_) {
        kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!kept_) {
            Log::Warning("render: cannot keep a {}x{} picture: {}", w, h, SDL_GetError());
            return 0;
        }
        // Copied back as it was: no blending, no filtering.
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
        keptW_ = w;
        keptH_ = h;
        if (!keptId_) keptId_ = nextId_++;
    }
    if (Compositing()) {
        // The recorded ops have to reach the surface before it is copied. Those recorded
        // afterwards are drawn on top later, starting from where this stopped.
        DrawPending();
        if (!ReadPixels(kept_, keptPixels_)) return 0;
        // Copied row by row because the two pitches may differ; the kept picture's is counted in
        // pixels and the surface's in bytes.
        const size_t bytes = size_t(w) * 4;
        for (int y = 0; y < h; ++y)
            std::memcpy(const_cast<uint32_t*>(keptPixels_.pixels) + ptrdiff_t(y) * keptPixels_.pitch,
                        static_cast<const Uint8*>(surface_->pixels) + ptrdiff_t(y) * surface_->pitch, bytes);
        ++keptVersion_;  // the frames drawn from the old picture differ from those of the new
        return keptId_;
    }
    SDL_RenderFlush(renderer_);
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = SDL_LockTexture(kept_, nullptr, &pixels, &pitch) == 0;
    if (ok) {
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
        SDL_UnlockTexture(kept_);
    }
    if (!ok) {
        Log::Warning("render: cannot read the frame to keep: {}", SDL_GetError());
        return 0;
    }
    return keptId_;
}

// Forgets all textures and everything that refers to them. Ids are not handed out again, since
// nextId_ is left as it is, and the new generation tells callers to ask for theirs anew.
void SdlRenderer::DropTextures() {
    // A frame written down so far draws from the textures about to go.
    ops_.clear();
    sources_.clear();
    lastOps_.clear();
    // With no valid frame to compare against, the next one is painted whole.
    shown_.valid = false;
    keptPixels_ = {};
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    DropStretched();
    for (auto& [id, sprite] : sprites_) SDL_DestroyTexture(sprite.texture);
    for (auto& [id, run] : texts_)
        if (run.texture) SDL_DestroyTexture(run.texture);
    sprites_.clear();
    spriteIds_.clear();
    spriteFiles_.Clear();
    texts_.clear();
    textIds_.clear();
    textLru_.clear();
    textBytes_ = 0;
    BumpGeneration();
}

// ---- the offscreen frame: written down, then drawn by our loops where it changed ----

bool SdlRenderer::ReadPixels(SDL_Texture* texture, Pixels& into) {
    // Reset first, so a failure leaves an empty view. Spans built from earlier pixels go as well,
    // which matters when KeepFrame is about to write new ones.
    into = {};
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    SDL_UnlockTexture(texture);
    // The software renderer keeps a streaming texture's pixels where the lock showed them,
    // for as long as the texture lives.
    into.pixels = static_cast<const uint32_t*>(pixels);
    // SDL counts the pitch in bytes, the compose loops in pixels of four bytes.
    into.pitch = pitch / 4;
    into.w = w;
    into.h = h;
    return true;
}

// Drops a call that touches no pixel. Otherwise ops_ and sources_ grow together and share an
// index; the pointers stay out of the op because ops are compared byte by byte with those of the
// next frame.
void SdlRenderer::Record(const Op& op, const OpSource& from) {
    if (op.box.Empty()) return;
    Op& added = ops_.emplace_back(op);
    // The clip is stored with the op, since the stack will have changed by the time it is drawn.
    added.clip = clipRect_;
    sources_.push_back(from);
}

// Writes a texture draw down with its source cut to the texture and its box cut to the clip. The
// id goes into the op as the texture's identity; the pointers go only into the source record.
void SdlRenderer::RecordTexture(SDL_Texture* texture, Pixels* pixels, uint8_t source, uint32_t id,
                                bool blendNone, Color mod, const SDL_Rect* src, const SDL_FRect& dst) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return;
    // As SDL_RenderCopyF: the source within the texture, the destination truncated.
    compose::IntRect from{0, 0, tw, th};
    if (src) from = from.Intersect({src->x, src->y, src->x + src->w, src->y + src->h});
    if (from.Empty()) return;
    const compose::IntRect to = Truncated(dst);
    Op op;
    // Sizes are compared after truncation: a 64x64 source drawn at 64.9x64 is still a plain copy,
    // which our loops can handle.
    op.kind = (to.x1 - to.x0 == from.x1 - from.x0 && to.y1 - to.y0 == from.y1 - from.y0) ? Op::Copy : Op::Stretch;
    op.blendNone = blendNone ? 1 : 0;
    op.source = source;
    op.texture = id;
    op.rect = {dst.x, dst.y, dst.w, dst.h};
    op.src[0] = from.x0;
    op.src[1] = from.y0;
    op.src[2] = from.x1 - from.x0;
    op.src[3] = from.y1 - from.y0;
    op.color = PackColor(mod);
    op.box = to.Intersect(clipRect_);
    if (op.box.Empty()) return;
    // Spans are built when the texture is blended in a second frame, so one shown for a single
    // frame is not scanned. lastFrame makes several draws in one frame count once, and copies
    // without blending need no spans.
    if (pixels && pixels->pixels && !op.blendNone && pixels->lastFrame != frame_) {
        pixels->lastFrame = frame_;
        if (++pixels->frames == 2) pixels->spans.Build(pixels->pixels, pixels->pitch, pixels->w, pixels->h);
    }
    Record(op, {texture, pixels});
}

void SdlRenderer::SdlClip(const compose::IntRect& clip) {
    const SDL_Rect rect{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Draws one op inside clip. Our loops get exactly the pixels to touch; SDL gets the full rectangle
// with a clip set, so that its scaling and shapes are worked out from the same geometry each time.
void SdlRenderer::Execute(const Op& op, const OpSource& from, const compose::IntRect& clip) {
    const compose::IntRect area = op.box.Intersect(clip);
    if (area.Empty()) return;
    const compose::Target target{static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w,
                                 surface_->h};
    const Color c = UnpackColor(op.color);
    const bool own = drawing_.ownBlits;
    switch (op.kind) {
        case Op::Fill:
            if (own) return compose::BlendFill(target, area, c);
            SdlClip(clip);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            {
                const SDL_FRect rect{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
                SDL_RenderFillRectF(renderer_, &rect);
            }
            break;
        case Op::Rounded:
            SdlClip(clip);
            SdlRoundedRect(op.rect, op.radius, c);
            break;
        case Op::Copy:
            if (own && from.pixels && from.pixels->pixels) {
                const compose::IntRect to = Truncated({op.rect.x, op.rect.y, op.rect.w, op.rect.h});
                const compose::Source source{from.pixels->pixels, from.pixels->pitch, 0, 0,
                                             from.pixels->spans.Built() ? &from.pixels->spans : nullptr};
                // Moves the source by as much as the destination was cut: a sprite placed at x =
                // -5 has its first visible pixel at 0, so reading starts 5 pixels into the source.
                const int sx = op.src[0] + (area.x0 - to.x0), sy = op.src[1] + (area.y0 - to.y0);
                const bool plain = op.color == 0xffffffffu;
                if (op.blendNone && plain) return compose::Copy(target, area, source, sx, sy);
                if (!op.blendNone && plain) return compose::Blend(target, area, source, sx, sy);
                // The remaining case, a tinted copy without blending, has no loop here and falls
                // through to SDL. OwnLoop leaves out the same case, and the two must agree.
                if (!op.blendNone) return compose::ModulateBlend(target, area, source, sx, sy, c);
            }
            [[fallthrough]];
        case Op::Stretch: {
            SdlClip(clip);
            // One texture may serve several ops with different tints, so its modes are set for
            // each draw.
            SDL_SetTextureBlendMode(from.texture, op.blendNone ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(from.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(from.texture, c.a);
            const SDL_Rect src{op.src[0], op.src[1], op.src[2], op.src[3]};
            const SDL_FRect dst{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
            SDL_RenderCopyF(renderer_, from.texture, &src, &dst);
            break;
        }
    }
    // SDL batches; its pixels must be in place before ours land on them.
    SDL_RenderFlush(renderer_);
}

// Tells whether Execute will use our loops for this op. ComposeArea cuts such ops into pieces, so
// an answer of true for one that goes to SDL would change the picture.
bool SdlRenderer::OwnLoop(const Op& op, const OpSource& from) const {
    if (!drawing_.ownBlits) return false;
    if (op.kind == Op::Fill) return true;
    return op.kind == Op::Copy && from.pixels && from.pixels->pixels && !(op.blendNone && op.color != 0xffffffffu);
}

// True only if the op surely covers its whole box. A texture whose spans are not built yet counts
// as not hiding, which costs some needless drawing but leaves the picture the same.
bool SdlRenderer::Hides(const Op& op, const OpSource& from) const {
    if (!OwnLoop(op, from)) return false;
    if (op.kind == Op::Fill) return (op.color >> 24) == 255;
    if (op.color != 0xffffffffu) return false;
    return op.blendNone || (from.pixels->spans.Built() && from.pixels->spans.Opaque());
}

// Paints ops from up to, but not including, to inside area, over the clear colour if clear is set.
// Starting from 0 with a clear allows the ops hidden under a covering one to be skipped; otherwise
// the surface already holds what lies beneath.
void SdlRenderer::ComposeArea(const compose::IntRect& area, size_t from, size_t to, bool clear) {
    to = std::min(to, ops_.size());
    if (clear && from == 0) {
        // What lies under the last opaque call that covers the whole area is never seen:
        // the clear and the calls before it are skipped (a kept backdrop hides them all).
        for (size_t i = to; i-- > 0;) {
            // The search runs from the last op down, so the first match is the topmost one and
            // skips the most. That op itself is still drawn.
            if (Hides(ops_[i], sources_[i]) && ops_[i].box.Contains(area)) {
                from = i;
                clear = false;
                break;
            }
        }
    }
    // The two largest opaque calls above: what our loops would draw under them is left out
    // (an open window's panel hides the list and the backdrop).
    struct Cover {
        size_t index = 0;
        compose::IntRect box;
    } covers[2];
    int coverCount = 0;
    for (size_t i = from + 1; i < to; ++i) {
        const compose::IntRect box = ops_[i].box.Intersect(area);
        // Covers smaller than a sixteenth of the area are not worth the cutting: in 1280x720 that
        // means fewer than 57600 pixels.
        if (box.Area() * 16 < area.Area() || !Hides(ops_[i], sources_[i])) continue;
        if (coverCount < 2) {
            covers[coverCount++] = {i, box};
            continue;
        }
        const int smaller = covers[0].box.Area() <= covers[1].box.Area() ? 0 : 1;
        // With both places taken, a larger cover replaces the smaller of the two.
        if (box.Area() > covers[smaller].box.Area()) covers[smaller] = {i, box};
    }
    const compose::Target target{static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w,
                                 surface_->h};
    // The parts of `part` outside the covers drawn after call i; their count.
    compose::IntRect pieces[16], next[16];
    // Starts with one piece and subtracts each cover in turn. Subtract gives at most four pieces,
    // so two covers give at most 4 x 4 = 16, the size of both arrays; a third cover would need
    // larger ones.
    auto visible = [&](size_t i, const compose::IntRect& part) {
        int n = 1;
        pieces[0] = part;
        for (int c = 0; c < coverCount; ++c) {
            // A cover hides only what is drawn before it, not itself or later ops.
            if (covers[c].index <= i) continue;
            int m = 0;
            for (int k = 0; k < n; ++k) m += pieces[k].Subtract(covers[c].box, next + m);
            std::copy(next, next + m, pieces);
            n = m;
        }
        return n;
    };
    if (clear) {
        const int n = visible(from, area);  // the clear comes before every call
        for (int k = 0; k < n; ++k) compose::Fill(target, pieces[k], PackColor(clear_));
    }
    for (size_t i = from; i < to; ++i) {
        const Op& op = ops_[i];
        const compose::IntRect box = op.box.Intersect(area);
        if (box.Empty()) continue;
        const int n = visible(i, box);
        if (n == 0) continue;  // hidden under a cover
        if (!OwnLoop(op, sources_[i]) || (n == 1 && pieces[0] == box)) {
            // SDL's calls are drawn whole: clipped, they would come out differently.
            Execute(op, sources_[i], op.clip.Intersect(area));
            continue;
        }
        // The pieces do not overlap, so a translucent op is blended once onto each pixel.
        for (int k = 0; k < n; ++k) Execute(op, sources_[i], op.clip.Intersect(pieces[k]));
    }
}

// Brings the surface up to date in the middle of a frame. The first call also clears; later ones
// continue from drawnOps_. Outside a frame there is nothing to draw.
void SdlRenderer::DrawPending() {
    if (!inFrame_) return;
    const compose::IntRect whole{0, 0, surface_->w, surface_->h};
    ComposeArea(whole, drawnOps_, ops_.size(), !started_);
    started_ = true;
    drawnOps_ = ops_.size();
}

namespace {
// ComposeArea walks the ops once for each area, so their number is bounded.
constexpr size_t kMaxDirtyAreas = 16;
}

// Adds a box to dirty_ and keeps the areas there free of overlap. Joining takes the bounding
// rectangle, so some unchanged pixels may be repainted.
void SdlRenderer::AddDirty(const compose::IntRect& box) {
    if (box.Empty()) return;
    compose::IntRect area = box;
    // Overlapping areas are joined, so no pixel is drawn twice.
    for (size_t k = 0; k < dirty_.size();) {
        if (dirty_[k].Overlaps(area)) {
            area = area.Union(dirty_[k]);
            // The last area takes the place of the removed one; their order does not matter.
            dirty_[k] = dirty_.back();
            dirty_.pop_back();
            // The joined area is larger and may now overlap one already passed, so the search
            // starts again.
            k = 0;
        } else {
            ++k;
        }
    }
    if (dirty_.size() < kMaxDirtyAreas) {
        dirty_.push_back(area);
        return;
    }
    // Too many: joined with the one it grows least.
    size_t best = 0;
    long growth = -1;
    for (size_t k = 0; k < dirty_.size(); ++k) {
        // The growth counts the gap as well: two 10x10 boxes with 10 pixels between them side by
        // side join into 30x10, a growth of 200.
        long g = dirty_[k].Union(area).Area() - dirty_[k].Area();
        if (growth < 0 || g < growth) growth = g, best = k;
    }
    area = area.Union(dirty_[best]);
    dirty_[best] = dirty_.back();
    dirty_.pop_back();
    // One area has just been removed, so this second call finds room and cannot go on recursing.
    AddDirty(area);
}

// Brings the surface to the state the recorded ops describe, and leaves in redrawn_ the areas it
// painted. The previous frame's pixels are still there, so areas where both frames made the same
// calls need no work.
void SdlRenderer::FinishFrame() {
    inFrame_ = false;
    const compose::IntRect whole{0, 0, surface_->w, surface_->h};
    // Whatever affects the picture as a whole is compared here: a new texture generation, clear
    // colour or drawing setting repaints everything.
    const Shown now{Generation(), clear_, drawing_, true};
    redrawn_.clear();
    // After a DrawPending the surface already holds part of this frame, so it no longer matches
    // the previous one and the rest is drawn without comparing.
    if (started_ || !drawing_.partialRedraw || !(shown_ == now)) {
        ComposeArea(whole, started_ ? drawnOps_ : 0, ops_.size(), !started_);
        redrawn_.push_back(whole);
    } else {
        // Where the two frames' calls differ: a call that changed marks where it was and
        // where it is; calls added or removed mark where they draw.
        auto same = [](const Op& a, const Op& b) { return std::memcmp(&a, &b, sizeof(Op)) == 0; };
        const size_t n = ops_.size(), m = lastOps_.size();
        // The equal calls at both ends are set aside. If A B becomes A N B, head and tail are both
        // 1 and only the box of N is marked; if A B C D becomes A X C D, only B and X are.
        size_t head = 0, tail = 0;
        while (head < n && head < m && same(ops_[head], lastOps_[head])) ++head;
        while (tail < n - head && tail < m - head && same(ops_[n - 1 - tail], lastOps_[m - 1 - tail])) ++tail;
        dirty_.clear();
        if (n == m) {
            for (size_t i = head; i < n - tail; ++i)
                if (!same(ops_[i], lastOps_[i])) {
                    AddDirty(ops_[i].box);
                    // The old place is marked too, so that what lay beneath the call shows again.
                    AddDirty(lastOps_[i].box);
                }
        } else {
            // With different counts the calls in the middle cannot be paired by index, so all of
            // them are marked on both sides.
            for (size_t i = head; i < n - tail; ++i) AddDirty(ops_[i].box);
            for (size_t i = head; i < m - tail; ++i) AddDirty(lastOps_[i].box);
        }
        // SDL's stretched copies and rounded rectangles come out differently when clipped,
        // so an area takes in the whole of each one it touches.
        for (bool grew = !dirty_.empty(); grew;) {
            // Repeated until a pass changes nothing, since an area that grew may now touch another
            // such call.
            grew = false;
            for (const Op& op : ops_) {
                if (op.kind != Op::Stretch && op.kind != Op::Rounded) continue;
                for (size_t k = 0; k < dirty_.size(); ++k) {
                    if (!dirty_[k].Overlaps(op.box) || dirty_[k].Contains(op.box)) continue;
                    compose::IntRect joined = dirty_[k].Union(op.box);
                    dirty_[k] = dirty_.back();
                    dirty_.pop_back();
                    AddDirty(joined);
                    grew = true;
                    // dirty_ was rearranged by the join, so this scan ends here and the next pass
                    // looks at the call again.
                    break;
                }
            }
        }
        // Each area is rebuilt from the clear up with all the ops, not just the changed ones,
        // because a blended call depends on what lies under it.
        for (const compose::IntRect& area : dirty_) ComposeArea(area, 0, n, true);
        redrawn_.assign(dirty_.begin(), dirty_.end());
    }
    started_ = false;
    shown_ = now;
    // This frame's ops become the ones to compare with next time. BeginFrame clears the older
    // list, which keeps its memory.
    lastOps_.swap(ops_);
}

}  // namespace engine
