#pragma once
// Resource folders: data assets, templates and scenes as JSON files under one root.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class Resources {
  public:
    /// Uses $WR_RESOURCES when set, else the folder the build was made from.
    Resources();
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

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
    /// Drops cached files (tests that rewrite resources).
    void clearCache() { cache_.clear(); }

  private:
    std::filesystem::path root_;
    std::map<std::string, nlohmann::json, std::less<>> cache_;
};

} // namespace wr
