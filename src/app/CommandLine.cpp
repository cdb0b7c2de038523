/*
 * Turns argv into a CommandLine in two stages. CLI11 first fills the bound fields, leaving numbers
 * and the screenshot request as plain text in RawOptions. Separate checks then convert that text
 * and test rules that span several options. Each stage returns an exit status to end the process
 * with, or nothing to go on, and the first status stops the sequence. Mistakes print their reason
 * and the help on stderr and yield kBadCommandLine.
 */
#include "app/CommandLine.h"

#include "core/SceneNames.h"
#include "platform/clock/DateTime.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>

namespace wr {
namespace {

/// More frames than this (about six months of game) is a typing error.
constexpr unsigned long long kMaxFrames = 1'000'000'000;

/// The options read as text first, checked once CLI11 is done.
struct RawOptions {
    // These texts stay empty when their option is not given, and the checks read empty as absent.
    std::string frames;
    std::string seed;
    std::string screenshot;
    // Both options belong to the CLI::App and are valid only while it lives. They are kept for
    // count(), which tells whether the option was given even when its value is empty.
    CLI::Option* dataDir = nullptr;
    CLI::Option* edit = nullptr;
};

/// A decimal whole number of at most `max` (digits only: "010" is ten, not eight).
bool parseDecimal(const std::string& text, unsigned long long max, unsigned long long& out) {
    // Digits alone pass, so signs, spaces and prefixes such as "0x" are refused before the
    // conversion.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
    // Two limits apply: from_chars reports a number too big for 64 bits, and max catches smaller
    // ones, so 1000000001 converts but fails as a frame count. On failure out keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size() || v > max) return false;
    out = v;
    return true;
}

// Returns the status so that a check can report and leave in one statement.
int badCommandLine(const CLI::App& app, const std::string& what) {
    std::cerr << what << "\n" << app.help();
    return kBadCommandLine;
}

// The options hold references to cl and raw and write to them during the parse, so both must
// outlive it.
void addRunOptions(CLI::App& app, CommandLine& cl, RawOptions& raw) {
    // A name without dashes makes this the positional argument. ExistingFile turns a missing path
    // into a parse error, so it is reported before the later checks.
    app.add_option("level", cl.launch.levelFile, "Play this level file (a custom level)")
        ->check(CLI::ExistingFile);
    app.add_flag("--headless", cl.headless, "Run without a window, as fast as possible");
    app.add_option("--scene", cl.launch.scene, "Start in this scene");
    app.add_option("--frames", raw.frames, "Stop after N frames");
    app.add_flag("--until-end", cl.untilEnd, "Stop when the run has ended");
    app.add_option("--report", cl.report, "Write a JSON report to FILE");
    app.add_option("--input", cl.launch.inputScript, "Replay a timed input script")
        ->check(CLI::ExistingFile);
    app.add_option("--replay", cl.replay, "Play a recorded run (headless: check its end state)")
        ->check(CLI::ExistingFile);
    app.add_option("--export-clip", cl.clip, "With --replay: write its crash clip (animated WebP)");
    // Accepts zero or one value, so a bare --edit is valid and leaves editFile empty.
    raw.edit = app.add_option("--edit", cl.editFile,
                              "Open the level editor (on FILE, a level file, when given)")
                   ->expected(0, 1);
    app.add_option("--screenshot", raw.screenshot, "Save a PNG picture: FILE[@frame]");
    app.add_option("--seed", raw.seed, "Seed of the random generator");
}

/// --edit opens the editor's scene, alone.
std::optional<int> checkEdit(const CLI::App& app, const RawOptions& raw, CommandLine& cl) {
    // The count is needed because an empty editFile looks the same for a bare --edit and for none
    // at all.
    cl.edit = raw.edit->count() > 0;
    if (!cl.edit) return std::nullopt;
    if (!cl.launch.scene.empty() || !cl.replay.empty())
        return badCommandLine(app, "--edit: the editor opens alone, not with --scene or --replay");
    // Set only after the conflict test above, which would otherwise take the editor's own scene
    // for a --scene from the user.
    cl.launch.scene = scenes::kEditor;
    return std::nullopt;
}

void addSettingOptions(CLI::App& app, LaunchOptions& opt, RawOptions& raw) {
    raw.dataDir = app.add_option("--data-dir", opt.dataDir,
                                 "Folder for settings and screenshots (an absolute path)");
    app.add_option("--ads", opt.ads, "Advert stand-in: ready, none, fail or skip")
        ->check(CLI::IsMember({"ready", "none", "fail", "skip"}));
    // A CLI11 check returns an empty string to accept the value; other text is the error message.
    app.add_option("--clock", opt.wallClock, "Start the device clock at an ISO 8601 time")
        ->check([](const std::string& t) {
            return DateTime::parseIso(t) ? "" : "expected a time like 2026-12-24T09:00:00+01:00";
        });
    app.add_flag("--no-analytics", opt.noAnalytics, "Write no analytics events");
    app.add_flag("--mute", opt.mute, "No sound");
    app.add_flag("--fullscreen", opt.fullscreen, "Start in fullscreen");
    app.add_flag("--debug-physics", opt.debugPhysics, "Draw colliders, joints and contacts");
    app.set_version_flag("--version", std::string("wreckride ") + WR_VERSION);
}

/// CLI11's own parse; an exit status when it ends the process.
std::optional<int> parseOptions(CLI::App& app, int argc, char** argv) {
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must come before the general one, or --help would end as a mistake with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; CLI11's own error code is dropped in favour of
        // kBadCommandLine.
        app.exit(e);
        std::cerr << app.help();
        return kBadCommandLine;
    }
    return std::nullopt;
}

// An option that was not given leaves its field alone, so frames stays at -1, while "--frames 0"
// stores a real 0.
std::optional<int> checkNumbers(const CLI::App& app, const RawOptions& raw, CommandLine& cl) {
    unsigned long long number = 0;
    if (!raw.frames.empty()) {
        if (!parseDecimal(raw.frames, kMaxFrames, number))
            return badCommandLine(app, "--frames: expected a whole number from 0 to " +
                                           std::to_string(kMaxFrames) + ", not \"" + raw.frames +
                                           "\"");
        // The cast loses nothing, since kMaxFrames fits even a 32-bit long.
        cl.frames = static_cast<long>(number);
    }
    if (!raw.seed.empty()) {
        if (!parseDecimal(raw.seed, std::numeric_limits<uint64_t>::max(), number))
            return badCommandLine(app, "--seed: expected a whole number, not \"" + raw.seed + "\"");
        cl.launch.seed = number;
    }
    return std::nullopt;
}

/// The player's own store is used only when no folder is named: an empty or relative name is a
/// mistake, not a wish for the default.
std::optional<int> checkDataDir(const CLI::App& app, const RawOptions& raw,
                                const LaunchOptions& opt) {
    if (raw.dataDir->count() > 0 && !std::filesystem::path(opt.dataDir).is_absolute())
        return badCommandLine(app, "--data-dir: expected an absolute folder path, not \"" +
                                       opt.dataDir + "\"");
    return std::nullopt;
}

/// FILE[@frame] into the launch's screenshot file and frame.
std::optional<int> splitScreenshot(const CLI::App& app, std::string shot, LaunchOptions& opt) {
    if (shot.empty()) return std::nullopt;
    auto at = shot.rfind('@');
    if (at != std::string::npos) {
        unsigned long long number = 0;
        if (!parseDecimal(shot.substr(at + 1), kMaxFrames, number))
            return badCommandLine(app, "--screenshot: bad frame number in \"" + shot + "\"");
        opt.screenshotFrame = static_cast<long>(number);
        shot = shot.substr(0, at);
    }
    opt.screenshotFile = shot;
    return std::nullopt;
}

} // namespace

std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App app{"Wreckride: a 2D physics crash game"};
    RawOptions raw;
    addRunOptions(app, out, raw);
    addSettingOptions(app, out.launch, raw);
    // The parse must come first, because the checks below read what it stored.
    if (auto status = parseOptions(app, argc, argv)) return status;
    if (auto status = checkNumbers(app, raw, out)) return status;
    if (auto status = checkDataDir(app, raw, out.launch)) return status;
    if (auto status = checkEdit(app, raw, out)) return status;
    return splitScreenshot(app, raw.screenshot, out.launch);
}

} // namespace wr
