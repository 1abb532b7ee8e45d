/*
 * Builds a tutorial dialog out of UI objects and types its text out over time. Build wires up the
 * hierarchy and leaves it inactive, SetText restarts the typing state, and Update advances that
 * state and refreshes the label. The full string goes to the label from the start with its tail in
 * a hiding colour, so wrapping and auto-sizing don't shift as letters appear. Clicks are passed on
 * through OnDialogClick, and Update also uses that event's listeners to decide whether the dialog
 * takes taps.
 */
#include "game/ui/tutorial/UIDialog.h"

#include <cmath>

#include "engine/render/TextUnicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Palette.h"
#include "game/ui/Widgets.h"

namespace zaridid {

using engine::GameObject;

namespace {

// The tags the text element understands; anything else between < and > is text.
size_t TagLength(std::string_view s, size_t i) {
    if (s[i] != '<') return 0;
    const size_t close = s.find('>', i);
    // An unclosed '<' counts as ordinary text.
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = s.substr(i, close - i + 1);
    // Matching by prefix lets the opening tags carry a value: "<color=red>" matches "<color=" and
    // gives 11, the length through '>'.
    for (std::string_view known : {"<color=", "</color>", "<size=", "</size>", "<b>", "</b>"})
        if (tag.substr(0, known.size()) == known) return tag.size();
    return 0;
}

bool IsColourTag(std::string_view tag) { return tag.substr(0, 7) == "<color=" || tag == "</color>"; }

}  // namespace

// Counts grapheme clusters, not bytes, and skips known tags. TypewriterText must step through the
// text the same way, or its visible count would drift from this one.
size_t UIDialog::CharacterCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        i = engine::unicode::ClusterEnd(text, i);
        ++n;
    }
    return n;
}

