#pragma once
// Shared by the fuzz targets: a private scratch folder per process and a quiet log.
#include "platform/runtime/Log.h"
#include "platform/runtime/RunProblems.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace wr::fuzz {

/// A scratch folder of this process (removed at exit): in memory when /dev/shm exists (the
/// store syncs every save, which on a disk bounds the executions per second), else in the
/// temporary folder.
inline const std::filesystem::path& scratch() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::error_code ec;
            std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
            path = base / ("wreckride-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

/// Writes `bytes` to `path` (folders created).
inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}

/// No log on stderr, and nothing kept from one input to the next (log lines, noted problems).
inline void quietLog() {
    LogCapture::setEcho(false);
    LogCapture::clear();
    RunProblems::reset();
}

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace wr::fuzz
