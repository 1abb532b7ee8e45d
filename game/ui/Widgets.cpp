/*
 * Assembles the game's windows from small object trees: a builder creates a named child, gives it
 * a rectangle, adds components dressed from Skin, and returns references or pointers into that
 * tree. Larger shapes reuse smaller ones, as a switch is a text button with another component and
 * both scrolling lists share one view. Some child names are relied on later, since restyling a
 * button looks up its "Label". Creation order is drawing order, so backdrops and shadows are made
 * before what lies over them.
 */
#include "game/ui/Widgets.h"

#include <algorithm>

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/CloseButton.h"
#include "game/services/AudioManager.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"

namespace zaridid {

// The audio service is looked up at each tap rather than captured here, so a button built before
// the service exists starts to sound once it does.
void SetClickSound(engine::Button& button, UISoundType type) {
    button.playClickSound = false;
    button.onClick.Add([type] {
        if (AudioManager* audio = Core::Audio()) audio->PlayUI(type);
    });
}

using namespace engine;

void Skin::Apply(Image& image, const SkinSprite& s, float borderScale) {
    // One non-zero border is enough for slicing. Panel, with 44 on each side, is sliced; Glow,
    // with empty borders, is drawn plain.
    bool sliced = s.border.left > 0 || s.border.top > 0 || s.border.right > 0 || s.border.bottom > 0;
    if (sliced) {
        image.SetSliced(s.path, s.size, s.border, borderScale);
    } else {
        image.sprite = s.path;
        image.spriteSize = s.size;
        // Set explicitly because the image may have been sliced by an earlier skin.
        image.type = Image::Type::Simple;
    }
}

namespace Widgets {

// Resolves the object's rectangle in the current canvas layout, then moves from its centre by half
// the size times the edge. For a rectangle at (100, 200) sized 200 by 100, edge {0, 1} is clamped
// to 0.8 and gives (200, 210), 10 pixels below the top. Edge {1, 0} with multiplier 2 gives (250,
// 250).
engine::Vec2 EdgePoint(const engine::GameObject& obj, engine::Vec2 edge, float multiplier) {
    const engine::Rect r = engine::Canvas::ResolveRect(obj, engine::CanvasLayout::Current());
    const float m = multiplier != 0 ? multiplier : 1;
    // A point on a side is kept a tenth inside it, where a finger lands on the object.
    const float x = std::clamp(edge.x / m, -0.8f, 0.8f), y = std::clamp(edge.y / m, -0.8f, 0.8f);
    // The screen's y grows downwards; the edge's upwards.
    return {r.x + r.w / 2 + x * r.w / 2, r.y + r.h / 2 - y * r.h / 2};
}

namespace {
// The pointers refer to the constants in Skin, which live for the whole program, so a ButtonSkin
// can be copied and dropped freely.
struct ButtonSkin {
    const SkinSprite* normal;
    const SkinSprite* pressed;
    const char* textColor;
};

ButtonSkin SkinFor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Secondary: return {&Skin::ButtonSecondary, &Skin::ButtonSecondaryPressed, "text_primary"};
        case ButtonStyle::Accent: return {&Skin::ButtonAccent, &Skin::ButtonAccentPressed, "background_deep"};
        // Primary leaves the switch for the return below it, which also covers a value outside the
        // enum.
        case ButtonStyle::Primary: break;
    }
    return {&Skin::ButtonPrimary, &Skin::ButtonPrimaryPressed, "background_deep"};
}

// Draws nothing itself: just before the shadow label beside it draws, it copies the
// caption's words and layout into it, so a caption set (or resized by its owner) at any
// point keeps a shadow that lies exactly under it.
class CaptionShadow : public Graphic {
public:
    Handle<Text> caption, shadow;
    CaptionShadow() { raycastTarget = false; }
    void Draw(Renderer&, const Rect&, float, float) override {
        Text* c = caption.Get();
        Text* s = shadow.Get();
        // Either text may be destroyed before the other, so both handles are checked on each draw.
        // The colour is left out of the copy below, as the shadow keeps its own dark one.
        if (!c || !s) return;
        s->SetText(c->GetText());
        s->fontSize = c->fontSize;
        s->bold = c->bold;
        s->family = c->family;
        s->alignment = c->alignment;
        s->verticalAlignment = c->verticalAlignment;
        s->wrap = c->wrap;
        s->overflow = c->overflow;
        s->autoSize = c->autoSize;
        s->minFontSize = c->minFontSize;
        s->maxFontSize = c->maxFontSize;
    }
};

// The sprites carry the looks, so the state colours stay white.
void SpriteLooks(Button& b, const SkinSprite& normal, const SkinSprite* pressed, const SkinSprite* disabled) {
    b.normalSprite = normal.path;
    if (pressed) b.pressedSprite = pressed->path;
    if (disabled) b.disabledSprite = disabled->path;
    b.pressedColor = {255, 255, 255, 255};
    b.disabledColor = disabled ? Color{255, 255, 255, 255} : Color{150, 150, 170, 200};
}
}  // namespace

