/*
 * Takes an exclusive flock when constructed and gives it up by closing the descriptor when
 * destroyed. A failed attempt leaves fd_ at -1 and the reason in error_.
 */
#include "engine/platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        error_ = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // LOCK_NB reports a lock held elsewhere as EWOULDBLOCK instead of waiting for it.
        error_ = errno == EWOULDBLOCK ? "another game is running with the data folder " + folder
                                      : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
