/*
 * Records drawing calls as fixed-size commands and plays them back into a renderer.
 * RecordingRenderer fills one zeroed command per draw or clip call and appends it to the list
 * given to Begin, while texture and measuring calls go straight to the target. Begin has to come
 * first, since it sets the target and the list that the other calls use. After a call that may
 * make a texture, the target's generation is copied, so ids and generation stay in step.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Compared as bytes: the record has no padding, and a float that differs only in its bits
// (0 and -0) costs one redraw at most.
static_assert(sizeof(DrawCommand) == 48, "DrawCommand is compared as bytes: keep it free of padding");

bool DrawList::SamePrefix(const DrawList& other, size_t count) const {
    if (Size() < count || other.Size() < count) return false;
    // An empty list may have a null data(), which memcmp must not be given even for zero bytes.
    return count == 0 || std::memcmp(commands_.data(), other.commands_.data(), count * sizeof(DrawCommand)) == 0;
}

void DrawList::AssignPrefix(const DrawList& other, size_t count) {
    // A count past the end of other takes the whole of it.
    commands_.assign(other.commands_.begin(), other.commands_.begin() + std::ptrdiff_t(std::min(count, other.Size())));
}

void DrawList::Replay(Renderer& r, size_t from, size_t to) const {
    // Both bounds are checked, so a range past the end is cut short: from 3 to 10 in a list of
    // five issues commands 3 and 4. Clips are not balanced here; a range holding a push without
    // its pop leaves that clip open in r.
    for (size_t i = from; i < to && i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        switch (c.kind) {
            case DrawCommand::Kind::FillRect: r.FillRect(c.rect, c.color); break;
            case DrawCommand::Kind::FillRoundedRect: r.FillRoundedRect(c.rect, c.radius, c.color); break;
            case DrawCommand::Kind::Texture: r.DrawTexture(c.texture, c.src, c.rect, c.color); break;
            case DrawCommand::Kind::PushClip: r.PushClip(c.rect); break;
            case DrawCommand::Kind::PopClip: r.PopClip(); break;
        }
    }
}

namespace {
DrawCommand Command(DrawCommand::Kind kind) {
    DrawCommand c;
    // Every byte zero, so that records compare as bytes whatever their kind leaves unset.
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    c.kind = kind;
    return c;
}
}  // namespace

void RecordingRenderer::Begin(Renderer& target, DrawList& into) {
    target_ = &target;
    list_ = &into;
    list_->Clear();
    depth_ = 0;
    FollowGeneration(target);
}

void RecordingRenderer::FillRect(const Rect& r, Color c) {
    DrawCommand d = Command(DrawCommand::Kind::FillRect);
    d.rect = r;
    d.color = c;
    list_->Add(d);
}

void RecordingRenderer::FillRoundedRect(const Rect& r, float radius, Color c) {
    DrawCommand d = Command(DrawCommand::Kind::FillRoundedRect);
    d.rect = r;
    d.radius = radius;
    d.color = c;
    list_->Add(d);
}

void RecordingRenderer::DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) {
    DrawCommand d = Command(DrawCommand::Kind::Texture);
    d.texture = tex;
    d.src = src;
    d.rect = dst;
    d.color = tint;
    list_->Add(d);
}

void RecordingRenderer::PushClip(const Rect& r) {
    DrawCommand d = Command(DrawCommand::Kind::PushClip);
    d.rect = r;
    list_->Add(d);
    ++depth_;
}

void RecordingRenderer::PopClip() {
    list_->Add(Command(DrawCommand::Kind::PopClip));
    // An unmatched pop is still recorded, but the depth stays at zero.
    if (depth_ > 0) --depth_;
}

// Textures come from the target; a new one may start a new generation there, which this
// renderer then reports too, so widgets ask again.
TextureId RecordingRenderer::LoadSprite(std::string_view resourcePath, int w, int h) {
    TextureId id = target_->LoadSprite(resourcePath, w, h);
    FollowGeneration(*target_);
    return id;
}

TextureId RecordingRenderer::RenderText(std::string_view utf8, const TextStyle& style, TextSize* size) {
    TextureId id = target_->RenderText(utf8, style, size);
    FollowGeneration(*target_);
    return id;
}

TextRunMetrics RecordingRenderer::MeasureRun(std::string_view utf8, const TextStyle& style) {
    // Measuring hands out no id, so the generation needs no copying here.
    return target_->MeasureRun(utf8, style);
}

TextureId RecordingRenderer::RenderTextBlock(const TextBlock& block, Rect* bounds) {
    TextureId id = target_->RenderTextBlock(block, bounds);
    FollowGeneration(*target_);
    return id;
}

}  // namespace engine
