/*
 * Shows the player's settings and changes them. Build lays out the rows and stores their buttons
 * in the window, then Init attaches the handlers. A tap on a setting writes to LocalSettings and
 * calls Refresh, which reads every value back and repaints all the buttons, so the window keeps no
 * copy of the settings. The export, import, reset and social buttons open other windows instead.
 */
#include "game/ui/settings/UISettings.h"

#include "engine/ui/Text.h"
#include "game/numbers/NUtils.h"
#include "game/services/LocalSettings.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/settings/UISaveTransfer.h"

namespace zaridid {

namespace {
constexpr float kRowHeight = 150;
constexpr float kRowStep = 172;
constexpr float kChoicesWidth = 540;

// Centre of a row, measured down from the top of the content. Row 0 is at 83 and covers 8 to 158;
// row 1 is at 255 and starts at 180, which leaves a gap of 22.
float RowY(int row) { return kRowHeight / 2 + 8 + kRowStep * float(row); }

// A row of the window: its caption at the left, its buttons in the right part.
engine::GameObject& Row(engine::GameObject& content, const char* name, const char* captionKey, int row) {
    engine::GameObject& obj = content.CreateChild(name);
    obj.rect.SetFixed({0.5f, 0}, {0, RowY(row)}, {860, kRowHeight});
    engine::Text& caption = Widgets::Label(obj, "Caption", popups::Localized(captionKey), 52, "text_primary",
                                           engine::TextAlign::Left);
    // The right inset of 560 keeps the caption clear of the buttons: 300 of the row's 860 remain
    // for it, hence the wrapping and shrinking.
    caption.gameObject().rect.Stretch(0, 0, kChoicesWidth + 20, 0);
    caption.wrap = true;
    caption.autoSize = true;
    caption.minFontSize = 30;
    return obj;
}

// `count` buttons side by side in the right part of a row; button i of them.
engine::Button& Choice(engine::GameObject& row, const char* name, std::string_view caption, int i, int count,
                       ButtonStyle style = ButtonStyle::Secondary) {
    // The buttons share 540 with gaps of 12. Two are 264 wide with centres at -408 and -132 from
    // the row's right edge; three are 172 wide, and the last one again ends exactly at that edge.
    const float gap = 12, width = (kChoicesWidth - gap * float(count - 1)) / float(count);
    engine::Button& b = Widgets::TextButton(row, name, caption, style, 44);
    b.gameObject().rect.SetFixed({1, 0.5f}, {-kChoicesWidth + width / 2 + (width + gap) * float(i), 0},
                                 {width, kRowHeight});
    if (engine::GameObject* label = b.gameObject().Find("Label"))
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->autoSize = true;
            text->minFontSize = 26;
            label->rect.Stretch(18, 0, 18, 12);
        }
    return b;
}

// The on and off buttons of a setting, in one place: only the one of the current state shows.
void Toggle(engine::GameObject& row, engine::Button*& on, engine::Button*& off) {
    // Both get slot 0 of 1, so they lie on top of each other. They are both active until ShowState
    // hides one, which Refresh does before the window is shown.
    on = &Choice(row, "On", popups::Localized("settings_on"), 0, 1, ButtonStyle::Accent);
    off = &Choice(row, "Off", popups::Localized("settings_off"), 0, 1, ButtonStyle::Secondary);
}

void ShowState(engine::Button* on, engine::Button* off, bool state) {
    if (on) on->gameObject().SetActive(state);
    if (off) off->gameObject().SetActive(!state);
}

void Choose(engine::Button* b, bool chosen) {
    if (b) Widgets::SetButtonStyle(*b, chosen ? ButtonStyle::Accent : ButtonStyle::Secondary);
}

// A sample amount in one notation, as the button that picks it.
std::string Sample(MoneyNotation notation) {
    // The same amount for each notation, so the three buttons differ only in how it is written.
    std::string text;
    NUtils::FormatMoney(BigInt(12'345'678), notation, text);
    return text;
}

// Looked up on each use and possibly null; callers check it.
LocalSettings* Settings() { return Core::LocalSettings(); }
}  // namespace

