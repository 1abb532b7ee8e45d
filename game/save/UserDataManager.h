// UserDataManager.h — the save file: loaded once during the preload, written while playing.
//
//   saver.playerSource = [] { return Core::Player(); };   // the start-up's wiring
//   Core::UserDataManager()->LoadLocal();   // the save, else its backup, else a new game
//   Core::UserDataManager()->NewGame();     // the player data becomes a new game
//   if (!Core::UserDataManager()->SaveLocal()) ...   // not on disk (logged; tried again later)
//
// Files in the data folder P: P/save, P/save.backup (the previous good save) and P/save.temp
// (the new save while it is written; between saves, the copy before the backup, which no
// load reads and the next save writes over in place). A save writes the temp file, fsyncs
// it, keeps the current save as the backup when it is a good one, renames the temp file
// over the save and fsyncs the folder; a failure at any step leaves the previous files as
// they were and reports false.
// Loading tries the save, then the backup; a file that fails to load is moved aside as
// "<name>.broken-<ticks>", never deleted, and when no good copy is left a new game starts.
// The component saves every 10 s of real time, on pause, resume and quit, while the player
// data is initialised; the money rules save at once after a change of hard money. Without
// a data folder (tests, tools) progress lives in memory only and nothing is written.
//
// The player may take the save along as text: ExportText is the save as the save file holds
// it (ExportToFile also writes it to P/save-export.txt). ImportText takes such a text back
// through every check a loaded save goes through (the document, migration, repair, the
// version); a text that fails any of them, or a save too old to be played, is refused with
// the reason and changes nothing; an accepted one becomes the progress and is saved at once.
// ImportFromFile reads P/save-import.txt.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class PlayerData;

class UserDataManager : public engine::Component {
public:
    static constexpr float kSavePeriodSeconds = 10.0f;

    // Failed: the bytes were read and are no save (they are moved aside). Unreadable: the file
    // is there but could not be read (an I/O error, a refused permission, not a file).
    enum class LoadResult { Loaded, Missing, Failed, Unreadable };
    // Attempts at reading a save before it counts as unreadable.
    static constexpr int kReadAttempts = 3;
    // The steps of the safe write, for tests that make one of them fail.
    enum class WriteStep { Temp, Backup, Replace, SyncFolder };

    // The player data this manager loads into and saves (the start-up's replaces its player
    // on a reset, so it is asked each time); unset or null, nothing is loaded or saved.
    std::function<PlayerData*()> playerSource;

    // Loads the save file, else its backup, else starts a new game; the player data is
    // initialised after it. A save or backup that is there but cannot be read is never
    // replaced by a new game: LoadLocal then sets LoadRefusal and changes nothing.
    void LoadLocal();
    // Why the last LoadLocal would not start (the file and the system's reason); empty when it did.
    const std::string& LoadRefusal() const { return refusal_; }
    // A new game in the player data (its stored preferences wiped).
    void NewGame();
    // Writes the player data now; true only when the new save is on disk and synced. Nothing
    // is written while the player data is not initialised.
    bool SaveLocal();
    bool SavePlayerData() { return SaveLocal(); }
    // The safe write of `contents` to `path`, its ".temp" and ".backup" companions.
    bool WriteAllTextWithBackup(const std::string& path, const std::string& contents);
    // Reads, migrates and repairs one file and hands it to the player data. The
    // player data is unchanged unless the result is Loaded or the failure came
    // while taking the file over (the caller then loads another copy or a new game).
    LoadResult LoadDataFromFile(const std::string& path, std::string* error);
    // The reset of progress removes the save. Until the reset's own SaveLocal, the periodic,
    // pause and quit saves wait, so that the old progress is not written back meanwhile.
    void DeleteSaveFile();

    static constexpr const char* ExportFileName = "save-export.txt";
    static constexpr const char* ImportFileName = "save-import.txt";
    enum class ImportResult { Imported, Missing, Refused };
    // Empty while the player data is not initialised.
    std::string ExportText() const;
    // The export written to P/ExportFileName; its path, empty (with `error`) when not written.
    std::string ExportToFile(std::string* error);
    bool ImportText(const std::string& text, std::string* error);
    ImportResult ImportFromFile(std::string* error);

    bool Loaded() const { return loaded_; }
    bool LastSaveSucceeded() const { return lastSaveOk_; }
    // Why the last save failed (empty after a good one).
    const std::string& LastSaveError() const { return lastError_; }
    // The quit's save failed twice: the play since the last good save is not on disk.
    bool QuitSaveLost() const { return quitSaveLost_; }
    int FailedSaves() const { return failedSaves_; }
    int SavesWritten() const { return savesWritten_; }

    // P + "/save"; empty without a data folder.
    static std::string SavePath();
    // Moves a file that failed to load out of the way; returns the new name (empty when the
    // move failed, in which case the file stays where it is).
    static std::string MoveAside(const std::string& path);

    // Tests: `fails(step)` true makes that step fail as a full disk or an I/O error would.
    static void SetWriteFaultForTests(std::function<bool(WriteStep)> fails);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    PlayerData* Player() const { return playerSource ? playerSource() : nullptr; }
    // Whether the file at the save path is a good save that may become the backup.
    // What the save file on disk is, before a save replaces it.
    enum class DiskSave { None, Good, Broken, Unreadable };
    DiskSave CurrentSave(const std::string& path, std::string* error);
    // Logs and keeps the reason; always false.
    bool Failed(const std::string& reason);
    void SaveIfInitialized(const char* why);

    bool loaded_ = false;
    bool quitSaveLost_ = false;
    std::string refusal_, lastError_;
    // The save on disk is one this run loaded or wrote; otherwise it is checked before it
    // may replace the backup.
    bool saveKnownGood_ = false;
    // The temp file is the retired copy and the disk knows it so (a save of this run went
    // through to its folder sync): the next save may write over it in place.
    bool tempRetiredOnDisk_ = false;
    bool lastSaveOk_ = false;
    int failedSaves_ = 0;
    int savesWritten_ = 0;
    bool warnedNoFolder_ = false;
    bool resetPending_ = false;
    float sinceSave_ = 0;
    engine::EventToken pauseToken_ = 0;
    engine::EventToken quitToken_ = 0;
};

}  // namespace zaridid
