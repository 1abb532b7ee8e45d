/*
 * Asks for a second yes before the game is reset. Build creates the popup and hands its two
 * buttons to Init, which ties them to Hide and Confirm. Confirm clears the interface at once but
 * leaves the scene load to a timer on Core, so the popup plays no part in the load itself.
 */
#include "game/ui/settings/UIReset.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/startup/ResetProcess.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/tutorial/TutorialPanel.h"

namespace zaridid {

// Build already calls this; wired_ turns a repeated call into a no-op, since a second pass would
// add each handler again.
void UIReset::Init() {
    if (wired_) return;
    wired_ = true;
    if (noBtn) noBtn->onClick.Add([this] { Hide(); });
    if (yesBtn) yesBtn->onClick.Add([this] { Confirm(); });
}

void UIReset::Confirm() {
    Hide();
    UICore* ui = Core::UI();
    if (ui) {
        if (UIBase* w = ui->settings.Window()) w->Hide();
        if (UIBase* w = ui->settingsWindow.Window()) w->Hide();
        if (TutorialPanel* tutorial = ui->tutorial.Get()) tutorial->SetHandActive(false, 0);
        ui->SetState(UIState::Loading);
    }
    // The lambda captures nothing, so when it fires after kDelaySeconds it does not touch this
    // popup or ui.
    if (Core* core = Core::Instance())
        core->WaitBefore(kDelaySeconds, [] { engine::Engine::Get().Scenes().LoadSceneAsync(ResetProcess::SceneName); });
}

UIReset& UIReset::Build(engine::GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "Reset", popups::Localized("reset_title"), {900, 860});
    engine::Text& desc = Widgets::Label(*popup.content, "Description", popups::Localized("reset_desc"), 48);
    desc.wrap = true;
    desc.autoSize = true;
    desc.minFontSize = 30;
    desc.gameObject().rect.Stretch(20, 10, 20, 220);
    engine::Button& yes = Widgets::TextButton(*popup.content, "Yes", popups::Localized("reset_yes"), ButtonStyle::Secondary);
    // Centres at -200 and 200 with a width of 360 leave 40 between the buttons.
    yes.gameObject().rect.SetFixed({0.5f, 1}, {-200, -100}, {360, Widgets::kButtonHeight});
    engine::Button& no = Widgets::TextButton(*popup.content, "No", popups::Localized("ui_no"), ButtonStyle::Primary);
    no.gameObject().rect.SetFixed({0.5f, 1}, {200, -100}, {360, Widgets::kButtonHeight});
    // Keeping the game is the bright, easy choice; the loss is the quiet one.
    for (engine::Button* b : {&yes, &no})
        if (engine::GameObject* label = b->gameObject().Find("Label"))
            if (auto* t = label->GetComponent<engine::Text>()) {
                t->autoSize = true;
                t->minFontSize = 30;
            }
    auto& w = Widgets::AttachPopup<UIReset>(popup);
    w.yesBtn = &yes;
    w.noBtn = &no;
    // Only after both pointers are set: Init skips null buttons and does its work once.
    w.Init();
    return w;
}

}  // namespace zaridid
