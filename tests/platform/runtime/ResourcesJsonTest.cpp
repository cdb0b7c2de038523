// A content file with a JSON syntax error is reported with the parser's line and column.
#include "platform/runtime/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(ResourcesJson, SyntaxErrorsNameTheLineAndColumn) {
    test::TempDir dir;
    dir.write("scenes/Broken.json", "{\n  \"objects\": [,]\n}\n");
    Resources resources(dir.path());
    std::string error;
    EXPECT_EQ(resources.json("scenes/Broken", &error), nullptr);
    EXPECT_NE(error.find("Broken.json: not valid JSON"), std::string::npos) << error;
    EXPECT_NE(error.find("line 2, column 15"), std::string::npos) << error;
}

} // namespace
} // namespace wr
