/*
 * Asks the player for data consent and keeps the answer as a device preference. Build makes the
 * popup and hands its two buttons to the component; Init connects them and registers Trigger with
 * ConsentFlow, so it has to run once Build has set those pointers. Accept stores the answer,
 * passes it to the ad mediation when there is one, and closes the popup after a short wait.
 */
#include "game/ui/social/UIGDPR.h"

#include "engine/core/Routines.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Url.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/services/ConsentFlow.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/social/AppLinks.h"

namespace zaridid {

bool UIGDPR::shown() { return engine::Prefs::GetInt(kPref, 0) == 1; }
void UIGDPR::SetShown(bool value) { engine::Prefs::SetInt(kPref, value ? 1 : 0); }

void UIGDPR::Init() {
    if (okBtn) okBtn->onClick.Add([this] { Accept(); });
    if (linkBtn) linkBtn->onClick.Add([] { engine::Url::Open(AppLinks::kPrivacyPolicy); });
    // The callback is kept outside this object, so it holds a handle instead of `this`: once the
    // popup is gone, Get gives null and the call does nothing.
    engine::Handle<UIGDPR> self = this;
    ConsentFlow::SetShow([self] {
        if (UIGDPR* w = self.Get()) w->Trigger();
    });
}

void UIGDPR::Trigger() {
    if (!shown()) Show();
}

void UIGDPR::Accept() {
    // A second tap during the 0.5 s wait stops here, so the consent is passed on once and one hide
    // is scheduled.
    if (accepting_) return;
    // Written before the wait, so a Trigger that comes during it already sees the answer.
    SetShown(true);
    if (AdsMediationManager* ads = Core::Ads()) ads->SetHasUserConsent(true);
    accepting_ = true;
    StartRoutine(engine::Routines::WaitSeconds(0.5f, [this] {
        accepting_ = false;
        Hide();
    }));
}

UIGDPR& UIGDPR::Build(engine::GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "GDPR", popups::Localized("gdpr_title"), {900, 1000});
    // An answer is asked for; the back key still lets the player put it off.
    popup.close->gameObject().SetActive(false);
    GameObject& content = *popup.content;

    Text& desc = Widgets::Label(content, "Description", popups::Localized("gdpr_desc"), 46);
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 230}, {780, 420});
    desc.wrap = true;

    auto& link = Widgets::TextButton(content, "LinkButton", popups::Localized("gdpr_policy"), ButtonStyle::Secondary, 46);
    link.gameObject().rect.SetFixed({0.5f, 1}, {0, -290}, {560, Widgets::kButtonHeight});

    auto& ok = Widgets::TextButton(content, "OkButton", popups::Localized("gdpr_accept"));
    ok.gameObject().rect.SetFixed({0.5f, 1}, {0, -110}, {560, Widgets::kButtonHeight});

    auto& w = Widgets::AttachPopup<UIGDPR>(popup);
    w.okBtn = &ok;
    w.linkBtn = &link;
    return w;
}

}  // namespace zaridid
