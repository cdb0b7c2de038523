// Level files: what is written reads back the same and writes the same bytes again, and every
// kind of bad file is refused with the file and the field named, without throwing.
#include "editor/LevelFile.h"
#include "editor/LevelPalette.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace wr {
namespace {

using Json = nlohmann::json;

// The other tests address these pieces by index, so the order matters: newLevelDocument() puts the
// launch bridge at 0, and the pushes add crates at 1 and 2, the bomb at 3, the pool at 4 and the
// prop at 5. Inserting or reordering pieces shifts the numbers expected in the error texts.
LevelDocument sampleLevel() {
    LevelDocument doc = newLevelDocument();
    doc.record.name = "Crate Canyon \xc3\xa9"; // one non-ASCII letter
    doc.record.theme = "dusk";
    doc.record.goalKind = "distance";
    doc.record.goalTarget = 120.5;
    // Three steps are the most a record may have, so the "four steps" case needs to add just one
    // more.
    doc.record.steps = {{"distance", 60}, {"enemies", 2}, {"flag", 0}};
    doc.record.vehicle = "car_jeep";
    // 40.1 has no exact float; widened to double it would print as 40.09999847..., which lets the
    // round-trip test tell the shortest form from the widened one.
    doc.pieces.push_back({"crate", 40.1f, -49.5f, 0, 1, {}});
    doc.pieces.push_back({"crate", 41.12f, -49.5f, 12.5f, 0.75f, {}});
    doc.pieces.push_back({"bomb-timed", 45, -49.5f, 0, 1, {{"fuse", 1.5}}});
    doc.pieces.push_back({"pool", 120, -50.5f, 0, 1, {{"sharks", 3}, {"step", 0}}});
    doc.pieces.push_back({"prop", 70, -30, -45, 1.25f, {{"variant", 2}}});
    return doc;
}

// Binary mode keeps line ends untranslated, so comparing two results compares the real bytes. A
// file that can't be opened gives an empty text rather than a failure.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LevelFile, ASavedLevelLoadsTheSameAndSavesToTheSameBytes) {
    test::TempDir dir;
    const LevelDocument doc = sampleLevel();
    std::string error;
    auto first = levelsFolder(dir.path()) / "canyon.json";
    // The test makes no levels folder itself, so this also needs the folder to come into being on
    // the way to the write.
    ASSERT_TRUE(writeLevelFile(first, doc, "0123456789abcdef", error)) << error;

    LevelDocument loaded;
    LevelFileInfo info;
    ASSERT_TRUE(readLevelFile(first, loaded, info, error)) << error;
    EXPECT_EQ(loaded, doc);
    EXPECT_EQ(info.contentVersion, "0123456789abcdef");
    // The hash is that of the raw bytes on disk, not of the parsed document.
    EXPECT_EQ(info.hash, levelFileHash(slurp(first)));

    auto second = dir / "again.json";
    // Writes what was loaded, not `doc`, so a value lost or altered by either direction shows up
    // as a byte difference. The version text has to be the same one, because it is stored in the
    // file too.
    ASSERT_TRUE(writeLevelFile(second, loaded, "0123456789abcdef", error)) << error;
    EXPECT_EQ(slurp(second), slurp(first));
    // Floats are written in their shortest form, not as the double nearest the float.
    EXPECT_NE(slurp(first).find("40.1,"), std::string::npos) << slurp(first);
}

TEST(LevelFile, TheHashFollowsEveryByteOfTheFile) {
    EXPECT_EQ(levelFileHash("abc"), levelFileHash("abc"));
    EXPECT_NE(levelFileHash("abc"), levelFileHash("abd"));
    // A trailing space means nothing to a JSON reader, yet it has to change the hash.
    EXPECT_NE(levelFileHash("abc"), levelFileHash("abc "));
    EXPECT_EQ(levelFileHash("").size(), 16u);
}

/// The sample level's file as JSON, changed by `edit`.
std::string editedFile(const std::function<void(Json&)>& edit) {
    // Starting from a valid file leaves the edit as the only fault, so the error can be pinned to
    // it. The edit runs at once, before the text is dumped, so lambdas may capture locals by
    // reference.
    Json j = Json::parse(levelFileText(sampleLevel(), "0123456789abcdef"));
    edit(j);
    return j.dump();
}

struct BadFile {
    const char* what;
    std::string text;
    const char* field; ///< what the error must name
};

