#pragma once
// Which keys drive which virtual button. Bindings are settings: they start at the project's
// defaults (resources/project/InputSettings.json), can be rebound and reset, and are kept through a
// storage hook (the settings store plugs in load/save; without one they live only in memory).
// Stored as one string value under kStorageKey: {"gas": ["Right", "D"], ...}.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class InputBindings {
  public:
    static constexpr const char* kStorageKey = "inputBindings";
    using Map = std::map<std::string, std::vector<std::string>, std::less<>>;

    /// Where bindings are kept: `load(key)` returns the stored text or nothing; `save(key,
    /// text)` stores it.
    struct Storage {
        std::function<std::optional<std::string>(const std::string& key)> load;
        std::function<void(const std::string& key, const std::string& value)> save;
    };

    InputBindings() : map_(defaults()) {}

    /// The default bindings: the project's buttons and their default keys.
    static const Map& defaults();
    /// True for key names that can be bound (SDL's names: "A".."Z", "0".."9", "Up", "Space",
    /// "Return", "Left Shift", "F1".."F12", ...).
    static bool isBindableKey(std::string_view key);

    /// Keys bound to `button` (empty for an unknown button).
    const std::vector<std::string>& keysFor(std::string_view button) const;
    /// True when `key` drives `button`.
    bool drives(std::string_view key, std::string_view button) const;
    const Map& all() const { return map_; }
    /// Binds `keys` to `button` and saves; false with `error` for an unknown button or key.
    bool rebind(std::string_view button, std::vector<std::string> keys,
                std::string* error = nullptr);
    /// Puts every binding back to its default and saves.
    void resetToDefaults();

    /// Uses `storage` from now on and loads from it (a bad stored value is an error line and
    /// leaves the defaults).
    void setStorage(Storage storage);
    void save() const;

    /// Called after every change (the input layer refreshes held buttons).
    std::function<void()> onChanged;

  private:
    void load();
    Map map_;
    Storage storage_;
};

} // namespace wr
