#include "game/save/UserDataManager.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/model/PlayerData.h"
#include "game/save/PlayerDataMergeTool.h"
#include "game/save/SaveDocument.h"

namespace zaridid {

using engine::Files;
using engine::Log;

namespace {

std::function<bool(UserDataManager::WriteStep)>& WriteFault() {
    static std::function<bool(UserDataManager::WriteStep)> fault;
    return fault;
}

bool Faulted(UserDataManager::WriteStep step) { return WriteFault() && WriteFault()(step); }

// The maps a planet's repair looks items up in, built from the lists as read. Two entries
// with one id cannot be told apart: the file fails to load.
template <class List, class Map>
void IndexById(const List& list, Map& map, const char* what) {
    map.clear();
    for (const auto& item : list)
        if (!map.emplace(item->id, item.get()).second)
            throw std::runtime_error(std::string("the planet's ") + what + " hold the id " + std::to_string(item->id) +
                                     " twice");
}

// An edited or damaged save may hold any number where a time, a count of seconds or a level
// should be; arithmetic on them (now − then, start + length) must never overflow. Times are
// kept within year 1 to 9999 in ticks, spans of seconds within a century either way, card
// levels within what a card can reach. Sound values are never changed by this.
constexpr int64_t kMaxTicks = int64_t(3'155'378'975'999'999'999);  // the last tick of 9999
constexpr int64_t kMaxSpanSeconds = int64_t(100) * 366 * 86400;
constexpr int64_t kMaxUnixSeconds = int64_t(253'402'300'799);      // 9999-12-31 23:59:59
constexpr int kMaxCardLevel = 1000;

void Bound(int64_t& v, int64_t lo, int64_t hi) { v = std::clamp(v, lo, hi); }

void BoundSavedNumbers(PlayerData& loaded) {
    PlayerTimers& t = loaded.Timers;
    Bound(t.lastIncomeTime, 0, kMaxTicks);
    Bound(t.paidUpTo, 0, kMaxTicks);
    t.ticksInSecond = std::clamp<int64_t>(t.ticksInSecond, 1, PlayerTimers::kTicksInSecond);
    for (PlayerTimerList* list : {&t.timers, &t.timersToAdd})
        for (auto& timer : *list) {
            if (!timer) continue;
            for (int64_t* span : {&timer->tTargetSeconds, &timer->tSeconds, &timer->tMinusSeconds})
                Bound(*span, -kMaxSpanSeconds, kMaxSpanSeconds);
            Bound(timer->tStart, 0, kMaxTicks);
            Bound(timer->lastTUpdate, 0, kMaxTicks);
        }
    if (loaded.ManufacturesSave.manufactures)
        for (auto& m : *loaded.ManufacturesSave.manufactures) {
            if (!m) continue;
            Bound(m->productCreationStartTime, 0, kMaxTicks);
            Bound(m->productCreationEndTime, 0, kMaxTicks);
        }
    for (auto& planet : loaded.PlanetsSave.planets) {
        if (!planet) continue;
        for (int64_t* ticks : {&planet->lastFreeChestTakenTicks, &planet->lastFreeMoneyTakenTicks,
                               &planet->lastAdsBoosterTick})
            Bound(*ticks, 0, kMaxTicks);
        Bound(planet->cardOfferTimerStartSec, 0, kMaxUnixSeconds);
        for (auto& card : planet->cards)
            if (card) card->currentLevel = std::clamp(card->currentLevel, 0, kMaxCardLevel);
    }
    for (QfferQueueData& entry : loaded.OffersQueue._data) {
        // Seconds; the bound only keeps start + length from overflowing.
        Bound(entry.TimeToStarShow, 0, kMaxTicks);
        Bound(entry.TimeToEndShow, 0, kMaxTicks);
    }
}

// Completes the current planet from the configuration before anything looks items up in
// it: a save that lacks a configured manufacture, stage or card (written by another version,
// or edited) gains it with its default count. It runs for every save, whatever its version,
// and before the planet's initialisation, whose missions listen to those items. Items the
// configuration no longer has are kept; every lookup from the configuration's side is
// guarded.
void RepairFromConfiguration(PlayerData& loaded) {
    BoundSavedNumbers(loaded);
    PlanetSave* planet = loaded.PlanetsSave.CurrentPlanet();
    if (!planet) throw std::runtime_error("the save has no current planet");
    planet->Bind(&loaded);
    planet->manufactures = loaded.ManufacturesSave.manufactures;
    IndexById(*planet->manufactures, planet->manufacturesById, "manufactures");
    IndexById(planet->stageResources, planet->stageResourcesById, "stage resources");
    IndexById(planet->cards, planet->cardsById, "cards");
    planet->DefaultResources(false);
}

// The name a file is kept aside under: its own name, ".broken-" and the time in ticks; a
// second one within the same tick gets a number.
std::string AsideName(const std::string& path) {
    std::string base = path + ".broken-" + std::to_string(engine::Clock::UtcNowTicks());
    std::string name = base;
    for (int i = 1; Files::Exists(name); ++i) name = base + "-" + std::to_string(i);
    return name;
}

// A second name for the file at `from`, complete on the disk: a hard link, or where links are
// not supported (some phone and browser file systems), a synced copy.
bool StageCopy(const std::string& from, const std::string& to, std::string* error) {
    if (Files::Link(from, to)) return true;
    auto text = Files::ReadText(from, SaveDocument::kMaxBytes);
    if (!text) {
        if (error) *error = "read " + from + " failed";
        return false;
    }
    return Files::WriteDurable(to, *text, error);
}

}  // namespace

void UserDataManager::SetWriteFaultForTests(std::function<bool(WriteStep)> fails) { WriteFault() = std::move(fails); }

std::string UserDataManager::SavePath() { return engine::DataFolder::File("save"); }

// ---- the run ----

void UserDataManager::Start() {
    // Real time: a paused or slowed game still saves.
    StartRoutine([this] {
        sinceSave_ += engine::Time::UnscaledDeltaTime();
        if (sinceSave_ >= kSavePeriodSeconds) {
            sinceSave_ = 0;
            SaveIfInitialized("periodic");
        }
        return false;
    });
    engine::Engine& e = engine::Engine::Get();
    pauseToken_ = e.onPause.Add([this](bool paused) { SaveIfInitialized(paused ? "pause" : "resume"); });
    quitToken_ = e.onQuit.Add([this] { SaveIfInitialized("quit"); });
}

void UserDataManager::OnDestroy() {
    if (!engine::Engine::Exists()) return;
    engine::Engine::Get().onPause.Remove(pauseToken_);
    engine::Engine::Get().onQuit.Remove(quitToken_);
}

void UserDataManager::SaveIfInitialized(const char* why) {
    PlayerData* player = Player();
    if (!player || !player->Initialized() || SavePath().empty() || resetPending_) return;
    if (SaveLocal()) return;
    const bool quitting = std::string_view(why) == "quit";
    if (!quitting) {
        Log::Warning("[!!!] the {} save did not reach the disk; the next save tries again", why);
        return;
    }
    // There is no next save: one more try, then the loss is said plainly.
    if (SaveLocal()) return;
    quitSaveLost_ = true;
    Log::Error("[!!!] the game quit without saving the play since the last good save: {}", lastError_);
}

// ---- saving ----

bool UserDataManager::SaveLocal() {
    PlayerData* player = Player();
    // An empty player data written over a good save would lose the progress for good.
    if (!player || !player->Initialized()) {
        Log::Warning("[!!!] the player data is not initialised; nothing is saved");
        return lastSaveOk_ = false;
    }
    std::string path = SavePath();
    if (path.empty()) {
        if (!warnedNoFolder_) Log::Info("[!!!] no data folder: the progress is kept in memory only");
        warnedNoFolder_ = true;
        return lastSaveOk_ = false;
    }
    resetPending_ = false;
    bool ok = false;
    try {
        ok = WriteAllTextWithBackup(path, SaveDocument::Write(*player));
    } catch (const std::exception& e) {
        Failed(e.what());
    }
    lastSaveOk_ = ok;
    ++(ok ? savesWritten_ : failedSaves_);
    return ok;
}

UserDataManager::DiskSave UserDataManager::CurrentSave(const std::string& path, std::string* error) {
    // One this run loaded or wrote is not read again (were it gone, the new save simply takes
    // its place).
    if (saveKnownGood_) return Files::Exists(path) ? DiskSave::Good : DiskSave::None;
    // A save this run has neither loaded nor written: it becomes the backup only when it
    // reads as a save.
    Files::ReadResult read = Files::Read(path, SaveDocument::kMaxBytes);
    if (read.status == Files::ReadResult::Status::Missing) return DiskSave::None;
    if (read.status == Files::ReadResult::Status::TooLarge) return DiskSave::Broken;
    if (!read.ok()) {
        if (error) *error = read.error;
        return DiskSave::Unreadable;
    }
    try {
        const PlayerData* player = Player();
        PlayerData scratch(player ? &player->Context() : nullptr);
        SaveDocument::Read(read.text, scratch, path);
        return DiskSave::Good;
    } catch (const std::exception&) {
        return DiskSave::Broken;
    }
}

bool UserDataManager::WriteAllTextWithBackup(const std::string& path, const std::string& contents) {
    const std::string temp = path + ".temp";
    const std::string backup = path + ".backup";
    std::string error;

    // 1. The new content, complete and on the disk, under the temporary name. The temp file
    // is the copy the previous save retired (see 3): written over in place, it costs the
    // file system far less than a new file would. That is sound only once the renames that
    // retired it are on the disk, which this run knows after a save of its own that went
    // through to the end. Before (the first save of a run, which may follow one that ended
    // before its folder was synced, or after a failed save) the disk may still call that
    // file the backup: it is replaced by a new file, never written over.
    const bool reuse = tempRetiredOnDisk_;
    tempRetiredOnDisk_ = false;
    if (!reuse && !Files::Remove(temp) && errno != ENOENT) {
        return Failed(temp + " cannot be replaced: " + std::strerror(errno));
    }
    if (Faulted(WriteStep::Temp) || !Files::RewriteDurable(temp, contents, &error)) {
        Files::Remove(temp);
        return Failed(error.empty() ? "write " + temp + " failed" : error);
    }

    // 2. The current save, when it is a good one, is staged as the next backup: a hard link
    // where the file system has them, else a synced copy. It stays the save meanwhile. A
    // broken save never replaces a good backup: it is kept aside instead.
    const std::string staged = backup + ".new";
    Files::Remove(staged);
    bool staging = false;
    switch (CurrentSave(path, &error)) {
        case DiskSave::None: break;
        case DiskSave::Good:
            if (Faulted(WriteStep::Backup) || !StageCopy(path, staged, &error)) {
                Files::Remove(staged);
                Files::Remove(temp);
                return Failed(error.empty() ? "staging the backup " + staged + " failed" : error);
            }
            staging = true;
            break;
        case DiskSave::Broken: {
            std::string aside = MoveAside(path);
            Log::Error("[!!!] the save file on disk is not a readable save; it is kept as {}", aside);
            break;
        }
        case DiskSave::Unreadable:
            // It may be a good save that the disk cannot give back now: never replaced unseen.
            Files::Remove(temp);
            return Failed("the save on disk cannot be read: " + error);
    }

    // 3. The new content takes the save's name in one step; until here the previous save
    // and backup are untouched.
    if (Faulted(WriteStep::Replace) || !Files::Rename(temp, path, &error)) {
        Files::Remove(temp);
        if (staging) Files::Remove(staged);
        return Failed(error.empty() ? "rename " + temp + " failed" : error);
    }
    saveKnownGood_ = true;
    // The previous save becomes the backup. Should that fail, the new save still stands and
    // the older backup stays; the next save stages the backup again. The backup it replaces
    // is no copy the loader reads any more: it keeps the temp file's name for the next save
    // to write over (a file of two names is never written over; see step 1).
    if (staging && Files::Exists(backup)) Files::Link(backup, temp);
    if (staging && !Files::Rename(staged, backup, &error)) {
        Files::Remove(staged);
        Log::Warning("[!!!] the previous save could not become the backup: {}", error);
    }

    // 4. The renames themselves on the disk. Until then a power loss may bring the previous
    // save back, so the save is not reported as done.
    if (Faulted(WriteStep::SyncFolder) || !Files::SyncDirectory(Files::DirectoryOf(path))) {
        return Failed("fsync of the folder of " + path + " failed");
    }
    tempRetiredOnDisk_ = true;
    lastError_.clear();
    return true;
}

bool UserDataManager::Failed(const std::string& reason) {
    lastError_ = reason;
    Log::Error("[!!!] the save could not be written: {}", reason);
    return false;
}

void UserDataManager::DeleteSaveFile() {
    std::string path = SavePath();
    if (!path.empty() && Files::Exists(path)) Files::Remove(path);
    saveKnownGood_ = false;
    tempRetiredOnDisk_ = false;
    resetPending_ = true;
}

// ---- loading ----

std::string UserDataManager::MoveAside(const std::string& path) {
    std::string aside = AsideName(path);
    std::string error;
    if (!Files::Rename(path, aside, &error)) {
        Log::Error("[!!!] {} could not be moved aside: {}", path, error);
        return "";
    }
    Files::SyncDirectory(Files::DirectoryOf(path));
    return aside;
}

UserDataManager::LoadResult UserDataManager::LoadDataFromFile(const std::string& path, std::string* error) {
    Log::Debug("[!!!] Path to load from: {}", path);
    Files::ReadResult read;
    for (int attempt = 1; attempt <= kReadAttempts; ++attempt) {
        read = Files::Read(path, SaveDocument::kMaxBytes);
        using Status = Files::ReadResult::Status;
        if (read.status == Status::Read) break;
        if (read.status == Status::Missing) return LoadResult::Missing;
        if (read.status == Status::TooLarge) {
            if (error) *error = read.error + ", larger than any save";
            return LoadResult::Failed;
        }
        Log::Warning("[!!!] reading the save failed (attempt {} of {}): {}", attempt, kReadAttempts, read.error);
        // A moment for a transient error (a busy disk, a file being restored) to pass.
        if (attempt < kReadAttempts) std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
    if (!read.ok()) {
        if (error) *error = read.error;
        return LoadResult::Unreadable;
    }
    PlayerData* player = Player();
    if (!player) {
        if (error) *error = "there is no player data to load into";
        return LoadResult::Failed;
    }
    try {
        auto loaded = std::make_unique<PlayerData>(&player->Context());
        SaveDocument::Read(read.text, *loaded, path);
        PlayerDataMergeTool::MergeSaves(*loaded);
        if (loaded->GlobalVersion < PlayerData::GLOBAL_VERSION_VALUE) {
            Log::Warning("[!!!] the save's version {} is no longer supported; a new game replaces it",
                         loaded->GlobalVersion);
            loaded->DefaultStart();
        } else {
            RepairFromConfiguration(*loaded);
        }
        player->CopyPlayerFrom(*loaded);
        if (PlanetSave* planet = player->PlanetsSave.CurrentPlanet()) planet->UpdateGameVersion();
        return LoadResult::Loaded;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return LoadResult::Failed;
    }
}

std::string UserDataManager::ExportText() const {
    PlayerData* player = Player();
    if (!player || !player->Initialized()) return {};
    return SaveDocument::Write(*player);
}

std::string UserDataManager::ExportToFile(std::string* error) {
    const std::string text = ExportText();
    const std::string path = engine::DataFolder::File(ExportFileName);
    if (text.empty() || path.empty()) {
        if (error) *error = text.empty() ? "there is no game to export" : "there is no data folder";
        return {};
    }
    if (!Files::WriteAtomic(path, text, error)) return {};
    Log::Info("[!!!] the save was exported to {}", path);
    return path;
}

bool UserDataManager::ImportText(const std::string& text, std::string* error) {
    PlayerData* player = Player();
    if (!player || !player->Initialized()) {
        if (error) *error = "there is no game to import into";
        return false;
    }
    if (text.size() > SaveDocument::kMaxBytes) {
        if (error) *error = "the text is larger than any save";
        return false;
    }
    std::unique_ptr<PlayerData> loaded;
    try {
        loaded = std::make_unique<PlayerData>(&player->Context());
        SaveDocument::Read(text, *loaded, "the imported text");
        PlayerDataMergeTool::MergeSaves(*loaded);
        // A load would start a new game over a save this old; an import has nothing to gain.
        if (loaded->GlobalVersion < PlayerData::GLOBAL_VERSION_VALUE)
            throw std::runtime_error(fmt::format("the save's version {} is no longer supported", loaded->GlobalVersion));
        RepairFromConfiguration(*loaded);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        Log::Warning("[!!!] the imported save was refused: {}", e.what());
        return false;
    }
    // Taking it over may still fail half-way: the progress as it was is put back then.
    const std::string before = SaveDocument::Write(*player);
    try {
        player->CopyPlayerFrom(*loaded);
        if (PlanetSave* planet = player->PlanetsSave.CurrentPlanet()) planet->UpdateGameVersion();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        Log::Error("[!!!] the imported save could not be taken over: {}", e.what());
        auto again = std::make_unique<PlayerData>(&player->Context());
        SaveDocument::Read(before, *again, "the progress before the import");
        player->CopyPlayerFrom(*again);
        return false;
    }
    Log::Info("[!!!] a save was imported");
    SaveLocal();
    return true;
}

UserDataManager::ImportResult UserDataManager::ImportFromFile(std::string* error) {
    const std::string path = engine::DataFolder::File(ImportFileName);
    if (path.empty()) {
        if (error) *error = "there is no data folder";
        return ImportResult::Missing;
    }
    Files::ReadResult read = Files::Read(path, SaveDocument::kMaxBytes);
    if (read.status == Files::ReadResult::Status::Missing) return ImportResult::Missing;
    if (!read.ok()) {
        if (error) *error = read.error;
        return ImportResult::Refused;
    }
    return ImportText(read.text, error) ? ImportResult::Imported : ImportResult::Refused;
}

void UserDataManager::LoadLocal() {
    loaded_ = true;
    refusal_.clear();
    // What the disk holds is known again only from a save of this run.
    tempRetiredOnDisk_ = false;
    if (!Player()) return;
    const std::string path = SavePath();
    if (path.empty()) {
        Log::Info("[!!!] no data folder: the progress is kept in memory only");
        NewGame();
        return;
    }
    const std::string backup = path + ".backup";
    const auto refuse = [this](const std::string& file, const std::string& why) {
        refusal_ = fmt::format(
            "the saved game {} is there but cannot be read ({}); the game does not start over it and has "
            "changed nothing. Check the file's permissions and the disk, then start again.",
            file, why);
        Log::Error("[!!!] {}", refusal_);
    };

    std::string error;
    LoadResult save = LoadDataFromFile(path, &error);
    if (save == LoadResult::Loaded) {
        saveKnownGood_ = true;
        return;
    }
    if (save == LoadResult::Unreadable) return refuse(path, error);
    const std::string saveError = error;
    if (save == LoadResult::Failed) {
        Log::Error("{}", saveError);
        Log::Error("[!!!] Loading error! Try to load backup file");
    }

    // The backup is read before anything is moved: a backup that cannot be read now leaves
    // both files as they are.
    LoadResult second = LoadDataFromFile(backup, &error);
    if (second == LoadResult::Unreadable) return refuse(backup, error);
    if (save == LoadResult::Missing && second != LoadResult::Missing)
        // The save is gone but its backup is not (a save kept aside by a run that ended
        // before its next save): the backup is the newest good copy.
        Log::Warning("[!!!] there is no save file; loading the backup");
    std::string saveAside;
    if (save == LoadResult::Failed) saveAside = MoveAside(path);
    if (second == LoadResult::Loaded) return;
    std::string backupAside;
    if (second == LoadResult::Failed) {
        Log::Error("[!!!] Backup file loading also failed");
        Log::Error("{}", error);
        backupAside = MoveAside(backup);
    }
    if (save == LoadResult::Failed || second == LoadResult::Failed)
        Log::Error("[!!!] no copy of the save could be loaded; a new game starts. Kept aside: {} {}",
                   saveAside.empty() ? "-" : saveAside, backupAside.empty() ? "-" : backupAside);
    NewGame();
}

void UserDataManager::NewGame() {
    PlayerData* player = Player();
    if (!player) return;
    player->DefaultStart();
    engine::Log::Info("player data ready (new game)");
}

}  // namespace zaridid
