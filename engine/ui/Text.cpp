#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

void Text::Draw(Renderer& r, const Rect& rect, float scale, float alpha) {
    if (text_.empty()) return;
    int px = std::max(1, int(std::lround(fontSize * scale)));
    Color opaque = color;
    opaque.a = 255;
    if (dirty_ || tex_ == 0 || generation_ != r.Generation() || px != pixelSize_ || opaque != texColor_) {
        TextStyle style;
        style.family = family;
        style.pixelSize = px;
        style.bold = bold;
        style.color = opaque;
        tex_ = r.RenderText(text_, style, &size_);
        generation_ = r.Generation();
        pixelSize_ = px;
        texColor_ = opaque;
        dirty_ = false;
    }
    if (!tex_) return;
    float w = float(size_.w), h = float(size_.h);
    float x = rect.x;
    if (alignment == TextAlign::Center) x = rect.x + (rect.w - w) * 0.5f;
    if (alignment == TextAlign::Right) x = rect.Right() - w;
    float y = rect.y + (rect.h - h) * 0.5f;
    Color tint{255, 255, 255, uint8_t(std::lround(color.a * alpha))};
    r.DrawTexture(tex_, {}, {std::round(x), std::round(y), w, h}, tint);
}

}  // namespace engine
