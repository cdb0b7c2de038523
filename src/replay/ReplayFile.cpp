/*
 * Writes a replay as a checked binary file and reads it back. The file is a magic text, a format
 * number, a JSON header for what describes the run, a binary body for what playback needs, and a
 * checksum over all before it. Decoding works from the outside in: magic, format, checksum, sizes,
 * then header and body, each step relying on the one before. Each write function of the body has a
 * read function that must take the same fields in the same order. Whether a decoded replay suits
 * this build is a separate question, answered by incompatibility.
 */
#include "replay/ReplayFile.h"

#include "platform/os/DurableFile.h"
#include "replay/ByteStream.h"
#include "replay/ContentVersion.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <numeric>

namespace wr {
namespace {

constexpr std::string_view kMagic = "WRREPLAY";
constexpr size_t kMaxFrames = 60 * 60 * 60 * 4; ///< an hour at 240 frames a second
constexpr size_t kMaxInputs = 4'000'000;
/// Frames one input or one run of frame times may stand for: five minutes at 60 frames a
/// second, the longest a headless run waits for the end.
constexpr uint64_t kFramesPerEntry = 5 * 60 * 60;
constexpr size_t kMaxSettings = 100'000;
constexpr size_t kMaxText = 4096;
constexpr size_t kMaxHeader = 64 * 1024;
constexpr double kMaxFrameSeconds = 10;
/// Distances in metres and times in seconds of a run's result: far beyond any level.
constexpr double kMaxResultValue = 1e9;
/// Pixels of a side of the recorded frame (0: recorded without a renderer).
constexpr double kMaxFrameSide = 65536;
constexpr uint32_t kFnv32Offset = 2166136261u, kFnv32Prime = 16777619u;

// These values are stored in the file, so existing ones must keep their numbers.
enum SettingType : uint8_t { kInt = 0, kFloat = 1, kString = 2 };
// Bits combined into one byte per input. The last three say which optional fields follow; the
// first is the value of the down state itself.
enum InputFlags : uint8_t { kDown = 1, kHasId = 2, kHasAt = 4, kHasName = 8 };

// The FNV-1a hash: each byte is mixed in before the multiplication, which wraps at 32 bits. Going
// through unsigned char gives the same result whether or not plain char is signed.
uint32_t checksum(std::string_view bytes) {
    uint32_t h = kFnv32Offset;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= kFnv32Prime;
    }
    return h;
}

nlohmann::json headerJson(const Replay& r) {
    // The names and types here must agree with readHeader, which refuses a file that lacks any of
    // them except the start score and the challenge.
    nlohmann::json h = {{"game_version", r.gameVersion},
                        {"content_version", r.contentVersion},
                        {"level", r.level},
                        {"vehicle", r.vehicle},
                        {"skin", r.skin},
                        {"wall_on_bridge", r.wallOnBridge},
                        {"wall_rate", r.wallRate},
                        {"date", r.date},
                        {"frame_size", {r.frameWidth, r.frameHeight}},
                        {"end_state_hash", r.endStateHash},
                        {"score", r.result.score},
                        {"distance", r.result.distance},
                        {"air_time", r.result.airTime},
                        {"fractures", r.result.fractures},
                        {"start_score", r.startScore}};
    if (!r.challenge.empty()) h["challenge"] = r.challenge; // ordinary runs keep their bytes
    return h;
}

void writeClock(ByteWriter& w, const ClockState& c) {
    w.f64(c.time);
    w.f64(c.unscaledTime);
    w.f64(c.fixedTime);
    w.svarint(c.frameCount);
    w.f32(c.timeScale);
    w.f32(c.fixedDeltaTime);
    w.f32(c.smoothDeltaTime);
}

void writeSettings(ByteWriter& w, const Replay& r) {
    w.varint(r.settings.size());
    // The map is sorted by key, so equal settings give equal bytes whatever order they were set
    // in.
    for (const auto& [key, value] : r.settings) {
        w.str(key);
        if (auto* i = std::get_if<int32_t>(&value)) {
            // The type byte goes before the value, as the reader needs it to know how to read what
            // follows.
            w.u8(kInt);
            w.svarint(*i);
        } else if (auto* f = std::get_if<float>(&value)) {
            w.u8(kFloat);
            w.f32(*f);
        } else {
            w.u8(kString);
            w.str(std::get<std::string>(value));
        }
    }
}

/// Frame times as runs of equal values: a fixed frame rate costs a few bytes.
void writeFrameTimes(ByteWriter& w, const std::vector<double>& times) {
    // Times are compared exactly, with no tolerance, so playback gets the very values that were
    // recorded. Ten minutes at a steady rate make one run, while times of 0.016, 0.016, 0.017 and
    // 0.016 make three, because just neighbours are joined.
    std::vector<std::pair<double, uint64_t>> runs;
    for (double t : times)
        if (!runs.empty() && runs.back().first == t)
            ++runs.back().second;
        else
            runs.emplace_back(t, 1);
    w.varint(times.size());
    w.varint(runs.size());
    for (auto& [t, n] : runs) {
        w.f64(t);
        w.varint(n);
    }
}

void writeInputs(ByteWriter& w, const std::vector<ReplayInput>& inputs) {
    w.varint(inputs.size());
    uint32_t frame = 0;
    for (const ReplayInput& in : inputs) {
        const InputEvent& e = in.event;
        // Stores the distance from the previous input's frame: inputs at frames 10, 10 and 25 are
        // written as 10, 0 and 15. The list must be in frame order, since a step back would wrap
        // around to a huge number.
        w.varint(in.frame - frame);
        frame = in.frame;
        w.u8(static_cast<uint8_t>(e.kind));
        bool hasAt = e.at.x != 0 || e.at.y != 0;
        // Zero ids, zero positions and empty names are left out and marked by a clear bit, which
        // keeps a plain key press to a few bytes.
        w.u8(static_cast<uint8_t>((e.down ? kDown : 0) | (e.id ? kHasId : 0) |
                                  (hasAt ? kHasAt : 0) | (e.name.empty() ? 0 : kHasName)));
        if (e.id) w.svarint(e.id);
        if (hasAt) {
            w.f32(e.at.x);
            w.f32(e.at.y);
        }
        if (!e.name.empty()) w.str(e.name);
    }
}

// The order here is the order readBody expects. Nothing in the body marks where one section ends
// and the next begins.
std::string bodyBytes(const Replay& r) {
    ByteWriter w;
    writeClock(w, r.clock);
    w.u64(r.seed);
    writeSettings(w, r);
    writeFrameTimes(w, r.frameTimes);
    writeInputs(w, r.inputs);
    return w.bytes();
}

/// The range a header number must lie in: a value outside it (or one a float cannot hold)
/// would not survive being written back.
struct NumberRange {
    double lo, hi;
};
constexpr double kFloatMax = std::numeric_limits<float>::max();
constexpr double kInt32Min = std::numeric_limits<int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<int32_t>::max();
constexpr NumberRange kAnyFloat{-kFloatMax, kFloatMax};
constexpr NumberRange kNotNegative{0, kMaxResultValue};
constexpr NumberRange kAnyInt32{kInt32Min, kInt32Max};
constexpr NumberRange kCount{0, kInt32Max};
constexpr NumberRange kFrameSide{0, kMaxFrameSide};

/// Reads a number of type `T` within `range` from `j`; empty when it is none.
template <class T> std::string readNumber(const nlohmann::json& j, NumberRange range, T& out) {
    // Whole-number targets demand a JSON integer, so 3.0 is refused for them, while float targets
    // take either kind.
    bool integral = std::is_integral_v<T>;
    if (integral ? !j.is_number_integer() : !j.is_number()) return "of the wrong type";
    double v = j.get<double>();
    // Checked before the cast, which would be undefined for a value the target cannot hold. A
    // double holds every 32-bit integer exactly, so going through one loses nothing in range.
    if (!std::isfinite(v) || v < range.lo || v > range.hi) return "out of range";
    out = static_cast<T>(v);
    return {};
}

/// Reads the header's fields into `r`; the first missing, mistyped or out-of-range field is
/// the error.
std::string readHeader(const nlohmann::json& h, Replay& r) {
    if (!h.is_object()) return "the header is not a JSON object";
    std::string why;
    // Reads one required field and picks the check by the type of the target. Text and flags
    // ignore the range; a number must be given one, since the default spans just 0 to 0. On
    // failure the reason is left in the shared text and the target is not changed.
    auto field = [&](const char* name, auto& out, NumberRange range = {}) -> bool {
        using T = std::decay_t<decltype(out)>;
        auto it = h.find(name);
        if (it == h.end()) {
            why = std::string("header field \"") + name + "\" is missing";
            return false;
        }
        std::string wrong;
        if constexpr (std::is_same_v<T, std::string>) {
            if (it->is_string())
                out = it->get<std::string>();
            else
                wrong = "of the wrong type";
        } else if constexpr (std::is_same_v<T, bool>) {
            if (it->is_boolean())
                out = it->get<bool>();
            else
                wrong = "of the wrong type";
        } else {
            wrong = readNumber(*it, range, out);
        }
        if (!wrong.empty()) why = std::string("header field \"") + name + "\" is " + wrong;
        return wrong.empty();
    };
    // The chain stops at the first failure, so the reason belongs to that field and is not
    // replaced by a later one.
    bool ok = field("game_version", r.gameVersion) && field("content_version", r.contentVersion) &&
              field("level", r.level) && field("vehicle", r.vehicle) && field("skin", r.skin) &&
              field("wall_on_bridge", r.wallOnBridge) &&
              field("wall_rate", r.wallRate, kAnyFloat) && field("date", r.date) &&
              field("end_state_hash", r.endStateHash) &&
              field("score", r.result.score, kAnyInt32) &&
              field("distance", r.result.distance, kNotNegative) &&
              field("air_time", r.result.airTime, kNotNegative) &&
              field("fractures", r.result.fractures, kCount);
    if (!ok) return why;
    auto size = h.find("frame_size");
    // The tests build on each other: the elements are looked at after the value is known to be an
    // array of two. A side of 0 is allowed, for runs recorded without a renderer.
    if (size == h.end() || !size->is_array() || size->size() != 2 ||
        !readNumber((*size)[0], kFrameSide, r.frameWidth).empty() ||
        !readNumber((*size)[1], kFrameSide, r.frameHeight).empty())
        return "header field \"frame_size\" is missing or not two whole numbers from 0 to " +
               std::to_string(static_cast<int>(kMaxFrameSide));
    if (r.level.empty()) return "header field \"level\" is empty";
    // Files written before runs kept their start score started at none.
    if (h.contains("start_score") && !field("start_score", r.startScore, kCount)) return why;
    // Only replays of a daily challenge name one.
    if (h.contains("challenge") && !field("challenge", r.challenge))
        return "header field \"challenge\" is not a text";
    return {};
}

void readClock(ByteReader& in, ClockState& c) {
    c.time = in.f64();
    c.unscaledTime = in.f64();
    c.fixedTime = in.f64();
    c.frameCount = static_cast<long>(in.svarint());
    c.timeScale = in.f32();
    c.fixedDeltaTime = in.f32();
    c.smoothDeltaTime = in.f32();
    // Tested as a group because a NaN would slip through the comparisons below, each of which is
    // false for it.
    bool finite = std::isfinite(c.time) && std::isfinite(c.unscaledTime) &&
                  std::isfinite(c.fixedTime) && std::isfinite(c.timeScale) &&
                  std::isfinite(c.fixedDeltaTime) && std::isfinite(c.smoothDeltaTime);
    // A time scale of 0 is accepted, as in a paused game, but the fixed step must be above 0. The
    // check is skipped when reading has failed, so that the error names the real cause.
    if (!in.failed() && (!finite || c.frameCount < 0 || c.timeScale < 0 || c.fixedDeltaTime <= 0))
        in.fail("impossible clock values");
}

/// A signed number that must fit in 32 bits; `what` names it in the error.
int32_t int32(ByteReader& in, const std::string& what) {
    int64_t v = in.svarint();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        // The 0 returned after this is a filler; the reader has failed, so the replay is given up.
        in.fail(what + " does not fit in 32 bits");
        return 0;
    }
    return static_cast<int32_t>(v);
}