TEST(LevelFile, BadFilesAreRefusedNamingTheFileAndTheField) {
    // A JSON pointer such as /pieces/2 lets an edit reach a piece in one index step; the number is
    // the same one the error shows in pieces[2].
    auto piece = [](int i) { return Json::json_pointer("/pieces/" + std::to_string(i)); };
    // These brackets are never closed, so the text is broken JSON as well. The case expects the
    // depth to be named, which means it has to be noticed before the syntax error is reported.
    std::string deep(40, '[');
    // Each expected text is a part of the message, long enough to tell which check refused the
    // file. Where a piece is at fault it carries the index and the kind as found in the file, even
    // an unknown kind such as "tank".
    const std::vector<BadFile> cases = {
        {"not JSON", "{\"format\": 1,", "not valid JSON"},
        {"not an object", "[1, 2]", "expected a level file"},
        {"too large", std::string(LevelFileLimits::kMaxBytes + 1, ' '), "larger than"},
        {"nested too deep", "{\"pieces\": " + deep + "}", "nest deeper"},
        {"newer format", editedFile([](Json& j) { j["format"] = 2; }), "format: 2 is newer"},
        {"no format", editedFile([](Json& j) { j.erase("format"); }), "format: missing"},
        {"unknown key", editedFile([](Json& j) { j["cheats"] = true; }), "cheats: not a field"},
        {"no record", editedFile([](Json& j) { j.erase("record"); }), "record: missing"},
        {"empty name", editedFile([](Json& j) { j["record"]["name"] = ""; }), "record: name"},
        {"long name", editedFile([](Json& j) { j["record"]["name"] = std::string(41, 'x'); }),
         "record: name: longer"},
        {"control character", editedFile([](Json& j) { j["record"]["name"] = "a\nb"; }),
         "record: name: expected printable"},
        {"unknown theme", editedFile([](Json& j) { j["record"]["theme"] = "mars"; }),
         "record: theme"},
        {"unknown goal", editedFile([](Json& j) { j["record"]["goal"]["kind"] = "gold"; }),
         "record: goal: kind"},
        {"goal out of range", editedFile([](Json& j) { j["record"]["goal"]["target"] = 1e9; }),
         "record: goal: target"},
        {"fractional enemies", editedFile([](Json& j) {
             // Replaces the whole goal. A fraction alone is no fault, as the sample's distance
             // goal of 120.5 is accepted; it is the kind "enemies" that demands a whole number.
             j["record"]["goal"] = {{"kind", "enemies"}, {"target", 2.5}};
         }),
         "record: goal: target: 2.5 is not a whole number"},
        {"four steps",
         editedFile([](Json& j) { j["record"]["steps"].push_back(j["record"]["steps"][0]); }),
         "record: steps: more than 3"},
        {"bad step kind", editedFile([](Json& j) { j["record"]["steps"][1]["kind"] = "coins"; }),
         "record: steps[1]: kind"},
        {"vehicle path", editedFile([](Json& j) { j["record"]["vehicle"] = "../../etc"; }),
         "record: vehicle"},
        {"pieces not a list", editedFile([](Json& j) { j["pieces"] = 3; }),
         "pieces: expected a list"},
        {"too many pieces", editedFile([](Json& j) {
             // The inclusive bound adds one crate more than the limit on top of the sample's six
             // pieces. The list's length must be what is reported, not the number of crates.
             for (size_t i = 0; i <= LevelFileLimits::kMaxPieces; ++i)
                 j["pieces"].push_back(j["pieces"][1]);
         }),
         "pieces: more than 1024"},
        {"too many of a kind", editedFile([](Json& j) {
             // The sample's pool at index 4 is the first; the four copies land at 6 to 9, so the
             // fifth pool, one over the limit, is pieces[9].
             for (int i = 0; i < 4; ++i)
                 j["pieces"].push_back(j["pieces"][4]);
         }),
         "pieces[9] (pool): kind: more than 4"},
        {"no bridge", editedFile([](Json& j) { j["pieces"].erase(0); }), "one launch bridge"},
        {"two bridges", editedFile([](Json& j) { j["pieces"].push_back(j["pieces"][0]); }),
         "pieces[6] (bridge): kind: more than 1"},
        {"unknown kind", editedFile([&](Json& j) { j[piece(2)]["kind"] = "tank"; }),
         "pieces[2] (tank): kind"},
        {"x as text", editedFile([&](Json& j) { j[piece(1)]["x"] = "40"; }),
         "pieces[1] (crate): x: expected a number"},
        {"truth as a number", editedFile([&](Json& j) { j[piece(1)]["y"] = true; }),
         "pieces[1] (crate): y: expected a number"},
        {"off the world", editedFile([&](Json& j) { j[piece(1)]["x"] = 5000; }),
         "pieces[1] (crate): x: 5000 is outside"},
        {"huge number", editedFile([&](Json& j) { j[piece(1)]["y"] = 1e300; }),
         "pieces[1] (crate): y:"},
        {"angle", editedFile([&](Json& j) { j[piece(2)]["angle"] = 720; }),
         "pieces[2] (crate): angle"},
        {"scale over the kind's limit", editedFile([&](Json& j) { j[piece(1)]["scale"] = 3; }),
         "pieces[1] (crate): scale: 3 is outside 0.5 to 2"},
        {"unknown setting", editedFile([&](Json& j) {
             // "fuse" is a setting of the bomb at index 3, so this shows that settings are checked
             // against the piece's own kind and not against one common list.
             j[piece(1)]["settings"] = {{"fuse", 2}};
         }),
         "pieces[1] (crate): settings: fuse: not a setting"},
        {"setting out of range",
         editedFile([&](Json& j) { j[piece(3)]["settings"]["fuse"] = 100; }),
         "pieces[3] (bomb-timed): settings: fuse: 100 is outside"},
        {"setting not whole", editedFile([&](Json& j) { j[piece(4)]["settings"]["sharks"] = 1.5; }),
         "pieces[4] (pool): settings: sharks: 1.5 is not a whole number"},
        {"piece key", editedFile([&](Json& j) { j[piece(1)]["template"] = "UI/Shop"; }),
         "pieces[1] (crate): template: not a field"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // The document starts filled rather than empty, so a parser that cleared it or stored part
        // of the bad file before refusing would be caught by the comparison at the end.
        LevelDocument doc = sampleLevel();
        const LevelDocument before = doc;
        LevelFileInfo info;
        std::string error;
        // Starts as true so that an exception, which would skip the assignment, also fails the
        // next check.
        bool ok = true;
        EXPECT_NO_THROW(ok = parseLevelText(c.text, "shared.json", doc, info, error));
        EXPECT_FALSE(ok);
        // rfind with position 0 can match only at the start, so this asks whether the error begins
        // with the file's name.
        EXPECT_EQ(error.rfind("shared.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(doc, before) << "a refused file changed the document";
    }
}

TEST(LevelFile, AnInvalidDocumentIsNeverWrittenAndAnOldFileStays) {
    test::TempDir dir;
    auto path = dir / "level.json";
    std::string error;
    ASSERT_TRUE(writeLevelFile(path, sampleLevel(), "v", error)) << error;
    const std::string before = slurp(path);
    // Faults that can arise in memory: JSON has no way to write a NaN, the bytes ff fe are not
    // UTF-8, and a scale of 0 lies below any kind's lower limit.
    const std::vector<std::pair<const char*, std::function<void(LevelDocument&)>>> faults = {
        {"pieces[1] (crate): x", [](LevelDocument& d) { d.pieces[1].x = std::nanf(""); }},
        {"record: name", [](LevelDocument& d) { d.record.name = "\xff\xfe"; }},
        {"pieces[2] (crate): scale", [](LevelDocument& d) { d.pieces[2].scale = 0; }},
    };
    for (auto& [field, fault] : faults) {
        SCOPED_TRACE(field);
        LevelDocument doc = sampleLevel();
        fault(doc);
        EXPECT_FALSE(writeLevelFile(path, doc, "v", error));
        // Here the error carries the full path and then the field, in the same form as when
        // reading.
        EXPECT_NE(error.find(path.string() + ": " + field), std::string::npos) << error;
        // The good file written first must survive each refused save byte for byte.
        EXPECT_EQ(slurp(path), before);
    }
}

TEST(LevelFile, AMissingOrOversizedFileIsNamed) {
    test::TempDir dir;
    LevelDocument doc;
    LevelFileInfo info;
    std::string error;
    EXPECT_FALSE(readLevelFile(dir / "none.json", doc, info, error));
    EXPECT_NE(error.find("none.json: no such level file"), std::string::npos) << error;
    {
        // The inner block closes the stream, so all the bytes are on disk before the file is read.
        std::ofstream big(dir / "big.json");
        // Blanks alone are not valid JSON either, so the size has to be what is reported.
        big << std::string(LevelFileLimits::kMaxBytes + 10, ' ');
    }
    EXPECT_FALSE(readLevelFile(dir / "big.json", doc, info, error));
    EXPECT_NE(error.find("big.json: larger than"), std::string::npos) << error;
}

TEST(LevelFile, ANewLevelIsValid) {
    // The new document already has the one launch bridge that a level needs, so it passes before
    // any piece is added.
    EXPECT_EQ(levelProblem(newLevelDocument()), "");
}

} // namespace
} // namespace wr
