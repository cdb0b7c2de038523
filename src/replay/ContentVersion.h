#pragma once
// The version of the game's content: a hash of every JSON resource (scenes, templates, data
// assets), so a replay made with other content is recognised.
#include <filesystem>
#include <string>

namespace wr {

class ContentVersion {
  public:
    /// 16 hex digits over the JSON files under `root`, by relative path and contents.
    static std::string of(const std::filesystem::path& root);
    /// The content version of the running game's resources (computed once per root).
    static std::string current();
};

} // namespace wr
