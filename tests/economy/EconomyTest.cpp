/*
 * Checks how Economy keeps the gold balance: its starting value, its limits, purchases, repair of
 * unusable stored values and number formatting. Each balance test adds a settings store to an
 * Engine and then asks for Economy::instance(), which works on the "money" row of that store.
 * Results are read back through the balance, the store, the count of OnChangeGold events and the
 * log. Tests that care about saving open the same SQLite file a second time to see what reached
 * the disk.
 */
#include "economy/Economy.h"
#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/Log.h"
#include "platform/settings/NullSettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/PostsSince.h"
#include "support/StoreRows.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace wr {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

/// Gold events since `since`.
long goldPosts(const test::PostsSince& since) {
    // Counts only events posted after `since` was constructed, so create it before the change
    // under test.
    return since(EventID::OnChangeGold);
}

TEST(Economy, FirstLaunchHas1000AndSpending300StoresAndSaves700WithOneGoldEvent) {
    test::TempDir dir;
    Engine engine;
    auto& store = engine.addSystem<SqliteSettingsStore>(dir / "settings.sqlite3");
    test::PostsSince since;
    Economy& gold = *Economy::instance();
    EXPECT_EQ(gold.money(), 1000);
    // The formatted balance ends with a space.
    EXPECT_EQ(gold.GetMoneyFormated(), "1,000 ");
    gold.setMoney(gold.money() - 300);
    EXPECT_EQ(store.getInt("money", 0), 700);
    EXPECT_EQ(goldPosts(since), 1);
    EXPECT_EQ(store.pendingChanges(), 0u);
    // A second connection to the same file sees only what was saved, not what the first store
    // still holds in memory.
    SqliteSettingsStore onDisk(dir / "settings.sqlite3", false);
    EXPECT_EQ(onDisk.getInt("money", 0), 700);
    // Later calls return the same object; it lives on a game object named "Economy".
    EXPECT_EQ(Economy::instance(), &gold);
    EXPECT_EQ(gold.gameObject().name(), "Economy");
}

TEST(Economy, TheBalanceNeverWrapsAndNeverGoesBelowZero) {
    struct Case {
        const char* what;
        int32_t start;
        // Lambdas without captures convert to this pointer type, so each row can carry its own
        // operation. The gain row would reach kMax + 90 and the set row passes three times kMax,
        // so both need more than 32 bits before they are capped.
        bool (*change)(Economy&);
        int32_t expected;
        bool accepted;
    } cases[] = {
        {"a gain past the limit stops at it", kMax - 10, [](Economy& e) { return e.AddMoney(100); },
         kMax, true},
        {"a set past the limit stops at it", 5,
         [](Economy& e) { return e.setMoney(int64_t{kMax} * 3); }, kMax, true},
        {"spending everything leaves 0", 300, [](Economy& e) { return e.AddMoney(-300); }, 0, true},
        {"spending more than there is is refused", 300, [](Economy& e) { return e.AddMoney(-301); },
         300, false},
        {"a negative set is refused", 300, [](Economy& e) { return e.setMoney(-1); }, 300, false},
    };
    for (auto& c : cases) {
        Engine engine;
        auto& store = engine.addSystem<NullSettingsStore>();
        // Written directly to the store before the first instance() call, so the economy starts
        // from this balance.
        store.setInt("money", c.start);
        test::PostsSince since;
        LogCapture::clear();
        Economy& gold = *Economy::instance();
        EXPECT_EQ(c.change(gold), c.accepted) << c.what;
        EXPECT_EQ(gold.money(), c.expected) << c.what;
        EXPECT_EQ(store.getInt("money", 0), c.expected) << c.what;
        // An accepted change posts exactly one event, even when it was capped; a refused one posts
        // none.
        EXPECT_EQ(goldPosts(since), c.accepted ? 1 : 0) << c.what;
        if (!c.accepted) {
            EXPECT_TRUE(LogCapture::contains("refused")) << c.what;
        }
    }
}

