// AdvancedButton.h — the two-state button (normal / active) with a badge: tabs and switchers.
//
//   auto& tab = Widgets::TabButton(bar, "Cards", "Sprites/UI/Icons/cards", "Cards");
//   tab.SetOnButtonClick([](IStateButton* b) { ... });   // b is the button that was clicked
//   tab.SetActive(true);                                   // shows _activeSprite
//   tab.SetNotificationActive(true);  tab.SetNotificationText("3");
//
// The clickable control is the engine Button on the same object unless _button is set.
// SetActive changes the state and the picture only; whether a click switches anything is
// the owner's decision (the tab bar, UISwitcher).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zaridid {

enum class ButtonState { Normal = 0, Active = 1 };

class IStateButton {
public:
    using ClickAction = std::function<void(IStateButton*)>;
    virtual ~IStateButton() = default;
    virtual ButtonState State() const = 0;
    virtual engine::Button* Button() const = 0;
    virtual engine::Image* Image() const = 0;
    virtual void SetImage(engine::Image* image) = 0;
    virtual const ClickAction& OnButtonClick() const = 0;
    virtual void SetOnButtonClick(ClickAction action) = 0;
    virtual void SetActive(bool isActive) = 0;
};

class AdvancedButton : public engine::Component, public IStateButton {
public:
    std::string _normalSprite, _activeSprite;
    engine::Handle<engine::GameObject> _notificationPanel;
    engine::Handle<engine::Text> _notificationText;
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Button> _button;

    ButtonState State() const override { return state_; }
    engine::Button* Button() const override { return _button.Get(); }
    engine::Image* Image() const override { return _image.Get(); }
    void SetImage(engine::Image* image) override { _image = image; }
    const ClickAction& OnButtonClick() const override { return onButtonClick_; }
    void SetOnButtonClick(ClickAction action) override { onButtonClick_ = std::move(action); }
    void SetActive(bool isActive) override;

    void SetInteractable(bool interactable);
    void SetText(std::string_view caption);
    // An extra listener on the control's own click list.
    void AddListener(std::function<void()> action);
    void SetNotificationActive(bool active);
    std::string_view NotificationText() const;
    void SetNotificationText(std::string_view text);

protected:
    void Awake() override;

private:
    ButtonState state_ = ButtonState::Normal;
    ClickAction onButtonClick_;
};

}  // namespace zaridid
