/*
 * One window serves both the export and the import of a save. ShowExport, ShowImport and Import
 * each do their work through UserDataManager or name the file to use, then pass the outcome to
 * Say, which rewrites the title, message, preview and Import button together. Nothing from the
 * previous use of the window is therefore left on screen.
 */
#include "game/ui/settings/UISaveTransfer.h"

#include "engine/platform/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/save/UserDataManager.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

void UISaveTransfer::Init() {
    if (wired_) return;
    wired_ = true;
    if (importBtn) importBtn->onClick.Add([this] { Import(); });
}

// Sets the whole look of the window in one call. An empty shown also hides the box around the
// preview, which is its parent object. Show is called only when the window is closed, so a result
// arriving while it is open just replaces the texts.
void UISaveTransfer::Say(const std::string& titleKey, const std::string& text, const std::string& shown,
                         bool offerImport) {
    if (title) title->SetText(popups::Localized(titleKey));
    if (message) message->SetText(text);
    if (preview) {
        preview->SetText(shown);
        preview->gameObject().Parent()->SetActive(!shown.empty());
    }
    if (importBtn) importBtn->gameObject().SetActive(offerImport);
    if (!Active()) Show();
}

void UISaveTransfer::ShowExport() {
    UserDataManager* saver = Core::UserDataManager();
    std::string error;
    const std::string path = saver ? saver->ExportToFile(&error) : std::string();
    if (path.empty()) {
        // Only a full disk or a missing data folder gets here: the system's reason, as it is.
        Say("save_export_title", error, {}, false);
        return;
    }
    // saver is not null here: without one the path stays empty and the branch above returns.
    std::string text = saver->ExportText();
    // Shortens the window's copy only, as the file is already written. 480 chars are shown whole;
    // 481 become the first 480 and an ellipsis.
    if (text.size() > kPreviewChars) text = text.substr(0, kPreviewChars) + "…";
    Say("save_export_title", popups::FormatFirst(popups::Localized("save_export_done"), path), text, false);
}

void UISaveTransfer::ShowImport() {
    const std::string path = engine::DataFolder::File(UserDataManager::ImportFileName);
    Say("save_import_title", popups::FormatFirst(popups::Localized("save_import_desc"), path), {}, true);
}

// Missing and Refused keep the Import button, so the player can fix the file and press again;
// Imported takes it away.
void UISaveTransfer::Import() {
    UserDataManager* saver = Core::UserDataManager();
    if (!saver) return;
    std::string error;
    const std::string path = engine::DataFolder::File(UserDataManager::ImportFileName);
    switch (saver->ImportFromFile(&error)) {
        case UserDataManager::ImportResult::Imported:
            Say("save_import_title", popups::Localized("save_import_done"), {}, false);
            break;
        case UserDataManager::ImportResult::Missing:
            Say("save_import_title", popups::FormatFirst(popups::Localized("save_import_missing"), path), {}, true);
            break;
        case UserDataManager::ImportResult::Refused:
            // The reason is for the log and support; the player reads that nothing changed.
            Say("save_import_title", popups::Localized("save_import_bad"), error, true);
            break;
    }
}

UISaveTransfer& UISaveTransfer::Build(engine::GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "SaveTransfer", popups::Localized("save_export_title"), {960, 1300});
    engine::GameObject& content = *popup.content;
    engine::Text& message = Widgets::Label(content, "Message", "", 44);
    message.wrap = true;
    message.autoSize = true;
    message.minFontSize = 26;
    // Paths and system errors land here, so they are shown literally and not read as markup.
    message.richText = false;
    message.gameObject().rect.anchorMin = {0, 0};
    message.gameObject().rect.anchorMax = {1, 0};
    message.gameObject().rect.offsetMin = {16, 10};
    message.gameObject().rect.offsetMax = {-16, 400};
    engine::GameObject& box = Widgets::Panel(content, "PreviewBox", Skin::PanelInner);
    // Starts 420 down, below the message that ends at 400, and leaves the bottom 200 for the
    // Import button.
    box.rect.Stretch(8, 420, 8, 200);
    engine::Text& preview = Widgets::Label(box, "Preview", "", 28, "text_secondary", engine::TextAlign::Left);
    preview.wrap = true;
    preview.richText = false;
    preview.overflow = engine::TextOverflow::Ellipsis;
    preview.verticalAlignment = engine::TextVerticalAlign::Top;
    preview.gameObject().rect.Stretch(32, 30, 32, 30);
    engine::Button& import = Widgets::TextButton(content, "Import", popups::Localized("settings_import"),
                                                 ButtonStyle::Primary);
    import.gameObject().rect.SetFixed({0.5f, 1}, {0, -90}, {480, Widgets::kButtonHeight});
    auto& w = Widgets::AttachPopup<UISaveTransfer>(popup);
    w.title = popup.title;
    w.message = &message;
    w.preview = &preview;
    w.importBtn = &import;
    w.Init();
    return w;
}

}  // namespace zaridid
