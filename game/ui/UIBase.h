// UIBase.h — the base of every window: shown, hidden and closed with the back key.
//
//   class UIMoneyBox : public UIBase {
//       void Init() override { /* wire buttons */ }
//       void BindTo(UICore& ui) override { ui.moneyBox.Set(this); }   // its field in Core::UI()
//   };
//   window->Show();  window->onShow.Add([] { ... });
//
// Every window starts hidden (and raises onHide once when prepared). Show activates its
// object and plays the show clip ("PopupShow" for popups, "SimpleShow" otherwise), or
// appears at once with instaShow; a window that animates and has no Animator gets one
// with the standard clips. Hide deactivates at once, or, with animateHide, plays the hide
// clip first: the window counts as hidden (Active() false, not tappable) from the call
// on. Windows hold no rules: they read the model and call its operations.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"

namespace zaridid {

class UICore;

// A component under the UI root that UICore keeps in one of its fields.
class UIRootMember {
public:
    virtual ~UIRootMember() = default;
    // Called by UICore::PreInit for every member under the root, inactive ones too.
    virtual void BindTo(UICore& ui) {}
};

class UIBase : public engine::Component, public UIRootMember {
public:
    enum class AnimationType { Simple = 0, Popup = 1 };

    bool instaShow = true;
    engine::Event<> onShow;
    engine::Event<> onHide;
    AnimationType animType = AnimationType::Simple;
    bool HideWithBackButton = false;
    bool animateHide = false;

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

    engine::RectTransform& rt() { return gameObject().rect; }
    engine::Animator* anim() const { return anim_; }
    engine::CanvasGroup* cnvGroup() const { return cnvGroup_; }
    bool inited() const { return inited_; }
    // A show or hide clip is still running.
    bool Animating() const { return anim_ && anim_->IsPlaying(); }

protected:
    void Awake() override { Prepare(); }
    void OnDisable() override;
    // Plays "PopupShow" or "SimpleShow" on the window's animator.
    virtual void PlayShowClip(const char* clip);

private:
    void Prepare();

    bool active_ = false;
    bool inited_ = false;
    bool preparing_ = false;
    engine::CanvasGroup* cnvGroup_ = nullptr;
    engine::Animator* anim_ = nullptr;
};

}  // namespace zaridid
