/*
 * Converts a highscore row to JSON fields and back. Reading passes one field after another through
 * a reader that remembers its first problem, so the calls need no checks between them and the
 * outcome is looked at once at the end. Both directions use the same key constants. The rank is
 * not among the stored fields.
 */
#include "replay/HighscoreRow.h"

#include <cmath>
#include <limits>

namespace wr {
namespace {

// These names are in the stored data. Changing one would make older rows read that field as
// missing, and so as its default, without any error.
constexpr const char* kScore = "score";
constexpr const char* kDistance = "distance";
constexpr const char* kAirTime = "air_time";
constexpr const char* kFractures = "fractures";
constexpr const char* kVehicle = "vehicle";
constexpr const char* kDate = "date";
constexpr const char* kReplay = "replay";
constexpr const char* kNamedByPlayer = "named_by_player";

/// Reads the fields of one row; the first wrong field stops it with its reason.
class FieldReader {
  public:
    explicit FieldReader(const nlohmann::json& fields) : fields_(fields) {}
    const std::string& problem() const { return problem_; }

    void integer(const char* key, int32_t& out) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        // The type check looks at how the number was written: 5 passes but 5.0 is a floating-point
        // value and is refused. 3000000000 is whole but does not fit.
        if (v->is_number_integer() && fitsInt32(*v)) {
            out = v->get<int32_t>();
            return;
        }
        wrong(key, "a 32-bit whole number");
    }
    void number(const char* key, float& out) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        // Whole numbers are accepted here as well. The range is checked as a double first, because
        // converting 1e300 to a float would be undefined.
        if (v->is_number()) {
            double d = v->get<double>();
            if (std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max()) {
                out = static_cast<float>(d);
                return;
            }
        }
        wrong(key, "a finite 32-bit number");
    }
    void text(const char* key, std::string& out) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        if (v->is_string()) {
            out = v->get<std::string>();
            return;
        }
        wrong(key, "a string");
    }
    void flag(const char* key, bool& out) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        if (v->is_boolean()) {
            out = v->get<bool>();
            return;
        }
        wrong(key, "true or false");
    }

  private:
    static bool fitsInt32(const nlohmann::json& v) {
        // Unsigned values are compared as such, since one above the 64-bit signed maximum could
        // turn negative in the conversion below and seem to fit.
        if (v.is_number_unsigned())
            return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
        int64_t i = v.get<int64_t>();
        return i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max();
    }
    /// The field under `key`, or null when it is absent or an earlier field was wrong.
    const nlohmann::json* find(const char* key) const {
        // Once a field was wrong, later ones look absent, so their targets stay untouched and the
        // first message is kept.
        if (!problem_.empty()) return nullptr;
        auto it = fields_.find(key);
        return it == fields_.end() ? nullptr : &*it;
    }
    void wrong(const char* key, const char* wanted) {
        // Called after find has returned the field, so the lookup by key cannot throw here.
        problem_ =
            std::string("\"") + key + "\" is " + fields_.at(key).type_name() + ", not " + wanted;
    }

    // Held by reference: the JSON object must outlive the reader.
    const nlohmann::json& fields_;
    std::string problem_;
};

float finiteOrZero(float v) {
    // JSON has no NaN or infinity, and the library would write them as null, which would make the
    // row unreadable later.
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace

std::optional<Highscore> HighscoreRow::read(const nlohmann::json& fields, std::string& problem) {
    if (!fields.is_object()) {
        problem = std::string("the fields are ") + fields.type_name() + ", not an object";
        return std::nullopt;
    }
    Highscore h;
    FieldReader in(fields);
    in.integer(kScore, h.result.score);
    in.number(kDistance, h.result.distance);
    in.number(kAirTime, h.result.airTime);
    in.integer(kFractures, h.result.fractures);
    in.text(kVehicle, h.vehicle);
    in.text(kDate, h.date);
    in.text(kReplay, h.replayFile);
    in.flag(kNamedByPlayer, h.namedByPlayer);
    if (!in.problem().empty()) {
        problem = in.problem();
        return std::nullopt;
    }
    // Clears a message left by an earlier call, so an empty text goes with every success.
    problem.clear();
    return h;
}

nlohmann::json HighscoreRow::fields(const Highscore& row) {
    nlohmann::json f = {{kScore, row.result.score},
                        {kDistance, finiteOrZero(row.result.distance)},
                        {kAirTime, finiteOrZero(row.result.airTime)},
                        {kFractures, row.result.fractures},
                        {kVehicle, row.vehicle},
                        {kDate, row.date},
                        {kReplay, row.replayFile}};
    // Stored just when true; a missing flag reads back as false.
    if (row.namedByPlayer) f[kNamedByPlayer] = true;
    return f;
}

} // namespace wr