// Shows the first visible clusters and wraps the rest in the hidden colour. With visible 1,
// "Hi<b>!</b>" becomes "H", the opening colour tag, "i<b>!</b>" and "</color>".
std::string UIDialog::TypewriterText(std::string_view text, size_t visible, std::string_view hidden) {
    if (visible >= CharacterCount(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 32);
    size_t seen = 0;
    bool hiding = false;
    for (size_t i = 0; i < text.size();) {
        if (!hiding && seen == visible) {
            hiding = true;
            out += "<color=";
            out += hidden;
            out += '>';
        }
        if (size_t tag = TagLength(text, i)) {
            const std::string_view t = text.substr(i, tag);
            // Colour tags in the hidden tail are dropped, as they would override or end the hiding
            // colour. Size and bold tags stay because they affect the layout.
            if (!hiding || !IsColourTag(t)) out += t;
            i += tag;
            continue;
        }
        const size_t end = engine::unicode::ClusterEnd(text, i);
        out += text.substr(i, end - i);
        i = end;
        ++seen;
    }
    if (hiding) out += "</color>";
    return out;
}

UIDialog& UIDialog::Build(GameObject& parent, std::string name, Look look) {
    using namespace engine;
    GameObject& root = parent.CreateChild(std::move(name));
    const bool card = look == Look::Card;
    const Vec2 size = card ? Vec2{900, 580} : Vec2{1040, 330};
    root.rect.SetFixed({0.5f, 0.5f}, {0, 0}, size);
    auto& group = root.AddComponent<CanvasGroup>();

    // A lime rim around the white bubble.
    GameObject& rim = root.CreateChild("Rim");
    rim.rect.Stretch(-6, -6, -6, -6);
    auto& rimImage = rim.AddComponent<Image>();
    rimImage.color = Palette::Get("accent_lime");
    // The body's radius of 44 plus the 6 the rim sticks out, so both corners share a centre.
    rimImage.cornerRadius = 50;

    GameObject& body = root.CreateChild("Body");
    body.rect.Stretch();
    auto& bodyImage = body.AddComponent<Image>();
    bodyImage.cornerRadius = 44;
    auto& button = root.AddComponent<Button>();
    button.targetGraphic = &bodyImage;

    GameObject& bot = root.CreateChild("Bot");
    auto& botImage = bot.AddComponent<Image>();
    botImage.sprite = "Sprites/UI/Tutorial/bot";
    // The bot and the text ignore raycasts so that they don't take taps meant for the button.
    botImage.raycastTarget = false;
    if (card)
        bot.rect.SetFixed({0.5f, 0}, {0, 150}, {240, 240});
    else
        bot.rect.SetFixed({0, 0.5f}, {130, 0}, {210, 210});

    Text& text = Widgets::Label(root, "Text", "", card ? 52 : 46, "background_deep",
                                card ? TextAlign::Center : TextAlign::Left);
    text.wrap = true;
    text.autoSize = true;
    text.minFontSize = 26;
    text.maxFontSize = card ? 52 : 46;
    text.raycastTarget = false;
    if (card)
        text.gameObject().rect.Stretch(60, 280, 60, 60);
    else
        text.gameObject().rect.Stretch(250, 34, 44, 34);

    // A small pulsing arrow in the corner while a tap moves the script on.
    GameObject& hint = root.CreateChild("TapHint");
    hint.rect.SetFixed({1, 1}, {-46, -34}, {44, 44});
    auto& hintImage = hint.AddComponent<Image>();
    hintImage.color = Palette::Get("accent_lime");
    hintImage.cornerRadius = 22;
    hintImage.raycastTarget = false;

    auto& dialog = root.AddComponent<UIDialog>();
    dialog._dialogText = &text;
    dialog._dialogButton = &button;
    dialog.group_ = &group;
    dialog.tapHint_ = &hint;
    // The colour is a member of the dialog, so it can only be applied once that component exists.
    bodyImage.color = dialog._backgroundColors;
    UIDialog* self = &dialog;
    button.onClick.Add([self] { self->Click(); });
    hint.SetActive(false);
    root.SetActive(false);
    return dialog;
}

// Raised even while text is still typing; a click does not finish the line.
void UIDialog::Click() { OnDialogClick.Raise(ID); }

void UIDialog::Show() { gameObject().SetActive(true); }
void UIDialog::Hide() { gameObject().SetActive(false); }
bool UIDialog::Shown() const { return gameObject().ActiveSelf(); }

// While typing, this includes the hidden tail and the added colour tags. The static empty string
// gives the reference something lasting to bind to when there is no label.
const std::string& UIDialog::ShownText() const {
    static const std::string kNone;
    const engine::Text* t = _dialogText.Get();
    return t ? t->GetText() : kNone;
}

void UIDialog::SetText(std::string_view text) {
    // The copy is made before the assignment, so text may view _currentText itself. Read the
    // member from here on, as the view may no longer be valid.
    _currentText = std::string(text);
    length_ = CharacterCount(_currentText);
    step_ = 0;
    elapsed_ = 0;
    // Empty and one-character texts appear at once, matching the end condition in Update.
    typed_ = length_ <= 1;
    if (engine::Text* t = _dialogText.Get())
        t->SetText(typed_ ? _currentText : TypewriterText(_currentText, 0));
}

void UIDialog::Update(float dt) {
    // Taps reach the bubble only while someone listens; otherwise they fall through.
    const bool listened = !OnDialogClick.Empty();
    if (engine::CanvasGroup* g = group_.Get()) g->blocksRaycasts = listened;
    if (GameObject* hint = tapHint_.Get()) {
        if (hint->ActiveSelf() != (listened && typed_)) hint->SetActive(listened && typed_);
        hintT_ += dt;
        // Scale swings between 0.85 and 1.15, about once a second.
        const float s = 1 + 0.15f * std::sin(hintT_ * 6.0f);
        hint->rect.scale = {s, s};
    }
    if (typed_) return;
    elapsed_ += dt;
    engine::Text* t = _dialogText.Get();
    // A long frame runs several steps, and the leftover time carries over to the next one.
    while (!typed_ && elapsed_ >= kStep) {
        elapsed_ -= kStep;
        ++step_;
        // The last step reveals two characters: with length 5, steps 1 to 3 show that many and
        // step 4 shows all five.
        if (step_ + 1 >= length_) {
            typed_ = true;
            if (t) t->SetText(_currentText);
        } else if (t) {
            t->SetText(TypewriterText(_currentText, step_));
        }
    }
}

}  // namespace zaridid
