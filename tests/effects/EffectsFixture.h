/*
 * Writes small JSON templates into a temporary folder, starts an Engine with a FixedClock on it
 * for one test, and removes both afterwards. The order matters at both ends: the files exist
 * before the engine is built, and the engine is gone before its folder is deleted. Tests move time
 * forward with runSeconds() or the engine's own frame calls.
 */
#pragma once
// A throw-away resource folder with small effect templates, and an engine on it.
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace wr::test {

class EffectsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests in one process
        // reuse the name, which works because TearDown() removes the folder.
        root_ = std::filesystem::temp_directory_path() / ("wr_effects_" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "FX");
        std::filesystem::create_directories(root_ / "scenes");
        // Three particles at time 0, living 1 s without looping, so the effect runs out by itself.
        const std::string burst = R"({"type": "ParticleSystem", "looping": false, "duration": 0.1,
            "rateOverTime": 0, "bursts": [{"time": 0, "count": 3}], "startLifetime": 1,
            "startSize": [0.1, 0.2], "startSpeed": [1, 2]})";
        write("FX/Spark", R"({"name": "Spark", "components": [)" + burst + "]}");
        // Has the same object name as FX/Spark under another path; only the tag tells their
        // instances apart.
        write("FX/Spark2", R"({"name": "Spark", "tag": "Second", "components": [)" + burst + "]}");
        write("FX/Puff", R"({"name": "Puff"})");
        write("FX/Blood", R"({"name": "Blood", "components": [)" + burst +
                              R"(, {"type": "BloodParticle", "ps": ["."]}]})");
        write("FX/Dust-0", R"({"name": "Dust-0", "components": [)" + burst +
                               R"(, {"type": "DustParticle", "ps": ["."]}]})");
        write("scenes/Empty", R"({"objects": []})");
        engine_ = std::make_unique<Engine>(std::make_unique<FixedClock>(), root_);
        // Cleared after the engine is built, so a test sees only messages logged from then on.
        LogCapture::clear();
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    void write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // write() returns.
        std::ofstream(root_ / (rel + ".json")) << text;
    }
    /// Runs frames until `seconds` more of real time have passed (60 frames a second).
    void runSeconds(double seconds) { engine_->runFrames(static_cast<long>(seconds * 60 + 0.5)); }
    Engine& engine() { return *engine_; }

    std::filesystem::path root_;
    std::unique_ptr<Engine> engine_;
};

} // namespace wr::test
