// Tasks handed to the settings writer run on its thread, in order, and are waited for by
// flush and by closing, like the saves.
#include "platform/settings/SettingsWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace wr {
namespace {

// Filled from the writer's thread and read from the test's, hence the mutex on both sides. Both
// vectors grow together, so entry i of each belongs to the same call.
struct Seen {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    void add(int n) {
        std::lock_guard lock(mutex);
        order.push_back(n);
        threads.push_back(std::this_thread::get_id());
    }
};

// A commit that stores nothing: it records 0 and reports success, so a 0 marks a save among the
// tasks numbered from 1. It captures by reference, so seen must be declared before the writer.
SettingsWriter::Commit committing(Seen& seen) {
    return [&seen](const SettingsWriter::Batch&, std::string&) {
        seen.add(0);
        return true;
    };
}

TEST(SettingsWriter, TasksRunOnItsThreadInOrderAndFlushWaitsForThem) {
    Seen seen;
    SettingsWriter writer(committing(seen));
    for (int n = 1; n <= 5; ++n)
        writer.enqueueTask([&seen, n] { seen.add(n); });
    EXPECT_TRUE(writer.flush());
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.order, (std::vector<int>{1, 2, 3, 4, 5}));
    for (std::thread::id id : seen.threads)
        EXPECT_NE(id, std::this_thread::get_id()) << "a task ran on the frame thread";
}

TEST(SettingsWriter, ClosingRunsTheTasksAndSavesStillQueued) {
    Seen seen;
    {
        SettingsWriter writer(committing(seen));
        writer.enqueueTask([&seen] { seen.add(1); });
        writer.enqueue({{"gold", SettingValue{int32_t{5}}}});
        writer.enqueueTask([&seen] { seen.add(2); });
    }
    std::lock_guard lock(seen.mutex);
    // The size is asserted first, so the searches below look at a complete list. The save only has
    // to appear somewhere, while task 1 must come before task 2.
    ASSERT_EQ(seen.order.size(), 3u) << "every save and task ran before the writer closed";
    auto at = [&](int n) { return std::find(seen.order.begin(), seen.order.end(), n); };
    EXPECT_NE(at(0), seen.order.end());
    EXPECT_LT(at(1), at(2));
}

} // namespace
} // namespace wr