void readSettings(ByteReader& in, Replay& r) {
    // The 3 is the smallest setting in bytes: an empty key's length, the type and a one-byte
    // value.
    size_t n = in.count(kMaxSettings, 3, "settings");
    for (size_t i = 0; i < n && !in.failed(); ++i) {
        std::string key = in.str(kMaxText);
        uint8_t type = in.u8();
        if (type == kInt) {
            // Assigning by key means a repeated key keeps the last value in the file.
            r.settings[key] = int32(in, "setting \"" + key + "\"");
        } else if (type == kFloat) {
            float f = in.f32();
            if (!std::isfinite(f)) in.fail("setting \"" + key + "\" is not a finite number");
            r.settings[key] = f;
        } else if (type == kString)
            r.settings[key] = in.str(kMaxText);
        else
            in.fail("setting \"" + key + "\" has an unknown type " + std::to_string(type));
    }
}

/// Frame times as the file holds them: runs of one time over a number of frames.
struct FrameTimeRuns {
    // The frame count as the file states it, kept apart from the runs so that the two can be
    // compared.
    uint64_t frames = 0;
    std::vector<std::pair<double, uint64_t>> runs;
};

// Keeps the times as runs instead of expanding them, because a few bytes can claim a great many
// frames. readBody expands them after its other checks.
FrameTimeRuns readFrameTimes(ByteReader& in) {
    FrameTimeRuns f;
    f.frames = in.varint();
    if (f.frames > kMaxFrames) in.fail("impossible number of frames: " + std::to_string(f.frames));
    // A run takes at least 9 bytes: 8 for the time and 1 for its length.
    size_t runs = in.count(kMaxFrames, 9, "frame time runs");
    uint64_t total = 0;
    for (size_t i = 0; i < runs && !in.failed(); ++i) {
        double t = in.f64();
        uint64_t n = in.varint();
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(t >= 0 && t <= kMaxFrameSeconds))
            in.fail("impossible frame time " + std::to_string(t));
        else if (n == 0 || total + n > f.frames)
            in.fail("frame time runs do not add up to the frame count");
        total += n;
        f.runs.emplace_back(t, n);
    }
    if (!in.failed() && total != f.frames)
        in.fail("frame time runs do not add up to the frame count");
    return f;
}

