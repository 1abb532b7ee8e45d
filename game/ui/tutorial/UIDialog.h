// UIDialog.h — a speech bubble of the tutorial: the lab bot's picture, a text that types
// itself in, and a tap that may move the script on.
//
//   UIDialog& d = UIDialog::Build(overlay, "Dialog_2", UIDialog::Look::Wide);
//   d.OnDialogClick.Add([](int id) { ... });   // a tap on the bubble, with its ID
//   d.Show();
//   d.SetText(loc.Get("tutorial_phrase_1"));   // one character more every 0.02 s
//
// While typing, the characters not shown yet are drawn in the bubble's own colour, so the
// lines already have their final breaks and the bubble never reflows. A bubble nobody
// listens to lets taps through to what lies under it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace zaridid {

class UIDialog : public engine::Component {
public:
    // Wide: a band across the screen (bubbles placed by preset); Card: a tall bubble with
    // the bot above its text, for the moments that stop and talk.
    enum class Look { Wide, Card };
    static constexpr float kStep = 0.02f;

    static UIDialog& Build(engine::GameObject& parent, std::string name, Look look);

    engine::Event<int> OnDialogClick;
    int ID = 0;
    engine::Color _backgroundColors{255, 255, 255, 255};

    void Show();
    void Hide();
    bool Shown() const;
    // Stops a typing under way and starts typing `text` from its first character.
    void SetText(std::string_view text);
    const std::string& CurrentText() const { return _currentText; }
    // The typing has reached the end (the text element holds the plain text).
    bool Typed() const { return typed_; }
    // What the text element shows now.
    const std::string& ShownText() const;
    // Raised by the bubble's button; public for the tutorial and tests.
    void Click();

    // The text with everything from the `visible`-th character on hidden in `hidden`: its
    // colour tags are dropped there and one tag of that colour runs to the end. Characters are
    // grapheme clusters of the text without its tags.
    static std::string TypewriterText(std::string_view text, size_t visible, std::string_view hidden = "#ffffff");
    static size_t CharacterCount(std::string_view text);

protected:
    void Update(float dt) override;

private:
    engine::Handle<engine::Text> _dialogText;
    engine::Handle<engine::Button> _dialogButton;
    engine::Handle<engine::CanvasGroup> group_;
    engine::Handle<engine::GameObject> tapHint_;
    std::string _currentText;
    size_t length_ = 0, step_ = 0;
    float elapsed_ = 0, hintT_ = 0;
    bool typed_ = true;
};

}  // namespace zaridid
