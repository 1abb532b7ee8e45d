// UIGDPR.h — the data-consent popup, shown on every start until the player accepts.
//
//   UIGDPR::Build(uiRoot);                     // hidden; binds to UICore::gdpr
//   Core::UI()->gdpr->Trigger();               // the start-up, once the Game scene runs
//
//   GDPR/Frame/Content/Description   "gdpr_desc"
//   GDPR/Frame/Content/OkButton      accepts: "gdpr" = 1, the ad mediation told, hidden 0.5 s later
//   GDPR/Frame/Content/LinkButton    opens the privacy policy in the browser
//
// The answer is the device preference "gdpr" (1 once accepted); a reset of progress
// deletes it, so the popup asks again. The back key closes it for this start only.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UIGDPR : public UIBase {
public:
    static constexpr const char* kPref = "gdpr";

    engine::Button* okBtn = nullptr;
    engine::Button* linkBtn = nullptr;

    static bool shown();
    static void SetShown(bool value);

    void BindTo(UICore& ui) override { ui.gdpr.Set(this); }
    void Init() override;
    // Shows the popup unless the player has accepted.
    void Trigger();

    static UIGDPR& Build(engine::GameObject& root);

private:
    void Accept();
    bool accepting_ = false;
};

}  // namespace zaridid
