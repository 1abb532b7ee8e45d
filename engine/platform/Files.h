// Files.h — the file operations the game needs, with crash-safe replacement.
//
//   Files::WriteAtomic(dir + "/prefs.json", text);   // temp file, fsync, rename, fsync dir
//   auto text = Files::ReadText(path);                // nothing when missing or unreadable
//
// WriteAtomic either leaves the new content in place or the old file untouched; it
// reports failure (disk full, I/O error) by returning false with the reason in *error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path, size_t maxBytes = 64u << 20);
    // Writes all bytes to an open descriptor, retrying short writes and EINTR.
    static bool WriteAll(int fd, std::string_view bytes);
    // Writes path + ".temp", fsyncs it, renames it over path and fsyncs the folder.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // Same sequence but leaves the finished temp file for the caller to rename.
    static bool WriteDurable(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    static bool Remove(const std::string& path);
    static bool SyncDirectory(const std::string& dir);
    static bool MakeDirectories(const std::string& dir);
    static std::string DirectoryOf(const std::string& path);
};

}  // namespace engine
