// The replay file keeps every value a playback needs exactly, and a damaged or foreign file is
// refused with a message that names it and what is wrong, never a crash.
#include "replay/ReplayFile.h"
#include "replay/ByteStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace wr {
namespace {

// Takes one filled Replay through ReplayFile's encode, decode, save and load, and then feeds
// decode files that are wrong in one chosen way. sample gives the values; its clock, inputs and
// frame times are also the base for the altered cases, so changing them can shift those. Damage
// inside the header or body goes through parts, which splits a good file, and assemble, which
// joins the pieces under a fresh checksum. Impossible values are instead set in the Replay itself
// and encoded.
Replay sample() {
    Replay r;
    r.gameVersion = WR_VERSION;
    r.contentVersion = "00112233aabbccdd";
    r.level = "LV3";
    r.vehicle = "Car_Bus";
    r.skin = "Ninja";
    r.wallOnBridge = false;
    r.wallRate = 12.5f;
    r.date = "2026-12-24 18:00:00";
    r.frameWidth = 1600;
    r.frameHeight = 900;
    r.seed = 0xfedcba9876543210ULL;
    r.startScore = 250;
    r.clock = {123.456789012345, 130.25, 123.44, 7388, 0.02f, 0.02f, 1.0f / 61};
    r.settings = {{"money", int32_t{-5}}, {"RateBigWall", 3.25f}, {"CurrentLevel", "LV3"}};
    r.frameTimes = {1.0 / 60, 1.0 / 60, 1.0 / 60, 0.0213, 1.0 / 144};
    r.inputs = {{0, {InputEvent::Kind::Key, true, 0, {}, "Right"}},
                {2, {InputEvent::Kind::PointerDown, false, 1, {640.5f, 33.25f}, {}}},
                {2, {InputEvent::Kind::Click, false, 4, {}, "Canvas/btnRun"}},
                {4, {InputEvent::Kind::Focus, true, 0, {}, {}}}};
    r.endStateHash = "0123456789abcdef";
    r.result = {42, 118.5f, 3.75f, 9};
    return r;
}

// Compares exactly, floating-point values too, because a playback that starts from slightly
// different numbers can drift away from the recorded run.
void expectSame(const Replay& a, const Replay& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.vehicle, b.vehicle);
    EXPECT_EQ(a.skin, b.skin);
    EXPECT_EQ(a.challenge, b.challenge);
    EXPECT_EQ(a.wallOnBridge, b.wallOnBridge);
    EXPECT_EQ(a.wallRate, b.wallRate);
    EXPECT_EQ(a.frameWidth, b.frameWidth);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.startScore, b.startScore);
    EXPECT_EQ(a.clock.time, b.clock.time);
    EXPECT_EQ(a.clock.unscaledTime, b.clock.unscaledTime);
    EXPECT_EQ(a.clock.fixedTime, b.clock.fixedTime);
    EXPECT_EQ(a.clock.frameCount, b.clock.frameCount);
    EXPECT_EQ(a.clock.timeScale, b.clock.timeScale);
    EXPECT_EQ(a.clock.smoothDeltaTime, b.clock.smoothDeltaTime);
    EXPECT_EQ(a.settings, b.settings);
    EXPECT_EQ(a.frameTimes, b.frameTimes);
    // The loop below indexes both lists by the length of the first. ASSERT leaves this helper when
    // the lengths differ, though the calling test goes on.
    ASSERT_EQ(a.inputs.size(), b.inputs.size());
    for (size_t i = 0; i < a.inputs.size(); ++i) {
        const InputEvent &x = a.inputs[i].event, &y = b.inputs[i].event;
        EXPECT_EQ(a.inputs[i].frame, b.inputs[i].frame);
        EXPECT_TRUE(x.kind == y.kind && x.down == y.down && x.id == y.id && x.at.x == y.at.x &&
                    x.at.y == y.at.y && x.name == y.name)
            << "input " << i;
    }
    EXPECT_EQ(a.endStateHash, b.endStateHash);
    EXPECT_EQ(a.result.score, b.result.score);
    EXPECT_EQ(a.result.distance, b.result.distance);
}

