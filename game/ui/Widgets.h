// Widgets.h — small builders for the common shapes of every window, in the game's skin.
//
//   auto popup = Widgets::PopupFrame(uiRoot, "Settings", loc.Get("settings_title"));
//   auto& ok = Widgets::TextButton(*popup.content, "Ok", "OK");
//   ok.gameObject().rect.SetFixed({0.5f, 1}, {0, -120}, {480, Widgets::kButtonHeight});
//   ok.onClick.Add([] { ... });
//   auto& window = popup.window->AddComponent<UISettingsPopup>();   // last: it starts hidden
//
// Each builder makes a named child (so tests and the bot find it by path) with a default
// rectangle that fills its parent; position it with rect.SetFixed / Stretch afterwards.
// Sizes are reference units (1080-wide column). Every pressable control is at least
// kMinTouch (132 units, 44 points on a phone) in both directions. The skin sprites and
// their slice borders are listed in Skin (see data/Sprites/UI/Skin/README.md).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class AdvancedButton;
enum class UISoundType;

// The button plays `type` on every tap in place of the common click; nothing while the game
// has no audio service yet.
void SetClickSound(engine::Button& button, UISoundType type);

// A skin sprite: its resource path, its own size in reference units, its slice borders.
struct SkinSprite {
    const char* path;
    engine::Vec2 size;
    engine::Border border;
};

namespace Skin {
inline constexpr SkinSprite Panel{"Sprites/UI/Skin/panel", {120, 120}, {44, 44, 44, 44}};
inline constexpr SkinSprite PanelInner{"Sprites/UI/Skin/panel_inner", {96, 96}, {32, 32, 32, 32}};
inline constexpr SkinSprite PopupFrame{"Sprites/UI/Skin/popup_frame", {200, 280}, {64, 150, 64, 64}};
inline constexpr SkinSprite ListCell{"Sprites/UI/Skin/list_cell", {120, 120}, {40, 40, 40, 40}};
inline constexpr SkinSprite Frame{"Sprites/UI/Skin/frame", {120, 120}, {40, 40, 40, 40}};
inline constexpr SkinSprite OfferCard{"Sprites/UI/Skin/offer_card", {160, 160}, {56, 56, 56, 64}};
inline constexpr SkinSprite ButtonPrimary{"Sprites/UI/Skin/button_primary", {160, 150}, {60, 64, 60, 64}};
inline constexpr SkinSprite ButtonPrimaryPressed{"Sprites/UI/Skin/button_primary_pressed", {160, 150}, {60, 64, 60, 64}};
inline constexpr SkinSprite ButtonSecondary{"Sprites/UI/Skin/button_secondary", {160, 150}, {60, 64, 60, 64}};
inline constexpr SkinSprite ButtonSecondaryPressed{"Sprites/UI/Skin/button_secondary_pressed", {160, 150}, {60, 64, 60, 64}};
inline constexpr SkinSprite ButtonAccent{"Sprites/UI/Skin/button_accent", {160, 150}, {60, 64, 60, 64}};
inline constexpr SkinSprite ButtonAccentPressed{"Sprites/UI/Skin/button_accent_pressed", {160, 150}, {60, 64, 60, 64}};
inline constexpr SkinSprite ButtonDisabled{"Sprites/UI/Skin/button_disabled", {160, 150}, {60, 64, 60, 64}};
inline constexpr SkinSprite ButtonRound{"Sprites/UI/Skin/button_round", {132, 132}, {}};
inline constexpr SkinSprite ButtonRoundPressed{"Sprites/UI/Skin/button_round_pressed", {132, 132}, {}};
inline constexpr SkinSprite TabNormal{"Sprites/UI/Skin/tab_normal", {200, 170}, {56, 56, 56, 56}};
inline constexpr SkinSprite TabActive{"Sprites/UI/Skin/tab_active", {200, 170}, {56, 56, 56, 56}};
inline constexpr SkinSprite Badge{"Sprites/UI/Skin/badge", {64, 64}, {30, 30, 30, 30}};
inline constexpr SkinSprite Dot{"Sprites/UI/Skin/dot", {40, 40}, {}};
inline constexpr SkinSprite BarTrack{"Sprites/UI/Skin/bar_track", {112, 56}, {28, 28, 28, 28}};
inline constexpr SkinSprite BarFill{"Sprites/UI/Skin/bar_fill", {112, 56}, {28, 28, 28, 28}};
inline constexpr SkinSprite BarFillAmber{"Sprites/UI/Skin/bar_fill_amber", {112, 56}, {28, 28, 28, 28}};
inline constexpr SkinSprite CloseButton{"Sprites/UI/Skin/close_button", {132, 132}, {}};
inline constexpr SkinSprite Spark{"Sprites/UI/Skin/spark", {64, 64}, {}};
inline constexpr SkinSprite Glow{"Sprites/UI/Skin/glow", {256, 256}, {}};
inline constexpr SkinSprite IconSettings{"Sprites/UI/Skin/icon_settings", {128, 128}, {}};
inline constexpr SkinSprite IconPlus{"Sprites/UI/Skin/icon_plus", {64, 64}, {}};

// Puts a skin sprite on an image: sliced when it has borders, plain otherwise.
void Apply(engine::Image& image, const SkinSprite& sprite, float borderScale = 1);
}  // namespace Skin

