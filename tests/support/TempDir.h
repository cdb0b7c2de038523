#pragma once
// A unique temporary folder per test, removed with everything in it at the end of the test.
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace wr::test {

class TempDir {
  public:
    TempDir() {
        // A folder left by an earlier process with the same id (one killed on purpose, say) is
        // skipped, never reused: its files would leak into this test.
        static std::atomic<int> counter{0};
        do {
            path_ =
                std::filesystem::temp_directory_path() /
                ("wreckride-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() {
        std::error_code ec;
        // Give back write access first, so read-only fixtures can be removed.
        for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    /// Writes `text` to `relative` (folders created).
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }
    std::filesystem::path writeJson(const std::string& relative, const nlohmann::json& j) const {
        return write(relative, j.dump(2));
    }
    /// Copies the game's own scene order, so an engine on this folder knows the build indexes.
    void copyShippedBuildList() const {
        const std::filesystem::path list = "scenes/build_list.json";
        std::filesystem::create_directories((path_ / list).parent_path());
        std::filesystem::copy_file(std::filesystem::path(WR_RESOURCES_DIR) / list, path_ / list,
                                   std::filesystem::copy_options::overwrite_existing);
    }

  private:
    std::filesystem::path path_;
};

} // namespace wr::test
