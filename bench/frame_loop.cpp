// Frame loop cost: 10,000 components on 1,000 objects, every-frame and physics-step moments;
// all of them ticking, or one in ten (most of a level's components implement no moment).
#include "platform/runtime/Engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 10;

class Ticker : public wr::Component {
  public:
    // With one update and one fixed update per frame, adding 1 and halving settle this between 1
    // and 2, so it neither grows without bound nor fades to zero in a long run.
    float value = 0;
    void onUpdate() override { value += 1.0f; }
    void onFixedUpdate() override { value *= 0.5f; }
};

/// A component with no per-frame moment (a collider, a sprite, data).
class Idle : public wr::Component {
  public:
    float value = 0;
};

void BM_FrameLoop(benchmark::State& state) {
    const int tickersPerObject = static_cast<int>(state.range(0));
    wr::Engine engine;
    engine.time().fixedDeltaTime = 1.0f / 60.0f; // one physics step per frame
    for (int i = 0; i < kObjects; ++i) {
        auto& o = engine.createObject("o" + std::to_string(i));
        for (int c = 0; c < kComponentsPerObject; ++c) {
            if (c < tickersPerObject)
                o.addComponent<Ticker>();
            else
                o.addComponent<Idle>();
        }
    }
    engine.frame(); // first-frame starts
    for (auto _ : state)
        engine.frame();
    state.counters["components"] = kObjects * kComponentsPerObject;
    state.counters["ticking"] = kObjects * tickersPerObject;
    state.SetLabel(std::string("engine only, build ") + WR_BUILD_TYPE + ", 1 thread");
}
BENCHMARK(BM_FrameLoop)->Arg(kComponentsPerObject)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