/// A file from its parts, with a correct checksum (so the parts themselves are tested).
std::string assemble(uint32_t format, const std::string& header, const std::string& body) {
    // The layout is an 8-byte magic, a 4-byte format number, the header's length and text, the
    // body's length and bytes, and last a 4-byte checksum.
    ByteWriter w;
    w.raw("WRREPLAY");
    w.u32(format);
    w.u32(static_cast<uint32_t>(header.size()));
    w.raw(header);
    w.u32(static_cast<uint32_t>(body.size()));
    w.raw(body);
    // The checksum is 32-bit FNV-1a over everything written so far, lengths included, so it has to
    // be worked out before it is appended itself. The bytes are taken as unsigned char because a
    // negative char would flip the upper bits of the hash as well.
    uint32_t h = 2166136261u;
    for (unsigned char c : w.bytes())
        h = (h ^ c) * 16777619u;
    w.u32(h);
    return w.bytes();
}

/// The sample's header and body, taken out of its encoding.
std::pair<std::string, std::string> parts() {
    std::string file = ReplayFile::encode(sample());
    // Skips the 8-byte magic and the 4-byte format number, 12 bytes in all, to start at the
    // header's length. The reader only views the text in file, so both pieces are copied into
    // strings before file goes away.
    ByteReader in(std::string_view(file).substr(12));
    uint32_t hs = in.u32();
    std::string header(in.bytes(hs, "header"));
    uint32_t bs = in.u32();
    return {header, std::string(in.bytes(bs, "body"))};
}

TEST(ReplayFile, KeepsEveryValueExactly) {
    ReplayLoad load = ReplayFile::decode(ReplayFile::encode(sample()), "sample");
    ASSERT_TRUE(load.replay) << load.error;
    expectSame(*load.replay, sample());

    // The same check through the disk. Nothing here makes the "replays" folder, so save has to
    // create it.
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(ReplayFile::save(sample(), dir.path() / "replays" / "a.wrreplay", error)) << error;
    load = ReplayFile::load(dir.path() / "replays" / "a.wrreplay");
    ASSERT_TRUE(load.replay) << load.error;
    expectSame(*load.replay, sample());
}

TEST(ReplayFile, AChallengeRunKeepsItsDayAndAnOrdinaryRunNamesNone) {
    Replay daily = sample();
    daily.challenge = "2027-01-03";
    ReplayLoad load = ReplayFile::decode(ReplayFile::encode(daily), "daily");
    ASSERT_TRUE(load.replay) << load.error;
    expectSame(*load.replay, daily);
    // parts encodes the plain sample, which sets no challenge, so the key must be left out
    // altogether rather than written with an empty value.
    auto header = nlohmann::json::parse(parts().first);
    EXPECT_FALSE(header.contains("challenge")) << "an ordinary run's file is as it was";
}

TEST(ReplayFile, AFileWithoutAStartScoreStartsAtNone) {
    auto [header, body] = parts();
    auto h = nlohmann::json::parse(header);
    // The sample's start score is 250, so reading 0 shows that the default was used. assemble
    // makes a new checksum for the shortened header; without it the file would be refused before
    // the field is looked for.
    h.erase("start_score");
    ReplayLoad load = ReplayFile::decode(assemble(1, h.dump(), body), "older.wrreplay");
    ASSERT_TRUE(load.replay) << load.error;
    EXPECT_EQ(load.replay->startScore, 0);
}

