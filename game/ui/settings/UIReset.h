// UIReset.h — the reset confirmation, opened from the settings window.
//
//   UIReset::Build(uiRoot);                        // hidden; binds to UICore::reset
//   Core::UI()->reset.Window()->Show();
//
// Paths: Reset/Frame/Content/Yes, Reset/Frame/Content/No. "No" closes it. "Yes" closes it
// and the settings windows, turns the UI to the loading state and, a second later, loads
// the scene "ResetScene" alone, which wipes the progress and starts a new game
// (ResetProcess). The device's settings are kept.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UIReset : public UIBase {
public:
    static constexpr float kDelaySeconds = 1.0f;
    engine::Button* yesBtn = nullptr;
    engine::Button* noBtn = nullptr;

    void BindTo(UICore& ui) override { ui.reset.Set(this); }
    void Init() override;

    static UIReset& Build(engine::GameObject& root);

private:
    void Confirm();
    bool wired_ = false;
};

}  // namespace zaridid
