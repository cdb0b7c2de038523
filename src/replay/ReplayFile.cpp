#include "replay/ReplayFile.h"

#include "replay/ByteStream.h"
#include "replay/ContentVersion.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>

namespace wr {
namespace {

constexpr std::string_view kMagic = "WRREPLAY";
constexpr size_t kMaxFrames = 60 * 60 * 60 * 4; ///< an hour at 240 frames a second
constexpr size_t kMaxInputs = 4'000'000;
constexpr size_t kMaxSettings = 100'000;
constexpr size_t kMaxText = 4096;
constexpr size_t kMaxHeader = 64 * 1024;
constexpr double kMaxFrameSeconds = 10;
constexpr uint32_t kFnv32Offset = 2166136261u, kFnv32Prime = 16777619u;

enum SettingType : uint8_t { kInt = 0, kFloat = 1, kString = 2 };
enum InputFlags : uint8_t { kDown = 1, kHasId = 2, kHasAt = 4, kHasName = 8 };

uint32_t checksum(std::string_view bytes) {
    uint32_t h = kFnv32Offset;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= kFnv32Prime;
    }
    return h;
}

nlohmann::json headerJson(const Replay& r) {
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
                        {"fractures", r.result.fractures}};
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
    for (const auto& [key, value] : r.settings) {
        w.str(key);
        if (auto* i = std::get_if<int32_t>(&value)) {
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
        w.varint(in.frame - frame);
        frame = in.frame;
        w.u8(static_cast<uint8_t>(e.kind));
        bool hasAt = e.at.x != 0 || e.at.y != 0;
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

std::string bodyBytes(const Replay& r) {
    ByteWriter w;
    writeClock(w, r.clock);
    w.u64(r.seed);
    writeSettings(w, r);
    writeFrameTimes(w, r.frameTimes);
    writeInputs(w, r.inputs);
    return w.bytes();
}

/// Reads the header's fields into `r`; the first missing or mistyped field is the error.
std::string readHeader(const nlohmann::json& h, Replay& r) {
    if (!h.is_object()) return "the header is not a JSON object";
    auto field = [&](const char* name, auto& out) -> bool {
        using T = std::decay_t<decltype(out)>;
        auto it = h.find(name);
        if (it == h.end()) return false;
        bool ok = false;
        if constexpr (std::is_same_v<T, std::string>) ok = it->is_string();
        if constexpr (std::is_same_v<T, bool>) ok = it->is_boolean();
        if constexpr (std::is_same_v<T, float>) ok = it->is_number();
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int>)
            ok = it->is_number_integer();
        if (ok) out = it->get<T>();
        return ok;
    };
    const std::pair<const char*, bool> checks[] = {
        {"game_version", field("game_version", r.gameVersion)},
        {"content_version", field("content_version", r.contentVersion)},
        {"level", field("level", r.level)},
        {"vehicle", field("vehicle", r.vehicle)},
        {"skin", field("skin", r.skin)},
        {"wall_on_bridge", field("wall_on_bridge", r.wallOnBridge)},
        {"wall_rate", field("wall_rate", r.wallRate)},
        {"date", field("date", r.date)},
        {"end_state_hash", field("end_state_hash", r.endStateHash)},
        {"score", field("score", r.result.score)},
        {"distance", field("distance", r.result.distance)},
        {"air_time", field("air_time", r.result.airTime)},
        {"fractures", field("fractures", r.result.fractures)}};
    for (auto& [name, ok] : checks)
        if (!ok)
            return std::string("header field \"") + name + "\" is missing or of the wrong type";
    auto size = h.find("frame_size");
    if (size == h.end() || !size->is_array() || size->size() != 2 ||
        !(*size)[0].is_number_integer() || !(*size)[1].is_number_integer())
        return "header field \"frame_size\" is missing or not two integers";
    r.frameWidth = (*size)[0].get<int>();
    r.frameHeight = (*size)[1].get<int>();
    if (r.level.empty()) return "header field \"level\" is empty";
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
    bool finite = std::isfinite(c.time) && std::isfinite(c.unscaledTime) &&
                  std::isfinite(c.fixedTime) && std::isfinite(c.timeScale) &&
                  std::isfinite(c.fixedDeltaTime) && std::isfinite(c.smoothDeltaTime);
    if (!in.failed() && (!finite || c.frameCount < 0 || c.timeScale < 0 || c.fixedDeltaTime <= 0))
        in.fail("impossible clock values");
}

void readSettings(ByteReader& in, Replay& r) {
    size_t n = in.count(kMaxSettings, 3, "settings");
    for (size_t i = 0; i < n && !in.failed(); ++i) {
        std::string key = in.str(kMaxText);
        uint8_t type = in.u8();
        if (type == kInt)
            r.settings[key] = static_cast<int32_t>(in.svarint());
        else if (type == kFloat)
            r.settings[key] = in.f32();
        else if (type == kString)
            r.settings[key] = in.str(kMaxText);
        else
            in.fail("setting \"" + key + "\" has an unknown type " + std::to_string(type));
    }
}

void readFrameTimes(ByteReader& in, Replay& r) {
    uint64_t frames = in.varint();
    if (frames > kMaxFrames) in.fail("impossible number of frames: " + std::to_string(frames));
    size_t runs = in.count(kMaxFrames, 9, "frame time runs");
    for (size_t i = 0; i < runs && !in.failed(); ++i) {
        double t = in.f64();
        uint64_t n = in.varint();
        if (!(t >= 0 && t <= kMaxFrameSeconds))
            in.fail("impossible frame time " + std::to_string(t));
        else if (n == 0 || r.frameTimes.size() + n > frames)
            in.fail("frame time runs do not add up to the frame count");
        else
            r.frameTimes.insert(r.frameTimes.end(), n, t);
    }
    if (!in.failed() && r.frameTimes.size() != frames)
        in.fail("frame time runs do not add up to the frame count");
}

void readInputs(ByteReader& in, Replay& r) {
    size_t n = in.count(kMaxInputs, 3, "inputs");
    uint64_t frame = 0;
    r.inputs.reserve(n);
    for (size_t i = 0; i < n && !in.failed(); ++i) {
        ReplayInput ri;
        frame += in.varint();
        uint8_t kind = in.u8();
        uint8_t flags = in.u8();
        if (kind >= InputEvent::kKindCount)
            in.fail("input of unknown kind " + std::to_string(kind));
        if (frame >= r.frames()) in.fail("input after the last frame");
        ri.frame = static_cast<uint32_t>(frame);
        ri.event.kind = static_cast<InputEvent::Kind>(kind);
        ri.event.down = flags & kDown;
        if (flags & kHasId) ri.event.id = static_cast<int>(in.svarint());
        if (flags & kHasAt) ri.event.at = {in.f32(), in.f32()};
        if (flags & kHasName) ri.event.name = in.str(kMaxText);
        if (!std::isfinite(ri.event.at.x) || !std::isfinite(ri.event.at.y))
            in.fail("input at an impossible position");
        r.inputs.push_back(std::move(ri));
    }
}

std::string readBody(std::string_view body, Replay& r) {
    ByteReader in(body);
    readClock(in, r.clock);
    r.seed = in.u64();
    readSettings(in, r);
    readFrameTimes(in, r);
    readInputs(in, r);
    if (!in.failed() && in.remaining() != 0) in.fail("bytes after the inputs");
    return in.failed() ? "body " + in.error() : std::string();
}

ReplayLoad failed(const std::string& name, const std::string& why) {
    return {std::nullopt, name + ": " + why};
}

} // namespace

double Replay::seconds() const {
    return std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0);
}

