#pragma once
// A rebindable table of which names (keys, gamepad buttons) drive which virtual button. It
// starts at its defaults, can be rebound and reset, and is kept through a storage hook (the
// settings store plugs in load/save; without one it lives only in memory) as one string value
// under its storage key. The key and the gamepad bindings are two such tables.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class BindingTable {
  public:
    using Map = std::map<std::string, std::vector<std::string>, std::less<>>;
    /// Where bindings are kept: `load(key)` returns the stored text or nothing; `save(key,
    /// text)` stores it.
    struct Storage {
        std::function<std::optional<std::string>(const std::string& key)> load;
        std::function<void(const std::string& key, const std::string& value)> save;
    };
    /// What sets one table apart: its defaults, the names it takes and the words its errors
    /// use for them, and its storage key.
    struct Rules {
        const char* storageKey;
        const Map& (*defaults)();
        bool (*bindable)(std::string_view name);
        const char* notBindable;  ///< "is not a key that can be bound"
        const char* boundNames;   ///< "key names"
        const char* defaultsName; ///< "the default key bindings"
    };

    const Map& all() const { return map_; }
    /// Names bound to `button` (empty for an unknown button).
    const std::vector<std::string>& namesFor(std::string_view button) const;
    /// Binds `names` to `button` and saves; false with `error` for an unknown button or name.
    bool rebind(std::string_view button, std::vector<std::string> names,
                std::string* error = nullptr);
    /// Puts every binding back to its default and saves.
    void resetToDefaults();
    /// Uses `storage` from now on and loads from it (a bad stored value is an error line and
    /// leaves the defaults).
    void setStorage(Storage storage);
    void save() const;
    /// Called after every change (the input layer refreshes held buttons).
    std::function<void()> onChanged;

  protected:
    explicit BindingTable(const Rules& rules) : rules_(rules), map_(rules.defaults()) {}

  private:
    void load();
    void changed();
    const Rules& rules_;
    Map map_;
    Storage storage_;
};

} // namespace wr
