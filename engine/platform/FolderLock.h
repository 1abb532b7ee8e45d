// FolderLock.h — one running game per data folder: two games writing one save would each
// overwrite the other's progress.
//
//   engine::FolderLock lock(dataDir);
//   if (!lock.Held()) { std::fprintf(stderr, "%s\n", lock.Error().c_str()); return 2; }
//
// The lock is an advisory lock (flock) on the file "lock" in the folder, held for the
// object's life; the system drops it when the process ends in any way, so a killed game
// never leaves the folder locked.
#pragma once

#include <string>

namespace engine {

class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Why it is not held: another game holds it, or the lock file could not be opened.
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