std::string ReplayFile::encode(const Replay& replay) {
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
    w.u32(checksum(w.bytes()));
    return w.bytes();
}

ReplayLoad ReplayFile::decode(const std::string& bytes, const std::string& name) {
    std::string_view all(bytes);
    if (all.size() < kMagic.size() || all.substr(0, kMagic.size()) != kMagic)
        return failed(name, "not a Wreckride replay");
    if (all.size() < kMagic.size() + 4 + 4 + 4 + 4) return failed(name, "cut short");
    ByteReader in(all.substr(kMagic.size(), all.size() - kMagic.size() - 4));
    uint32_t format = in.u32();
    if (format != kFormat)
        return failed(name, "replay format " + std::to_string(format) + " (this game reads " +
                                std::to_string(kFormat) + ")");
    ByteReader tail(all.substr(all.size() - 4));
    if (tail.u32() != checksum(all.substr(0, all.size() - 4)))
        return failed(name, "damaged (the checksum does not match)");
    uint32_t headerSize = in.u32();
    if (headerSize > kMaxHeader) return failed(name, "header too long");
    std::string_view header = in.bytes(headerSize, "the header");
    uint32_t bodySize = in.u32();
    std::string_view body = in.bytes(bodySize, "the body");
    if (in.failed()) return failed(name, in.error());
    if (in.remaining() != 0) return failed(name, "bytes after the body");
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
    std::filesystem::create_directories(path.parent_path(), ec);
    auto temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << encode(replay);
        out.flush();
        if (!out) {
            error = temp.string() + ": cannot be written";
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = path.string() + ": cannot be written: " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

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
