/*
 * Collects shots, fireball hits and boosts in one shared record and hands them to the report as
 * the "special_skills" section. The recording functions and the section writer all reach that
 * record through record(), which empties it when the current engine has changed. A boost takes two
 * calls: boostStarted adds an entry and boostEnded completes the newest one.
 */
#include "vehicles/skills/SkillReport.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Launch.h"

#include <nlohmann/json.hpp>

namespace wr {
namespace {

/// Entries kept per list: a long windowed session must not grow the report without bound.
constexpr size_t kMaxEntries = 64;

struct Record {
    const Engine* engine = nullptr; // the session the entries belong to
    nlohmann::json shots = nlohmann::json::array();
    nlohmann::json hits = nlohmann::json::array();
    nlohmann::json boosts = nlohmann::json::array();
};

/// The entries of the running session (a new engine starts them afresh).
Record& record() {
    static Record r;
    if (const Engine* e = Engine::currentIfAny(); e != r.engine) {
        r = Record{};
        r.engine = e;
    }
    return r;
}

void append(nlohmann::json& list, nlohmann::json entry) {
    // The first entries win: once 64 are stored, later ones are dropped.
    if (list.size() < kMaxEntries) list.push_back(std::move(entry));
}

nlohmann::json xy(float x, float y) {
    return nlohmann::json::array({x, y});
}

// Registers the section during static initialisation; the value itself is never read.
[[maybe_unused]] const bool reported = ReportSections::add("skills", [](nlohmann::json& r) {
    const Record& s = record();
    r["special_skills"] = {{"shots", s.shots}, {"fireball_hits", s.hits}, {"nitro", s.boosts}};
});

} // namespace

namespace SkillReport {

void shot(double time, Vec3 from, Vec2 aim, const GameObject* fireball) {
    append(record().shots, {{"time", time},
                            {"from", xy(from.x, from.y)},
                            {"aim", xy(aim.x, aim.y)},
                            {"fireball", fireball != nullptr}});
}

void fireballHit(double time, const std::string& other, Vec2 point, float speed) {
    append(record().hits,
           {{"time", time}, {"object", other}, {"point", xy(point.x, point.y)}, {"speed", speed}});
}

void boostStarted(double time, float speed) {
    append(record().boosts, {{"time", time}, {"speed_at_start", speed}});
}

void boostEnded(double time, float speed, float peak) {
    nlohmann::json& boosts = record().boosts;
    // A finished newest entry is left alone. This also covers a full list: a 65th boost was not
    // stored, so its end must not overwrite the 64th.
    if (boosts.empty() || boosts.back().contains("end_time")) return;
    boosts.back()["end_time"] = time;
    boosts.back()["speed_at_end"] = speed;
    boosts.back()["peak_speed"] = peak;
}

} // namespace SkillReport
} // namespace wr
