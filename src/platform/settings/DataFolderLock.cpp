/*
 * Takes a non-blocking flock and keeps its descriptor open for as long as the lock is wanted. fd_
 * alone stands for ownership: -1 means no lock, and moving hands the descriptor over so that it is
 * closed once.
 */
#include "platform/settings/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace wr {
namespace {

constexpr const char* kLockFile = "wreckride.lock";

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    // The result is not tested here, since a missing folder makes the open below fail with a
    // reason.
    std::filesystem::create_directories(folder, ec);
    auto path = folder / kLockFile;
    // O_NOFOLLOW and O_NONBLOCK: a link or FIFO planted in its place is refused, not followed.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        why_ = "cannot open " + path.string() + " (" + std::strerror(errno) + ")";
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The text is built before close(), which may change errno.
        why_ = errno == EWOULDBLOCK
                   ? "another instance of the game is using " + folder.string()
                   : "cannot lock " + path.string() + " (" + std::strerror(errno) + ")";
        ::close(fd);
        return;
    }
    fd_ = fd;
    why_.clear();
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

// The source gets -1, or its destructor would close the descriptor and release the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), why_(std::move(other.why_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // A lock already held is released before the other is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        why_ = std::move(other.why_);
    }
    return *this;
}

} // namespace wr
