#pragma once

#include <filesystem>
#include <stdexcept>

namespace tuckaway {

/// The data folder or the store in it cannot be used. The message is one line, fit for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Makes a folder if need be and keeps other games out of it. The system lifts the lock when the process ends, however
/// it ends, so there is never a stale one.
class FolderLock {
public:
    /// Throws `StorageError` when the folder cannot be written or is locked already.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    int _descriptor = -1;
};

}  // namespace tuckaway
