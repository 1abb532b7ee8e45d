#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::Draw(Renderer& r, const Rect& rectIn, float scale, float alpha) {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || rectIn.w <= 0 || rectIn.h <= 0) return;
    Color tint = color.WithAlpha(alpha);
    if (sprite.empty()) {
        Rect rect{rectIn.x, rectIn.y, rectIn.w * fill, rectIn.h};
        if (cornerRadius > 0)
            r.FillRoundedRect(rect, std::min(cornerRadius * scale, std::min(rect.w, rect.h) * 0.5f), tint);
        else
            r.FillRect(rect, tint);
        return;
    }
    Rect rect = rectIn;
    int w = int(std::lround(rect.w)), h = int(std::lround(rect.h));
    if (w <= 0 || h <= 0) return;
    if (tex_ == 0 || generation_ != r.Generation() || w != texW_ || h != texH_ || texSprite_ != sprite) {
        tex_ = r.LoadSprite(sprite, w, h);
        generation_ = r.Generation();
        texW_ = w;
        texH_ = h;
        texSprite_ = sprite;
    }
    if (!tex_) return;
    TextSize ts = r.TextureSize(tex_);
    Rect src{0, 0, float(ts.w) * fill, float(ts.h)};
    Rect dst{rect.x, rect.y, rect.w * fill, rect.h};
    r.DrawTexture(tex_, src, dst, tint);
}

}  // namespace engine