GameObject& Panel(GameObject& parent, std::string name, const SkinSprite& skin) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.Stretch();
    Skin::Apply(obj.AddComponent<Image>(), skin);
    return obj;
}

Image& Picture(GameObject& parent, std::string name, std::string_view sprite, Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed(anchor, at, size);
    auto& image = obj.AddComponent<Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Image& Glow(GameObject& parent, Vec2 anchor, Vec2 at, Vec2 size, Color tint, std::string name) {
    Image& glow = Picture(parent, std::move(name), Skin::Glow.path, anchor, at, size);
    // Picture turns this on; a glow must instead fill a rectangle of any proportions.
    glow.preserveAspect = false;
    glow.color = tint;
    return glow;
}

GameObject& HeaderBand(GameObject& page, std::string name, float height) {
    GameObject& band = Panel(page, std::move(name));
    // Panel has stretched the band over the whole page, so the anchors are moved to the top edge
    // and the offsets give the size. On a page 1080 wide with height 200 the band runs from 24 to
    // 1056 across and from 0 to 200 down.
    band.rect.anchorMin = {0, 0};
    band.rect.anchorMax = {1, 0};
    band.rect.offsetMin = {24, 0};
    band.rect.offsetMax = {-24, height};
    return band;
}

Text& Label(GameObject& parent, std::string name, std::string_view text, float fontSize, std::string_view paletteColor,
            TextAlign alignment) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.Stretch();
    auto& t = obj.AddComponent<Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.color = Palette::Get(paletteColor);
    t.alignment = alignment;
    t.raycastTarget = false;  // labels never take a tap from the control they sit on
    return t;
}

Button& TextButton(GameObject& parent, std::string name, std::string_view caption, ButtonStyle style, float fontSize) {
    ButtonSkin skin = SkinFor(style);
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {480, kButtonHeight});
    Skin::Apply(obj.AddComponent<Image>(), *skin.normal);
    auto& b = obj.AddComponent<Button>();
    SpriteLooks(b, *skin.normal, skin.pressed, &Skin::ButtonDisabled);
    b.pressedScale = 0.97f;
    // The name is a contract: SetButtonStyle and SwitchButton find the caption by it.
    Text& label = Label(obj, "Label", caption, fontSize, skin.textColor);
    label.bold = true;
    // Centred on the button's face, above the lip at its bottom.
    label.gameObject().rect.Stretch(36, 0, 36, 12);
    return b;
}

// Stores the new sprites on the button and recolours the caption in any state, but repaints the
// image only when the button is Normal. A pressed or disabled button therefore keeps the picture
// of its state. The disabled sprite is left alone, as all styles share it.
void SetButtonStyle(Button& b, ButtonStyle style) {
    ButtonSkin skin = SkinFor(style);
    b.normalSprite = skin.normal->path;
    b.pressedSprite = skin.pressed->path;
    if (auto* image = b.gameObject().GetComponent<Image>(); image && b.CurrentState() == Button::State::Normal)
        image->sprite = skin.normal->path;
    if (GameObject* label = b.gameObject().Find("Label"))
        if (auto* text = label->GetComponent<Text>()) text->color = Palette::Get(skin.textColor);
}