void readInputs(ByteReader& in, uint64_t frames, Replay& r) {
    // An input takes at least 3 bytes: the frame step, the kind and the flags.
    size_t n = in.count(kMaxInputs, 3, "inputs");
    uint64_t frame = 0;
    for (size_t i = 0; i < n && !in.failed(); ++i) {
        ReplayInput ri;
        uint64_t step = in.varint();
        // The current frame stays below the frame count, so with 100 frames and the last input at
        // 90 a step of 9 reaches the final frame, 99, and a step of 10 is refused. With no frames
        // at all any input is refused.
        if (step >= frames - frame) { // also keeps the sum from wrapping around
            in.fail("input after the last frame");
            break;
        }
        frame += step;
        uint8_t kind = in.u8();
        uint8_t flags = in.u8();
        // A failure here does not leave the loop at once; the rest of this input is still handled
        // and the loop condition then ends it. The result is dropped by readBody.
        if (kind >= InputEvent::kKindCount)
            in.fail("input of unknown kind " + std::to_string(kind));
        ri.frame = static_cast<uint32_t>(frame);
        ri.event.kind = static_cast<InputEvent::Kind>(kind);
        ri.event.down = flags & kDown;
        if (flags & kHasId) ri.event.id = int32(in, "an input's id");
        // A braced list is evaluated from left to right, so x is read before y. Function arguments
        // would give no such promise.
        if (flags & kHasAt) ri.event.at = {in.f32(), in.f32()};
        if (flags & kHasName) ri.event.name = in.str(kMaxText);
        if (!std::isfinite(ri.event.at.x) || !std::isfinite(ri.event.at.y))
            in.fail("input at an impossible position");
        r.inputs.push_back(std::move(ri));
    }
}

