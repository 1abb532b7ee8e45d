/*
 * Applies the owner's calls to a button's state, picture, caption and badge, and passes clicks
 * back to the owner. Each handle is checked before use, so a button built without a badge or
 * caption ignores the calls for it.
 */
#include "game/ui/AdvancedButton.h"

namespace zaridid {

void AdvancedButton::Awake() {
    if (!_button) _button = gameObject().GetComponent<engine::Button>();
    if (auto* b = _button.Get()) {
        // The callback is read at click time, so it may be set or replaced after Awake.
        b->onClick.Add([this] {
            if (onButtonClick_) onButtonClick_(this);
        });
    }
    // The badge starts hidden, whatever state its panel was built in.
    SetNotificationActive(false);
}

void AdvancedButton::SetActive(bool isActive) {
    state_ = isActive ? ButtonState::Active : ButtonState::Normal;
    if (auto* image = _image.Get()) {
        const std::string& sprite = isActive ? _activeSprite : _normalSprite;
        // With no sprite given for the new state, the previous picture stays.
        if (!sprite.empty()) image->sprite = sprite;
    }
}

void AdvancedButton::SetInteractable(bool interactable) {
    if (auto* b = _button.Get()) b->SetInteractable(interactable);
}

void AdvancedButton::SetText(std::string_view caption) {
    if (auto* t = _text.Get()) t->SetText(caption);
}

void AdvancedButton::AddListener(std::function<void()> action) {
    if (auto* b = _button.Get()) b->onClick.Add(std::move(action));
}

void AdvancedButton::SetNotificationActive(bool active) {
    if (auto* panel = _notificationPanel.Get()) panel->SetActive(active);
}

std::string_view AdvancedButton::NotificationText() const {
    auto* t = _notificationText.Get();
    return t ? std::string_view(t->GetText()) : std::string_view();
}

void AdvancedButton::SetNotificationText(std::string_view text) {
    if (auto* t = _notificationText.Get()) t->SetText(text);
}

}  // namespace zaridid
