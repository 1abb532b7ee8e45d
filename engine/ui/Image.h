// Image.h — a sprite or a solid (optionally rounded) rectangle, with tint, 9-slice and fill.
//
//   auto& bar = obj.AddComponent<Image>();
//   bar.sprite = "Sprites/UI/bar_fill";  bar.fillAmount = 0.4f;   // progress bars
//   panel.AddComponent<Image>().color = Color::Hex(0x1E2240); // no sprite: a filled rect
//   frame.AddComponent<Image>().SetSliced("Sprites/UI/Skin/panel", {96, 96}, {40, 40, 40, 40});
//
// The sprite is rasterised by the renderer at the pixel size it is drawn at, once; the
// image keeps the texture id until its size changes. A sliced image is rasterised at its
// own size (spriteSize, in reference units) times the pixel scale, and drawn as nine
// pieces: the corners keep their size, the edges stretch along one axis, the middle along
// both, so one small sprite serves panels of any size. The fill cuts the image from the
// right (horizontal) or from the top (vertical); a sliced image instead shrinks, keeping
// its rounded ends, which suits pill-shaped progress bars.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"

namespace engine {

// Slice borders, in the sprite's own units.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };
    enum class FillMethod { Horizontal, Vertical };

    std::string sprite;        // resource path; empty draws a solid rectangle
    float cornerRadius = 0;    // reference units, solid rectangles only
    float fillAmount = 1;      // 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    Type type = Type::Simple;
    Vec2 spriteSize{};         // the sprite's own size in reference units; sliced and preserveAspect need it
    Border border;             // sliced: the parts that keep their size
    float borderScale = 1;     // sliced: corners drawn this many times their own size
    bool preserveAspect = false;

    void SetSliced(std::string spritePath, Vec2 size, Border slices, float scale = 1) {
        sprite = std::move(spritePath);
        spriteSize = size;
        border = slices;
        borderScale = scale;
        type = Type::Sliced;
    }

    void Draw(Renderer& r, const Rect& rect, float scale, float alpha) override;

private:
    TextureId Texture(Renderer& r, int w, int h);
    void DrawSliced(Renderer& r, const Rect& rect, float scale, Color tint, float fill);

    TextureId tex_ = 0;
    uint32_t generation_ = 0;
    int texW_ = 0, texH_ = 0;
    std::string texSprite_;
};

}  // namespace engine
