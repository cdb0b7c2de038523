// The game's command line run in-process: what a player or a script sees from one launch
// (exit status and the written report).
#include "app/App.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace wr {
namespace {

struct Launch {
    int status = -1;
    nlohmann::json report;
    std::string reportText;
};

/// Runs the game with `args` (after the program name), writing its report into `dir`.
Launch launch(const test::TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), "wreckride");
    std::string reportPath = (dir.path() / "report.json").string();
    args.insert(args.end(), {"--report", reportPath});
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    Launch l;
    l.status = runApp(static_cast<int>(argv.size()), argv.data());
    std::ifstream in(reportPath, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    l.reportText = buf.str();
    l.report = nlohmann::json::parse(l.reportText, nullptr, false);
    return l;
}

std::vector<std::string> shortRun(const test::TempDir& dir) {
    return {"--headless", "--mute",   "--ads", "none",       "--scene",
            "LV0",        "--frames", "3",     "--data-dir", (dir.path() / "data").string()};
}

bool logHas(const nlohmann::json& report, const std::string& needle) {
    for (auto& line : report["log"])
        if (line.get<std::string>().find(needle) != std::string::npos) return true;
    return false;
}

TEST(AppCommandLine, ReportIsValidJsonWhenTheLogHoldsBytesThatAreNotUtf8) {
    test::TempDir dir;
    auto script = dir.write("binary.txt", std::string("0.5 press g\xFF\xFE\n\x01\x80\n", 13));
    auto args = shortRun(dir);
    args.insert(args.end(), {"--input", script.string()});
    Launch l = launch(dir, args);
    ASSERT_FALSE(l.report.is_discarded()) << "not JSON:\n" << l.reportText;
    EXPECT_TRUE(logHas(l.report, "g\\xFF\\xFE")) << l.reportText;
}

} // namespace
} // namespace wr