TEST(ReplayFile, ADamagedFileGivesAClearErrorAndNoCrash) {
    const std::string good = ReplayFile::encode(sample());
    const auto split = parts();
    const std::string header = split.first, body = split.second;
    // Gives the sample's header with one field replaced, or removed when the value is null. It
    // parses the good header anew on each call, so the cases do not add up.
    auto headerWith = [&](const char* key, nlohmann::json value) {
        auto h = nlohmann::json::parse(header);
        if (value.is_null())
            h.erase(key);
        else
            h[key] = value;
        return h.dump();
    };
    std::string flipped = good;
    // Flips a single bit in the middle of the file and leaves the stored checksum alone.
    flipped[good.size() / 2] ^= 0x40;
    ByteWriter hugeCount; // the clock, the seed, then a settings count of 2^60
    // The prefix is 46 bytes: three doubles (24), the frame count 7388 as a varint (2), three
    // floats (12) and the seed (8). A sample frame count that needs another number of bytes would
    // move this cut and spoil all three hand-made bodies.
    hugeCount.raw(body.substr(0, 8 * 3 + 2 + 4 * 3 + 8));
    hugeCount.varint(1ULL << 60);
    ByteWriter splitRuns; // no settings, 30,000 frames of 1/60 s as two runs, no input
    splitRuns.raw(body.substr(0, 8 * 3 + 2 + 4 * 3 + 8));
    // After the settings count come the total number of frames, the number of runs, and for each
    // run its frame time and length. The inputs follow with their own count.
    splitRuns.varint(0);
    splitRuns.varint(30'000);
    splitRuns.varint(2);
    // Each run has 15,000 frames and the two add up to the stated 30,000, so the counts agree.
    // What must be refused is the total, which splitting one frame time into shorter runs may not
    // hide.
    for (int i = 0; i < 2; ++i) {
        splitRuns.f64(1.0 / 60);
        splitRuns.varint(15'000);
    }
    splitRuns.varint(0);
    ByteWriter wideSetting; // the clock, the seed, one int setting of 2^40, no frames
    wideSetting.raw(body.substr(0, 8 * 3 + 2 + 4 * 3 + 8));
    wideSetting.varint(1);
    wideSetting.str("money");
    // The 0 marks the setting's value as a whole number, and the signed varint after it can hold
    // far more than 32 bits, so decode has to check the range itself.
    wideSetting.u8(0);
    wideSetting.svarint(1LL << 40);
    // Three zero bytes are three varints of 0: no frames, no runs, no inputs. The string is built
    // by count because a literal of zero bytes would end at its first one.
    wideSetting.raw(std::string(3, '\0'));
    // Cases made with assemble carry a correct checksum and so reach the check they are meant for;
    // the others stop earlier. 7.1e192 fits a double but not a float. 18,000,000,000,000,000,000
    // fits an unsigned 64-bit number but not a signed one, so it must not be narrowed before its
    // range is checked. The last case keeps 14 bytes, which is the magic, the format and half of
    // the header's length; the 0xff bytes make that length huge, and the answer must still be the
    // checksum error.
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "not a Wreckride replay"},
        {"text", "hello, I am not a replay", "not a Wreckride replay"},
        {"magic only", "WRREPLAY", "cut short"},
        {"cut in half", good.substr(0, good.size() / 2), "checksum"},
        {"one byte changed", flipped, "checksum"},
        {"newer format", assemble(2, header, body), "replay format 2"},
        {"header not JSON", assemble(1, "{not json", body), "header is not valid JSON"},
        {"header field missing", assemble(1, headerWith("level", nullptr), body),
         "\"level\" is missing"},
        {"header field mistyped", assemble(1, headerWith("score", "many"), body), "\"score\""},
        {"challenge mistyped", assemble(1, headerWith("challenge", 20270103), body),
         "\"challenge\" is not a text"},
        {"distance beyond a float", assemble(1, headerWith("distance", 7.1e192), body),
         "\"distance\" is out of range"},
        {"negative air time", assemble(1, headerWith("air_time", -2.5), body),
         "\"air_time\" is out of range"},
        {"wall rate beyond a float", assemble(1, headerWith("wall_rate", -1e39), body),
         "\"wall_rate\" is out of range"},
        {"score beyond 32 bits", assemble(1, headerWith("score", 5'000'000'000LL), body),
         "\"score\" is out of range"},
        {"negative fractures", assemble(1, headerWith("fractures", -3), body),
         "\"fractures\" is out of range"},
        {"fractures beyond 32 bits",
         assemble(1, headerWith("fractures", 18'000'000'000'000'000'000ULL), body),
         "\"fractures\" is out of range"},
        {"negative frame size", assemble(1, headerWith("frame_size", {-1600, 900}), body),
         "\"frame_size\""},
        {"huge frame size", assemble(1, headerWith("frame_size", {1600, 1 << 30}), body),
         "\"frame_size\""},
        {"start score below 0", assemble(1, headerWith("start_score", -3), body),
         "\"start_score\" is out of range"},
        {"start score beyond 32 bits",
         assemble(1, headerWith("start_score", int64_t{1} << 40), body),
         "\"start_score\" is out of range"},
        {"start score a fraction", assemble(1, headerWith("start_score", 2.5), body),
         "\"start_score\" is of the wrong type"},
        {"body cut short", assemble(1, header, body.substr(0, body.size() - 3)), "body ends"},
        {"body with extra bytes", assemble(1, header, body + "xx"), "bytes after the inputs"},
        {"impossible count", assemble(1, header, hugeCount.bytes()), "impossible number"},
        {"frames split into runs of one frame time", assemble(1, header, splitRuns.bytes()),
         "more than a run lasts"},
        {"setting beyond 32 bits", assemble(1, header, wideSetting.bytes()),
         "setting \"money\" does not fit in 32 bits"},
        {"lengths beyond the file",
         assemble(1, header, body).substr(0, 14) + std::string(40, '\xff'), "checksum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayLoad load = ReplayFile::decode(c.bytes, "broken.wrreplay");
        EXPECT_FALSE(load.replay);
        EXPECT_EQ(load.error.rfind("broken.wrreplay: ", 0), 0u) << load.error;
        EXPECT_NE(load.error.find(c.says), std::string::npos) << load.error;
    }
    // A file that cannot be opened is reported through the same error field as a damaged one.
    EXPECT_NE(ReplayFile::load("/nonexistent/dir/x.wrreplay").error.find("cannot be read"),
              std::string::npos);
}

TEST(ReplayFile, ImpossibleValuesInAWellFormedFileAreRefused) {
    struct Case {
        const char* name;
        void (*change)(Replay&);
        const char* says;
    } cases[] = {
        {"NaN clock", [](Replay& r) { r.clock.time = std::nan(""); }, "impossible clock"},
        {"negative frame time", [](Replay& r) { r.frameTimes[1] = -1; }, "impossible frame time"},
        {"input after the end", [](Replay& r) { r.inputs.back().frame = 99; }, "after the last"},
        {"unknown input kind",
         [](Replay& r) { r.inputs[0].event.kind = static_cast<InputEvent::Kind>(77); },
         "unknown kind 77"},
        {"infinite setting",
         [](Replay& r) { r.settings["RateBigWall"] = std::numeric_limits<float>::infinity(); },
         "\"RateBigWall\" is not a finite number"},
        {"an hour of frames and no input",
         [](Replay& r) {
             // 216,000 frames are one hour at 60 per second. Equal frame times are stored as one
             // run, so a file of a few bytes could otherwise make decode build a list of that
             // length.
             r.frameTimes.assign(216'000, 1.0 / 60);
             r.inputs.clear();
         },
         "more than a run lasts"},
        {"the longest frames without an input, and one more",
         [](Replay& r) {
             // 5 * 60 * 60 * 2 is 36,000 frames, ten minutes at 60 per second. With one input that
             // many are still kept, as the next test shows, and 36,001 are refused.
             r.frameTimes.assign(5 * 60 * 60 * 2 + 1, 1.0 / 60);
             r.inputs = {{0, {InputEvent::Kind::ScriptButton, true, 0, {}, "gas"}}};
         },
         "more than a run lasts"},
        {"infinite position",
         [](Replay& r) { r.inputs[1].event.at.x = std::numeric_limits<float>::infinity(); },
         "impossible position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case, so one change does not reach the next.
        Replay r = sample();
        c.change(r);
        // encode writes the impossible value without complaint and with a matching checksum, so
        // only decode's own checks can refuse it.
        ReplayLoad load = ReplayFile::decode(ReplayFile::encode(r), "odd.wrreplay");
        EXPECT_FALSE(load.replay);
        EXPECT_NE(load.error.find(c.says), std::string::npos) << load.error;
    }
}

TEST(ReplayFile, LongRecordingsThatAFileAccountsForAreKept) {
    struct Case {
        const char* name;
        void (*change)(Replay&);
    } cases[] = {
        {"a fixed frame rate with one held input",
         [](Replay& r) {
             // Exactly at the limit: one frame more is refused in the test above.
             r.frameTimes.assign(5 * 60 * 60 * 2, 1.0 / 60);
             r.inputs = {{30, {InputEvent::Kind::ScriptButton, true, 0, {}, "gas"}}};
         }},
        {"an hour of frame times that differ, no input",
         [](Replay& r) {
             // Neighbouring times always differ, since i % 7 steps from 0 to 6 and back to 0, so
             // no two frames share a run. The file really holds all 216,000 times, and its size
             // accounts for the length that is refused when the frames are equal.
             r.frameTimes.clear();
             for (int i = 0; i < 216'000; ++i)
                 r.frameTimes.push_back(1.0 / 60 + (i % 7) * 1e-5);
             r.inputs.clear();
         }},
        {"values at the ends of their ranges",
         [](Replay& r) {
             r.result = {std::numeric_limits<int32_t>::min(), 0, 1e9f,
                         std::numeric_limits<int32_t>::max()};
             // The largest float passes with either sign, while -1e39 in the test above lies
             // beyond it. Below, a frame size of 0 is accepted and only negative or huge ones are
             // refused.
             r.wallRate = -std::numeric_limits<float>::max();
             r.frameWidth = r.frameHeight = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Replay r = sample();
        c.change(r);
        ReplayLoad load = ReplayFile::decode(ReplayFile::encode(r), "long.wrreplay");
        ASSERT_TRUE(load.replay) << load.error;
        expectSame(*load.replay, r);
    }
}

} // namespace
} // namespace wr
