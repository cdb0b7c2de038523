#pragma once
// The gold balance: cached after the first read, stored and saved at once on every change,
// announced with OnChangeGold. It never wraps and never goes below 0.
#include "platform/runtime/Engine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wr {

class Economy : public Component {
  public:
    static inline Ref<Economy> _instance;
    /// Cached balance; -1 until the first read.
    int32_t _money = -1;

    /// The live instance, else a new object "Economy" that survives scene loads (nullptr only
    /// without an engine).
    static Economy* instance();

    /// The balance in gold ("money", 1000 on a first launch).
    int32_t money();
    /// Forgets the cached balance: the next read takes the one stored in the settings store in
    /// use (call it after another store became current, as a replay's copy does).
    void reload() { _money = -1; }
    /// Sets the balance, stores and saves it, posts OnChangeGold. A value above the largest
    /// 32-bit integer stops at it; a value below 0 is refused (false, a log line, no change).
    bool setMoney(int64_t value);
    /// Adds `amount` (a spend when negative) as one write of the new total, without wrapping.
    bool AddMoney(int64_t amount);
    /// Takes `price` when the balance covers it, runs `grant` (e.g. marks the item bought) and
    /// saves both in one store save, then posts OnChangeGold. False, with no change, otherwise.
    bool Purchase(int32_t price, const std::function<void()>& grant);

    /// Decimal text of `number` with `separator` after every three digits from the right; the
    /// minus sign counts as a digit (-123 gives "-,123").
    static std::string IntToCurrencyString(int64_t number, std::string_view separator);
    /// The balance grouped with "," and followed by one space.
    std::string GetMoneyFormated();

    void onCreate() override;
    void onDestroy() override;

  private:
    void commit(int32_t value);
};

} // namespace wr
