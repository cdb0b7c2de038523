// The content version covers every JSON resource however the folder is laid out: a build tree
// links its resource folders from the sources, an install copies them.
#include "replay/ContentVersion.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// A resource folder of two levels with a scene and a template.
void writeContent(const test::TempDir& dir, const std::string& at) {
    dir.write(at + "/scenes/LV0.json", R"({"objects": []})");
    dir.write(at + "/Car/Bus.json", R"({"name": "Bus"})");
    dir.write(at + "/notes.txt", "not content");
}

TEST(ContentVersion, LinkedFoldersCountAsTheirContents) {
    test::TempDir dir;
    writeContent(dir, "copied");
    writeContent(dir, "sources");
    std::filesystem::create_directories(dir / "linked");
    std::filesystem::create_directory_symlink(dir / "sources/scenes", dir / "linked/scenes");
    std::filesystem::create_directory_symlink(dir / "sources/Car", dir / "linked/Car");
    std::filesystem::create_symlink(dir / "sources/notes.txt", dir / "linked/notes.txt");

    std::string copied = ContentVersion::of(dir / "copied");
    EXPECT_NE(copied, ContentVersion::of(dir / "empty-folder"));
    EXPECT_EQ(ContentVersion::of(dir / "linked"), copied);
}

TEST(ContentVersion, ALinkLoopEnds) {
    test::TempDir dir;
    writeContent(dir, "copied");
    writeContent(dir, "looped");
    std::filesystem::create_directory_symlink(dir / "looped", dir / "looped/scenes/again");
    EXPECT_EQ(ContentVersion::of(dir / "looped"), ContentVersion::of(dir / "copied"));
}

} // namespace
} // namespace wr
