/*
 * Hides the enclosing window when the button on the same object is clicked, finding that window by
 * walking up the parents.
 */
#include "game/ui/CloseButton.h"

#include "engine/ui/Button.h"

namespace zaridid {

void CloseButton::FindParent() {
    for (engine::GameObject* o = &gameObject(); o; o = o->Parent())
        if (auto* w = o->GetComponent<UIBase>()) {
            parentPanle_ = w;
            return;
        }
}

void CloseButton::Awake() {
    FindParent();
    if (auto* b = gameObject().GetComponent<engine::Button>()) b->onClick.Add([this] { Close(); });
}

void CloseButton::Close() {
    if (!parentPanle_) FindParent();
    // With no window found, the tap does nothing.
    if (UIBase* w = parentPanle_.Get()) w->Hide();
}

}  // namespace zaridid
