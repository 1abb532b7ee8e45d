/*
 * Turns pointer events into a pressed, disabled or normal look and a click event. The pointer
 * handlers feed held_ and over_ through SetHeld, CurrentState derives the state from them and the
 * canvas groups, and ApplyLook paints it and records it in shown_. Update compares the two each
 * frame.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Image>();
    restScale_ = gameObject().rect.scale;
    ApplyLook();
}

void Button::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Releases the press first, which restores the scale a held button had shrunk.
    if (!interactable) SetHeld(false, false);
    ApplyLook();
}

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return held_ && over_ ? State::Pressed : State::Normal;
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (playClickSound && clickSound) clickSound(*this);
    onClick.Raise();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetHeld(true, true);
}

void Button::OnPointerMove(const PointerEventData& e) {
    // Leaving the button keeps held_ set, so sliding back in shows the pressed look again.
    if (held_) SetHeld(true, e.inside);
}

// Only ends the press; the click arrives separately through OnPointerClick.
void Button::OnPointerUp(const PointerEventData& e) { SetHeld(false, false); }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Update(float) {
    // Canvas groups above may change without telling us; the look follows them.
    if (CurrentState() != shown_) ApplyLook();
}

void Button::OnDisable() {
    // A button hidden while held comes back unpressed.
    SetHeld(false, false);
}

void Button::SetHeld(bool held, bool over) {
    bool wasPressedLook = held_ && over_;
    held_ = held;
    over_ = over;
    bool pressedLook = held_ && over_;
    // Acts only when the pressed look flips, so repeated moves do not shrink the button again. The
    // scale is read at each press: from 1 with pressedScale 0.9 it goes to 0.9, and release writes
    // 1 back.
    if (pressedLook != wasPressedLook && pressedScale != 1) {
        if (pressedLook) {
            restScale_ = gameObject().rect.scale;
            gameObject().rect.scale = restScale_ * pressedScale;
        } else {
            gameObject().rect.scale = restScale_;
        }
    }
    // lookApplied_ forces the first painting, since shown_ starts as Normal before anything was
    // applied.
    if (CurrentState() != shown_ || !lookApplied_) ApplyLook();
}

void Button::ApplyLook() {
    State state = CurrentState();
    shown_ = state;
    lookApplied_ = true;
    Image* image = targetGraphic.Get();
    if (!image) return;
    image->tint = state == State::Pressed ? pressedColor : state == State::Disabled ? disabledColor : normalColor;
    const std::string& own = state == State::Pressed ? pressedSprite : state == State::Disabled ? disabledSprite : normalSprite;
    if (!own.empty() && state != State::Normal && normalSprite.empty())
        normalSprite = image->sprite;  // remembered so that the normal look can come back
    // A state without its own sprite falls back to the normal one; if that is empty too, the image
    // keeps its sprite and only the tint changes.
    const std::string& want = own.empty() ? normalSprite : own;
    if (!want.empty() && image->sprite != want) image->sprite = want;
}

}  // namespace engine
