#pragma once
// Resource folders: data assets, templates and scenes as JSON files under one root.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class Resources {
  public:
    /// Uses the first of `searchPlaces()` that holds the game's resources (the first place
    /// when none does; `locate()` tells whether one did).
    Resources();
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    /// Where resources are looked for, in order: $WR_RESOURCES alone when set; otherwise
    /// resources/ beside the executable (a build tree), then the installed data folder
    /// relative to the executable (so a moved install prefix still works).
    static std::vector<std::filesystem::path> searchPlaces();
    /// The first search place holding a resource root, if any.
    static std::optional<std::filesystem::path> locate();
    /// The error shown when no place holds the resources, naming every place looked in.
    static std::string notFoundMessage();

    const std::filesystem::path& root() const { return root_; }
    /// Absolute path of a resource (`relative` may omit ".json").
    std::filesystem::path pathOf(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    /// Parsed JSON of "folder/name" (cached); nullptr with `error` filled when missing or broken.
    const nlohmann::json* json(std::string_view relative, std::string* error = nullptr);
    /// Parses JSON text (comments allowed). On a syntax error: a discarded value, and `error`
    /// holds the parser's message with the line and column.
    static nlohmann::json parseJson(std::istream& in, std::string& error);
    /// Every JSON asset directly in `folder`, as resource paths sorted by file name.
    std::vector<std::string> list(std::string_view folder) const;
    /// Holds `doc` as the resource `relative` from now on, in place of any file of that name: a
    /// document made at run time (a custom level's scene) that loads like a shipped one.
    void provide(std::string relative, nlohmann::json doc) {
        provided_.insert(relative);
        cache_[std::move(relative)] = std::move(doc);
    }
    /// True when `relative` was handed over by provide() (and not dropped since).
    bool isProvided(std::string_view relative) const {
        return provided_.find(relative) != provided_.end();
    }
    /// Drops cached files (tests that rewrite resources).
    void clearCache() {
        cache_.clear();
        provided_.clear();
    }

  private:
    std::filesystem::path root_;
    std::map<std::string, nlohmann::json, std::less<>> cache_;
    std::set<std::string, std::less<>> provided_;
};

} // namespace wr
