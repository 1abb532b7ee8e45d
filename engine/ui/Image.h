// Image.h — a sprite or a solid (optionally rounded) rectangle, with tint and fill.
//
//   auto& bar = obj.AddComponent<Image>();
//   bar.sprite = "Sprites/UI/bar_fill";  bar.fillAmount = 0.4f;   // progress bars
//   panel.AddComponent<Image>().color = Color::Hex(0x1E2240); // no sprite: a filled rect
//
// The sprite is rasterised by the renderer at the pixel size it is drawn at, once; the
// image keeps the texture id until its size changes.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;        // resource path; empty draws a solid rectangle
    float cornerRadius = 0;    // reference units, solid rectangles only
    float fillAmount = 1;      // 0..1, cut from the right (horizontal fill from the left)
    bool preserveAspect = false;

    void Draw(Renderer& r, const Rect& rect, float scale, float alpha) override;

private:
    TextureId tex_ = 0;
    uint32_t generation_ = 0;
    int texW_ = 0, texH_ = 0;
    std::string texSprite_;
};

}  // namespace engine
