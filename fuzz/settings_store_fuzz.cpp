// The settings store: any bytes as settings.sqlite3 open as a store (or are moved aside), take
// a change, save, and read back what was saved.
#include "FuzzSupport.h"
#include "platform/settings/SqliteSettingsStore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    auto dir = wr::fuzz::scratch() / "store";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    auto file = dir / "settings.sqlite3";
    wr::fuzz::writeFile(file, wr::fuzz::asText(data, size));
    int32_t money = 0;
    {
        wr::SqliteSettingsStore store(file, false);
        money = store.getInt("money", 1000);
        (void)store.getString("CurrentLevel", "");
        (void)store.getFloat("sound-", 1);
        store.setInt("money", money == 1000 ? 1100 : 1000);
        if (!store.save()) return 0;
        money = store.getInt("money", 0);
    }
    wr::SqliteSettingsStore again(file, false);
    if (again.getInt("money", -1) != money) std::abort(); // a saved value must read back
    return 0;
}
