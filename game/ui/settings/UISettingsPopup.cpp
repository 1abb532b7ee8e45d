/*
 * Builds a popup with two toggle rows and a button that leads to the larger settings window. Build
 * makes the widgets, stores their pointers in the component and then calls Init, which attaches
 * the tap handlers. The popup keeps no copy of the sound and music states: a tap changes them
 * through the audio service, and Refresh paints both rows again from what AudioManager reports.
 */
#include "game/ui/settings/UISettingsPopup.h"

#include "engine/ui/Text.h"
#include "game/services/AudioManager.h"
#include "game/ui/VersionLabel.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

namespace {
void ShowState(engine::Button* button, bool on) {
    if (!button) return;
    Widgets::SetButtonStyle(*button, on ? ButtonStyle::Accent : ButtonStyle::Secondary);
    if (engine::GameObject* label = button->gameObject().Find("Label"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(popups::Localized(on ? "settings_on" : "settings_off"));
}

// The toggle starts with an empty text because Refresh writes it before the popup is shown.
engine::Button& Row(engine::GameObject& content, const char* name, const char* captionKey, float y) {
    engine::GameObject& row = content.CreateChild(name);
    row.rect.SetFixed({0.5f, 0}, {0, y}, {760, 170});
    engine::Text& caption = Widgets::Label(row, "Caption", popups::Localized(captionKey), 56, "text_primary",
                                           engine::TextAlign::Left);
    // The 340 on the right keeps the caption clear of the 320 wide toggle; a long translation
    // shrinks down to 32 instead of running under it.
    caption.gameObject().rect.Stretch(0, 0, 340, 0);
    caption.autoSize = true;
    caption.minFontSize = 32;
    engine::Button& toggle = Widgets::TextButton(row, "Toggle", "", ButtonStyle::Accent, 48);
    toggle.gameObject().rect.SetFixed({1, 0.5f}, {-160, 0}, {320, Widgets::kButtonHeight});
    return toggle;
}
}  // namespace

void UISettingsPopup::Init() {
    // Handlers are added, not replaced, so a second pass would flip a setting twice on one tap and
    // leave it as it was.
    if (wired_) return;
    wired_ = true;
    if (soundButton)
        soundButton->onClick.Add([this] {
            // Without an audio service nothing is flipped, and Refresh paints the unchanged state.
            if (AudioManager* audio = Core::Audio()) audio->MuteSound(!AudioManager::IsSoundMuted());
            Refresh();
        });
    if (musicButton)
        musicButton->onClick.Add([this] {
            if (AudioManager* audio = Core::Audio()) audio->MuteMusic(!AudioManager::IsMusicMuted());
            Refresh();
        });
    if (moreButton)
        moreButton->onClick.Add([] {
            // The window is looked up at the tap, so it may be built before or after this popup.
            if (UIBase* w = Core::UI() ? Core::UI()->settingsWindow.Window() : nullptr) w->Show();
        });
}

void UISettingsPopup::Show() {
    // The same settings can change elsewhere while the popup is hidden, so the rows are repainted
    // on each showing.
    Refresh();
    UIBase::Show();
}

void UISettingsPopup::Refresh() {
    ShowState(soundButton, !AudioManager::IsSoundMuted());
    ShowState(musicButton, !AudioManager::IsMusicMuted());
}

UISettingsPopup& UISettingsPopup::Build(engine::GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "Settings", popups::Localized("settings_title"), {900, 960});
    engine::Button& sound = Row(*popup.content, "Sound", "settings_sound", 150);
    engine::Button& music = Row(*popup.content, "Music", "settings_music", 360);
    engine::Button& more = Widgets::TextButton(*popup.content, "More", popups::Localized("settings_more"),
                                               ButtonStyle::Primary, 48);
    more.gameObject().rect.SetFixed({0.5f, 0}, {0, 570}, {600, Widgets::kButtonHeight});
    if (engine::GameObject* label = more.gameObject().Find("Label"))
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->autoSize = true;
            text->minFontSize = 30;
        }
    // The build a player quotes to support, small at the bottom.
    VersionLabel& version = VersionLabel::Build(*popup.content, "Version");
    version.gameObject().rect.SetFixed({0.5f, 1}, {0, -30}, {600, 60});
    auto& w = Widgets::AttachPopup<UISettingsPopup>(popup);
    // The pointers have to be in place before Init: it skips null buttons, and wired_ stops a
    // later call from making up for it.
    w.soundButton = &sound;
    w.musicButton = &music;
    w.moreButton = &more;
    if (popup.close) popup.close->onClick.Add([&w] { w.OnCloseButtonClicked.Raise(); });
    w.Init();
    return w;
}

}  // namespace zaridid
