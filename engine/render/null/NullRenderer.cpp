#include "engine/render/null/NullRenderer.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

void NullRenderer::BeginFrame(Color clear) {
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

TextureId NullRenderer::Intern(std::string key, DrawCall::Kind kind, std::string_view name, TextSize size) {
    auto it = byKey_.find(key);
    if (it != byKey_.end()) return it->second;
    TextureId id = nextId_++;
    byKey_.emplace(std::move(key), id);
    textures_.emplace(id, Texture{kind, std::string(name), size});
    return id;
}

TextureId NullRenderer::LoadSprite(std::string_view resourcePath, int w, int h) {
    if (resourcePath.empty() || w <= 0 || h <= 0) return 0;
    return Intern(fmt::format("{}\n{}x{}", resourcePath, w, h), DrawCall::Kind::Sprite, resourcePath, {w, h});
}

TextSize NullRenderer::MeasureText(std::string_view utf8, int pixelSize) {
    int codePoints = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80) ++codePoints;
    return {int(std::lround(0.55 * pixelSize * codePoints)), int(std::lround(1.2 * pixelSize))};
}

TextureId NullRenderer::RenderText(std::string_view utf8, const TextStyle& style, TextSize* size) {
    TextSize measured = MeasureText(utf8, style.pixelSize);
    if (size) *size = measured;
    // Like the real backend: an empty run has a line height but nothing to draw.
    if (utf8.empty() || style.pixelSize <= 0) return 0;
    const Color& c = style.color;
    std::string key = fmt::format("text\n{}\n{}\n{}\n{}\n{:02x}{:02x}{:02x}{:02x}", utf8, style.family, style.pixelSize,
                                  style.bold ? 1 : 0, c.r, c.g, c.b, c.a);
    return Intern(std::move(key), DrawCall::Kind::Text, utf8, measured);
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
    call.rect = CurrentClip();
    Record(std::move(call));
}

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
