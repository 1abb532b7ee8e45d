// Text.h — a line of text drawn inside its rectangle with an alignment.
//
//   auto& t = obj.AddComponent<Text>();
//   t.SetText("Loading");  t.fontSize = 64;  t.alignment = TextAlign::Center;
//
// The run is rendered once into a texture by the renderer and redrawn from it; setting
// the same text again does nothing, so counters may set their text every frame.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
public:
    float fontSize = 48;  // reference units
    bool bold = false;
    std::string family = "sans";
    TextAlign alignment = TextAlign::Center;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) {
        if (text != text_) {
            text_.assign(text.data(), text.size());
            dirty_ = true;
        }
    }

    void Draw(Renderer& r, const Rect& rect, float scale, float alpha) override;

private:
    std::string text_;
    bool dirty_ = true;
    TextureId tex_ = 0;
    TextSize size_{};
    uint32_t generation_ = 0;
    int pixelSize_ = 0;
    Color texColor_{};
};

}  // namespace engine
