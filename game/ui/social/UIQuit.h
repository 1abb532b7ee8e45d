// UIQuit.h — "Leave the game?": the back key opens it when no other window is open.
//
//   UIQuit::Build(uiRoot);               // hidden; binds to UICore::quit
//
//   Quit/Frame/Content/YesButton         the game ends as a closed window ends it (it saves)
//   Quit/Frame/Content/NoButton          back to the game
//
// The back key and the close button also keep playing.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UIQuit : public UIBase {
public:
    engine::Button* yesBtn = nullptr;
    engine::Button* noBtn = nullptr;

    void BindTo(UICore& ui) override { ui.quit.Set(this); }
    void Init() override;

    static UIQuit& Build(engine::GameObject& root);
};

}  // namespace zaridid
