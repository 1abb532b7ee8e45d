// Text.h — a label or paragraph drawn inside its rectangle.
//
//   auto& t = obj.AddComponent<Text>();
//   t.SetText("Earn <color=#FFD54A>2x</color> coins");   // rich-text tags, see RichText.h
//   t.fontSize = 44;  t.alignment = TextAlign::Left;  t.wrap = true;
//   t.autoSize = true;  t.minFontSize = 28;             // shrinks until it fits its rectangle
//
// The text is laid out (TextLayout.h) and rendered into one texture, then redrawn from it
// every frame. The layout is rebuilt only when what it depends on changes: the text, the
// pixel size, the rectangle's width (and height, where auto-size or truncation need it),
// the font, the language or a layout setting; a colour change re-renders without a new
// layout; moving, fading and tinting change neither. SetText with the same text does
// nothing, so counters may set their text every frame.
//
// Text::SetTextScale (the player's large-text setting) lets every label grow up to that factor
// where its rectangle has the room: a label that would not fit larger keeps the largest size
// that fits, never less than its normal size, so a layout that holds at normal size holds.
//
// Han characters take the shapes of the current language: Text::SetDefaultLanguage is
// called by the localization service, or `language` overrides it for one label.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    float fontSize = 48;  // reference units
    bool bold = false;
    std::string family = "sans";
    TextAlign alignment = TextAlign::Center;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
    bool wrap = false;  // break lines at the rectangle's width
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;
    bool richText = true;
    // Shrinks from maxFontSize (0: fontSize) down to minFontSize until the text fits the
    // rectangle without cutting a word; below minFontSize the overflow mode applies.
    bool autoSize = false;
    float minFontSize = 20, maxFontSize = 0;
    std::optional<TextLanguage> language;  // none: DefaultLanguage()

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) {
        if (text != text_) {
            text_.assign(text.data(), text.size());
            dirty_ = true;
        }
    }

    // At least 1; 1 is the normal size.
    static void SetTextScale(float scale);
    static float TextScale();

    static void SetDefaultLanguage(TextLanguage language);
    static TextLanguage DefaultLanguage();

    void Draw(Renderer& r, const Rect& rect, float scale, float alpha) override;

    // The size the text takes at this scale, in reference units, when lines may be
    // maxWidth units wide (0: no limit). For layout groups; does not touch the cache.
    Vec2 PreferredSize(Renderer& r, float scale, float maxWidth = 0) const;

    // The layout of the last draw, in pixels relative to the layout box, and where that box
    // was drawn. For tests and tools.
    const TextLayout& Layout() const { return layout_; }
    Rect LayoutBox() const { return box_; }
    int ShownPixelSize() const { return shownPixelSize_; }
    // How many times the layout was built and the texture rendered: tests prove caching with it.
    int LayoutBuilds() const { return layoutBuilds_; }
    int TextureBuilds() const { return textureBuilds_; }

private:
    // Everything the layout depends on besides the text and the family.
    struct LayoutKey {
        int pixelSize = 0, minPixelSize = 0, maxPixelSize = 0, maxWidth = 0, maxHeight = 0;
        uint32_t generation = 0;
        float fontSize = 0, lineSpacing = 1;
        bool bold = false, wrap = false, richText = true, autoSize = false;
        TextLanguage language = TextLanguage::Other;
        TextOverflow overflow = TextOverflow::Overflow;
        TextAlign alignment = TextAlign::Center;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey KeyFor(const Rect& rect, float scale, uint32_t generation) const;
    TextLayoutOptions OptionsFor(const LayoutKey& key, int pixelSize) const;
    void Rebuild(Renderer& r, const LayoutKey& key);
    void RenderTexture(Renderer& r, Color opaque);

    std::string text_;
    bool dirty_ = true;
    LayoutKey key_;
    std::string keyFamily_;
    std::string plain_;
    TextLayout layout_;
    int shownPixelSize_ = 0;
    TextureId tex_ = 0;
    Rect texBounds_{};
    Color texColor_{};
    bool texDirty_ = true;
    Rect box_{};
    int layoutBuilds_ = 0, textureBuilds_ = 0;
};

}  // namespace engine