// The slot through which UIReset::Confirm finds this window to close it.
void UISettings::BindTo(UICore& ui) { ui.settingsWindow.Set(this); }

void UISettings::Init() {
    if (wired_) return;
    wired_ = true;
    // Each button shows the state it stands for; a tap flips the setting.
    const auto flip = [this](engine::Button* b, void (LocalSettings::*set)(bool), bool to) {
        // Takes the setter as a member pointer, so one lambda serves every on/off setting. `to` is
        // the value written, not the state the button shows: soundOff is visible while sound is
        // off, so it passes true.
        if (!b) return;
        b->onClick.Add([this, set, to] {
            if (LocalSettings* s = Settings()) (s->*set)(to);
            Refresh();
        });
    };
    flip(soundOff, &LocalSettings::SetSound, true);
    flip(soundOn, &LocalSettings::SetSound, false);
    flip(musicOff, &LocalSettings::SetMusic, true);
    flip(musicOn, &LocalSettings::SetMusic, false);
    flip(vibroOff, &LocalSettings::SetVibro, true);
    flip(vibroOn, &LocalSettings::SetVibro, false);
    flip(motionOff, &LocalSettings::SetReducedMotion, true);
    flip(motionOn, &LocalSettings::SetReducedMotion, false);
    // Unlike the pairs above, both of these stay visible and each writes the value it names;
    // tapping the chosen one changes nothing.
    flip(textNormal, &LocalSettings::SetLargeText, false);
    flip(textLarge, &LocalSettings::SetLargeText, true);
    // The index is cast straight to MoneyNotation here and in Refresh, so the array must follow
    // the order of the enum.
    for (size_t i = 0; i < notation.size(); ++i)
        if (notation[i])
            notation[i]->onClick.Add([this, i] {
                if (LocalSettings* s = Settings()) s->SetNotation(MoneyNotation(i));
                Refresh();
            });
    if (exportBtn)
        exportBtn->onClick.Add([] {
            // The target window is looked up at the tap, so it may be built after this one; if
            // there is none, the tap does nothing.
            if (UISaveTransfer* w = Core::UI() ? Core::UI()->saveTransfer.Get() : nullptr) w->ShowExport();
        });
    if (importBtn)
        importBtn->onClick.Add([] {
            if (UISaveTransfer* w = Core::UI() ? Core::UI()->saveTransfer.Get() : nullptr) w->ShowImport();
        });
    if (resetBtn)
        resetBtn->onClick.Add([] {
            if (UIBase* w = Core::UI() ? Core::UI()->reset.Window() : nullptr) w->Show();
        });
    if (socialBtn)
        socialBtn->onClick.Add([] {
            if (UIBase* w = Core::UI() ? Core::UI()->instagramReward.Window() : nullptr) w->Show();
        });
}

// Refreshes first, so a setting changed elsewhere since the last time is already right when the
// window appears.
void UISettings::Show() {
    Refresh();
    UIBase::Show();
    if (accountId) accountId->SetActive(false);
}

// Without LocalSettings the defaults show: sound, music and vibration on, reduced motion off,
// Short notation, normal text. That is why some tests read `!s ||` and others `s &&`; both also
// stop before a null is dereferenced.
void UISettings::Refresh() {
    const LocalSettings* s = Settings();
    ShowState(soundOn, soundOff, !s || s->Sound());
    ShowState(musicOn, musicOff, !s || s->Music());
    ShowState(vibroOn, vibroOff, !s || s->Vibro());
    ShowState(motionOn, motionOff, s && s->ReducedMotion());
    const MoneyNotation chosen = s ? s->Notation() : MoneyNotation::Short;
    for (size_t i = 0; i < notation.size(); ++i) Choose(notation[i], MoneyNotation(i) == chosen);
    Choose(textNormal, !s || !s->LargeText());
    Choose(textLarge, s && s->LargeText());
}

