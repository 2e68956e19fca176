/*
 * Holds an exclusive lock on the data folder itself, through a descriptor that stays open as long
 * as the object lives.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tuckaway {

FolderLock::FolderLock(const std::filesystem::path& folder) : _folder(folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0) {
        // Closed on exec, as a program started from here would otherwise inherit the descriptor
        // and keep the lock alive.
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw StorageError(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
    }
    // A file system that has no locks at all is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(_descriptor);
        throw StorageError(fmt::format("another game is already running on the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock()
{
    close(_descriptor);
}

}  // namespace tuckaway
