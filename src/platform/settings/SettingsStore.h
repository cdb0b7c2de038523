#pragma once
// The persistent key-value settings: integers, floats and strings by key, a default at every
// read, and an explicit save. Values live in memory; save() hands the changes to the backend.
#include "platform/runtime/EngineSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wr {

/// One stored value: a 32-bit integer, a 32-bit float or a string.
using SettingValue = std::variant<int32_t, float, std::string>;

/// The type word stored beside each value ("int", "float", "string").
std::string_view settingTypeName(const SettingValue& value);

class SettingsStore : public EngineSystem {
  public:
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore() override;

    /// The store of the running game: the last one created and still alive, else a
    /// process-wide in-memory store (bare engines in tests, tools).
    static SettingsStore& current();
    /// Becomes the store current() returns (the player's store again after a replay's copy).
    void makeCurrent();

    /// The integer under `key`, or `defaultValue` when absent or of another type.
    int32_t getInt(std::string_view key, int32_t defaultValue) const;
    /// The float under `key`, or `defaultValue` when absent or of another type.
    float getFloat(std::string_view key, float defaultValue) const;
    /// The string under `key`, or `defaultValue` when absent or of another type.
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    /// Sets `key` (replacing a value of another type); kept in memory until save().
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    /// Removes `key`; the removal is written by the next save().
    void deleteKey(std::string_view key);

    /// Writes every change since the last successful save as one unit. False (with an error
    /// line) when it fails; the values stay in memory and the next save tries again.
    bool save();
    /// Every value in memory by key (a snapshot, e.g. where a recorded run starts).
    const std::map<std::string, SettingValue, std::less<>>& values() const { return values_; }
    /// Why changes do not reach storage now (another copy of the game holds the data folder,
    /// the file cannot be written, the last save failed), or empty while saving works.
    virtual std::string savingProblem() const { return {}; }
    /// What the player must be told once about this start (the saved progress or one of its
    /// files was damaged and moved aside, and where it was kept), then empty.
    virtual std::string takeNotice() { return {}; }
    /// Keeps the stored row of `key` aside (in the store's kept rows) before the next save
    /// overwrites it: for a stored value the game cannot use (another type than it is read as,
    /// a gold balance below 0), so the player's original value is never lost. Safe on a const
    /// store: it changes no value.
    virtual void keepStoredAside(std::string_view key) const { (void)key; }
    /// Runs `task`, another write to the store's folder (a ranked table's insert), where saves
    /// go: on the writer thread when saves are written in the background (after the tasks
    /// queued before it, and before the store closes), else here and now.
    virtual void runWhereSavesGo(std::function<void()> task) { task(); }
    /// Why nothing at all may be written into the game's data folder (another instance of the
    /// game holds it), or empty. Every writer of the folder asks this, not only the store.
    virtual std::string readOnlyReason() const { return {}; }
    /// Number of keys changed since the last successful save.
    size_t pendingChanges() const { return dirty_.size(); }

    /// Quitting saves.
    void shutdown() override { save(); }
    /// Pausing the app saves.
    void appPaused(bool paused) override {
        if (paused) save();
    }

  protected:
    /// A change handed to the backend: the new value, or none for a removed key.
    struct Change {
        std::string key;
        const SettingValue* value; ///< nullptr: the key was removed
    };
    /// `makeCurrent`: become the store returned by current() while alive.
    explicit SettingsStore(bool makeCurrent = true);
    /// Writes the changes all together or not at all; false when nothing was written.
    virtual bool write(const std::vector<Change>& changes) = 0;
    /// Puts a value read from the backend into memory without marking it changed.
    void loadValue(std::string key, SettingValue value);
    /// Forgets every value and change (after a broken backend was replaced).
    void clearMemory();

  private:
    template <class T> const T* find(std::string_view key, const char* wanted) const;
    void set(std::string_view key, SettingValue value);

    std::map<std::string, SettingValue, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    mutable std::set<std::string, std::less<>> warnedKeys_;
    bool current_ = false;
};

} // namespace wr
