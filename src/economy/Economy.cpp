/*
 * Changes the balance along two paths that share the cached _money. AddMoney works out a total and
 * passes it to setMoney, which checks the range and hands over to commit; Purchase writes the
 * cache and the key itself, so that the grant falls between that write and the save. Both paths
 * post the event last, when cache and store already agree.
 */
#include "economy/Economy.h"

#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/Log.h"

#include <limits>

namespace wr {
namespace {

constexpr int32_t kMaxBalance = std::numeric_limits<int32_t>::max();
constexpr size_t kDigitGroup = 3;

} // namespace

Economy* Economy::instance() {
    if (!_instance) {
        Engine* e = Engine::currentIfAny();
        if (!e) return nullptr;
        GameObject& obj = e->createObject("Economy");
        e->dontDestroyOnLoad(obj);
        _instance.reset(&obj.addComponent<Economy>());
    }
    return _instance.get();
}

void Economy::onCreate() {
    // A second Economy does not replace the one already held, and onDestroy clears the reference
    // only for its own object, so destroying a spare leaves the holder in place.
    if (!_instance) _instance.reset(this);
}

void Economy::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}

int32_t Economy::money() {
    if (_money == -1) {
        int32_t stored = Keys::money.get();
        if (stored < 0) {
            // No spend ever takes the balance below 0, so a stored one below 0 is damage, not a
            // debt: the balance starts again from 0 and the stored value is kept aside before
            // the next credit overwrites it.
            logError("gold: the stored balance " + std::to_string(stored) +
                     " is below 0; it reads as 0 and the stored value is kept aside");
            SettingsStore::current().keepStoredAside(Keys::money.key);
            stored = 0;
        }
        _money = stored;
    }
    return _money;
}

bool Economy::setMoney(int64_t value) {
    if (value < 0) {
        logError("gold: refused to set the balance to " + std::to_string(value) +
                 " (below 0); it stays " + std::to_string(money()));
        return false;
    }
    if (value > kMaxBalance) {
        logWarning("gold: the balance stops at " + std::to_string(kMaxBalance) + " instead of " +
                   std::to_string(value));
        value = kMaxBalance;
    }
    commit(static_cast<int32_t>(value));
    return true;
}

bool Economy::AddMoney(int64_t amount) {
    // The sum is taken in 64 bits: 2147483000 plus 1000 gives 2147484000, which setMoney cuts to
    // 2147483647. With 50 in hand, an amount of -80 gives -30 and is refused.
    int64_t total = int64_t{money()} + amount;
    if (total < 0) {
        logError("gold: refused to spend " + std::to_string(-amount) + " with a balance of " +
                 std::to_string(money()));
        return false;
    }
    return setMoney(total);
}

bool Economy::Purchase(int32_t price, const std::function<void()>& grant) {
    if (price < 0 || money() < price) return false;
    _money = money() - price;
    Keys::money.set(_money);
    // Runs after the price is taken and before the save, so settings written by the grant go out
    // together with the new balance.
    if (grant) grant();
    SettingsStore::current().save();
    PostEvent(this, EventID::OnChangeGold);
    return true;
}

void Economy::commit(int32_t value) {
    _money = value;
    Keys::money.set(value);
    SettingsStore::current().save();
    PostEvent(this, EventID::OnChangeGold);
}

std::string Economy::IntToCurrencyString(int64_t number, std::string_view separator) {
    std::string digits = std::to_string(number);
    std::string out;
    out.reserve(digits.size() * (1 + separator.size()));
    for (size_t i = 0; i < digits.size(); ++i) {
        size_t fromRight = digits.size() - i; // this character's place, counted from the right
        // For 1234567 the separator goes in at i = 1 (6 characters left) and i = 4 (3 left),
        // giving "1,234,567" with ","; i > 0 keeps 123 from starting with one.
        if (i > 0 && fromRight % kDigitGroup == 0) out.append(separator);
        out += digits[i];
    }
    return out;
}

std::string Economy::GetMoneyFormated() {
    return IntToCurrencyString(money(), ",") + " ";
}

WR_REGISTER_COMPONENT(Economy);

} // namespace wr
