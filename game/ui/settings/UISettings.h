// UISettings.h — the settings window: sound, music and vibration on or off, how numbers and
// text are shown, reduced motion, the save as text, and the way to the reset confirmation.
//
//   UISettings::Build(uiRoot);                               // hidden; UICore::settingsWindow
//   if (UIBase* w = Core::UI()->settingsWindow.Window()) w->Show();   // the popup's "More settings"
//
// Object paths below the root it is built under (tests and the bot tap them):
//   SettingsWindow/Frame/Content/Sound/On, .../Sound/Off       one of the two shows the state;
//   SettingsWindow/Frame/Content/Music/On, .../Off             a tap flips the setting
//   SettingsWindow/Frame/Content/Vibration/On, .../Off
//   SettingsWindow/Frame/Content/Motion/On, .../Off            reduced motion
//   SettingsWindow/Frame/Content/Numbers/Short, /Scientific, /Engineering   the chosen one bright
//   SettingsWindow/Frame/Content/TextSize/Normal, /Large
//   SettingsWindow/Frame/Content/Save/Export, /Import          the save transfer window
//   SettingsWindow/Frame/Content/Reset                         the reset confirmation
// Every setting lives in LocalSettings (the device's preferences), so a reset keeps them.
#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UISettings : public UIBase {
public:
    engine::Button* soundOff = nullptr;
    engine::Button* soundOn = nullptr;
    engine::Button* musicOff = nullptr;
    engine::Button* musicOn = nullptr;
    engine::Button* vibroOff = nullptr;
    engine::Button* vibroOn = nullptr;
    engine::Button* motionOff = nullptr;
    engine::Button* motionOn = nullptr;
    std::array<engine::Button*, 3> notation{};  // by MoneyNotation
    engine::Button* textNormal = nullptr;
    engine::Button* textLarge = nullptr;
    engine::Button* exportBtn = nullptr;
    engine::Button* importBtn = nullptr;
    engine::Button* resetBtn = nullptr;
    engine::Button* socialBtn = nullptr;  // the social reward popup
    // The account id of a signed-in player; this build has no sign-in, so it stays hidden.
    engine::GameObject* accountId = nullptr;

    void BindTo(UICore& ui) override;
    void Init() override;
    void Show() override;

    static UISettings& Build(engine::GameObject& root);

private:
    void Refresh();
    bool wired_ = false;
};

}  // namespace zaridid
