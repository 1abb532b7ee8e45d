// UIBase.h — the base of every window: shown, hidden and closed with the back key.
//
//   class UIMoneyBox : public UIBase { void Init() override { /* wire buttons */ } };
//   window->Show();  window->onShow.Add([] { ... });
//
// Every window starts hidden (and raises onHide once when prepared). Show activates its
// object and plays the show clip, or appears at once with instaShow; Hide deactivates
// at once. Windows hold no rules: they read the model and call its operations.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace zaridid {

class UIBase : public engine::Component {
public:
    enum class AnimationType { Simple = 0, Popup = 1 };

    bool instaShow = true;
    engine::Event<> onShow;
    engine::Event<> onHide;
    AnimationType animType = AnimationType::Simple;
    bool HideWithBackButton = false;

    bool Active() const { return active_; }
    void SetActiveFlag(bool a) { active_ = a; }

    virtual void Init() {}
    virtual void Show();
    virtual void Hide();
    virtual void BackAction() { Hide(); }
    void SetActive(bool active) {
        if (active)
            Show();
        else
            Hide();
    }

    engine::CanvasGroup* cnvGroup() const { return cnvGroup_; }
    bool inited() const { return inited_; }

protected:
    void Awake() override { Prepare(); }
    void OnDisable() override;
    // Plays "PopupShow" or "SimpleShow"; windows with an animation player override it.
    virtual void PlayShowClip(const char* clip);

private:
    void Prepare();

    bool active_ = false;
    bool inited_ = false;
    engine::CanvasGroup* cnvGroup_ = nullptr;
};

}  // namespace zaridid
