// UINotEnoughMoney.h — "not enough gems", shown by store and reward screens.
//
//   if (auto* w = Core::UI()->notEnoughHardMoney.Get()) w->Show();
//
// A message and an OK button. The advertisement button (adsBtn, with its reward text
// adsRewardField) is built but kept hidden: no advertisement reward is defined for it
// yet, and a button that does nothing would only puzzle the player. Built by Build()
// under the UI root; binds itself to its UICore field.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UINotEnoughMoney : public UIBase {
public:
    engine::Button* adsBtn = nullptr;
    engine::Text* adsRewardField = nullptr;
    engine::Button* okButton = nullptr;

    void BindTo(UICore& ui) override { ui.notEnoughHardMoney.Set(this); }
    void Init() override;

    static UINotEnoughMoney& Build(engine::GameObject& root);
};

}  // namespace zaridid
