// Button.h — a pressable widget: normal, pressed and disabled looks, a click event, a sound hook.
//
//   auto& b = obj.AddComponent<Button>();           // needs a Graphic on obj or a child to be hit
//   b.onClick.Add([] { Core::UI()->settings->Show(); });
//   b.SetInteractable(false);                        // greyed, ignores the pointer
//   Button::clickSound = [](Button&) { audio.PlayClick(); };   // once, by the game
//
// The look follows the state: the target image (the Image on the same object unless set)
// is tinted with the state's colour and, when a sprite is given for that state, shows
// it; the object shrinks to pressedScale while held. A click is a release over the button
// after a press on it; moving off cancels the pressed look, and a drag taken over by a
// scroll view cancels the press. A button that is not interactable, itself or through a
// CanvasGroup above it, ignores the pointer but still stops taps reaching what is below.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

class Button : public Component, public IPointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    // Called for every click of any button with playClickSound set, before onClick.
    static inline std::function<void(Button&)> clickSound;

    Handle<Image> targetGraphic;  // the Image on this object when unset
    Color normalColor{255, 255, 255, 255};
    Color pressedColor{208, 208, 220, 255};
    Color disabledColor{150, 150, 170, 200};
    std::string normalSprite, pressedSprite, disabledSprite;  // empty: keep the image's sprite
    float pressedScale = 1;
    bool playClickSound = true;
    Event<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and allowed by every CanvasGroup above it.
    bool IsInteractable() const;
    State CurrentState() const;
    // A click from code (tutorial, keyboard): the same as a tap, when interactable.
    void Click();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void ApplyLook();
    void SetHeld(bool held, bool over);

    bool interactable_ = true;
    bool held_ = false;   // pressed and not released
    bool over_ = false;   // the pointer is over us while held
    bool lookApplied_ = false;
    State shown_ = State::Normal;
    Vec2 restScale_{1, 1};
};

}  // namespace engine
