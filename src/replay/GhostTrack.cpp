/*
 * Builds a ghost track in memory and turns it into bytes and back. Frames do not own their poses:
 * each names a stretch of one shared pose list, and each pose names an entry of a shared part
 * list. Building therefore means beginning a frame, then adding its poses before the next frame
 * begins. Encoding and decoding must walk the same fields in the same order, since the bytes carry
 * no field names. Decoding checks every index and count as it goes and gives up the whole track on
 * the first failure.
 */
#include "replay/GhostTrack.h"

#include "replay/ByteStream.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace wr {
namespace {

constexpr std::string_view kMagic = "WRGHOST1";
constexpr size_t kMaxText = 4096;
constexpr size_t kMaxParts = 4096;
constexpr size_t kMaxFrames = 60 * 60 * 60 * 4; ///< an hour at 240 frames a second
constexpr size_t kMaxPoses = 64'000'000;
// The smallest sizes an entry can have in the file. A part has two text lengths, a one-byte order
// and six floats; a frame has a double, a float and a one-byte count; a pose has a one-byte part
// index and three floats. They must follow any change to the format.
constexpr size_t kMinPartBytes = 2 + 1 + 24;
constexpr size_t kMinFrameBytes = 8 + 4 + 1;
constexpr size_t kMinPoseBytes = 1 + 12;

void writeColor(ByteWriter& w, Color c) {
    w.f32(c.r);
    w.f32(c.g);
    w.f32(c.b);
    w.f32(c.a);
}

Color readColor(ByteReader& r) {
    Color c;
    c.r = r.f32();
    c.g = r.f32();
    c.b = r.f32();
    c.a = r.f32();
    return c;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Reads the parts; false (with the reason on `r`) when one is damaged.
bool readParts(ByteReader& r, GhostTrack& t) {
    size_t n = r.count(kMaxParts, kMinPartBytes, "parts");
    for (size_t i = 0; i < n && !r.failed(); ++i) {
        GhostPart p;
        p.sprite = r.str(kMaxText);
        p.sortingLayer = r.str(kMaxText);
        p.order = static_cast<int32_t>(r.svarint());
        p.scale.x = r.f32();
        p.scale.y = r.f32();
        p.color = readColor(r);
        if (!r.failed() && !finite(p.scale)) r.fail("part " + std::to_string(i) + ": bad scale");
        t.parts.push_back(std::move(p));
    }
    return !r.failed();
}

bool readFrames(ByteReader& r, GhostTrack& t) {
    size_t n = r.count(kMaxFrames, kMinFrameBytes, "frames");
    // The running total doubles as the index of the next frame's first pose, which is why the file
    // stores counts alone.
    uint64_t poses = 0;
    double last = -1;
    for (size_t i = 0; i < n && !r.failed(); ++i) {
        GhostFrame f;
        f.seconds = r.f64();
        f.distance = r.f32();
        uint64_t count = r.varint();
        if (r.failed()) break;
        // Times may repeat but not go back, because frameAt does a binary search over them. The
        // count is compared with the limit by itself first, so the sum after it cannot wrap
        // around.
        if (!std::isfinite(f.seconds) || f.seconds < last || !std::isfinite(f.distance))
            r.fail("frame " + std::to_string(i) + ": bad time or distance");
        else if (count > kMaxPoses || poses + count > kMaxPoses)
            r.fail("frame " + std::to_string(i) + ": too many poses");
        f.firstPose = static_cast<uint32_t>(poses);
        f.poseCount = static_cast<uint32_t>(count);
        poses += count;
        last = f.seconds;
        t.frames.push_back(f);
    }
    return !r.failed();
}

bool readPoses(ByteReader& r, GhostTrack& t) {
    // Frames lie back to back in the pose list, so the end of the last one is the total.
    size_t total = t.frames.empty() ? 0 : t.frames.back().firstPose + t.frames.back().poseCount;
    // Dividing the bytes left by the smallest pose shows early that the file is too short: 130
    // bytes can hold at most 10 poses.
    if (r.remaining() / kMinPoseBytes < total) r.fail("poses: fewer than the frames hold");
    for (size_t i = 0; i < total && !r.failed(); ++i) {
        GhostPose p;
        uint64_t part = r.varint();
        p.position.x = r.f32();
        p.position.y = r.f32();
        p.angle = r.f32();
        if (r.failed()) break;
        // The index is checked while still 64 bits wide, so the narrowing below cannot turn a huge
        // value into a valid one.
        if (part >= t.parts.size())
            r.fail("pose " + std::to_string(i) + ": no part " + std::to_string(part));
        else if (!finite(p.position) || !std::isfinite(p.angle))
            r.fail("pose " + std::to_string(i) + ": bad position or angle");
        p.part = static_cast<uint32_t>(part);
        t.poses.push_back(p);
    }
    return !r.failed();
}

} // namespace

uint32_t GhostTrack::partIndex(const GhostPart& part) {
    // A linear search that compares all fields, so two renderers that look the same share one
    // part.
    auto it = std::find(parts.begin(), parts.end(), part);
    if (it != parts.end()) return static_cast<uint32_t>(it - parts.begin());
    parts.push_back(part);
    return static_cast<uint32_t>(parts.size() - 1);
}

void GhostTrack::beginFrame(double seconds, float distance) {
    // The new frame starts where the pose list ends now. With 12 poses stored it gets first pose
    // 12 and count 0, and addPose raises the count.
    frames.push_back({seconds, distance, static_cast<uint32_t>(poses.size()), 0});
}

void GhostTrack::addPose(GhostPose pose) {
    // A pose added before any frame has nothing to belong to and is dropped.
    if (frames.empty()) return;
    poses.push_back(pose);
    ++frames.back().poseCount;
}

size_t GhostTrack::frameAt(double seconds) const {
    // Finds the first frame later than the time asked for and steps back one. With frames at 0,
    // 0.02 and 0.04, asking for 0.03 finds index 2 and returns 1. An empty track also gives 0, so
    // callers must check for that before using the index.
    auto it = std::upper_bound(frames.begin(), frames.end(), seconds,
                               [](double s, const GhostFrame& f) { return s < f.seconds; });
    return it == frames.begin() ? 0 : static_cast<size_t>(it - frames.begin()) - 1;
}

std::filesystem::path GhostTrack::fileFor(const std::filesystem::path& dataDir,
                                          const std::string& table) {
    return dataDir / kFolder / (table + kExtension);
}

std::string GhostTrack::encode() const {
    ByteWriter w;
    w.raw(kMagic);
    w.str(level);
    w.str(runDate);
    w.svarint(runScore);
    w.f64(runStart);
    w.varint(parts.size());
    for (const GhostPart& p : parts) {
        w.str(p.sprite);
        w.str(p.sortingLayer);
        w.svarint(p.order);
        w.f32(p.scale.x);
        w.f32(p.scale.y);
        writeColor(w, p.color);
    }
    w.varint(frames.size());
    for (const GhostFrame& f : frames) {
        w.f64(f.seconds);
        w.f32(f.distance);
        w.varint(f.poseCount);
    }
    for (const GhostPose& p : poses) {
        w.varint(p.part);
        w.f32(p.position.x);
        w.f32(p.position.y);
        w.f32(p.angle);
    }
    return w.bytes();
}

std::optional<GhostTrack> GhostTrack::decode(const std::string& bytes, const std::string& file,
                                             std::string& error) {
    ByteReader r(bytes);
    if (r.bytes(kMagic.size(), "magic") != kMagic) {
        error = file + ": not a ghost track";
        return std::nullopt;
    }
    GhostTrack t;
    t.level = r.str(kMaxText);
    t.runDate = r.str(kMaxText);
    t.runScore = static_cast<int32_t>(r.svarint());
    t.runStart = r.f64();
    // Exactly -1 is accepted as the mark of a run that never started; other negative values and
    // NaN are refused.
    if (!r.failed() && !(std::isfinite(t.runStart) && (t.runStart >= 0 || t.runStart == -1)))
        r.fail("bad start of the run");
    // The order matters: poses are checked against the parts and counted by the frames, so both
    // must be read first.
    if (readParts(r, t) && readFrames(r, t) && readPoses(r, t) && r.remaining() != 0)
        r.fail(std::to_string(r.remaining()) + " bytes after the poses");
    if (r.failed()) {
        error = file + ": " + r.error();
        return std::nullopt;
    }
    return t;
}

bool GhostTrack::save(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto temp = file;
    // Appended to the full name, so the temporary file lies in the same folder and the rename
    // stays within one file system.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << encode();
        out.flush();
        // One check covers a failed open, a short write and a failed flush, since the stream keeps
        // its error state. A folder that could not be created shows up here too.
        if (!out) {
            error = temp.string() + ": cannot be written";
            return false;
        }
    }
    // The block above has closed the stream by now; Windows may refuse to rename a file that is
    // still open.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = file.string() + ": cannot be written: " + ec.message();
        // The message has been built already, because this call overwrites the error code.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<GhostTrack> GhostTrack::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return decode(bytes, file.string(), error);
}

} // namespace wr
