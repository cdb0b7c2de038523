// Writing a 6 s crash clip (640x360, 30 fps animated WebP) of a recorded run headless: a pass
// to find the hardest hit, a pass drawing the 180 frames (1280x720), encoding on the worker
// thread. The time is measured in this process; the peak RSS of an export is measured on the
// game's own command (`wreckride --replay FILE --export-clip OUT`) in a child process, so it
// counts that export alone. The goal for the peak is 120 MB.
#include "app/App.h"
#include "app/ClipExport.h"
#include "replay/ReplayLibrary.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

/// Peak RSS in MB of the game binary beside this one exporting `replay`; -1 when it failed.
double exportPeakRssMb(const std::filesystem::path& replay, const std::filesystem::path& dir) {
    auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "wreckride";
    std::vector<std::string> args{game.string(),
                                  "--replay",
                                  replay.string(),
                                  "--export-clip",
                                  (dir / "child-clip.webp").string(),
                                  "--data-dir",
                                  (dir / "child-data").string(),
                                  "--ads",
                                  "none"};
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage ru{};
    if (::wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(ru.ru_maxrss) / 1024;
}

void BM_ExportSixSecondClip(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() /
               ("wreckride-bench-clip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gas.txt") << "0.5 press gas\n";
    wr::LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.dataDir = (dir / "data").string();
    o.inputScript = (dir / "gas.txt").string();
    std::filesystem::path replay;
    {
        wr::GameSession session(o);
        session.start();
        session.run(60 * 60, true);
        replay = wr::ReplayLibrary::current()->bestReplay("LV0");
    }
    wr::LaunchOptions base;
    base.ads = "none";
    for (auto _ : state) {
        std::string why = wr::exportClip(replay.string(), (dir / "clip.webp").string(), base);
        if (!why.empty()) state.SkipWithError(why.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "clip.webp"));
    double peak = exportPeakRssMb(replay, dir);
    if (peak < 0) state.SkipWithError("the game's --export-clip run failed");
    state.counters["peak_rss_MB"] = peak;
    state.SetLabel(std::string("scene LV0, frames 1280x720 to 640x360, build ") + WR_BUILD_TYPE +
                   ", 1 frame thread + 1 encoder, peak RSS goal 120 MB");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ExportSixSecondClip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
