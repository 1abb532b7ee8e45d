#include "game/ui/UIBase.h"

#include "engine/core/Log.h"

namespace zaridid {

void UIBase::Prepare() {
    if (inited_) return;
    inited_ = true;
    auto& rt = gameObject().rect;
    rt.offsetMin = rt.offsetMax = {0, 0};
    active_ = true;
    cnvGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cnvGroup_) cnvGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
    Hide();
}

void UIBase::Show() {
    Prepare();
    if (active_) return;
    gameObject().SetActive(true);
    active_ = true;
    if (instaShow) {
        cnvGroup_->alpha = 1;
        cnvGroup_->interactable = true;
        gameObject().rect.scale = {1, 1};
        gameObject().SetActive(true);
    } else {
        PlayShowClip(animType == AnimationType::Popup ? "PopupShow" : "SimpleShow");
    }
    onShow.Raise();
}

void UIBase::Hide() {
    Prepare();
    if (!active_) return;
    gameObject().SetActive(false);
    active_ = false;
    onHide.Raise();
}

void UIBase::OnDisable() {
    if (cnvGroup_) cnvGroup_->alpha = 0;
}

void UIBase::PlayShowClip(const char* clip) {
    // Without an animation player the window appears at once rather than staying invisible.
    engine::Log::Warning("window {} has no animation player for {}", gameObject().Name(), clip);
    cnvGroup_->alpha = 1;
    cnvGroup_->interactable = true;
}

}  // namespace zaridid