namespace {
// The switch's look: the state decides the style, so a press never brings back a stale one.
class SwitchLook : public AdvancedButton {
public:
    void SetActive(bool isActive) override {
        AdvancedButton::SetActive(isActive);
        // The engine prefix is needed: inside this class plain Button names the inherited accessor
        // called on the same line.
        if (engine::Button* b = Button()) SetButtonStyle(*b, isActive ? ButtonStyle::Accent : ButtonStyle::Secondary);
    }
};
}  // namespace

AdvancedButton& SwitchButton(GameObject& parent, std::string name, std::string_view caption, float fontSize) {
    // The secondary style is what SwitchLook shows when inactive, so the button looks right before
    // the first SetActive.
    Button& b = TextButton(parent, std::move(name), caption, ButtonStyle::Secondary, fontSize);
    auto& look = b.gameObject().AddComponent<SwitchLook>();
    look._button = &b;
    // Find is used unchecked because TextButton has just made this child along with its Text.
    look._text = b.gameObject().Find("Label")->GetComponent<Text>();
    return look;
}

Button& IconButton(GameObject& parent, std::string name, std::string_view iconSprite) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {kMinTouch, kMinTouch});
    Skin::Apply(obj.AddComponent<Image>(), Skin::ButtonRound);
    auto& b = obj.AddComponent<Button>();
    // There is no disabled skin for the round button, so SpriteLooks falls back to the tint.
    SpriteLooks(b, Skin::ButtonRound, &Skin::ButtonRoundPressed, nullptr);
    b.pressedScale = 0.94f;
    GameObject& icon = obj.CreateChild("Icon");
    // The margins leave a 72 by 72 square in the 132 unit button, centred at 60 from the top, 6
    // above the middle.
    icon.rect.Stretch(30, 24, 30, 36);  // the round face sits above its lip
    auto& image = icon.AddComponent<Image>();
    image.sprite = std::string(iconSprite);
    image.raycastTarget = false;
    return b;
}

ProgressBarParts ProgressBar(GameObject& parent, std::string name, bool withCaption, const SkinSprite& fill) {
    ProgressBarParts parts;
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {720, 56});
    Skin::Apply(obj.AddComponent<Image>(), Skin::BarTrack);
    parts.root = &obj;
    GameObject& f = obj.CreateChild("Fill");
    f.rect.Stretch(5, 5, 5, 5);
    auto& image = f.AddComponent<Image>();
    Skin::Apply(image, fill);
    image.fillAmount = 0;
    image.raycastTarget = false;
    parts.fill = &image;
    if (withCaption) {
        // White on a bright fill needs a dark edge to stay readable.
        GameObject& shadowObj = obj.CreateChild("CaptionShadow");
        // The rectangle is moved and not just inset: in a 720 by 56 bar it spans 0 to 723 across
        // and 3 to 56 down. Its centre is 1.5 units right of and below the caption's, which is how
        // far centred words are shifted.
        shadowObj.rect.Stretch(0, 3, -3, 0);
        // Must be added before the shadow's Text on the same object, so that the words are copied
        // before that Text draws them in the same frame.
        auto& sync = shadowObj.AddComponent<CaptionShadow>();
        Text& shadow = shadowObj.AddComponent<Text>();
        shadow.fontSize = 38;
        shadow.bold = true;
        shadow.color = Palette::Get("background_deep").WithAlpha(0.75f);
        shadow.raycastTarget = false;
        // Created after the shadow, so the caption draws over it.
        parts.caption = &Label(obj, "Caption", "", 38);
        parts.caption->bold = true;
        sync.caption = parts.caption;
        sync.shadow = &shadow;
    }
    return parts;
}

