#pragma once
// An exclusive lock on a data folder (an flock on its "wreckride.lock" file), held by one game
// instance for as long as it lives, so that two instances never both write one store.
#include <filesystem>
#include <string>

namespace wr {

class DataFolderLock {
  public:
    /// Tries to take the lock of `folder` (created if missing); held() tells whether it was.
    explicit DataFolderLock(const std::filesystem::path& folder);
    /// No lock at all (held() is false).
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    /// Why the lock is not held ("" when it is).
    const std::string& why() const { return why_; }

  private:
    int fd_ = -1;
    std::string why_ = "no lock was taken";
};

} // namespace wr
