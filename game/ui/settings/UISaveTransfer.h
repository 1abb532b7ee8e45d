// UISaveTransfer.h — the save as text: shown and written to a file, or read back from one.
//
//   UISaveTransfer::Build(uiRoot);                       // hidden; UICore::saveTransfer
//   Core::UI()->saveTransfer->ShowExport();              // writes P/save-export.txt, shows it
//   Core::UI()->saveTransfer->ShowImport();              // says where to put the text; "Import"
//
// Paths: SaveTransfer/Frame/Content/Message (where the file is, or what happened),
// SaveTransfer/Frame/Content/PreviewBox/Preview (the start of the exported text), and
// SaveTransfer/Frame/Content/Import (only while offering the import). The import goes
// through UserDataManager::ImportFromFile: a text that is not a good save is refused with a
// message and the game stays as it was.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UICore.h"

namespace engine {
class Text;
}

namespace zaridid {

class UISaveTransfer : public UIBase {
public:
    // Characters of the export shown in the window (the file holds all of it).
    static constexpr size_t kPreviewChars = 480;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Text* preview = nullptr;
    engine::Button* importBtn = nullptr;

    void BindTo(UICore& ui) override { ui.saveTransfer.Set(this); }
    void Init() override;
    void ShowExport();
    void ShowImport();

    static UISaveTransfer& Build(engine::GameObject& root);

private:
    void Import();
    void Say(const std::string& titleKey, const std::string& text, const std::string& shown, bool offerImport);
    bool wired_ = false;
};

}  // namespace zaridid
