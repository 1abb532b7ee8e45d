// DrawList.h — a frame's drawing written down, to be compared with the last one and
// replayed into a renderer.
//
//   DrawList list;
//   RecordingRenderer rec;
//   rec.Begin(target, list);           // textures are made by target, draws are kept
//   widgets.Draw(rec);
//   if (!(list == last)) { target.BeginFrame(clear); list.Replay(target, 0, list.Size()); target.EndFrame(); }
//
// A backend's pixels depend only on the calls it gets and on its textures, and a texture
// id stands for one content until the renderer's generation changes: two lists that are
// equal for the same renderer, generation and output size draw the same picture. The
// commands are plain numbers; clearing keeps the capacity, so recording a frame as large
// as an earlier one allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct DrawCommand {
    enum class Kind : uint32_t { FillRect, FillRoundedRect, Texture, PushClip, PopClip };
    Kind kind = Kind::FillRect;
    Rect rect{};  // destination, or the clip pushed
    Rect src{};   // Texture: the source rectangle (empty: the whole texture)
    Color color{};
    float radius = 0;
    TextureId texture = 0;
};

class DrawList {
public:
    void Clear() { commands_.clear(); }
    void Add(const DrawCommand& c) { commands_.push_back(c); }
    size_t Size() const { return commands_.size(); }
    const DrawCommand& operator[](size_t i) const { return commands_[i]; }
    // Whether commands [0, count) are the same in both lists (false when either is shorter).
    bool SamePrefix(const DrawList& other, size_t count) const;
    bool operator==(const DrawList& other) const {
        return Size() == other.Size() && SamePrefix(other, Size());
    }
    // Issues commands [from, to) to r.
    void Replay(Renderer& r, size_t from, size_t to) const;
    // The first `count` commands of other (allocates only to grow).
    void AssignPrefix(const DrawList& other, size_t count);
    void Swap(DrawList& other) { commands_.swap(other.commands_); }

private:
    std::vector<DrawCommand> commands_;
};

// Makes and measures textures through its target and writes every draw into a list.
class RecordingRenderer : public Renderer {
public:
    void Begin(Renderer& target, DrawList& into);
    // Open clips in the list so far.
    int ClipDepth() const { return depth_; }
    size_t Recorded() const { return list_ ? list_->Size() : 0; }

    int Width() const override { return target_->Width(); }
    int Height() const override { return target_->Height(); }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const Rect& r, Color c) override;
    void FillRoundedRect(const Rect& r, float radius, Color c) override;
    TextureId LoadSprite(std::string_view resourcePath, int w, int h) override;
    TextureId RenderText(std::string_view utf8, const TextStyle& style, TextSize* size) override;
    TextRunMetrics MeasureRun(std::string_view utf8, const TextStyle& style) override;
    TextureId RenderTextBlock(const TextBlock& block, Rect* bounds) override;
    void DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) override;
    TextSize TextureSize(TextureId tex) const override { return target_->TextureSize(tex); }
    void PushClip(const Rect& r) override;
    void PopClip() override;

private:
    Renderer* target_ = nullptr;
    DrawList* list_ = nullptr;
    int depth_ = 0;
};

}  // namespace engine
