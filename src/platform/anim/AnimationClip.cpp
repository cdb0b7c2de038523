/*
 * Turns a JSON clip document into an AnimationClip and works out what a track shows at a given
 * time. parse() walks the document through small readers, which pass down a path ending in, say,
 * ".tracks[0].keys[1].t" so that an error names its place. The first error ends the parse by an
 * exception, and the half-built clip is dropped. During playback clipTime() maps state time to
 * clip time, and sample() reads a track at that time.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/anim/Easing.h"
#include "platform/runtime/Reflect.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

using Json = nlohmann::json;

// The order must match AnimProperty: readName turns an index here into the enum value and
// propertyName goes the other way.
constexpr const char* kPropertyNames[] = {"position", "scale",  "rotation",   "color",
                                          "alpha",    "active", "fillAmount", "sizeDelta"};
constexpr const char* kInterpolationNames[] = {"Linear", "Step", "Smooth"};

// Thrown by fail() and caught in AnimationClip::parse, which copies the text to its error
// argument.
struct ParseError {
    std::string text;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ParseError{where + ": " + what};
}

/// Numbers a key of `p` may have: minimum and maximum.
std::pair<int, int> widthRange(AnimProperty p) {
    switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Scale:
        return {2, 3};
    case AnimProperty::SizeDelta:
        return {2, 2};
    case AnimProperty::Color:
        return {3, 4};
    default:
        return {1, 1};
    }
}

AnimValue readValue(const Json& j, AnimProperty p, int& width, const std::string& where) {
    // The last slot starts at 1 so that a colour given as three numbers is opaque: [1, 0.5, 0]
    // becomes {1, 0.5, 0, 1}.
    AnimValue v{0, 0, 0, 1};
    auto [lo, hi] = widthRange(p);
    if (j.is_boolean() && p == AnimProperty::Active) {
        v[0] = j.get<bool>() ? 1.0f : 0.0f;
        width = 1;
        return v;
    }
    // Properties of one number take a bare number here or a list of one below.
    if (j.is_number() && lo == 1) {
        if (auto e = readFloat(j, v[0]); !e.empty()) fail(where, e);
        width = 1;
        return v;
    }
    if (!j.is_array() || static_cast<int>(j.size()) < lo || static_cast<int>(j.size()) > hi)
        fail(where, std::string("expected ") + (lo == 1 ? "a number" : "a list of numbers") +
                        " for " + propertyName(p));
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) fail(where, "expected numbers");
        if (auto e = readFloat(j[i], v[i]); !e.empty()) fail(where, e);
    }
    // Colours count as width 4 even when alpha was left out, so a track may mix keys of three and
    // four numbers.
    width = p == AnimProperty::Color ? 4 : static_cast<int>(j.size());
    return v;
}

template <class E, size_t N>
E readName(const Json& j, const char* const (&names)[N], const std::string& where) {
    if (!j.is_string()) fail(where, "expected a name");
    for (size_t i = 0; i < N; ++i)
        if (j.get<std::string>() == names[i]) return static_cast<E>(i);
    fail(where, "unknown value \"" + j.get<std::string>() + "\"");
}

float readTime(const Json& j, const std::string& where) {
    float t = 0;
    if (!readFloat(j, t).empty() || t < 0) fail(where, "expected a time of 0 or more seconds");
    return t;
}

std::string readText(const Json& o, const char* key, const std::string& where) {
    // The const operator[] of the JSON library must not be given a missing key, so contains()
    // comes first.
    if (!o.contains(key)) return {};
    if (!o[key].is_string()) fail(where + "." + key, "expected a string");
    return o[key].get<std::string>();
}

AnimTrack readTrack(const Json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "expected an object");
    AnimTrack t;
    t.path = readText(j, "path", where);
    if (!j.contains("property")) fail(where, "missing \"property\"");
    t.property = readName<AnimProperty>(j["property"], kPropertyNames, where + ".property");
    if (j.contains("interpolation"))
        t.interpolation = readName<KeyInterpolation>(j["interpolation"], kInterpolationNames,
                                                     where + ".interpolation");
    // Overrides the file: going linearly from 1 at 0 s to 0 at 2 s would give 0.5 at 1 s, and
    // writeProperty would switch the object off there, a second early.
    if (t.property == AnimProperty::Active) t.interpolation = KeyInterpolation::Step;
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        fail(where + ".keys", "expected a list of at least one key");
    for (size_t i = 0; i < j["keys"].size(); ++i) {
        const Json& k = j["keys"][i];
        std::string kw = where + ".keys[" + std::to_string(i) + "]";
        if (!k.is_object() || !k.contains("t") || !k.contains("v"))
            fail(kw, "expected {\"t\": seconds, \"v\": value}");
        AnimKey key;
        key.time = readTime(k["t"], kw + ".t");
        int width = 0;
        key.value = readValue(k["v"], t.property, width, kw + ".v");
        if (i == 0)
            t.width = width;
        else if (width != t.width)
            fail(kw + ".v", "every key of a track needs the same size");
        // Equal times are allowed and make a jump; sample() needs the order for its binary search.
        if (i > 0 && key.time < t.keys.back().time) fail(kw + ".t", "keys must be in time order");
        t.keys.push_back(key);
    }
    return t;
}

AnimEvent readEvent(const Json& j, const std::string& where) {
    if (!j.is_object() || !j.contains("t"))
        fail(where, "expected {\"t\": seconds, \"operation\": name}");
    AnimEvent e;
    e.time = readTime(j["t"], where + ".t");
    e.path = readText(j, "path", where);
    e.component = readText(j, "component", where);
    e.operation = readText(j, "operation", where);
    e.argument = readText(j, "argument", where);
    if (e.operation.empty()) fail(where + ".operation", "missing operation name");
    return e;
}

} // namespace

const char* propertyName(AnimProperty p) {
    return kPropertyNames[static_cast<int>(p)];
}

AnimValue AnimTrack::sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t, so the key before it is at or before t; the early returns
    // ensure that both exist. With keys at 1 s (10) and 3 s (20), t = 1.5 gives u = 0.25 and a
    // linear value of 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const AnimKey& k) { return v < k.time; });
    const AnimKey& b = *next;
    const AnimKey& a = *(next - 1);
    if (interpolation == KeyInterpolation::Step) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    if (interpolation == KeyInterpolation::Smooth) u = ease(EaseType::EaseInOut, u);
    AnimValue out{};
    for (int i = 0; i < 4; ++i)
        out[i] = lerp(a.value[i], b.value[i], u);
    return out;
}

float AnimationClip::clipTime(float stateTime) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(stateTime, 0.0f, length);
    // fmod keeps the sign, so a negative time is shifted up: with length 2, 5 becomes 1 and -0.5
    // becomes 1.5. A time equal to the length wraps to 0.
    float t = std::fmod(stateTime, length);
    return t < 0 ? t + length : t;
}

std::shared_ptr<AnimationClip> AnimationClip::parse(const Json& doc, const std::string& file,
                                                    std::string& error) {
    try {
        if (!doc.is_object()) fail(file, "expected an object");
        auto clip = std::make_shared<AnimationClip>();
        clip->name = readText(doc, "name", file);
        // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole file name is
        // used.
        if (clip->name.empty()) clip->name = file.substr(file.find_last_of('/') + 1);
        if (doc.contains("loop")) {
            if (!doc["loop"].is_boolean()) fail(file + ".loop", "expected true or false");
            clip->loop = doc["loop"].get<bool>();
        }
        if (doc.contains("frameRate")) {
            float rate = 0;
            if (!readFloat(doc["frameRate"], rate).empty() || rate <= 0)
                fail(file + ".frameRate", "expected a positive number");
            // Both rates start equal, so playbackRate() is 1 until setFrameRate() changes it.
            clip->authoredFrameRate_ = clip->frameRate_ = rate;
        }
        // A missing list yields a temporary empty array, which the const reference keeps alive.
        const Json& tracks = doc.contains("tracks") ? doc["tracks"] : Json::array();
        if (!tracks.is_array()) fail(file + ".tracks", "expected a list");
        for (size_t i = 0; i < tracks.size(); ++i)
            clip->tracks.push_back(
                readTrack(tracks[i], file + ".tracks[" + std::to_string(i) + "]"));
        const Json& events = doc.contains("events") ? doc["events"] : Json::array();
        if (!events.is_array()) fail(file + ".events", "expected a list");
        for (size_t i = 0; i < events.size(); ++i)
            clip->events.push_back(
                readEvent(events[i], file + ".events[" + std::to_string(i) + "]"));
        // readTrack rejects empty key lists, so back() is valid.
        for (auto& t : clip->tracks)
            clip->length = std::max(clip->length, t.keys.back().time);
        for (auto& e : clip->events)
            clip->length = std::max(clip->length, e.time);
        // An explicit length replaces the computed one, even if it is shorter than the last key.
        if (doc.contains("length")) clip->length = readTime(doc["length"], file + ".length");
        return clip;
    } catch (const ParseError& e) {
        error = e.text;
        return nullptr;
    }
}

} // namespace wr
