/*
 * Answers drawing calls by writing them into a list with the clip in effect, and hands out texture
 * ids without making pixels. Sprites, runs and blocks build a key and go through Intern, which
 * returns the known id or registers a new one; DrawTexture later looks the id up to learn its kind
 * and name. BeginFrame empties the call list but keeps the textures, which last until a device
 * reset. Clips form a stack of already intersected rectangles, and pushes or pops left without a
 * partner are counted.
 */
#include "engine/render/null/NullRenderer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/CacheKeys.h"
#include "engine/render/TextUnicode.h"

namespace engine {

void NullRenderer::BeginFrame(Color clear) {
    // Counts clips left open when the last frame did not reach EndFrame, which would have emptied
    // the stack.
    if (!clips_.empty()) unbalancedClips_ += int(clips_.size());
    clips_.clear();
    calls_.clear();
    clear_ = clear;
    ++frames_;
}

void NullRenderer::EndFrame() {
    if (!clips_.empty()) unbalancedClips_ += int(clips_.size());
    clips_.clear();
}

Rect NullRenderer::CurrentClip() const {
    return clips_.empty() ? Rect{0, 0, float(width_), float(height_)} : clips_.back();
}

void NullRenderer::Record(DrawCall call) {
    call.clip = CurrentClip();
    calls_.push_back(std::move(call));
}

void NullRenderer::FillRect(const Rect& r, Color c) {
    DrawCall call;
    call.kind = DrawCall::Kind::FillRect;
    call.rect = r;
    call.color = c;
    Record(std::move(call));
}

void NullRenderer::FillRoundedRect(const Rect& r, float radius, Color c) {
    DrawCall call;
    call.kind = DrawCall::Kind::FillRoundedRect;
    call.rect = r;
    call.color = c;
    call.radius = radius;
    Record(std::move(call));
}

// On a hit, kind, name and size are ignored and the first registration stands, so whatever must
// tell textures apart has to be in the key.
TextureId NullRenderer::Intern(std::string key, DrawCall::Kind kind, std::string_view name, TextSize size) {
    auto it = byKey_.find(key);
    if (it != byKey_.end()) return it->second;
    // A headless run of hours shows countless counter values: forget them all now and
    // then, as a lost device would, and whoever kept an id asks again.
    constexpr size_t kMaxTextures = 1u << 16;
    if (byKey_.size() >= kMaxTextures) SimulateDeviceReset();
    // The counter runs on through a reset, so a stale id does not match a texture made after it.
    TextureId id = nextId_++;
    byKey_.emplace(std::move(key), id);
    textures_.emplace(id, Texture{kind, std::string(name), size});
    return id;
}

TextureId NullRenderer::LoadSprite(std::string_view resourcePath, int w, int h) {
    if (resourcePath.empty() || w <= 0 || h <= 0) return 0;
    return Intern(fmt::format("{}\n{}x{}", resourcePath, w, h), DrawCall::Kind::Sprite, resourcePath, {w, h});
}

TextRunMetrics NullRenderer::Metrics(std::string_view utf8, int pixelSize) {
    int narrow = 0, wide = 0;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = unicode::Decode(utf8, i);
        if (unicode::IsClusterExtend(cp) || unicode::IsDefaultIgnorable(cp)) continue;
        if (unicode::IsWide(cp))
            ++wide;
        else
            ++narrow;
    }
    TextRunMetrics m;
    // At size 20, three narrow and one wide character give 20 x (1.65 + 1) = 53 pixels.
    m.width = int(std::lround(pixelSize * (0.55 * narrow + 1.0 * wide)));
    m.ascent = int(std::lround(0.9 * pixelSize));
    // Taken as a remainder so that ascent and descent add up to the rounded line height: at size
    // 12 they are 11 and 3, for a line of 14, where rounding 0.3 x 12 alone would give 4.
    m.descent = int(std::lround(1.2 * pixelSize)) - m.ascent;
    return m;
}

TextSize NullRenderer::MeasureText(std::string_view utf8, int pixelSize) {
    TextRunMetrics m = Metrics(utf8, pixelSize);
    return {m.width, m.ascent + m.descent};
}

TextRunMetrics NullRenderer::MeasureRun(std::string_view utf8, const TextStyle& style) {
    return Metrics(utf8, style.pixelSize);
}

TextureId NullRenderer::RenderText(std::string_view utf8, const TextStyle& style, TextSize* size) {
    TextSize measured = MeasureText(utf8, style.pixelSize);
    if (size) *size = measured;
    // Like the real backend: an empty run has a line height but nothing to draw.
    if (utf8.empty() || style.pixelSize <= 0) return 0;
    std::string key = "text\n";
    key.append(utf8);
    AppendStyleKey(key, style);
    size_t before = textures_.size();
    TextureId id = Intern(std::move(key), DrawCall::Kind::Text, utf8, measured);
    // Compared with != since a reset inside Intern shrinks the map from 65536 entries to one, and
    // that new texture counts too.
    if (textures_.size() != before) ++textTexturesMade_;
    return id;
}

TextureId NullRenderer::RenderTextBlock(const TextBlock& block, Rect* bounds) {
    if (bounds) *bounds = {0, 0, float(block.width), float(block.height)};
    if (block.pieces.empty() || block.width <= 0 || block.height <= 0) return 0;
    std::string key = "block\n" + TextBlockKey(block);
    size_t before = textures_.size();
    TextureId id = Intern(std::move(key), DrawCall::Kind::Text, block.plain, {block.width, block.height});
    if (textures_.size() != before) ++textTexturesMade_;
    return id;
}

void NullRenderer::DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) {
    auto it = textures_.find(tex);
    // An id from before a device reset draws nothing, as on a real device.
    if (it == textures_.end()) return;
    DrawCall call;
    call.kind = it->second.kind;
    call.rect = dst;
    call.src = src;
    call.color = tint;
    call.texture = tex;
    call.text = it->second.name;
    Record(std::move(call));
}

TextSize NullRenderer::TextureSize(TextureId tex) const {
    auto it = textures_.find(tex);
    return it == textures_.end() ? TextSize{} : it->second.size;
}

void NullRenderer::PushClip(const Rect& r) {
    // Pushed before recording, so the call's own clip is the narrowed one, and nested clips can
    // only shrink.
    clips_.push_back(CurrentClip().Intersect(r));
    DrawCall call;
    call.kind = DrawCall::Kind::PushClip;
    call.rect = clips_.back();
    Record(std::move(call));
}

void NullRenderer::PopClip() {
    if (clips_.empty()) {
        ++unbalancedClips_;
        return;
    }
    clips_.pop_back();
    DrawCall call;
    call.kind = DrawCall::Kind::PopClip;
    // The rectangle that applies again after the pop.
    call.rect = CurrentClip();
    Record(std::move(call));
}

// The pointer goes into calls_: the next recorded call or BeginFrame may invalidate it.
const DrawCall* NullRenderer::FindText(std::string_view text) const {
    for (const auto& call : calls_)
        if (call.kind == DrawCall::Kind::Text && call.text == text) return &call;
    return nullptr;
}

const DrawCall* NullRenderer::FindSprite(std::string_view resourcePath) const {
    for (const auto& call : calls_)
        if (call.kind == DrawCall::Kind::Sprite && call.text == resourcePath) return &call;
    return nullptr;
}

void NullRenderer::SimulateDeviceReset() {
    byKey_.clear();
    textures_.clear();
    BumpGeneration();
}

}  // namespace engine
