// Whole-file writes through a part file: the file takes the whole new bytes or keeps the old,
// nothing is left beside it, and the part files a kill leaves are removed on request.
#include "platform/os/DurableFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace wr {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts direct children, folders included, without descending. A missing folder throws.
size_t entries(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(DurableFile, WritesOrReplacesTheWholeFileAndLeavesNoPartBehind) {
    test::TempDir dir;
    auto file = dir / "run.wrreplay";
    std::string error;
    ASSERT_TRUE(DurableFile::write(file, "first", error)) << error;
    // The second text is longer than the first, and the exact comparison below would catch bytes
    // appended to the old "first".
    ASSERT_TRUE(DurableFile::write(file, std::string(100000, 'x'), error)) << error;
    EXPECT_EQ(readFile(file), std::string(100000, 'x'));
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(DurableFile, AFileThatCannotBeWrittenIsNamedAndLeavesNothing) {
    test::TempDir dir;
    std::string error;
    // The parent folder does not exist, so the part file itself cannot be created, and the error
    // names that path.
    EXPECT_FALSE(DurableFile::write(dir / "missing/run.wrreplay", "bytes", error));
    EXPECT_NE(error.find((dir / "missing/run.wrreplay.part").string()), std::string::npos) << error;
    // Here the parent exists and only the final name is blocked, so this covers a failure that
    // must also clear away its part file.
    std::filesystem::create_directory(dir / "taken.wrreplay"); // a folder holds the name
    error.clear();
    EXPECT_FALSE(DurableFile::write(dir / "taken.wrreplay", "bytes", error));
    EXPECT_NE(error.find("taken.wrreplay"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.wrreplay.part"));
}

// The count of 2 is a.wrreplay.part and b.webp.part. Files in subfolders and a folder whose name
// ends in .part stay, and a folder that does not exist counts as 0.
TEST(DurableFile, RemovesOnlyThePartFilesOfTheFolder) {
    test::TempDir dir;
    dir.write("a.wrreplay.part", "half");
    dir.write("b.webp.part", "half");
    dir.write("c.wrreplay", "whole");
    dir.write("inner/d.wrreplay.part", "in a subfolder");
    std::filesystem::create_directory(dir / "e.part");
    EXPECT_EQ(DurableFile::removeLeftovers(dir.path()), 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "c.wrreplay"));
    EXPECT_TRUE(std::filesystem::exists(dir / "inner/d.wrreplay.part"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "e.part"));
    EXPECT_EQ(DurableFile::removeLeftovers(dir / "no-such-folder"), 0);
}

} // namespace
} // namespace wr