UISettings& UISettings::Build(engine::GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "SettingsWindow", popups::Localized("settings_title"), {980, 1600});
    engine::GameObject& content = *popup.content;
    // Left unset here and filled by Toggle through its reference parameters, so each pair must go
    // through Toggle before it is copied into the window below.
    engine::Button *soundOn, *soundOff, *musicOn, *musicOff, *vibroOn, *vibroOff, *motionOn, *motionOff;
    Toggle(Row(content, "Sound", "settings_sound", 0), soundOn, soundOff);
    Toggle(Row(content, "Music", "settings_music", 1), musicOn, musicOff);
    Toggle(Row(content, "Vibration", "settings_vibration", 2), vibroOn, vibroOff);
    engine::GameObject& numbers = Row(content, "Numbers", "settings_numbers", 3);
    engine::Button& shortest = Choice(numbers, "Short", Sample(MoneyNotation::Short), 0, 3);
    engine::Button& scientific = Choice(numbers, "Scientific", Sample(MoneyNotation::Scientific), 1, 3);
    engine::Button& engineering = Choice(numbers, "Engineering", Sample(MoneyNotation::Engineering), 2, 3);
    engine::GameObject& size = Row(content, "TextSize", "settings_text_size", 4);
    engine::Button& normal = Choice(size, "Normal", popups::Localized("settings_text_normal"), 0, 2);
    engine::Button& large = Choice(size, "Large", popups::Localized("settings_text_large"), 1, 2);
    Toggle(Row(content, "Motion", "settings_reduced_motion", 5), motionOn, motionOff);
    engine::GameObject& save = Row(content, "Save", "settings_save", 6);
    engine::Button& exportBtn = Choice(save, "Export", popups::Localized("settings_export"), 0, 2);
    engine::Button& importBtn = Choice(save, "Import", popups::Localized("settings_import"), 1, 2);
    engine::Button& reset = Widgets::TextButton(content, "Reset", popups::Localized("settings_reset"),
                                                ButtonStyle::Secondary, 48);
    // Shares the line of row 7 with the social button: centres at 215 and -215 with a width of 410
    // leave 20 between them. The extra 12 sets this line a little apart from the rows above.
    reset.gameObject().rect.SetFixed({0.5f, 0}, {215, RowY(7) + 12}, {410, kRowHeight});
    // The game's social pages, with their one-time gems.
    engine::Button& social = Widgets::TextButton(content, "Social", popups::Localized("social_title"),
                                                 ButtonStyle::Accent, 48);
    social.gameObject().rect.SetFixed({0.5f, 0}, {-215, RowY(7) + 12}, {410, kRowHeight});
    engine::GameObject& account = content.CreateChild("AccountId");
    account.rect.SetFixed({0.5f, 1}, {0, -20}, {600, 40});

    auto& w = Widgets::AttachPopup<UISettings>(popup);
    w.soundOn = soundOn;
    w.soundOff = soundOff;
    w.musicOn = musicOn;
    w.musicOff = musicOff;
    w.vibroOn = vibroOn;
    w.vibroOff = vibroOff;
    w.motionOn = motionOn;
    w.motionOff = motionOff;
    // Must stay in MoneyNotation order, as a button's position here decides which notation it
    // picks.
    w.notation = {&shortest, &scientific, &engineering};
    w.textNormal = &normal;
    w.textLarge = &large;
    w.exportBtn = &exportBtn;
    w.importBtn = &importBtn;
    w.resetBtn = &reset;
    w.socialBtn = &social;
    w.accountId = &account;
    // Comes last because Init passes over null buttons and never runs its wiring twice; a button
    // stored after it would stay without a handler.
    w.Init();
    return w;
}

}  // namespace zaridid