/// A run ends by itself a while after its last input (the resting rider's countdown), so
/// every stretch of frames is paid for in the file: by an input or by a run of frame times
/// (a windowed recording's frame times differ from frame to frame).
void checkFramesAreRecorded(ByteReader& in, const FrameTimeRuns& times, const Replay& r) {
    // Runs of one time next to each other count once, as the file is written.
    uint64_t runs = 0;
    // Without this, a file could split one steady time into many runs and so claim more frames.
    // Three neighbouring runs of 0.02 count as one.
    for (size_t i = 0; i < times.runs.size(); ++i)
        if (i == 0 || times.runs[i].first != times.runs[i - 1].first) ++runs;
    // One input and one run of times allow 2 x 18000 = 36000 frames, and 36001 are refused. With
    // the limits on inputs and runs the product stays far below the 64-bit maximum.
    uint64_t entries = r.inputs.size() + runs;
    if (!in.failed() && times.frames > entries * kFramesPerEntry)
        in.fail(std::to_string(times.frames) + " frames for " + std::to_string(r.inputs.size()) +
                " inputs and " + std::to_string(runs) + " frame time runs: more than a run lasts");
}

std::string readBody(std::string_view body, Replay& r) {
    ByteReader in(body);
    readClock(in, r.clock);
    r.seed = in.u64();
    readSettings(in, r);
    FrameTimeRuns times = readFrameTimes(in);
    // Inputs are checked against the frame count, so they are not read unless that count was read
    // without an error.
    if (!in.failed()) readInputs(in, times.frames, r);
    if (!in.failed() && in.remaining() != 0) in.fail("bytes after the inputs");
    checkFramesAreRecorded(in, times, r);
    if (in.failed()) return "body " + in.error();
    // Only now, with every frame paid for in the file, do the frames take memory.
    r.frameTimes.reserve(times.frames);
    for (auto& [t, n] : times.runs)
        r.frameTimes.insert(r.frameTimes.end(), n, t);
    return {};
}

