/*
 * Turns level documents into JSON text and back, and checks them against the format's limits.
 * Reading runs from readLevelFile through parseLevelText, which guards size and nesting before it
 * parses, to readDocument, which fills the structs and hands them to levelProblem. Writing starts
 * with that same levelProblem check, then builds the text and stores it through DurableFile. The
 * helpers report a problem as text, with an empty string meaning none, and each caller puts its
 * own place in front, which gives messages such as "record: goal: target: missing".
 */
#include "editor/LevelFile.h"

#include "editor/LevelPalette.h"
#include "platform/os/DurableFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

namespace wr {
namespace {

using Json = nlohmann::json;
using L = LevelFileLimits;

// ---------------------------------------------------------------- checks of plain values

/// Code points of UTF-8 text, or -1 when it is not valid UTF-8 or holds a control character.
long long printableLength(std::string_view s) {
    // `i` moves by whole sequences while `n` goes up once for each, so "é", two bytes long, counts
    // as one character.
    long long n = 0;
    for (size_t i = 0; i < s.size(); ++n) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // pass the c < 0x80 test as single bytes.
        auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the sequence length: 0xC3 is 11000011, c >> 5 is 6,
        // so two bytes. A continuation byte in lead position matches no case and gets 0.
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xe  ? 3
                     : (c >> 3) == 0x1e ? 4
                                        : 0;
        // The second test catches a sequence cut off by the end of the text, and keeps the reads
        // of s[i + k] below within bounds.
        if (len == 0 || i + len > s.size()) return -1;
        if (len == 1 && (c < 0x20 || c == 0x7f)) return -1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return -1;
        i += len;
    }
    return n;
}

// For messages only: %g keeps six significant digits, so 1234567 shows as 1.23457e+06.
std::string formatNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

/// Empty when `v` lies in [lo, hi] (and is whole when asked), else what is wrong.
std::string rangeProblem(double v, double lo, double hi, bool whole = false) {
    // Has to come before the range test: NaN compares false with both bounds and would otherwise
    // pass as in range.
    if (!std::isfinite(v)) return "expected a number";
    if (v < lo || v > hi)
        return formatNumber(v) + " is outside " + formatNumber(lo) + " to " + formatNumber(hi);
    if (whole && v != std::floor(v)) return formatNumber(v) + " is not a whole number";
    return {};
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string oneOf(const std::vector<std::string>& names) {
    std::string s;
    for (auto& n : names)
        s += (s.empty() ? "" : ", ") + n;
    return "expected one of " + s;
}

// The length is counted in bytes, which equals characters here because only lower-case ASCII
// letters, digits and the underscore pass.
bool plainVehicleName(const std::string& v) {
    if (v.empty() || v.size() > L::kMaxName) return false;
    return std::all_of(v.begin(), v.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

/// The number a goal or step of `kind` may ask for.
std::string targetProblem(const std::string& kind, double target) {
    if (kind == "distance") return rangeProblem(target, 1, L::kMaxDistance);
    if (kind == "enemies") return rangeProblem(target, 1, L::kMaxCount, true);
    // The range 0 to 0 lets only zero through, so goals and steps of the other kinds can't carry a
    // number of their own.
    return rangeProblem(target, 0, 0); // counted from the pieces themselves
}

std::string recordProblem(const LevelRecord& r) {
    // The length is in characters, not bytes, and negative when the text is refused, so the sign
    // is tested before the length is compared with the limit.
    long long nameLength = printableLength(r.name);
    if (nameLength < 0) return "record: name: expected printable UTF-8 text";
    if (nameLength == 0) return "record: name: a level needs a name";
    if (nameLength > static_cast<long long>(L::kMaxName))
        return "record: name: longer than " + std::to_string(L::kMaxName) + " characters";
    if (!contains(themeNames(), r.theme)) return "record: theme: " + oneOf(themeNames());
    if (!contains(goalKinds(), r.goalKind)) return "record: goal: kind: " + oneOf(goalKinds());
    if (auto e = targetProblem(r.goalKind, r.goalTarget); !e.empty())
        return "record: goal: target: " + e;
    if (r.steps.size() > LevelRecord::kMaxSteps)
        return "record: steps: more than " + std::to_string(LevelRecord::kMaxSteps) + " steps";
    for (size_t i = 0; i < r.steps.size(); ++i) {
        std::string where = "record: steps[" + std::to_string(i) + "]: ";
        if (!contains(stepKinds(), r.steps[i].kind)) return where + "kind: " + oneOf(stepKinds());
        if (auto e = targetProblem(r.steps[i].kind, r.steps[i].target); !e.empty())
            return where + "target: " + e;
    }
    if (r.vehicle != "any" && !plainVehicleName(r.vehicle))
        return "record: vehicle: expected \"any\" or a vehicle's name";
    return {};
}

// `kind` must be the entry for p.kind, since the scale limits and the known settings come from it.
// Settings the piece doesn't have are no problem; only those present are checked.
std::string pieceProblem(const LevelPiece& p, const PieceKind& kind) {
    if (auto e = rangeProblem(p.x, L::kMinX, L::kMaxX); !e.empty()) return "x: " + e;
    if (auto e = rangeProblem(p.y, L::kMinY, L::kMaxY); !e.empty()) return "y: " + e;
    if (auto e = rangeProblem(p.angle, -L::kMaxAngle, L::kMaxAngle); !e.empty())
        return "angle: " + e;
    if (auto e = rangeProblem(p.scale, kind.minScale, kind.maxScale); !e.empty())
        return "scale: " + e;
    for (auto& [key, value] : p.settings) {
        const PieceSetting* s = kind.setting(key);
        if (!s) return "settings: " + key + ": not a setting of a " + kind.kind;
        if (auto e = rangeProblem(value, s->min, s->max, s->whole); !e.empty())
            return "settings: " + key + ": " + e;
    }
    return {};
}

// ---------------------------------------------------------------- reading JSON

/// True when arrays and objects in `text` nest deeper than `limit` (strings skipped), checked
/// before parsing so a hostile file costs no deep recursion anywhere.
bool nestsDeeper(std::string_view text, int limit) {
    // For "[[1]]" the depth reaches 2, so a limit of 1 refuses it and a limit of 2 doesn't. Stray
    // closers can take the depth below zero, but such text isn't valid JSON and the parser turns
    // it down later.
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote
            // doesn't end the string and brackets in a level's name aren't counted as nesting.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

/// Refuses keys of `j` outside `allowed`, naming the first.
std::string unknownKey(const Json& j, const std::set<std::string>& allowed) {
    // `j` must be an object, as key() throws on other values' iterators; callers test that first.
    // This Json type keeps its keys sorted, so the first unknown key is the first in key order,
    // not in file order.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed.count(it.key())) return it.key() + ": not a field of a level file here";
    return {};
}

std::string readText(const Json& j, const char* key, std::string& out, bool required = true) {
    // A missing optional key leaves `out` as it was, so the struct's default stands. The test also
    // protects the lookups below: operator[] on a const Json must not be given an absent key.
    if (!j.contains(key)) return required ? std::string(key) + ": missing" : std::string();
    if (!j[key].is_string()) return std::string(key) + ": expected text";
    out = j[key].get<std::string>();
    return {};
}

/// A JSON number (not a truth value) into `out`; a missing optional one keeps `out`.
std::string readNum(const Json& j, const char* key, double& out, bool required = true) {
    if (!j.contains(key)) return required ? std::string(key) + ": missing" : std::string();
    if (!j[key].is_number()) return std::string(key) + ": expected a number";
    out = j[key].get<double>();
    return {};
}

/// A float field: the number must fit a float before the limits are checked.
std::string readFloatNum(const Json& j, const char* key, float& out, bool required = true) {
    // Starts from the present value, so that a missing optional key writes the same number back.
    double v = out;
    if (auto e = readNum(j, key, v, required); !e.empty()) return e;
    // Converting a double beyond the float range is undefined behaviour. 1e30 lies well inside
    // that range, so whatever passes converts, and the real limits are applied afterwards.
    if (std::fabs(v) > 1e30) return std::string(key) + ": " + formatNumber(v) + " is out of range";
    out = static_cast<float>(v);
    return {};
}

std::string readGoalOrStep(const Json& j, std::string& kind, double& target) {
    if (!j.is_object()) return "expected an object";
    if (auto e = unknownKey(j, {"kind", "target"}); !e.empty()) return e;
    if (auto e = readText(j, "kind", kind); !e.empty()) return e;
    return readNum(j, "target", target, false);
}

std::string readRecord(const Json& j, LevelRecord& r) {
    if (!j.is_object()) return "record: expected an object";
    if (auto e = unknownKey(j, {"name", "theme", "goal", "steps", "vehicle"}); !e.empty())
        return "record: " + e;
    if (auto e = readText(j, "name", r.name); !e.empty()) return "record: " + e;
    if (auto e = readText(j, "theme", r.theme, false); !e.empty()) return "record: " + e;
    if (auto e = readText(j, "vehicle", r.vehicle, false); !e.empty()) return "record: " + e;
    if (!j.contains("goal")) return "record: goal: missing";
    // A goal without a target counts as 0 whatever the struct's default is. That then passes for
    // the kinds that take no number, but fails for "distance" and "enemies", which start at 1.
    r.goalTarget = 0;
    if (auto e = readGoalOrStep(j["goal"], r.goalKind, r.goalTarget); !e.empty())
        return "record: goal: " + e;
    if (j.contains("steps")) {
        const Json& steps = j["steps"];
        if (!steps.is_array()) return "record: steps: expected a list";
        // Checked before the loop, so an overlong list is refused before any step is built.
        if (steps.size() > LevelRecord::kMaxSteps)
            return "record: steps: more than " + std::to_string(LevelRecord::kMaxSteps) + " steps";
        for (size_t i = 0; i < steps.size(); ++i) {
            LevelStep s;
            if (auto e = readGoalOrStep(steps[i], s.kind, s.target); !e.empty())
                return "record: steps[" + std::to_string(i) + "]: " + e;
            // Appends, so `r` has to arrive with no steps; parseLevelText passes a fresh document.
            r.steps.push_back(s);
        }
    }
    return {};
}

// Checks only that each value is a number. Names and ranges are left to pieceProblem, which runs
// when readDocument ends with levelProblem.
std::string readSettings(const Json& j, LevelPiece& p) {
    if (!j.is_object()) return "settings: expected an object";
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_number()) return "settings: " + it.key() + ": expected a number";
        p.settings[it.key()] = it.value().get<double>();
    }
    return {};
}

std::string readPiece(const Json& j, LevelPiece& p) {
    if (!j.is_object()) return "expected an object";
    // Read before the other keys are looked at, so that the caller can name the kind in the
    // message for whatever fails next.
    if (auto e = readText(j, "kind", p.kind); !e.empty()) return e;
    if (auto e = unknownKey(j, {"kind", "x", "y", "angle", "scale", "settings"}); !e.empty())
        return e;
    if (!findPieceKind(p.kind)) return "kind: \"" + p.kind + "\" is no kind of piece";
    if (auto e = readFloatNum(j, "x", p.x); !e.empty()) return e;
    if (auto e = readFloatNum(j, "y", p.y); !e.empty()) return e;
    // Angle and scale may be left out and then keep the LevelPiece defaults; x and y must be
    // given.
    if (auto e = readFloatNum(j, "angle", p.angle, false); !e.empty()) return e;
    if (auto e = readFloatNum(j, "scale", p.scale, false); !e.empty()) return e;
    if (j.contains("settings")) return readSettings(j["settings"], p);
    return {};
}

/// "pieces[3] (crate): " for the piece at `index`.
std::string pieceWhere(size_t index, const std::string& kind) {
    // An empty kind drops the bracketed part, as when the kind itself is missing: "pieces[3]:
    // kind: missing".
    return "pieces[" + std::to_string(index) + "]" + (kind.empty() ? "" : " (" + kind + ")") + ": ";
}

std::string readDocument(const Json& j, LevelDocument& doc, LevelFileInfo& info) {
    if (!j.is_object()) return "expected a level file (a JSON object)";
    if (auto e = unknownKey(j, {"format", "content", "record", "pieces"}); !e.empty()) return e;
    double format = 0;
    if (auto e = readNum(j, "format", format); !e.empty()) return e;
    // Only exactly kFormat is accepted; a higher number gets its own message, so the player can
    // tell a newer file from a broken one.
    if (format > L::kFormat && std::isfinite(format))
        return "format: " + formatNumber(format) + " is newer than this game reads (" +
               std::to_string(L::kFormat) + ")";
    if (format != L::kFormat) return "format: expected " + std::to_string(L::kFormat);
    if (auto e = readText(j, "content", info.contentVersion, false); !e.empty()) return e;
    if (!j.contains("record")) return "record: missing";
    if (auto e = readRecord(j["record"], doc.record); !e.empty()) return e;
    if (!j.contains("pieces")) return "pieces: missing";
    const Json& pieces = j["pieces"];
    if (!pieces.is_array()) return "pieces: expected a list";
    if (pieces.size() > L::kMaxPieces)
        return "pieces: more than " + std::to_string(L::kMaxPieces) + " pieces";
    for (size_t i = 0; i < pieces.size(); ++i) {
        LevelPiece p;
        if (auto e = readPiece(pieces[i], p); !e.empty()) return pieceWhere(i, p.kind) + e;
        doc.pieces.push_back(std::move(p));
    }
    // The steps above settle shape and types; the values are judged here by the check that a save
    // also runs, so both directions keep the same rules.
    return levelProblem(doc);
}

// ---------------------------------------------------------------- writing JSON

/// A float as the shortest decimal that reads back as the same float, held as a double, so
/// the file shows 0.1 rather than 0.10000000149011612.
double shortest(float v) {
    // 0.1f becomes the text "0.1", which read as a double is the one that prints as 0.1. to_chars
    // writes no terminator, hence res.ptr as the end. `d` starts as the plain widened value, which
    // stands if parsing fails.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, res.ptr, d);
    return d;
}

// A braced list made up of pairs that each begin with a string becomes a JSON object. The target
// is written even when it is 0.
Json goalJson(const std::string& kind, double target) {
    return Json{{"kind", kind}, {"target", target}};
}

Json pieceJson(const LevelPiece& p) {
    Json j = {{"kind", p.kind},
              {"x", shortest(p.x)},
              {"y", shortest(p.y)},
              {"angle", shortest(p.angle)},
              {"scale", shortest(p.scale)}};
    // An empty settings object is left out, which readPiece accepts. The values are doubles
    // already and need no shortening.
    if (!p.settings.empty()) {
        Json s = Json::object();
        for (auto& [key, value] : p.settings)
            s[key] = value;
        j["settings"] = s;
    }
    return j;
}

} // namespace

// Returns the first problem found, record before pieces, so one call names one fault at most.
std::string levelProblem(const LevelDocument& doc) {
    if (auto e = recordProblem(doc.record); !e.empty()) return e;
    if (doc.pieces.size() > L::kMaxPieces)
        return "pieces: more than " + std::to_string(L::kMaxPieces) + " pieces";
    std::map<std::string, int> counts;
    for (size_t i = 0; i < doc.pieces.size(); ++i) {
        const LevelPiece& p = doc.pieces[i];
        const PieceKind* kind = findPieceKind(p.kind);
        if (!kind) return pieceWhere(i, p.kind) + "kind: no such kind of piece";
        if (auto e = pieceProblem(p, *kind); !e.empty()) return pieceWhere(i, p.kind) + e;
        // The count includes the present piece: with a maxCount of 1, the second of its kind makes
        // it 2 and is the one named in the message.
        if (++counts[p.kind] > kind->maxCount)
            return pieceWhere(i, p.kind) + "kind: more than " + std::to_string(kind->maxCount) +
                   " pieces of this kind";
    }
    // The lookup adds a zero when there was no bridge at all, so a missing one is refused here
    // too.
    if (counts["bridge"] != 1) return "pieces: a level needs one launch bridge";
    return {};
}

bool parseLevelText(std::string_view text, const std::string& file, LevelDocument& out,
                    LevelFileInfo& info, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return false;
    };
    // The cheap guards come first, so that neither an oversized nor a deeply nested text reaches
    // the parser.
    if (text.size() > L::kMaxBytes)
        return fail("larger than " + std::to_string(L::kMaxBytes) + " bytes");
    if (nestsDeeper(text, L::kMaxNesting))
        return fail("lists and objects nest deeper than " + std::to_string(L::kMaxNesting));
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return fail("not valid JSON");
    // Everything is read into locals and moved out only after the last check, so on failure `out`
    // and `info` keep what the caller had.
    LevelDocument doc;
    LevelFileInfo read;
    if (auto e = readDocument(j, doc, read); !e.empty()) return fail(e);
    // Taken over the raw text, so a change of spacing alone gives a different hash.
    read.hash = levelFileHash(text);
    out = std::move(doc);
    info = std::move(read);
    return true;
}

bool readLevelFile(const std::filesystem::path& path, LevelDocument& out, LevelFileInfo& info,
                   std::string& error) {
    std::error_code ec;
    // The error_code overload doesn't throw; a missing path and a folder both end up here.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path.string() + ": no such level file";
        return false;
    }
    auto size = std::filesystem::file_size(path, ec);
    // The size is tested before the buffer is allocated. `ec` goes first because file_size returns
    // the largest possible value when it fails.
    if (ec || size > L::kMaxBytes) {
        error = path.string() + ": " +
                (ec ? "cannot be read: " + ec.message()
                    : "larger than " + std::to_string(L::kMaxBytes) + " bytes");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // One test covers a file that couldn't be opened and one that turned out shorter than its
    // stated size, since both leave the stream failed.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        error = path.string() + ": cannot be read";
        return false;
    }
    return parseLevelText(text, path.string(), out, info, error);
}

