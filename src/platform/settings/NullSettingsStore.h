#pragma once
// A settings store that keeps its values in memory only: headless tools and tests.
#include "platform/settings/SettingsStore.h"

namespace wr {

class NullSettingsStore final : public SettingsStore {
  public:
    /// `makeCurrent`: become the store returned by SettingsStore::current() while alive.
    explicit NullSettingsStore(bool makeCurrent = true) : SettingsStore(makeCurrent) {}

  protected:
    bool write(const std::vector<Change>&) override { return true; }
};

} // namespace wr
