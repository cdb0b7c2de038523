// Vehicle templates whose tree is malformed: the record lookup logs the template and finds no
// record, instead of throwing out of the level set-up.
#include "economy/Catalogue.h"
#include "run/LevelManager.h"
#include "run/RunFixture.h"

namespace wr {
namespace {

using VehicleTemplateRecordTest = test::RunFixture;

TEST_F(VehicleTemplateRecordTest, MalformedTemplatesGiveNoRecordAndALogLine) {
    // Equal numbers of openers and closers make a balanced document, so this case is about depth
    // and not about syntax. A lookup that recursed without a limit could run out of stack here.
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += R"({"children": [)";
    for (int i = 0; i < 20000; ++i)
        deep += "]}";
    const std::pair<const char*, std::string> cases[] = {
        {"component that is a number", R"({"components": [42]})"},
        {"component type that is a number", R"({"components": [{"type": 7}]})"},
        {"components that are an object", R"({"components": {"type": "SimpleCarController"}})"},
        {"child that is a string", R"({"children": ["Wheel"]})"},
        {"children twenty thousand deep", deep},
        {"document that is a list", "[1, 2]"},
    };
    Catalogue::forgetAll();
    GameObject& holder = engine().createObject("Level");
    auto& lm = holder.addComponent<LevelManager>();
    int row = 0;
    for (auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // All six rows expect the same wording, so the log is emptied to keep an earlier row's
        // line from answering for this one.
        LogCapture::clear();
        // Each row has its own path, case0 to case5, which ties the logged line to its template.
        // The template is named without the .json that the file and the log line carry.
        std::string path = "Car/Bad/case" + std::to_string(row++);
        dir_.write(path + ".json", text);
        EXPECT_EQ(lm.recordOf(Template{path}), nullptr);
        EXPECT_TRUE(LogCapture::contains(path + ".json: no SimpleCarController with a MyCarInfo"));
    }
}

} // namespace
} // namespace wr
