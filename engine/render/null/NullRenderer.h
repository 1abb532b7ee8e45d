// NullRenderer.h — a renderer that keeps no pixels and writes down what it was asked to draw.
//
//   NullRenderer r(1080, 1920);
//   r.BeginFrame(Color::Hex(0x101820));
//   scene.Draw(r);
//   EXPECT_TRUE(r.DrewText("Upgrade"));
//   for (const auto& call : r.Calls()) { ... call.kind, call.rect, call.color ... }
//
// Used by tests and headless runs. Texture ids are handed out and cached by key exactly
// like a real backend, so code that caches ids behaves the same here. Text is measured
// with a fixed metric that does not depend on any installed font: 0.55 x pixel size per
// code point, 1 x for wide (CJK) ones, nothing for marks that join the character before
// and for invisible ones; a line is 1.2 x pixel size high with the baseline at 0.9 x.
// A text block records its plain text as the call's text. It loads no files: every
// sprite "exists".
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct DrawCall {
    enum class Kind { FillRect, FillRoundedRect, Sprite, Text, PushClip, PopClip };
    Kind kind = Kind::FillRect;
    Rect rect{};       // destination; for PushClip the effective (intersected) clip
    Rect src{};        // texture draws: the source rectangle as given (empty = whole texture)
    Color color{};     // fill colour, or the tint of a texture draw
    float radius = 0;  // FillRoundedRect
    TextureId texture = 0;
    std::string text;  // Text: the text run; Sprite: the resource path
    Rect clip{};       // the clip in effect when the call was made (the whole output when none)
};

class NullRenderer : public Renderer {
public:
    NullRenderer(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void BeginFrame(Color clear) override;
    void EndFrame() override;

    void FillRect(const Rect& r, Color c) override;
    void FillRoundedRect(const Rect& r, float radius, Color c) override;
    TextureId LoadSprite(std::string_view resourcePath, int w, int h) override;
    TextureId RenderText(std::string_view utf8, const TextStyle& style, TextSize* size) override;
    TextRunMetrics MeasureRun(std::string_view utf8, const TextStyle& style) override;
    TextureId RenderTextBlock(const TextBlock& block, Rect* bounds) override;
    void DrawTexture(TextureId tex, const Rect& src, const Rect& dst, Color tint) override;
    TextSize TextureSize(TextureId tex) const override;

    void PushClip(const Rect& r) override;
    void PopClip() override;

    // The fixed metric used for every text run.
    static TextSize MeasureText(std::string_view utf8, int pixelSize);
    static TextRunMetrics Metrics(std::string_view utf8, int pixelSize);
    // Text textures made so far (new runs or blocks, not cache hits).
    int TextTexturesMade() const { return textTexturesMade_; }

    // The calls since the last BeginFrame, in order.
    const std::vector<DrawCall>& Calls() const { return calls_; }
    const DrawCall* FindText(std::string_view text) const;
    bool DrewText(std::string_view text) const { return FindText(text) != nullptr; }
    const DrawCall* FindSprite(std::string_view resourcePath) const;
    Color ClearColor() const { return clear_; }
    int FrameCount() const { return frames_; }
    int ClipDepth() const { return int(clips_.size()); }
    // Pushes and pops that did not pair up within a frame; a widget leaking a clip shows here.
    int UnbalancedClips() const { return unbalancedClips_; }

    // A window resize, for layout tests.
    void SetOutputSize(int width, int height) { width_ = width; height_ = height; }
    // Forgets every texture and bumps Generation(), as a lost device does.
    void SimulateDeviceReset();

private:
    struct Texture {
        DrawCall::Kind kind;
        std::string name;
        TextSize size;
    };
    TextureId Intern(std::string key, DrawCall::Kind kind, std::string_view name, TextSize size);
    Rect CurrentClip() const;
    void Record(DrawCall call);

    int width_, height_;
    Color clear_{0, 0, 0, 255};
    int frames_ = 0;
    int unbalancedClips_ = 0;
    int textTexturesMade_ = 0;
    TextureId nextId_ = 1;
    std::vector<DrawCall> calls_;
    std::vector<Rect> clips_;
    std::unordered_map<std::string, TextureId> byKey_;
    std::unordered_map<TextureId, Texture> textures_;
};

}  // namespace engine
