/*
 * Draws a text from two caches: a layout, redone when the key built from the rectangle, scale and
 * style changes, and a texture, redone when the layout or the opaque colour does. Draw runs the
 * steps in that order, since the texture is rendered from the layout's pieces. Fading and moving
 * touch neither cache, as opacity and position are applied when the texture is drawn. The default
 * language and text scale are shared by all texts and reach each one through its key.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

TextLanguage& DefaultLanguageSlot() {
    static TextLanguage language = TextLanguage::Other;
    return language;
}

float& TextScaleSlot() {
    static float scale = 1;
    return scale;
}

int ToPixels(float units, float scale) { return std::max(1, int(std::lround(units * scale))); }

// Whole pixels: a text texture drawn between pixels would be resampled and blur.
float Place(float start, float room, float used, int where) {
    // `where` is 0, 1 or 2 for start, middle or end: room 100 and used 40 give offsets 0, 30 and
    // 60. Text larger than its room gets a negative offset, so centred text sticks out equally on
    // both sides.
    return std::round(start + (room - used) * 0.5f * float(where));
}

}  // namespace

void Text::SetDefaultLanguage(TextLanguage language) { DefaultLanguageSlot() = language; }
TextLanguage Text::DefaultLanguage() { return DefaultLanguageSlot(); }
// Values below 1 are raised to 1, so this setting can only enlarge text.
void Text::SetTextScale(float scale) { TextScaleSlot() = std::max(1.0f, scale); }
float Text::TextScale() { return TextScaleSlot(); }

Text::LayoutKey Text::KeyFor(const Rect& rect, float scale, uint32_t generation) const {
    LayoutKey k;
    k.pixelSize = ToPixels(fontSize, scale);
    const float grow = TextScale();
    if (autoSize) {
        k.maxPixelSize = ToPixels((maxFontSize > 0 ? maxFontSize : fontSize) * grow, scale);
        // Capped at the maximum so that the search in Rebuild never gets an inverted range.
        k.minPixelSize = std::min(ToPixels(minFontSize, scale), k.maxPixelSize);
    } else if (grow > 1) {
        // Larger where it fits, else the largest size that does, down to the normal one.
        k.maxPixelSize = ToPixels(fontSize * grow, scale);
        // With fontSize 40, scale 0.5 and a text scale of 1.5, sizes from 30 down to 20 pixels are
        // tried.
        k.minPixelSize = k.pixelSize;
    }
    const bool sizes = autoSize || grow > 1;
    // Only what the layout reads is part of the key, so a label that merely overflows
    // is not laid out again while its rectangle animates.
    const bool cuts = overflow == TextOverflow::Truncate || overflow == TextOverflow::Ellipsis;
    // The 0.01 absorbs float error: a width of 299.995 counts as 300 pixels, not 299.
    if (wrap || sizes || overflow == TextOverflow::Ellipsis)
        k.maxWidth = std::max(1, int(std::floor(rect.w + 0.01f)));
    if (sizes || cuts) k.maxHeight = std::max(1, int(std::floor(rect.h + 0.01f)));
    k.generation = generation;
    k.fontSize = fontSize;
    k.lineSpacing = lineSpacing;
    k.bold = bold;
    k.wrap = wrap;
    k.richText = richText;
    // Also set by an enlarged text scale alone, because Rebuild then needs the same size search.
    k.autoSize = sizes;
    k.language = language.value_or(DefaultLanguage());
    k.overflow = overflow;
    k.alignment = alignment;
    return k;
}

TextLayoutOptions Text::OptionsFor(const LayoutKey& key, int pixelSize) const {
    TextLayoutOptions o;
    o.base.family = family;
    o.base.bold = key.bold;
    o.base.language = key.language;
    o.base.pixelSize = pixelSize;
    // Follows the size being tried, so lengths in units shrink along with the text: 24 pixels for
    // a fontSize of 48 gives 0.5.
    o.pixelsPerUnit = key.fontSize > 0 ? float(pixelSize) / key.fontSize : 1.0f;
    o.maxWidth = key.maxWidth;
    o.maxHeight = key.maxHeight;
    o.wrap = key.wrap;
    o.lineSpacing = key.lineSpacing;
    o.overflow = key.overflow;
    o.alignment = key.alignment;
    return o;
}

void Text::Rebuild(Renderer& r, const LayoutKey& key) {
    RichText rich = ParseRichText(text_, fontSize, key.richText);
    auto at = [&](int px) { return LayOutText(rich, OptionsFor(key, px), r); };
    int px = key.pixelSize;
    if (key.autoSize) {
        px = key.maxPixelSize;
        layout_ = at(px);
        // The maximum has just failed, so the search covers the sizes below it. `best` stays -1 if
        // none fits, and the text is then laid out at the minimum and overflows.
        if (!layout_.fits) {
            // The largest size that fits; the layouts are monotonic enough in the size for a bisection.
            int lo = key.minPixelSize, hi = key.maxPixelSize - 1, best = -1;
            TextLayout bestLayout;
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                TextLayout l = at(mid);
                if (l.fits) {
                    best = mid;
                    bestLayout = std::move(l);
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            px = best > 0 ? best : key.minPixelSize;
            layout_ = best > 0 ? std::move(bestLayout) : at(px);
        }
    } else {
        layout_ = at(px);
    }
    plain_ = std::move(rich.plain);
    shownPixelSize_ = px;
    ++layoutBuilds_;
    texDirty_ = true;
}

void Text::RenderTexture(Renderer& r, Color opaque) {
    TextBlock block;
    block.width = layout_.width;
    block.height = layout_.height;
    block.plain = plain_;
    block.pieces.reserve(layout_.pieces.size());
    for (const auto& p : layout_.pieces) {
        TextPiece piece{p.text, p.style, p.x, p.baseline};
        if (!p.ownColor) piece.style.color = opaque;
        block.pieces.push_back(std::move(piece));
    }
    tex_ = block.pieces.empty() ? 0 : r.RenderTextBlock(block, &texBounds_);
    ++textureBuilds_;
}

void Text::Draw(Renderer& r, const Rect& rect, float scale, float alpha) {
    if (text_.empty()) return;
    LayoutKey key = KeyFor(rect, scale, r.Generation());
    // The family is compared separately because the key does not hold it.
    if (dirty_ || !(key == key_) || family != keyFamily_) {
        key_ = key;
        keyFamily_ = family;
        Rebuild(r, key);
        dirty_ = false;
    }
    Color opaque = color;
    // Alpha is left out of the texture, so a fade does not render it again.
    opaque.a = 255;
    if (texDirty_ || opaque != texColor_) {
        RenderTexture(r, opaque);
        texColor_ = opaque;
        texDirty_ = false;
    }
    const float w = float(layout_.width), h = float(layout_.height);
    const int horizontal = alignment == TextAlign::Left ? 0 : alignment == TextAlign::Center ? 1 : 2;
    const int vertical = verticalAlignment == TextVerticalAlign::Top      ? 0
                         : verticalAlignment == TextVerticalAlign::Middle ? 1
                                                                          : 2;
    box_ = {Place(rect.x, rect.w, w, horizontal), Place(rect.y, rect.h, h, vertical), w, h};
    if (!tex_) return;
    // Color alpha 128, alpha 0.5 and full tint give 64. This also fades pieces that have their own
    // colour.
    float a = float(color.a) * alpha * float(tint.a) / 255.0f;
    Color drawTint{tint.r, tint.g, tint.b, uint8_t(std::clamp(std::lround(a), 0L, 255L))};
    if (drawTint.a == 0) return;
    const bool clip = overflow == TextOverflow::Clip;
    if (clip) r.PushClip(rect);
    // texBounds_ is relative to the layout's corner, so the texture may start and end elsewhere
    // than box_.
    r.DrawTexture(tex_, {}, {box_.x + texBounds_.x, box_.y + texBounds_.y, texBounds_.w, texBounds_.h}, drawTint);
    if (clip) r.PopClip();
}

Vec2 Text::PreferredSize(Renderer& r, float scale, float maxWidth) const {
    if (text_.empty() || scale <= 0) return {0, 0};
    LayoutKey key = KeyFor({0, 0, maxWidth * scale, 0}, scale, r.Generation());
    key.wrap = wrap && maxWidth > 0;
    key.maxWidth = maxWidth > 0 ? std::max(1, int(std::floor(maxWidth * scale + 0.01f))) : 0;
    // Overrides the 1 pixel that KeyFor derives from the zero-height rectangle when overflow cuts
    // text.
    key.maxHeight = 0;
    // Measures at the normal size only, without the size search or the text scale, and leaves the
    // cached layout alone.
    key.autoSize = false;
    TextLayout l = LayOutText(ParseRichText(text_, fontSize, richText), OptionsFor(key, key.pixelSize), r);
    return {float(l.width) / scale, float(l.height) / scale};
}

}  // namespace engine
