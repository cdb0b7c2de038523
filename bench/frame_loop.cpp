// Frame loop cost: 10,000 components on 1,000 objects, every-frame and physics-step moments.
#include "platform/runtime/Engine.h"

#include <benchmark/benchmark.h>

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

void BM_FrameLoop(benchmark::State& state) {
    wr::Engine engine;
    engine.time().fixedDeltaTime = 1.0f / 60.0f; // one physics step per frame
    for (int i = 0; i < kObjects; ++i) {
        auto& o = engine.createObject("o" + std::to_string(i));
        for (int c = 0; c < kComponentsPerObject; ++c)
            o.addComponent<Ticker>();
    }
    engine.frame(); // first-frame starts
    for (auto _ : state)
        engine.frame();
    // One iteration is a whole frame, so the reported time divided by this 10,000 is the cost per
    // component.
    state.counters["components"] = kObjects * kComponentsPerObject;
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