enum class ButtonStyle { Primary, Secondary, Accent };

namespace Widgets {
// A point of obj's rectangle in output pixels, where the tutorial's hand points: the centre
// moved by `edge` (x right, y up; ±1 reaches the side) divided by `multiplier`, so
// ({0, 1}, 1) is the middle of the top side and ({1, 0}, 2) a quarter of the width right of
// the centre. A point on a side is kept a tenth of the size inside it. A multiplier of 0
// counts as 1.
engine::Vec2 EdgePoint(const engine::GameObject& obj, engine::Vec2 edge, float multiplier = 1);


inline constexpr float kMinTouch = 132;
inline constexpr float kButtonHeight = 150;

engine::GameObject& Panel(engine::GameObject& parent, std::string name, const SkinSprite& skin = Skin::Panel);
// A panel across the top of a page, `height` tall, inset 24 from the sides.
engine::GameObject& HeaderBand(engine::GameObject& page, std::string name, float height);
engine::Text& Label(engine::GameObject& parent, std::string name, std::string_view text, float fontSize = 48,
                    std::string_view paletteColor = "text_primary",
                    engine::TextAlign alignment = engine::TextAlign::Center);
// A skinned button with a caption child "Label"; disabled it shows the disabled skin.
engine::Button& TextButton(engine::GameObject& parent, std::string name, std::string_view caption,
                           ButtonStyle style = ButtonStyle::Primary, float fontSize = 56);
// Restyles a TextButton (an on/off toggle, the chosen one of a row).
void SetButtonStyle(engine::Button& button, ButtonStyle style);
// A TextButton for a UISwitcher row: its AdvancedButton shows the accent style while active,
// the secondary one otherwise (normal at first).
AdvancedButton& SwitchButton(engine::GameObject& parent, std::string name, std::string_view caption,
                             float fontSize = 48);
// A round button (kMinTouch across) with an icon child "Icon".
engine::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view iconSprite);

// A picture at a fixed place (rect.SetFixed(anchor, at, size)) that keeps its sprite's shape
// and lets taps through; the sprite may be left empty and set later.
engine::Image& Picture(engine::GameObject& parent, std::string name, std::string_view sprite, engine::Vec2 anchor,
                       engine::Vec2 at, engine::Vec2 size);
// The soft light behind a prize or an icon: the glow skin stretched over its rectangle,
// tinted (white keeps its own colour), letting taps through. Build it before what it lights.
engine::Image& Glow(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                    engine::Color tint = {}, std::string name = "Glow");

struct ProgressBarParts {
    engine::GameObject* root = nullptr;
    engine::Image* fill = nullptr;    // fillAmount is the progress
    engine::Text* caption = nullptr;  // null without a caption
};
ProgressBarParts ProgressBar(engine::GameObject& parent, std::string name, bool withCaption = true,
                             const SkinSprite& fill = Skin::BarFill);

// A row for lists: a cell background of the given height, for a vertical layout group.
engine::GameObject& ListCell(engine::GameObject& parent, std::string name, float height);

// A small count bubble (child "Text"), meant for a button's top-right corner.
engine::GameObject& Badge(engine::GameObject& parent, std::string name, std::string_view text = "");

struct PopupParts {
    engine::GameObject* window = nullptr;   // full screen: add the window's UIBase here
    engine::GameObject* frame = nullptr;    // the centred frame, scaled by the show clip
    engine::GameObject* content = nullptr;  // below the title band, inside the frame's padding
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;        // a CloseButton: hides the window
};
// A popup: a dimmed backdrop that stops taps, a framed panel with a title band and a
// close button. Its Animator plays "PopupShow" on the frame; add the UIBase component
// after filling the content (with instaShow off and animType Popup for the show clip).
PopupParts PopupFrame(engine::GameObject& root, std::string name, std::string_view title,
                      engine::Vec2 frameSize = {940, 1180});
// Adds the popup's window component, animated and closable with the back key.
template <class T>
T& AttachPopup(const PopupParts& popup) {
    T& window = popup.window->AddComponent<T>();
    window.instaShow = false;
    window.animType = UIBase::AnimationType::Popup;
    window.HideWithBackButton = true;
    return window;
}

// A tab of a tab bar: normal and active skins, an icon, a caption and a hidden badge.
AdvancedButton& TabButton(engine::GameObject& parent, std::string name, std::string_view iconSprite,
                          std::string_view caption);

struct ScrollParts {
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;  // add cells here
};
// A clipped vertical list whose content grows with its cells.
ScrollParts VerticalList(engine::GameObject& parent, std::string name, float spacing = 24);
// A titled group of a grouped vertical list (the store, the card collection): a column that
// fits its children, its "Title" (cyan, bold, `titleHeight` tall) first; add the group's
// items after it. Returns the group.
engine::GameObject& ListGroup(engine::GameObject& content, std::string name, std::string_view title,
                              float titleHeight, float fontSize = 46);
// A clipped horizontal pager: one page per viewport width, snapping.
ScrollParts Pager(engine::GameObject& parent, std::string name);
// A page of a pager, as wide as its viewport.
engine::GameObject& AddPage(const ScrollParts& pager, std::string name);

}  // namespace Widgets

}  // namespace zaridid
