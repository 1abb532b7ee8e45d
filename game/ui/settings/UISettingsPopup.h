// UISettingsPopup.h — the settings popup of the main screen: sound and music on or off, and
// the build's version.
//
//   UISettingsPopup::Build(uiRoot);                       // hidden; binds to UICore::settings
//   if (UIBase* w = Core::UI()->settings.Window()) w->Show();
//
// Object paths below the root it is built under (tests find them):
//   Settings/Frame/Content/Sound/Toggle      "settings_on" / "settings_off", bright when on
//   Settings/Frame/Content/Music/Toggle
//   Settings/Frame/Content/More              opens the settings window (UISettings)
//   Settings/Frame/Content/Version           "v 0.1.0" (VersionLabel)
// A tap flips the setting at once through the audio service, which keeps it in the device
// preferences (a reset of progress leaves it). The back key and the close button close it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UISettingsPopup : public UIBase {
public:
    engine::Button* soundButton = nullptr;
    engine::Button* musicButton = nullptr;
    engine::Button* moreButton = nullptr;
    engine::Event<> OnCloseButtonClicked;

    void BindTo(UICore& ui) override { ui.settings.Set(this); }
    void Init() override;
    void Show() override;

    static UISettingsPopup& Build(engine::GameObject& root);

private:
    void Refresh();
    bool wired_ = false;
};

}  // namespace zaridid
