// A ranked table opened read-only reads what another opener stored and creates or changes
// nothing: no file where there was none, no row inserted.
#include "platform/settings/RankedTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(RankedTable, AReadOnlyTableReadsAndCreatesNothing) {
    test::TempDir dir;
    auto file = dir.path() / "settings.sqlite3";
    std::vector<RankedRow> dropped;
    {
        RankedTable missing(file, "highscores", 10, true);
        EXPECT_TRUE(missing.rows("LV0").empty());
        EXPECT_EQ(missing.insert("LV0", 100, {{"score", 100}}, dropped), 0);
        EXPECT_FALSE(std::filesystem::exists(file)) << "no file where there was none";
    }
    RankedTable writer(file, "highscores", 10);
    ASSERT_EQ(writer.insert("LV0", 300, {{"score", 300}}, dropped), 1);
    RankedTable reader(file, "highscores", 10, true);
    ASSERT_EQ(reader.rows("LV0").size(), 1u);
    EXPECT_EQ(reader.rows("LV0")[0].fields["score"], 300);
    EXPECT_EQ(reader.insert("LV0", 900, {{"score", 900}}, dropped), 0);
    EXPECT_EQ(reader.editFields([](nlohmann::json& f) { return f.erase("score") > 0; }), -1);
    EXPECT_EQ(writer.rows("LV0").size(), 1u) << "nothing was inserted";
    EXPECT_EQ(writer.rows("LV0")[0].fields["score"], 300) << "nothing was changed";
}

} // namespace
} // namespace wr