TEST(Economy, APurchaseSavesTheSpendAndTheItemTogether) {
    test::TempDir dir;
    Engine engine;
    auto& store = engine.addSystem<SqliteSettingsStore>(dir / "settings.sqlite3");
    Economy& gold = *Economy::instance();
    test::PostsSince since;
    bool granted = false;
    // Stands for handing over the item. It writes to the same store that holds the gold, which
    // lets one save cover both.
    auto grant = [&] {
        granted = true;
        store.setInt("Car_isBuyedcar_suv", 1);
    };
    // One more than the starting 1000, the smallest price that must fail. The grant must not run
    // at all.
    EXPECT_FALSE(gold.Purchase(1001, grant));
    EXPECT_FALSE(granted);
    EXPECT_EQ(goldPosts(since), 0);
    EXPECT_TRUE(gold.Purchase(1000, grant));
    EXPECT_TRUE(granted);
    EXPECT_EQ(goldPosts(since), 1);
    SqliteSettingsStore onDisk(dir / "settings.sqlite3", false);
    // The default of -1 tells a saved balance of 0 from a missing row.
    EXPECT_EQ(onDisk.getInt("money", -1), 0);
    EXPECT_EQ(onDisk.getInt("Car_isBuyedcar_suv", 0), 1);
}

TEST(Economy, ANegativeStoredBalanceReadsAsZeroAndTakesCredits) {
    for (int32_t stored : {-5, -1, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(stored);
        test::TempDir dir;
        Engine engine;
        auto& store = engine.addSystem<SqliteSettingsStore>(dir / "settings.sqlite3");
        store.setInt("money", stored);
        LogCapture::clear();
        Economy& gold = *Economy::instance();
        EXPECT_EQ(gold.money(), 0);
        EXPECT_TRUE(LogCapture::contains("gold: the stored balance " + std::to_string(stored) +
                                         " is below 0; it reads as 0"));
        // The credit counts from the 0 that was read, not from the stored number: with -5 stored
        // the result is 100, not 95.
        EXPECT_TRUE(gold.AddMoney(100));
        EXPECT_EQ(store.getInt("money", 0), 100);
    }
}

// A balance below 0 is damage (no spend goes below 0), so it starts again from 0; a balance of
// another type reads as the default. Either way the stored value is kept aside before the first
// credit overwrites it.
TEST(Economy, AStoredBalanceTheGameCannotUseIsKeptAsideBeforeTheFirstCredit) {
    struct Case {
        const char* row; ///< type and value of the stored money row
        // A negative balance restarts at 0, giving 0 + 130 = 130. A balance of another type reads
        // as the default of 1000, giving 1130.
        int32_t after;   ///< the balance after a credit of 130
        // The row kept aside, as key, declared type, SQLite storage type and value.
        const char* kept;
    } cases[] = {
        {"'int', -5", 130, "money|int|integer|-5"},
        {"'float', 12345.5", 1130, "money|float|real|12345.5"},
        {"'string', '777'", 1130, "money|string|text|777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        test::TempDir dir;
        auto file = dir / "settings.sqlite3";
        { SqliteSettingsStore(file, false).setInt("other", 1); }
        // The store above created the table and is already closed. Raw SQL is needed to plant a
        // money row with a declared type other than int.
        test::rawSql(file, std::string("INSERT INTO settings VALUES('money', ") + c.row + ")");
        {
            // The inner scope ends the engine and its store before the file is opened again for
            // the checks.
            Engine engine;
            engine.addSystem<SqliteSettingsStore>(file);
            Economy& gold = *Economy::instance();
            EXPECT_TRUE(gold.AddMoney(130));
            EXPECT_EQ(gold.money(), c.after);
        }
        EXPECT_EQ(SqliteSettingsStore(file, false).getInt("money", 0), c.after);
        // Exactly one kept row is expected, holding the original value and not the new balance.
        EXPECT_EQ(test::keptSettings(file), std::vector<std::string>{c.kept});
    }
}

TEST(Economy, IntToCurrencyStringGroupsThreeDigitsFromTheRight) {
    struct Case {
        int64_t number;
        // May be longer than one character, as the ". " row shows; it goes between groups and
        // never in front of the first one.
        const char* separator;
        const char* expected;
    } cases[] = {
        {0, ",", "0"},
        {999, ",", "999"},
        {1000, ",", "1,000"},
        {1234567, ",", "1,234,567"},
        {1000000, ",", "1,000,000"},
        {-123, ",", "-,123"}, // the minus sign counts as a character
        {-1234, ",", "-1,234"},
        {kMax, ",", "2,147,483,647"},
        {1234567, ". ", "1. 234. 567"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Economy::IntToCurrencyString(c.number, c.separator), c.expected) << c.number;
}

} // namespace
} // namespace wr
