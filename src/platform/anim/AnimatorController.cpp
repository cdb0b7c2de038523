/*
 * Builds an animator controller from a JSON document, or wraps a single clip in one. parse fills
 * the controller in a fixed order, parameters, then states, then transitions, because transitions
 * look up names in what is already there. The read helpers throw a Failure at the first bad value,
 * with a path such as "file.states[2].speed", and parse turns it into the error text and a null
 * result. Callers therefore get a complete controller or none.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/runtime/Reflect.h"

namespace wr {
namespace {

using Json = nlohmann::json;

// Private to this file and not derived from std::exception. parse catches this type alone, so any
// other exception, such as one thrown by the clip loader, passes through to the caller.
struct Failure {
    std::string text;
};
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw Failure{where + ": " + what};
}

// A missing optional key gives an empty string, but a value of the wrong type fails even when the
// key is optional.
std::string textAt(const Json& o, const char* key, const std::string& where, bool required) {
    if (!o.contains(key)) {
        if (required) fail(where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!o[key].is_string()) fail(where + "." + key, "expected a string");
    return o[key].get<std::string>();
}

// Returns a reference into `doc`, valid only as long as `doc` is. The empty list is static so that
// the reference for a missing key stays valid too.
const Json& listAt(const Json& doc, const char* key, const std::string& file) {
    static const Json empty = Json::array();
    if (!doc.contains(key)) return empty;
    if (!doc[key].is_array()) fail(file + "." + key, "expected a list");
    return doc[key];
}

AnimParameter readParameter(const Json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "expected an object");
    AnimParameter p;
    p.name = textAt(j, "name", where, true);
    std::string type = textAt(j, "type", where, true);
    if (type == "Trigger")
        p.type = AnimParameter::Type::Trigger;
    else if (type == "Bool")
        p.type = AnimParameter::Type::Bool;
    else
        fail(where + ".type", "expected \"Trigger\" or \"Bool\"");
    if (j.contains("default")) {
        if (!j["default"].is_boolean()) fail(where + ".default", "expected true or false");
        p.defaultValue = j["default"].get<bool>();
    }
    return p;
}

AnimState readState(const Json& j, const std::string& where,
                    const AnimatorController::ClipLoader& loadClip) {
    if (!j.is_object()) fail(where, "expected an object");
    AnimState s;
    s.name = textAt(j, "name", where, true);
    // A string is a resource path for the loader; any other value is parsed as a clip written in
    // place. Without the key the clip stays null, while a clip that fails to load rejects the
    // whole controller.
    if (j.contains("clip")) {
        std::string error;
        if (j["clip"].is_string())
            s.clip = loadClip(j["clip"].get<std::string>(), error);
        else
            s.clip = AnimationClip::parse(j["clip"], where + ".clip", error);
        if (!s.clip) fail(where + ".clip", error);
    }
    if (j.contains("speed")) {
        // readFloat returns its complaint as text, so an empty string means success.
        if (auto e = readFloat(j["speed"], s.speed); !e.empty()) fail(where + ".speed", e);
    }
    return s;
}

// `c` must already hold all parameters and states, since names are checked against it here.
AnimTransition readTransition(const Json& j, const AnimatorController& c,
                              const std::string& where) {
    if (!j.is_object()) fail(where, "expected an object");
    AnimTransition t;
    std::string from = textAt(j, "from", where, true);
    std::string to = textAt(j, "to", where, true);
    // -1 means both "any state" and "not found", so the check below also compares the name. A
    // state that is itself called "Any" cannot be picked as a source.
    t.from = from == "Any" ? -1 : c.stateIndex(from);
    t.to = c.stateIndex(to);
    if (from != "Any" && t.from < 0) fail(where + ".from", "no state \"" + from + "\"");
    if (t.to < 0) fail(where + ".to", "no state \"" + to + "\"");
    if (j.contains("exitTime")) {
        // Negative times are refused because a negative exitTime stands for "none".
        if (!readFloat(j["exitTime"], t.exitTime).empty() || t.exitTime < 0)
            fail(where + ".exitTime", "expected a normalized time of 0 or more");
    }
    // The conditional yields a temporary copy in both cases; binding it to a const reference keeps
    // it alive until the function returns.
    const Json& conds = j.contains("conditions") ? j["conditions"] : Json::array();
    if (!conds.is_array()) fail(where + ".conditions", "expected a list");
    for (size_t i = 0; i < conds.size(); ++i) {
        std::string cw = where + ".conditions[" + std::to_string(i) + "]";
        if (!conds[i].is_object()) fail(cw, "expected an object");
        AnimCondition cond;
        cond.parameter = textAt(conds[i], "parameter", cw, true);
        const AnimParameter* p = c.parameter(cond.parameter);
        if (!p) fail(cw + ".parameter", "no parameter \"" + cond.parameter + "\"");
        // Without a value the condition keeps its default, true. A trigger must not carry one at
        // all.
        if (conds[i].contains("value")) {
            if (!conds[i]["value"].is_boolean() || p->type != AnimParameter::Type::Bool)
                fail(cw + ".value", "only a boolean parameter takes a value (true or false)");
            cond.value = conds[i]["value"].get<bool>();
        }
        t.conditions.push_back(cond);
    }
    // An exit time of 0 is enough without conditions, since only a negative one counts as none.
    if (t.conditions.empty() && t.exitTime < 0)
        fail(where, "a transition needs conditions or an exit time");
    return t;
}

} // namespace

// Linear search; with duplicate names the first state wins.
int AnimatorController::stateIndex(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the parameters vector, so adding a parameter may invalidate it.
const AnimParameter* AnimatorController::parameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const Json& doc,
                                                              const std::string& file,
                                                              const ClipLoader& loadClip,
                                                              std::string& error) {
    try {
        if (!doc.is_object()) fail(file, "expected an object");
        auto c = std::make_shared<AnimatorController>();
        const Json& params = listAt(doc, "parameters", file);
        for (size_t i = 0; i < params.size(); ++i)
            c->parameters.push_back(
                readParameter(params[i], file + ".parameters[" + std::to_string(i) + "]"));
        const Json& states = listAt(doc, "states", file);
        // With at least one state, the initial defaultState of 0 is a valid index.
        if (states.empty()) fail(file + ".states", "expected at least one state");
        for (size_t i = 0; i < states.size(); ++i)
            c->states.push_back(
                readState(states[i], file + ".states[" + std::to_string(i) + "]", loadClip));
        // Resolved only after the states are read. Without the key the first state is the default.
        if (doc.contains("defaultState")) {
            std::string def = textAt(doc, "defaultState", file, true);
            c->defaultState = c->stateIndex(def);
            if (c->defaultState < 0) fail(file + ".defaultState", "no state \"" + def + "\"");
        }
        const Json& trans = listAt(doc, "transitions", file);
        for (size_t i = 0; i < trans.size(); ++i)
            c->transitions.push_back(
                readTransition(trans[i], *c, file + ".transitions[" + std::to_string(i) + "]"));
        return c;
    } catch (const Failure& f) {
        error = f.text;
        return nullptr;
    }
}

std::shared_ptr<AnimatorController>
AnimatorController::single(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    AnimState s;
    // The name must be read before the clip is moved away on the next line. A null clip gives a
    // state that animates nothing.
    s.name = clip ? clip->name : "Default";
    s.clip = std::move(clip);
    c->states.push_back(std::move(s));
    return c;
}

} // namespace wr
