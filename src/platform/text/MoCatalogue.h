#pragma once
// A compiled GNU gettext catalogue (.mo, as msgfmt writes it): the translation of each source
// text. Plural forms keep their first (singular) translation; texts with a context are skipped.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace wr {

class MoCatalogue {
  public:
    /// Reads a .mo file; false with `error` naming the file and what is wrong in it.
    bool load(const std::filesystem::path& file, std::string& error);
    /// Reads .mo bytes; false with `error` saying what is wrong (`name` names the source).
    bool parse(std::string_view bytes, std::string_view name, std::string& error);
    /// The translation of `msgid`, or nullptr when the catalogue has none.
    const std::string* find(std::string_view msgid) const;
    size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }

  private:
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace wr
