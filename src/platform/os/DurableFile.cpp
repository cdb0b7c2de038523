#include "platform/os/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace wr {
namespace {

/// Closes a descriptor at the end of its scope.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

std::string failure(const std::filesystem::path& path, const char* what) {
    return path.string() + ": cannot be written (" + what + ": " + std::strerror(errno) + ")";
}

/// Writes every byte of `bytes` to `fd` and syncs it; false with errno set when it cannot.
bool writeAllAndSync(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return ::fsync(fd) == 0;
}

/// Syncs the folder's entries (a rename into it); false when it cannot.
bool syncFolder(const std::filesystem::path& folder) {
    Descriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

} // namespace

bool DurableFile::write(const std::filesystem::path& path, std::string_view bytes,
                        std::string& error) {
    std::filesystem::path part = path;
    part += kPartSuffix;
    std::error_code ec;
    {
        Descriptor out(
            ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (out.fd < 0) {
            error = failure(part, "open");
            return false;
        }
        if (!writeAllAndSync(out.fd, bytes)) {
            error = failure(part, "write");
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    if (::rename(part.c_str(), path.c_str()) != 0) {
        error = failure(path, "rename");
        std::filesystem::remove(part, ec);
        return false;
    }
    // The file is in place and whole; a folder that cannot be synced (some file systems refuse
    // it) only leaves the rename less certain to outlive a power cut, so it is no failure.
    syncFolder(path.parent_path());
    return true;
}

int DurableFile::removeLeftovers(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code fileEc;
        if (it->path().filename().string().ends_with(kPartSuffix) &&
            it->symlink_status(fileEc).type() == std::filesystem::file_type::regular &&
            std::filesystem::remove(it->path(), fileEc))
            ++removed;
    }
    return removed;
}

} // namespace wr
