/*
 * Keeps the settings in a map in memory and notes changed keys in a dirty set, which save() turns
 * into one list of changes for the backend's write(). Getters answer from the map through find()
 * and fall back to the caller's default. Backends fill the map with loadValue(), which leaves the
 * dirty set alone. ProcessState holds one pointer to the current store, set by the constructor or
 * makeCurrent().
 */
#include "platform/settings/SettingsStore.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/NullSettingsStore.h"

namespace wr {
namespace {

template <class T> constexpr const char* typeWord() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else
        return "string";
}

} // namespace

std::string_view settingTypeName(const SettingValue& value) {
    return std::visit([](const auto& v) { return typeWord<std::decay_t<decltype(v)>>(); }, value);
}

SettingsStore::SettingsStore(bool makeCurrent) : current_(makeCurrent) {
    if (current_) ProcessState::current<SettingsStore>() = this;
}

void SettingsStore::makeCurrent() {
    current_ = true;
    ProcessState::current<SettingsStore>() = this;
}

// Clears the pointer only while it still names this store: a newer store may have taken it over
// and must stay reachable.
SettingsStore::~SettingsStore() {
    if (current_ && ProcessState::current<SettingsStore>() == this)
        ProcessState::current<SettingsStore>() = nullptr;
}

SettingsStore& SettingsStore::current() {
    if (ProcessState::current<SettingsStore>()) return *ProcessState::current<SettingsStore>();
    // Built at first use, and with false, so that building it does not register it as the current
    // store.
    static NullSettingsStore fallback(false);
    return fallback;
}

// Null for a missing key and for another type alike. The pointer leads into values_ and holds
// until the key is overwritten or removed, so the getters copy at once.
template <class T> const T* SettingsStore::find(std::string_view key, const char* wanted) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second)) return v;
    // A key read as another type than it holds is a fault in the game data or code: say so
    // once per key, then keep answering with the caller's default. The stored value is kept
    // aside, since the default will overwrite it at the next save.
    if (warnedKeys_.insert(std::string(key)).second) {
        logWarning("settings: \"" + std::string(key) + "\" holds a " +
                   std::string(settingTypeName(it->second)) + " value but was read as " + wanted +
                   "; the default is used and the stored value is kept aside");
        keepStoredAside(key);
    }
    return nullptr;
}

int32_t SettingsStore::getInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* v = find<int32_t>(key, "int");
    return v ? *v : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
    const float* v = find<float>(key, "float");
    return v ? *v : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = find<std::string>(key, "string");
    return v ? *v : std::string(defaultValue);
}

void SettingsStore::set(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    // A new value gets a fresh warning if it, too, is read as another type.
    warnedKeys_.erase(it->first);
    dirty_.insert(it->first);
}

void SettingsStore::setInt(std::string_view key, int32_t value) {
    set(key, value);
}
void SettingsStore::setFloat(std::string_view key, float value) {
    set(key, value);
}
void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Marked before the erase, because it->first dies with the entry. save() then finds no value
    // for the key and sends a removal.
    dirty_.insert(it->first);
    values_.erase(it);
}

bool SettingsStore::save() {
    if (dirty_.empty()) return true;
    std::vector<Change> changes;
    changes.reserve(dirty_.size());
    for (auto& key : dirty_) {
        auto it = values_.find(key);
        // These pointers lead into values_, so write() has to copy whatever it needs after it
        // returns.
        changes.push_back({key, it == values_.end() ? nullptr : &it->second});
    }
    if (!write(changes)) return false;
    // Reached only after success; a failed write leaves the keys marked for the next save.
    dirty_.clear();
    return true;
}

void SettingsStore::loadValue(std::string key, SettingValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

void SettingsStore::clearMemory() {
    values_.clear();
    dirty_.clear();
    warnedKeys_.clear();
}

} // namespace wr
