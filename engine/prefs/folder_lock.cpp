/*
 * Takes an exclusive flock on the data folder, creating the folder first when it is absent. The
 * open descriptor is the lock: moving a FolderLock hands the descriptor on, and closing it lets
 * the lock go.
 */
#include "engine/prefs/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace ks {

std::optional<FolderLock> FolderLock::acquire(const std::filesystem::path& folder, std::string& reason,
                                              bool* busy) {
    // Cleared first, so that it ends up true only when the lock is held elsewhere.
    if (busy)
        *busy = false;
    std::error_code ec;
    auto type = std::filesystem::status(folder, ec).type();
    // An absent path passes, and so does a failed status query: creating the folder below then
    // reports the real error.
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory &&
        !ec) {
        reason = "the data folder '" + folder.string() + "' is not a folder";
        return std::nullopt;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        reason = "cannot create the data folder '" + folder.string() + "': " + ec.message();
        return std::nullopt;
    }
    // O_DIRECTORY: a file, a device or a FIFO in the folder's place is refused without being opened.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ENOTDIR
                     ? "the data folder '" + folder.string() + "' is not a folder"
                     : "cannot open the data folder '" + folder.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    // A lock on the open folder itself: no lock file to create, to clean up or to find stale.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A signal interrupted the call, which says nothing about the lock, so it is tried again.
        if (errno == EINTR)
            continue;
        // Kept before close, which may overwrite errno.
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            if (busy)
                *busy = true;
            reason = "another copy of the game is using the data folder '" + folder.string() + "'";
        } else {
            reason = "cannot lock the data folder '" + folder.string() + "': " + std::strerror(error);
        }
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock() {
    // A moved-from object holds -1 and has nothing to close.
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace ks
