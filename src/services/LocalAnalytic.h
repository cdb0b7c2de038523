#pragma once
// Usage counters in the settings: launches in total and today, days played, play time in
// total and today.
#include "core/PersistentSingleton.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

class LocalAnalytic : public LocalSingleton<LocalAnalytic> {
  public:
    float timeInGame() const;
    void settimeInGame(float seconds) const;
    float timeInGameToDay() const;
    void settimeInGameToDay(float seconds) const;
    int32_t logAppNumber() const;
    void setlogAppNumber(int32_t n) const;
    int32_t logAppNumberInDay() const;
    void setlogAppNumberInDay(int32_t n) const;
    int32_t logAppDay() const;
    void setlogAppDay(int32_t n) const;
    std::string LastDayValue() const;
    void setLastDayValue(const std::string& day) const;
    /// True when today's launch count is exactly 1.
    bool IsFirstPlayInDay() const;

    /// Counts one launch: in total, a new day when the date changed, and today.
    void CountLaunch() const;

    void InitInAwake() override { CountLaunch(); }
    /// Adds the scaled frame time to both play times.
    void onUpdate() override;
};

} // namespace wr
