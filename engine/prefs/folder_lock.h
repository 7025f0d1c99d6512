#pragma once
// FolderLock: one copy of the game per data folder. Two copies on one save would each write their own
// picture of it back and lose the other's coins.
#include <filesystem>
#include <optional>
#include <string>

namespace ks {

/// An exclusive lock on a folder, held until this object is destroyed. The kernel drops it when the
/// process ends, however it ends, so a killed game never leaves a stale lock behind.
class FolderLock {
public:
    /// Creates `folder` when absent and locks it. Without the lock (the path is no folder, cannot be
    /// made, or another process holds it) returns nullopt with `reason` for the player; `busy` tells
    /// the last case apart.
    static std::optional<FolderLock> acquire(const std::filesystem::path& folder, std::string& reason,
                                             bool* busy = nullptr);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace ks
