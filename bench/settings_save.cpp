// Cost on the calling thread of a gold write with its save (the settings store on disk, WAL,
// one fsync per commit), and of the store's save alone, saved in place (/0) or handed to the
// writer thread (/1, as the game does; the frame never waits on the disk), and of a run's end
// in the highscores (its replay file and its ranked row, the row written where the saves go).
// The folder is $WR_BENCH_DIR when set, else the system's temp.
#include "economy/Economy.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "replay/ReplayLibrary.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// A fresh folder for one benchmark, removed afterwards.
struct BenchDir {
    std::filesystem::path path;
    BenchDir() {
        const char* base = std::getenv("WR_BENCH_DIR");
        std::string pattern = ((base && *base) ? std::filesystem::path(base)
                                               : std::filesystem::temp_directory_path()) /
                              "wr-bench-XXXXXX";
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Argument 1: saves go to the writer thread (as in the game); 0: saved in place.
void GoldWriteWithSave(benchmark::State& state) {
    BenchDir dir;
    wr::Engine engine;
    auto& store = engine.addSystem<wr::SqliteSettingsStore>(dir.path / "settings.sqlite3");
    if (state.range(0)) store.writeInBackground();
    wr::Economy& gold = *wr::Economy::instance();
    int32_t value = 0;
    for (auto _ : state)
        gold.setMoney(++value % 100000);
}
BENCHMARK(GoldWriteWithSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void StoreSaveOfOneInteger(benchmark::State& state) {
    BenchDir dir;
    wr::SqliteSettingsStore store(dir.path / "settings.sqlite3");
    if (state.range(0)) store.writeInBackground();
    int32_t value = 0;
    for (auto _ : state) {
        store.setInt("money", ++value);
        benchmark::DoNotOptimize(store.save());
    }
}
BENCHMARK(StoreSaveOfOneInteger)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Argument 1: the store writes on its writer thread (as in the game); 0: in place.
void RunEndInTheHighscores(benchmark::State& state) {
    BenchDir dir;
    wr::SqliteSettingsStore store(dir.path / "settings.sqlite3");
    if (state.range(0)) store.writeInBackground();
    wr::ReplayLibrary library(dir.path);
    wr::Replay run;
    run.gameVersion = WR_VERSION;
    run.level = "LV0";
    run.vehicle = "Car_0";
    run.frameTimes.assign(60 * 72, 1.0 / 60); // a 72 s run
    int n = 0;
    for (auto _ : state) {
        run.date =
            "2026-12-24 18:" + std::to_string(10 + n / 60) + ":" + std::to_string(10 + n % 60);
        run.result.score = ++n;
        benchmark::DoNotOptimize(library.runRecorded(run));
        state.PauseTiming();
        store.flush(); // the writer catches up between runs, as between real ones
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "row on the writer thread" : "row written in place");
}
BENCHMARK(RunEndInTheHighscores)->Arg(0)->Arg(1)->Iterations(40)->Unit(benchmark::kMicrosecond);

void SettingRead(benchmark::State& state) {
    wr::SqliteSettingsStore store("");
    store.setInt("Car_isBuyedcar_suv", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getInt("Car_isBuyedcar_suv", 0));
}
BENCHMARK(SettingRead);

} // namespace

int main(int argc, char** argv) {
    wr::LogCapture::setEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
