/*
 * Asks whether to leave the game: Build lays out the two answers and stores them in the component,
 * and Init, which has to run after that, ties one to the engine's quit request and the other to
 * Hide.
 */
#include "game/ui/social/UIQuit.h"

#include "engine/core/Engine.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

void UIQuit::Init() {
    // The frame loop ends after this frame; the quit event that follows saves the game.
    if (yesBtn) yesBtn->onClick.Add([] { engine::Engine::Get().RequestQuit(); });
    if (noBtn) noBtn->onClick.Add([this] { Hide(); });
}

UIQuit& UIQuit::Build(engine::GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "Quit", popups::Localized("quit_title"), {900, 760});
    GameObject& content = *popup.content;

    Text& desc = Widgets::Label(content, "Description", popups::Localized("quit_desc"), 46);
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 140}, {780, 240});
    desc.wrap = true;

    auto& no = Widgets::TextButton(content, "NoButton", popups::Localized("ui_no"), ButtonStyle::Secondary);
    // Offsets are to the button centres: at -200 and 200 with a width of 360, the buttons span
    // -380 to -20 and 20 to 380, which leaves a gap of 40.
    no.gameObject().rect.SetFixed({0.5f, 1}, {-200, -110}, {360, Widgets::kButtonHeight});
    auto& yes = Widgets::TextButton(content, "YesButton", popups::Localized("ui_yes"));
    yes.gameObject().rect.SetFixed({0.5f, 1}, {200, -110}, {360, Widgets::kButtonHeight});

    auto& w = Widgets::AttachPopup<UIQuit>(popup);
    w.yesBtn = &yes;
    w.noBtn = &no;
    return w;
}

}  // namespace zaridid
