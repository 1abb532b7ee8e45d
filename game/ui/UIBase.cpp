/*
 * Runs the life of a window: one-time preparation, then switching between shown and hidden with
 * optional clips and sounds. Show and Hide both go through Prepare first, so they work even before
 * Awake. active_ is the state callers see, and it can turn false while the object is still playing
 * its hide clip.
 */
#include "game/ui/UIBase.h"

#include "engine/core/Log.h"
#include "game/startup/Core.h"
#include "game/services/AudioManager.h"

namespace zaridid {

namespace {
void PlayPopupSound(UIBase::AnimationType type, UISoundType sound) {
    if (type != UIBase::AnimationType::Popup) return;
    if (AudioManager* audio = Core::Audio()) audio->PlayUI(sound);
}
}  // namespace

void UIBase::Prepare() {
    if (inited_) return;
    // Set before the Hide below, which calls Prepare again and would otherwise recurse without
    // end.
    inited_ = true;
    preparing_ = true;
    auto& r = gameObject().rect;
    r.offsetMin = r.offsetMax = {0, 0};
    // Claims to be shown so that Hide does not return early; preparing_ keeps that first hide free
    // of sound and clip.
    active_ = true;
    cnvGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cnvGroup_) cnvGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
    Hide();
    anim_ = gameObject().GetComponent<engine::Animator>();
    preparing_ = false;
}

void UIBase::Show() {
    Prepare();
    if (active_) return;
    gameObject().SetActive(true);
    active_ = true;
    PlayPopupSound(animType, UISoundType::PopupShow);
    cnvGroup_->interactable = true;
    cnvGroup_->blocksRaycasts = true;
    if (instaShow) {
        // Stops a clip that may still be running, such as a hide, before full alpha and scale are
        // set by hand.
        if (anim_) anim_->Stop();
        cnvGroup_->alpha = 1;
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
    active_ = false;
    if (!preparing_) PlayPopupSound(animType, UISoundType::PopupHide);
    const char* clip = animType == AnimationType::Popup ? "PopupHide" : "SimpleHide";
    if (animateHide && !preparing_ && anim_ && anim_->HasClip(clip) && gameObject().ActiveInHierarchy()) {
        // Gone for the player at once; the object goes when the clip ends, unless shown again.
        cnvGroup_->interactable = false;
        cnvGroup_->blocksRaycasts = false;
        // Show may be called while the clip runs, so active_ is checked again when it ends.
        anim_->Play(clip, [this] {
            if (!active_) gameObject().SetActive(false);
        });
    } else {
        gameObject().SetActive(false);
    }
    // Raised when hiding starts; with a hide clip the object is still active at this point.
    onHide.Raise();
}

void UIBase::OnDisable() {
    // The next activation starts transparent, until the show clip or the instaShow branch brings
    // the alpha back.
    if (cnvGroup_) cnvGroup_->alpha = 0;
}

void UIBase::PlayShowClip(const char* clip) {
    if (!anim_) {
        // Clips are built in code, so every animated window can have them.
        anim_ = &gameObject().AddComponent<engine::Animator>();
        anim_->AddStandardClips();
    }
    if (anim_->Play(clip)) return;
    // A missing clip must not leave the window invisible: it appears at once instead.
    engine::Log::Warning("window {} has no clip {}", gameObject().Name(), clip);
    cnvGroup_->alpha = 1;
    gameObject().rect.scale = {1, 1};
}

}  // namespace zaridid
