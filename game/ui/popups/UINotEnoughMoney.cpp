/*
 * Builds the message popup and closes it from its OK button; Build stores the button in the window
 * and Init attaches the click that calls Hide.
 */
#include "game/ui/popups/UINotEnoughMoney.h"

#include "engine/ui/Image.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

void UINotEnoughMoney::Init() {
    // The click is attached only if okButton is already set, so Build's assignments must come
    // before Init runs.
    if (okButton) okButton->onClick.Add([this] { Hide(); });
}

UINotEnoughMoney& UINotEnoughMoney::Build(engine::GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "NotEnoughMoney", popups::Localized("notenough_title"), {900, 900});
    GameObject& content = *popup.content;

    Widgets::Glow(content, {0.5f, 0}, {0, 190}, {340, 340});
    Widgets::Picture(content, "Icon", "Sprites/Icons/hard_big", {0.5f, 0}, {0, 190}, {220, 220});

    Text& desc = Widgets::Label(content, "Description", popups::Localized("notenough_desc"), 48);
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 410}, {760, 120});

    auto& ok = Widgets::TextButton(content, "OkButton", popups::Localized("ui_ok"));
    ok.gameObject().rect.SetFixed({0.5f, 1}, {0, -110}, {440, Widgets::kButtonHeight});

    auto& ads = Widgets::TextButton(content, "AdsButton", popups::Localized("ad_watch_text"), ButtonStyle::Secondary);
    // Same anchor, offset and size as the OK button: showing it needs a new place for one of the
    // two, or they cover each other.
    ads.gameObject().rect.SetFixed({0.5f, 1}, {0, -110}, {440, Widgets::kButtonHeight});
    Text& reward = Widgets::Label(ads.gameObject(), "Reward", "", 36);
    reward.gameObject().rect.SetFixed({0.5f, 0}, {0, -30}, {400, 50});
    ads.gameObject().SetActive(false);

    auto& w = Widgets::AttachPopup<UINotEnoughMoney>(popup);
    w.adsBtn = &ads;
    w.adsRewardField = &reward;
    w.okButton = &ok;
    return w;
}

}  // namespace zaridid
