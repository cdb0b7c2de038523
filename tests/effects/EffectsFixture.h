/*
 * Writes a handful of tiny particle, blood and dust templates and an empty scene as JSON, then
 * makes the engine, so tests on this fixture start with the files in place.
 */
#pragma once
// A throw-away resource folder with small effect templates, and an engine on it.
#include "support/EngineFixture.h"

#include <string>

namespace wr::test {

class EffectsFixture : public EngineFixture {
  protected:
    void SetUp() override {
        // With no steady rate and a single burst at time 0, a system emits exactly three
        // particles, which tests can count.
        const std::string burst = R"({"type": "ParticleSystem", "looping": false, "duration": 0.1,
            "rateOverTime": 0, "bursts": [{"time": 0, "count": 3}], "startLifetime": 1,
            "startSize": [0.1, 0.2], "startSpeed": [1, 2]})";
        write("FX/Spark", R"({"name": "Spark", "components": [)" + burst + "]}");
        // Shares the object name "Spark" with FX/Spark; only the path and the tag differ.
        write("FX/Spark2", R"({"name": "Spark", "tag": "Second", "components": [)" + burst + "]}");
        write("FX/Puff", R"({"name": "Puff"})");
        write("FX/Blood", R"({"name": "Blood", "components": [)" + burst +
                              R"(, {"type": "BloodParticle", "ps": ["."]}]})");
        write("FX/Dust-0", R"({"name": "Dust-0", "components": [)" + burst +
                               R"(, {"type": "DustParticle", "ps": ["."]}]})");
        write("scenes/Empty", R"({"objects": []})");
        makeEngine();
    }
    void write(const std::string& rel, const std::string& text) { dir_.write(rel + ".json", text); }
};

} // namespace wr::test
