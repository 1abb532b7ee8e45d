/*
 * Stands in for the settings server with a JSON file of named texts. Fetch has ReadSettingsFile
 * sort the outcome into missing, broken or read, and raises Completed once with the matching code.
 * The stored texts are replaced after a full read and stay as they were otherwise.
 */
#include "game/services/RemoteSettingsService.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/config/JsonRead.h"

namespace zaridid {

namespace {

// Far more than any set of settings; a larger file is a mistake, not settings.
constexpr size_t kMaxBytes = 1u << 20;

enum class FileState { Missing, Broken, Read };

// Fills `values` from the file at `path`; for a broken file, says why in `error`.
FileState ReadSettingsFile(const std::string& path, std::map<std::string, std::string>& values, std::string& error) {
    if (path.empty()) return FileState::Missing;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        // No such file is a normal state; other failures, such as a folder that may not be
        // entered, count as broken and are logged.
        if (errno == ENOENT) return FileState::Missing;
        error = std::strerror(errno);
        return FileState::Broken;
    }
    // Opening a pipe would wait for a writer, and a directory has no text.
    if (!S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        return FileState::Broken;
    }
    auto text = engine::Files::ReadText(path, kMaxBytes);
    if (!text) {
        error = "it cannot be read or is larger than " + std::to_string(kMaxBytes) + " bytes";
        return FileState::Broken;
    }
    Json doc;
    try {
        doc = ParseJsonDocument(*text, path);
    } catch (const ConfigError& e) {
        error = e.detail;
        return FileState::Broken;
    }
    if (!doc.is_object()) {
        error = std::string("expected a JSON object, got ") + JsonTypeName(doc);
        return FileState::Broken;
    }
    // Stops at the first value that is not a text. `values` may then be partly filled, so the
    // caller must not use it unless the result is Read.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_string()) {
            error = "the value of \"" + it.key() + "\" is " + JsonTypeName(*it) + ", not a text";
            return FileState::Broken;
        }
        values[it.key()] = it->get<std::string>();
    }
    return FileState::Read;
}

}  // namespace

void LocalRemoteSettings::Fetch() {
    const std::string path = engine::DataFolder::File(FILE_NAME);
    // Read into a local map, so a file that turns out broken halfway does not disturb values_.
    std::map<std::string, std::string> values;
    std::string error;
    switch (ReadSettingsFile(path, values, error)) {
        case FileState::Missing:
            engine::Log::Debug("[RemoteSettings] no {} in the data folder: nothing to update", FILE_NAME);
            Completed.Raise(false, false, NO_FILE);
            return;
        case FileState::Broken:
            engine::Log::Error("[RemoteSettings] {} is not used: {}", path, error);
            Completed.Raise(false, false, BAD_FILE);
            return;
        case FileState::Read: break;
    }
    // Compared before the move empties `values`. The first Fetch compares with an empty map, so a
    // file holding {} is reported as updated but not changed.
    const bool changed = values != values_;
    values_ = std::move(values);
    engine::Log::Debug("[RemoteSettings] {} read: {} values", path, values_.size());
    // Raised after values_ was replaced, because handlers call GetString from inside this call.
    Completed.Raise(true, changed, OK);
}

std::string LocalRemoteSettings::GetString(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace zaridid
