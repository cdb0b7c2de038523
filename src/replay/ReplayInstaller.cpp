// Every engine of the game records its level runs, or, launched with a replay, plays it back
// against an in-memory copy of the recorded settings under the recorded frame times.
#include "replay/ReplayInstaller.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "progression/DailyChallenge.h"
#include "replay/GhostPlayer.h"
#include "replay/GhostRecorder.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayViewer.h"

namespace wr {
namespace {

void installPlayer(Engine& e, const LaunchOptions& o) {
    ReplayLoad load = ReplayFile::load(o.replayFile);
    if (!load.replay) {
        logError(load.error);
        return;
    }
    std::string why = ReplayFile::incompatibility(*load.replay);
    if (why.empty())
        why = ReplayLaunch::levelProblem(load.replay->level, e.buildList(), o.levelFile);
    if (!why.empty()) {
        logError(o.replayFile + ": " + why);
        return;
    }
    if (!o.memorySettings)
        logWarning("replay " + o.replayFile + " plays against the settings on disk");
    ReplayPlayer::loadSettings(*load.replay);
    e.setClock(std::make_unique<ReplayClock>(load.replay->frameTimes, o.frameSeconds));
    e.addSystem<ReplayPlayer>(e, std::move(*load.replay), !o.headless);
}

// Both branches fill the same "replay" key, but only playback writes "matches", which is how
// ReplayLaunch::verdict tells a played replay from a recorded run. Without a player or a finished
// recording the key stays out.
[[maybe_unused]] const bool reported = ReportSections::add("replay", [](nlohmann::json& r) {
    Engine* e = Engine::currentIfAny();
    if (!e) return;
    if (auto* player = e->system<ReplayPlayer>()) {
        r["replay"] = {{"level", player->replay().level},
                       {"frames", player->replay().frames()},
                       {"finished", player->finished()},
                       {"recorded_state_hash", player->replay().endStateHash},
                       {"state_hash", player->endStateHash()},
                       {"matches", player->matches()}};
    } else if (auto* rec = e->system<ReplayRecorder>(); rec && rec->lastRecorded()) {
        // "bytes" encodes the whole run again just to measure it.
        const Replay& last = *rec->lastRecorded();
        r["replay"] = {{"recorded_level", last.level},
                       {"frames", last.frames()},
                       {"inputs", last.inputs.size()},
                       {"bytes", ReplayFile::encode(last).size()}};
    }
});

} // namespace

void installReplayPlayer(Engine& e, const LaunchOptions& o) {
    if (!o.replayFile.empty()) installPlayer(e, o);
}

void installReplayRecorder(Engine& e, const LaunchOptions& o) {
    if (!o.replayFile.empty()) return;
    // The viewer before the recorder: on leaving a replay it gives the player's settings back
    // before the recorder notes what the next run starts from.
    e.addSystem<ReplayViewer>(e, o.headless);
    auto& recorder = e.addSystem<ReplayRecorder>(e);
    auto& ghosts = e.addSystem<GhostRecorder>(e, recorder); // samples after the recorder began
    std::filesystem::path dir = dataDirectory(o.dataDir);
    if (dir.empty() || o.memorySettings) return;
    // A second instance of the game lists the player's replays but keeps none of its own.
    auto& library = e.addSystem<ReplayLibrary>(dir, SettingsStore::current().readOnlyReason());
    // Only the instance holding the data folder clears what a killed one left in it.
    if (auto* store = e.system<SqliteSettingsStore>(); store && store->holdsDataFolder())
        library.tidyUp();
    e.addSystem<GhostPlayer>(e, library, dir);
    recorder.addListener([&library, &ghosts, dir](const Replay& r) {
        if (library.runRecorded(r) == 1) ghosts.keep(r, dir); // a new best: the table's ghost
        // Only a live run pays: playbacks are not recorded.
        if (!r.challenge.empty()) DailyChallenge::payReward(r.challenge, DailyChallenge::today());
    });
}

} // namespace wr
