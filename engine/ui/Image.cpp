/*
 * Draws a rectangle in one of three ways: as a solid fill, as a stretched sprite, or as nine
 * pieces cut from one sprite. Draw applies tint and fill, then finishes the first two itself and
 * hands the third to DrawSliced. Both sprite paths get their texture from Texture, which remembers
 * a single id together with the size, path and renderer generation it was loaded for.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// One entry is kept, so drawing the same image at two alternating sizes loads on every call. An id
// of 0 is never treated as cached, so a failed load is tried again on the next draw.
TextureId Image::Texture(Renderer& r, int w, int h) {
    if (tex_ == 0 || generation_ != r.Generation() || w != texW_ || h != texH_ || texSprite_ != sprite) {
        tex_ = r.LoadSprite(sprite, w, h);
        generation_ = r.Generation();
        texW_ = w;
        texH_ = h;
        texSprite_ = sprite;
    }
    return tex_;
}

void Image::Draw(Renderer& r, const Rect& rectIn, float scale, float alpha) {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || rectIn.w <= 0 || rectIn.h <= 0) return;
    Color tinted = Multiply(color, tint).WithAlpha(alpha);
    // Leaves before Texture is called, so a fully transparent image loads nothing.
    if (tinted.a == 0) return;
    const bool vertical = fillMethod == FillMethod::Vertical;
    if (sprite.empty()) {
        // A vertical fill keeps the bottom part: with a height of 100 and a fill of 0.4 the rect
        // starts 60 lower and is 40 high.
        Rect rect = vertical ? Rect{rectIn.x, rectIn.y + rectIn.h * (1 - fill), rectIn.w, rectIn.h * fill}
                             : Rect{rectIn.x, rectIn.y, rectIn.w * fill, rectIn.h};
        if (cornerRadius > 0)
            r.FillRoundedRect(rect, std::min(cornerRadius * scale, std::min(rect.w, rect.h) * 0.5f), tinted);
        else
            r.FillRect(rect, tinted);
        return;
    }
    // Without a sprite size a sliced image falls through to plain stretching; DrawSliced divides
    // by both dimensions.
    if (type == Type::Sliced && spriteSize.x > 0 && spriteSize.y > 0) {
        DrawSliced(r, rectIn, scale, tinted, fill);
        return;
    }
    Rect rect = rectIn;
    if (preserveAspect && spriteSize.x > 0 && spriteSize.y > 0) {
        // The smaller ratio makes the sprite fit both ways: 50 x 50 in a 200 x 100 box gives k =
        // 2, so 100 x 100, moved right by 50.
        float k = std::min(rect.w / spriteSize.x, rect.h / spriteSize.y);
        float w = spriteSize.x * k, h = spriteSize.y * k;
        rect = {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
    }
    int w = int(std::lround(rect.w)), h = int(std::lround(rect.h));
    if (w <= 0 || h <= 0) return;
    // Asked for at the full size, before the fill is cut, so animating fillAmount reuses one
    // texture.
    TextureId tex = Texture(r, w, h);
    if (!tex) return;
    TextSize ts = r.TextureSize(tex);
    if (fill >= 1) {
        r.DrawTexture(tex, {}, rect, tinted);
    } else if (vertical) {
        // Measured in the texture's real rows, which need not equal h. With 80 rows and a fill of
        // 0.25 the cut is 60, and the last 20 rows are drawn.
        float cut = float(ts.h) * (1 - fill);
        r.DrawTexture(tex, {0, cut, float(ts.w), float(ts.h) - cut},
                      {rect.x, rect.y + rect.h * (1 - fill), rect.w, rect.h * fill}, tinted);
    } else {
        r.DrawTexture(tex, {0, 0, float(ts.w) * fill, float(ts.h)}, {rect.x, rect.y, rect.w * fill, rect.h}, tinted);
    }
}

void Image::DrawSliced(Renderer& r, const Rect& rectIn, float scale, Color tint, float fill) {
    const float px = scale * borderScale;  // pixels per sprite unit
    // The texture size depends on the sprite and the scale, not on the box, so resizing a panel
    // does not load again.
    int tw = std::max(1, int(std::lround(spriteSize.x * px)));
    int th = std::max(1, int(std::lround(spriteSize.y * px)));
    TextureId tex = Texture(r, tw, th);
    if (!tex) return;
    TextSize ts = r.TextureSize(tex);
    // Texture pixels per sprite unit, for the source cuts; px does the same for the destination.
    const float kx = float(ts.w) / spriteSize.x, ky = float(ts.h) / spriteSize.y;

    Rect dst = rectIn;
    if (fill < 1) {
        if (fillMethod == FillMethod::Vertical)
            dst = {dst.x, dst.y + dst.h * (1 - fill), dst.w, dst.h * fill};
        else
            dst.w *= fill;
    }
    // Destination borders; when the box is smaller than its two borders, both shrink alike.
    float dl = border.left * px, dr = border.right * px, dt = border.top * px, db = border.bottom * px;
    // Borders of 60 and 60 in a box 90 wide give k = 0.75, so 45 each and no middle.
    if (dl + dr > dst.w && dl + dr > 0) {
        float k = dst.w / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > dst.h && dt + db > 0) {
        float k = dst.h / (dt + db);
        dt *= k;
        db *= k;
    }
    // Edges snapped to whole pixels, so neighbouring pieces meet without a seam.
    const float xs[4] = {std::round(dst.x), std::round(dst.x + dl), std::round(dst.Right() - dr), std::round(dst.Right())};
    const float ys[4] = {std::round(dst.y), std::round(dst.y + dt), std::round(dst.Bottom() - db), std::round(dst.Bottom())};
    float us[4] = {0, std::round(border.left * kx), float(ts.w) - std::round(border.right * kx), float(ts.w)};
    float vs[4] = {0, std::round(border.top * ky), float(ts.h) - std::round(border.bottom * ky), float(ts.h)};
    // A pill's borders meet in its middle: stretch the one pixel row or column there, or
    // the middle piece would be left out and the box would show a gap.
    for (float* e : {us, vs}) {
        // A 96 pixel texture with borders of 48 has both inner cuts at 48. They become 47 and 48,
        // which leaves one pixel to stretch.
        if (e[2] - e[1] >= 1) continue;
        e[1] = std::max(0.0f, std::floor((e[3] - 1) * 0.5f));
        e[2] = std::min(e[3], e[1] + 1);
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect d{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            Rect s{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            // Drops pieces with no area, such as those of a zero border or the middle of a
            // shrunken box.
            if (d.w <= 0 || d.h <= 0 || s.w <= 0 || s.h <= 0) continue;
            r.DrawTexture(tex, s, d, tint);
        }
    }
}

}  // namespace engine
