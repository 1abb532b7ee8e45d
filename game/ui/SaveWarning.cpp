/*
 * Builds a warning banner and switches it on and off by polling the save state. Build puts a
 * hidden banner under a holder and gives the holder the component. Because only the banner child
 * is toggled, the holder stays active and goes on checking.
 */
#include "game/ui/SaveWarning.h"

#include "engine/platform/DataFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/UserDataManager.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

SaveWarning& SaveWarning::Build(engine::GameObject& root) {
    engine::GameObject& holder = root.CreateChild("SaveWarning");
    holder.rect.Stretch();
    engine::GameObject& banner = Widgets::Panel(holder, "Banner", Skin::Badge);
    banner.rect.anchorMin = {0, 0};
    banner.rect.anchorMax = {1, 0};
    // The banner spans the parent's width with 40 spare at each side, and is 412 − 292 = 120 high.
    banner.rect.offsetMin = {40, 292};
    banner.rect.offsetMax = {-40, 412};
    if (auto* image = banner.GetComponent<engine::Image>()) {
        image->color = Palette::Get("danger_red");  // the badge's pill, in the alarm colour
        image->raycastTarget = false;
    }
    engine::Text& text = Widgets::Label(banner, "Text", popups::Localized("save_failed_warning"), 36, "text_primary");
    text.bold = true;
    text.wrap = true;
    text.autoSize = true;
    text.minFontSize = 22;
    text.raycastTarget = false;
    text.gameObject().rect.Stretch(44, 10, 44, 10);
    banner.SetActive(false);
    auto& warning = holder.AddComponent<SaveWarning>();
    warning.banner_ = &banner;
    return warning;
}

void SaveWarning::Update(float dt) {
    wait_ -= dt;
    if (wait_ > 0) return;
    // The wait starts at 0, so the first Update checks at once.
    wait_ = 0.5f;
    const UserDataManager* saver = Core::UserDataManager();
    // StoreFailing alone is enough, so a missing save manager does not hide a storage failure.
    const bool show = (saver && saver->FailedSaves() > 0 && !saver->LastSaveSucceeded()) ||
                      engine::DataFolder::StoreFailing();
    // showing_ starts false to match the banner Build left inactive, so SetActive runs only on a
    // change.
    if (show == showing_) return;
    showing_ = show;
    if (engine::GameObject* banner = banner_.Get()) banner->SetActive(show);
}

}  // namespace zaridid