GameObject& ListCell(GameObject& parent, std::string name, float height) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.anchorMin = obj.rect.anchorMax = {0, 0};
    obj.rect.offsetMin = {0, 0};
    // The 600 is only a starting width; in a VerticalList the layout sets the width, while the
    // height reaches it through the LayoutElement.
    obj.rect.offsetMax = {600, height};
    Skin::Apply(obj.AddComponent<Image>(), Skin::ListCell);
    obj.AddComponent<LayoutElement>().preferredHeight = height;
    return obj;
}

GameObject& Badge(GameObject& parent, std::string name, std::string_view text) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed({1, 0}, {-12, 12}, {72, 72});
    auto& image = obj.AddComponent<Image>();
    Skin::Apply(image, Skin::Badge);
    // The bubble covers part of its button, so it must let the tap through to it.
    image.raycastTarget = false;
    Text& t = Label(obj, "Text", text, 40);
    t.bold = true;
    t.gameObject().rect.Stretch(4, 0, 4, 4);
    return obj;
}

// Builds the tree only; the window's behaviour comes from the component the caller adds to
// parts.window, for instance through AttachPopup. The dim layer is made before the frame so that
// it lies under it.
PopupParts PopupFrame(GameObject& root, std::string name, std::string_view title, Vec2 frameSize) {
    PopupParts parts;
    GameObject& window = root.CreateChild(std::move(name));
    window.rect.Stretch();
    window.AddComponent<CanvasGroup>();
    parts.window = &window;

    GameObject& dim = window.CreateChild("Dim");
    dim.rect.Stretch();
    dim.AddComponent<Image>().color = Palette::Get("overlay_dim");  // also stops taps to the screen below

    GameObject& frame = window.CreateChild("Frame");
    frame.rect.SetFixed({0.5f, 0.5f}, {0, 0}, frameSize);
    Skin::Apply(frame.AddComponent<Image>(), Skin::PopupFrame);
    parts.frame = &frame;

    Text& titleText = Label(frame, "Title", title, 64);
    titleText.bold = true;
    titleText.gameObject().rect.anchorMin = {0, 0};
    titleText.gameObject().rect.anchorMax = {1, 0};
    // The 150 on both sides keeps the title clear of the close button and still centred. In the
    // default 940 wide frame it gets 640 units.
    titleText.gameObject().rect.offsetMin = {150, 12};
    titleText.gameObject().rect.offsetMax = {-150, 128};
    parts.title = &titleText;

    GameObject& close = frame.CreateChild("Close");
    close.rect.SetFixed({1, 0}, {-30, 30}, {kMinTouch, kMinTouch});
    Skin::Apply(close.AddComponent<Image>(), Skin::CloseButton);
    auto& closeButton = close.AddComponent<Button>();
    closeButton.pressedScale = 0.92f;
    close.AddComponent<CloseButton>();
    parts.close = &closeButton;

    GameObject& content = frame.CreateChild("Content");
    // The top margin starts the content below the title, which ends at 128. In the default 940 by
    // 1180 frame this leaves 844 by 964.
    content.rect.Stretch(48, 168, 48, 48);
    parts.content = &content;

    auto& anim = window.AddComponent<Animator>();
    anim.AddStandardClips();
    // Only the frame is moved by the clips; with the window as target the dim layer would scale
    // along and uncover the screen's edges.
    anim.motionTarget = &frame;
    return parts;
}

