/*
 * Wraps the POSIX file calls so that a read says why it failed, a durable write reports success
 * only after fsync and close, and tests can put their own functions in place of the system's. Most
 * calls pass through a small wrapper that looks in one shared table of hooks and falls back to the
 * system call. The writers build on each other: WriteAtomic sends a temp file through
 * WriteDurable, then renames it and syncs the folder. Failure reasons come from errno, so the
 * message must be built before another call can change it.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
// Reads errno at the moment of the call, so it belongs directly after the failed call and before
// any cleanup such as close or unlink.
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
}

// Built on first use, so the table is ready whatever the order of static initialisation.
Files::SystemCalls& Calls() {
    static Files::SystemCalls calls;
    return calls;
}

ssize_t SysWrite(int fd, const char* p, size_t n) {
    return Calls().write ? Calls().write(fd, p, n) : ::write(fd, p, n);
}
int SysFsync(int fd) { return Calls().fsync ? Calls().fsync(fd) : ::fsync(fd); }
int SysStat(const char* path, struct stat* st) { return Calls().stat ? Calls().stat(path, st) : ::stat(path, st); }
int SysOpenRead(const char* path, int flags) { return Calls().open ? Calls().open(path, flags) : ::open(path, flags); }
ssize_t SysRead(int fd, char* p, size_t n) { return Calls().read ? Calls().read(fd, p, n) : ::read(fd, p, n); }
int SysOpenWrite(const char* path, int flags, mode_t mode) {
    return Calls().openWrite ? Calls().openWrite(path, flags, mode) : ::open(path, flags, mode);
}
int SysTruncate(int fd, off_t size) { return Calls().truncate ? Calls().truncate(fd, size) : ::ftruncate(fd, size); }
int SysRename(const char* from, const char* to) {
    return Calls().rename ? Calls().rename(from, to) : ::rename(from, to);
}
int SysLink(const char* from, const char* to) { return Calls().link ? Calls().link(from, to) : ::link(from, to); }
int SysUnlink(const char* path) { return Calls().unlink ? Calls().unlink(path) : ::unlink(path); }
int SysMkdir(const char* path, mode_t mode) { return Calls().mkdir ? Calls().mkdir(path, mode) : ::mkdir(path, mode); }

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// The end of a durable write: fsync and close, the first failure reported.
bool SyncAndClose(int fd, bool ok, const std::string& path, std::string* error) {
    // Skipped after a failed write, so the write's reason stays in *error.
    if (ok && SysFsync(fd) != 0) {
        SetError(error, "fsync " + path);
        ok = false;
    }
    // Closes even when something failed before, or the descriptor would leak; its own error counts
    // only when it is the first.
    if (::close(fd) != 0 && ok) {
        SetError(error, "close " + path);
        ok = false;
    }
    return ok;
}

// Opens with `flags`, writes every byte, fsyncs and closes.
bool WriteFile(const std::string& path, std::string_view bytes, int flags, std::string* error) {
    // Non-blocking: a pipe with no reader fails at once (ENXIO) instead of holding the game.
    int fd = Files::OpenForWriting(path, O_WRONLY | O_CLOEXEC | O_NONBLOCK | flags);
    if (fd < 0) {
        SetError(error, "open " + path);
        return false;
    }
    bool ok = Files::WriteAll(fd, bytes);
    // The reason is taken before SyncAndClose, whose close could replace errno.
    if (!ok) SetError(error, "write " + path);
    return SyncAndClose(fd, ok, path, error);
}
}  // namespace

// Replaces the whole table, so passing a default SystemCalls brings every system call back.
void Files::SetSystemCallsForTests(SystemCalls calls) { Calls() = std::move(calls); }

// False also when stat fails for another reason, such as a folder on the path that may not be
// searched.
bool Files::Exists(const std::string& path) {
    struct stat st{};
    return SysStat(path.c_str(), &st) == 0;
}

bool Files::IsDirectory(const std::string& path) {
    struct stat st{};
    return SysStat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files::IsRegularFile(const std::string& path) {
    struct stat st{};
    return SysStat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Files::ReadResult Files::Read(const std::string& path, size_t maxBytes) {
    using Status = ReadResult::Status;
    ReadResult r;
    // Non-blocking, so that a pipe opens at once and is then turned away; a regular file
    // reads the same either way.
    int fd = SysOpenRead(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.status = errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Failed;
        r.error = Reason("open " + path);
        return r;
    }
    struct stat st{};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is replaced meanwhile. On failure the status keeps its default, Failed.
    if (::fstat(fd, &st) != 0) {
        r.error = Reason("fstat " + path);
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close, which could otherwise overwrite it.
        errno = EINVAL;
        r.status = Status::NotAFile;
        r.error = path + " is not a file";
        return r;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = SysRead(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = Reason("read " + path);
            ::close(fd);
            // Drops what was read so far, so that a caller cannot take half a file for a whole
            // one.
            r.text.clear();
            return r;
        }
        if (n == 0) break;
        // Checked before appending, so the text never grows past the limit. With maxBytes 100000,
        // reads of 65536 and 34464 bytes fit exactly; one more byte gives TooLarge.
        if (r.text.size() + size_t(n) > maxBytes) {
            ::close(fd);
            r.status = Status::TooLarge;
            r.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            r.text.clear();
            return r;
        }
        r.text.append(buf, size_t(n));
    }
    ::close(fd);
    r.status = Status::Read;
    return r;
}

std::optional<std::string> Files::ReadText(const std::string& path, size_t maxBytes) {
    ReadResult r = Read(path, maxBytes);
    if (!r.ok()) return std::nullopt;
    // The text is a member of a local, so without the move it would be copied.
    return std::move(r.text);
}

bool Files::WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    // A short write moves the window on: if 4 of 10 bytes are taken, the next call offers the
    // remaining 6. Empty input succeeds without a call.
    while (left > 0) {
        ssize_t n = SysWrite(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // nothing taken and no reason given: the device failed
        if (n <= 0) return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

bool Files::WriteDurable(const std::string& path, std::string_view bytes, std::string* error) {
    // O_TRUNC empties the old file before the first new byte, so a failure part way leaves neither
    // version whole. WriteAtomic avoids this by writing to a temp name.
    return WriteFile(path, bytes, O_CREAT | O_TRUNC, error);
}

bool Files::RewriteDurable(const std::string& path, std::string_view bytes, std::string* error) {
    // Opened without O_CREAT or O_TRUNC, so that nothing changes before fstat has told what the
    // path leads to.
    int fd = OpenForWriting(path, O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // O_EXCL makes the open fail if another file has taken the name since the first try,
        // instead of writing into it.
        if (errno == ENOENT) return WriteFile(path, bytes, O_CREAT | O_EXCL, error);
        SetError(error, "open " + path);
        return false;
    }
    struct stat st{};
    const bool known = ::fstat(fd, &st) == 0;
    if (known && S_ISREG(st.st_mode) && st.st_nlink == 1) {
        bool ok = WriteAll(fd, bytes);
        if (!ok) SetError(error, "write " + path);
        // Writing starts at offset 0 and does not shorten the file. With 100 old bytes and 60 new
        // ones, the last 40 would stay behind the new content without this cut.
        if (ok && !Truncate(fd, off_t(bytes.size()))) {
            SetError(error, "truncate " + path);
            ok = false;
        }
        return SyncAndClose(fd, ok, path, error);
    }
    ::close(fd);
    // Not a plain file (a device, say): written as WriteDurable would.
    if (known && !S_ISREG(st.st_mode)) return WriteDurable(path, bytes, error);
    // A second name of another file, or a file that cannot be told: writing into it could
    // change that other file. The name goes first; a new file of its own takes it.
    if (!Remove(path)) {
        SetError(error, "remove " + path);
        return false;
    }
    return WriteFile(path, bytes, O_CREAT | O_EXCL, error);
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    // The temp file sits in the same folder because rename can replace a file in one step only
    // within one file system. Its bytes are synced before the rename, so the final name never
    // leads to content still waiting to be written.
    std::string temp = path + ".temp";
    if (!WriteDurable(temp, bytes, error)) {
        Remove(temp);
        return false;
    }
    if (!Rename(temp, path, error)) {
        Remove(temp);
        return false;
    }
    // The new name is an entry in the folder and survives a power cut for certain only once the
    // folder is synced. False here comes after the rename, so path already has the new content.
    if (!SyncDirectory(DirectoryOf(path))) {
        SetError(error, "fsync folder of " + path);
        return false;
    }
    return true;
}

int Files::OpenForWriting(const std::string& path, int flags, mode_t mode) {
    return SysOpenWrite(path.c_str(), flags, mode);
}

bool Files::Truncate(int fd, off_t size) { return SysTruncate(fd, size) == 0; }

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (SysRename(from.c_str(), to.c_str()) != 0) {
        SetError(error, "rename " + from + " to " + to);
        return false;
    }
    return true;
}

bool Files::Remove(const std::string& path) { return SysUnlink(path.c_str()) == 0; }

bool Files::Link(const std::string& from, const std::string& to) { return SysLink(from.c_str(), to.c_str()) == 0; }

bool Files::SyncDirectory(const std::string& dir) {
    // O_DIRECTORY makes the open fail when the path is not a folder.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = SysFsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool Files::MakeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::string cur;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips a leading slash. For "/a/b" the first round makes "/a"; the
        // second finds no slash, so substr takes the whole "/a/b" and the loop ends.
        pos = dir.find('/', pos + 1);
        cur = dir.substr(0, pos);
        if (cur.empty()) continue;
        if (SysMkdir(cur.c_str(), 0755) == 0) {
            // The new folder is a name in the one above it: until that folder is synced, a power
            // cut may take the new one and everything written into it, synced or not.
            if (!SyncDirectory(DirectoryOf(cur))) return false;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the result is checked
    // once more.
    return IsDirectory(dir);
}

// "a/b/prefs.json" gives "a/b", "/prefs.json" gives "/" and "prefs.json" gives ".", so the result
// can always be opened as a path and is never empty.
std::string Files::DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace engine
