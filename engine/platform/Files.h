// Files.h — the file operations the game needs, with crash-safe replacement.
//
//   Files::WriteAtomic(dir + "/prefs.json", text);   // temp file, fsync, rename, fsync dir
//   auto text = Files::ReadText(path);                // nothing when missing or unreadable
//
// WriteAtomic either leaves the new content in place or the old file untouched; it
// reports failure (disk full, I/O error) by returning false with the reason in *error.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace engine {

class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // A regular file (symbolic links followed): not a folder, pipe, socket or device.
    static bool IsRegularFile(const std::string& path);
    // A whole regular file, or why not. Only a path that does not exist (ENOENT, ENOTDIR) is
    // Missing: any other failure (EIO, EACCES, ...) is Failed with the system's reason, so that
    // a caller never takes a file it could not read for one that is not there. A pipe or a
    // device at the path is NotAFile and is never opened for long (it would block the game
    // until a writer came).
    struct ReadResult {
        enum class Status { Read, Missing, NotAFile, TooLarge, Failed };
        Status status = Status::Failed;
        std::string text;
        std::string error;  // "read <path>: Input/output error"; empty when Read
        bool ok() const { return status == Status::Read; }
    };
    static ReadResult Read(const std::string& path, size_t maxBytes = 64u << 20);
    // Read's text; nothing when it was not Read.
    static std::optional<std::string> ReadText(const std::string& path, size_t maxBytes = 64u << 20);
    // Writes all bytes to an open descriptor, retrying short writes and EINTR.
    static bool WriteAll(int fd, std::string_view bytes);
    // Writes path + ".temp", fsyncs it, renames it over path and fsyncs the folder.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // Writes path (a new file, or the old one truncated) and fsyncs it; no rename.
    static bool WriteDurable(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // As WriteDurable, for a scratch file whose old content may go at once: a regular file
    // with no other name is written over in place, so that its blocks are reused (no block
    // freed or allocated while the size stays about the same: most of what a new file costs
    // the file system). A file that also has another (hard) name is never written into: the
    // name is dropped and a new file made (false when it cannot be dropped). A device or the
    // like is written as WriteDurable would. Symbolic links are followed, as everywhere here.
    static bool RewriteDurable(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // Opens for writing with `flags` (O_WRONLY or O_RDWR, O_CREAT, O_APPEND, ...): every file the
    // layer writes is opened here, and so should any other writer's, so that a test sees it.
    static int OpenForWriting(const std::string& path, int flags, mode_t mode = 0644);
    // ftruncate, through the same hooks.
    static bool Truncate(int fd, off_t size);
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    static bool Remove(const std::string& path);
    // A second name for the file at `from` (a hard link); false where the file system has none.
    static bool Link(const std::string& from, const std::string& to);
    static bool SyncDirectory(const std::string& dir);
    // Creates the folder and those above it that are missing. Each one it creates is synced
    // into the folder above (false when that fails): a file later synced into it is then
    // durable with it.
    static bool MakeDirectories(const std::string& dir);
    static std::string DirectoryOf(const std::string& path);

    // Tests: the system calls the file layer makes (every write, fsync of a file or a folder,
    // stat, the open and read of Read, and every call that changes the disk: the opens for
    // writing, ftruncate, rename, link, unlink, mkdir), to bring about short writes,
    // interruptions, full disks, I/O errors and refused permissions, or to record what a save
    // does. Empty ones are the system's; a hook sets errno as the call would.
    struct SystemCalls {
        std::function<ssize_t(int fd, const char* bytes, size_t count)> write{};
        std::function<int(int fd)> fsync{};
        std::function<int(const char* path, struct ::stat* st)> stat{};
        std::function<int(const char* path, int flags)> open{};
        std::function<ssize_t(int fd, char* bytes, size_t count)> read{};
        std::function<int(const char* path, int flags, mode_t mode)> openWrite{};
        std::function<int(int fd, off_t size)> truncate{};
        std::function<int(const char* from, const char* to)> rename{};
        std::function<int(const char* from, const char* to)> link{};
        std::function<int(const char* path)> unlink{};
        std::function<int(const char* path, mode_t mode)> mkdir{};
    };
    static void SetSystemCallsForTests(SystemCalls calls);
};

}  // namespace engine