AdvancedButton& TabButton(GameObject& parent, std::string name, std::string_view iconSprite, std::string_view caption) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {200, 170});
    auto& image = obj.AddComponent<Image>();
    Skin::Apply(image, Skin::TabNormal);
    auto& button = obj.AddComponent<Button>();
    button.pressedScale = 0.96f;

    GameObject& icon = obj.CreateChild("Icon");
    icon.rect.SetFixed({0.5f, 0}, {0, 66}, {92, 92});
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.sprite = std::string(iconSprite);
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;

    Text& label = Label(obj, "Label", caption, 32);
    label.gameObject().rect.anchorMin = {0, 1};
    label.gameObject().rect.anchorMax = {1, 1};
    // Measured up from the tab's bottom edge: in a 170 tall tab the caption lies between 114 and
    // 160.
    label.gameObject().rect.offsetMin = {8, -56};
    label.gameObject().rect.offsetMax = {-8, -10};

    GameObject& badge = Badge(obj, "Badge");

    auto& tab = obj.AddComponent<AdvancedButton>();
    // Only the paths are handed over, which works because both tab skins have the same size and
    // slice borders.
    tab._normalSprite = Skin::TabNormal.path;
    tab._activeSprite = Skin::TabActive.path;
    tab._image = &image;
    tab._text = &label;
    tab._button = &button;
    tab._notificationPanel = &badge;
    tab._notificationText = badge.Find("Text")->GetComponent<Text>();
    // Called after the panel and its text are assigned, since it acts on the badge through them.
    tab.SetNotificationActive(false);
    return tab;
}

namespace {
// A clipped, draggable view over one content object; the callers lay the content out.
ScrollParts ScrollView(GameObject& parent, std::string name) {
    GameObject& view = parent.CreateChild(std::move(name));
    view.rect.Stretch();
    view.AddComponent<HitArea>();
    view.AddComponent<RectMask>();
    GameObject& content = view.CreateChild("Content");
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content;
    return {&scroll, &content};
}
}  // namespace

// The content spans the view's width and is pinned by its top edge, with the pivot there too, so
// it grows downwards and the first cell stays put when more are added. Three cells of 200 at the
// default spacing of 24 make it 648 tall, plus any padding.
ScrollParts VerticalList(GameObject& parent, std::string name, float spacing) {
    ScrollParts parts = ScrollView(parent, std::move(name));
    GameObject& content = *parts.content;
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {1, 0};
    content.rect.pivot = {0.5f, 0};
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.controlChildWidth = true;
    layout.fitToContent = true;
    parts.scroll->vertical = true;
    parts.scroll->horizontal = false;
    return parts;
}

GameObject& ListGroup(GameObject& content, std::string name, std::string_view title, float titleHeight,
                      float fontSize) {
    GameObject& group = content.CreateChild(std::move(name));
    // Pivoted at its top like the list's content, so added items extend the group downwards.
    group.rect.pivot = {0.5f, 0};
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    layout.controlChildWidth = true;
    layout.fitToContent = true;
    layout.spacing = 8;
    Text& text = Label(group, "Title", title, fontSize, "accent_cyan", TextAlign::Left);
    text.bold = true;
    // The height is what counts here; the width of 1000 is replaced by the group's layout, which
    // controls its children's width.
    text.gameObject().rect.SetFixed({0, 0}, {0, 0}, {1000, titleHeight});
    return group;
}

// The sideways counterpart of VerticalList: the content is pinned by its left edge, fills the
// view's height and grows to the right. The layout controls the height of the pages but not their
// width, which AddPage sets.
ScrollParts Pager(GameObject& parent, std::string name) {
    ScrollParts parts = ScrollView(parent, std::move(name));
    GameObject& content = *parts.content;
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {0, 1};
    content.rect.pivot = {0, 0.5f};
    auto& layout = content.AddComponent<HorizontalLayoutGroup>();
    layout.controlChildHeight = true;
    layout.fitToContent = true;
    parts.scroll->horizontal = true;
    parts.scroll->vertical = false;
    parts.scroll->snapPages = true;
    return parts;
}

// The viewport's width is read once, when the page is added, so give the pager its final rectangle
// first. With a viewport 1000 units wide, three pages make 3000 units of pages, one for each snap.
GameObject& AddPage(const ScrollParts& pager, std::string name) {
    GameObject& page = pager.content->CreateChild(std::move(name));
    page.rect.anchorMin = page.rect.anchorMax = {0, 0};
    GameObject& view = pager.scroll->gameObject();
    float width = Canvas::LocalSize(view, CanvasLayout::Current()).x;
    page.AddComponent<LayoutElement>().preferredWidth = width;
    return page;
}

}  // namespace Widgets

}  // namespace zaridid