// An empty replay together with a reason that starts with the name of the file.
ReplayLoad failed(const std::string& name, const std::string& why) {
    return {std::nullopt, name + ": " + why};
}

} // namespace

double Replay::seconds() const {
    // The start value is 0.0 because its type is the type of the sum; a plain 0 would cut every
    // partial sum to a whole number.
    return std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0);
}

std::string ReplayFile::encode(const Replay& replay) {
    // Text that is not valid UTF-8 gets replacement characters here; by default the library would
    // throw and the recording would be lost.
    std::string header =
        headerJson(replay).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string body = bodyBytes(replay);
    ByteWriter w;
    w.raw(kMagic);
    w.u32(kFormat);
    w.u32(static_cast<uint32_t>(header.size()));
    w.raw(header);
    w.u32(static_cast<uint32_t>(body.size()));
    w.raw(body);
    // Comes last because it covers all the bytes before it, the magic included.
    w.u32(checksum(w.bytes()));
    return w.bytes();
}

ReplayLoad ReplayFile::decode(const std::string& bytes, const std::string& name) {
    std::string_view all(bytes);
    if (all.size() < kMagic.size() || all.substr(0, kMagic.size()) != kMagic)
        return failed(name, "not a Wreckride replay");
    // Besides the magic there are four 32-bit numbers: format, header size, body size and
    // checksum. Any file shorter than that is refused before the slices below are taken, which
    // count back from the end.
    if (all.size() < kMagic.size() + 4 + 4 + 4 + 4) return failed(name, "cut short");
    // This reader sees what lies between the magic and the checksum, so nothing but the header and
    // body may be left for it after the format and sizes.
    ByteReader in(all.substr(kMagic.size(), all.size() - kMagic.size() - 4));
    uint32_t format = in.u32();
    // Tested before the checksum, so a file of another format is reported as such and not as
    // damaged.
    if (format != kFormat)
        return failed(name, "replay format " + std::to_string(format) + " (this game reads " +
                                std::to_string(kFormat) + ")");
    ByteReader tail(all.substr(all.size() - 4));
    if (tail.u32() != checksum(all.substr(0, all.size() - 4)))
        return failed(name, "damaged (the checksum does not match)");
    uint32_t headerSize = in.u32();
    if (headerSize > kMaxHeader) return failed(name, "header too long");
    // The header and body are views into the bytes passed in, not copies, so those must stay alive
    // until the parsing is done.
    std::string_view header = in.bytes(headerSize, "the header");
    uint32_t bodySize = in.u32();
    std::string_view body = in.bytes(bodySize, "the body");
    if (in.failed()) return failed(name, in.error());
    if (in.remaining() != 0) return failed(name, "bytes after the body");
    // Parsing is told not to throw; broken JSON comes back as a discarded value instead.
    auto h = nlohmann::json::parse(header, nullptr, false);
    if (h.is_discarded()) return failed(name, "the header is not valid JSON");
    Replay r;
    if (std::string why = readHeader(h, r); !why.empty()) return failed(name, why);
    if (std::string why = readBody(body, r); !why.empty()) return failed(name, why);
    return {std::move(r), {}};
}

ReplayLoad ReplayFile::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed(path.string(), "cannot be read");
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return decode(bytes, path.string());
}

bool ReplayFile::save(const Replay& replay, const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, the write that follows fails
    // and gives the reason.
    std::filesystem::create_directories(path.parent_path(), ec);
    return DurableFile::write(path, encode(replay), error);
}

// An empty text means the replay can be played. Both versions must match exactly, with the game
// version tested first. Loading does not call this, so a replay from another version can still be
// read and listed, and whoever starts playback has to ask.
std::string ReplayFile::incompatibility(const Replay& replay) {
    if (replay.gameVersion != WR_VERSION)
        return "this replay was recorded with Wreckride " + replay.gameVersion +
               " and cannot be played with " + WR_VERSION;
    if (replay.contentVersion != ContentVersion::current())
        return "this replay was recorded with other game content (" + replay.contentVersion +
               ", this game has " + ContentVersion::current() + ") and cannot be played";
    return {};
}

} // namespace wr