// Doesn't check the document; writeLevelFile does that before calling. Steps are written even when
// the list is empty.
std::string levelFileText(const LevelDocument& doc, const std::string& contentVersion) {
    const LevelRecord& r = doc.record;
    Json steps = Json::array();
    for (auto& s : r.steps)
        steps.push_back(goalJson(s.kind, s.target));
    Json pieces = Json::array();
    for (auto& p : doc.pieces)
        pieces.push_back(pieceJson(p));
    Json j = {{"format", L::kFormat},
              {"content", contentVersion},
              {"record",
               {{"name", r.name},
                {"theme", r.theme},
                {"goal", goalJson(r.goalKind, r.goalTarget)},
                {"steps", steps},
                {"vehicle", r.vehicle}}},
              {"pieces", pieces}};
    // Indents by one space and leaves non-ASCII characters as UTF-8. With the replace handler,
    // invalid bytes become the replacement character, where the default would throw.
    return j.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool writeLevelFile(const std::filesystem::path& path, const LevelDocument& doc,
                    const std::string& contentVersion, std::string& error) {
    // Refuses before anything on disk is touched, so an invalid level can't replace a good file.
    if (auto e = levelProblem(doc); !e.empty()) {
        error = path.string() + ": " + e;
        return false;
    }
    std::error_code ec;
    // A first save may come before the folder exists. A bare file name has no parent, and the step
    // is skipped.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return DurableFile::write(path, levelFileText(doc, contentVersion), error);
}

std::string levelFileHash(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ULL; // FNV-1a
    // The bytes are taken as unsigned: a negative char would be sign-extended and flip the upper
    // bits of `h` as well. The multiplication wraps at 64 bits, as the hash expects.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    // Sixteen hex digits and the terminator. Zero padding keeps the length fixed, even when the
    // hash has leading zeros.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Only puts the path together; the folder itself is created by writeLevelFile.
std::filesystem::path levelsFolder(const std::filesystem::path& dataDir) {
    return dataDir / "levels";
}

} // namespace wr
