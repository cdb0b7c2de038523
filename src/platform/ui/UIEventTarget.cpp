/*
 * Resolves operations named in data files to registered component operations and calls them. Each
 * target goes through invokeOperation, which finds the owning component, then calls a plain
 * operation directly or hands a value operation its fixed argument, falling back to the caller's
 * value. Errors are logged with the caller's name.
 */
#include "platform/ui/UIEventTarget.h"

#include "platform/runtime/Log.h"

namespace wr {
namespace {

// Parsing without exceptions yields a discarded value for text such as Shop, which then becomes a
// JSON string; objects and arrays are also kept as their literal text.
Json parseArgument(const std::string& argument) {
    Json j = Json::parse(argument, nullptr, false);
    if (j.is_discarded() || j.is_object() || j.is_array()) return Json(argument);
    return j;
}

/// The component that offers `operation`, or nullptr.
Component* findOwner(GameObject& object, std::string_view component, std::string_view operation,
                     bool& plain) {
    // The first match in component order wins, and within one component a plain operation is
    // preferred over a value operation of the same name.
    for (auto& c : object.components()) {
        const TypeInfo* t = c->typeInfo();
        if (!t || (!component.empty() && t->name != component)) continue;
        if (t->operations.count(operation)) {
            plain = true;
            return c.get();
        }
        if (t->valueOperations.count(operation)) {
            plain = false;
            return c.get();
        }
    }
    return nullptr;
}

} // namespace

bool invokeOperation(GameObject& object, std::string_view component, std::string_view operation,
                     const std::string& argument, const Json* value, std::string_view who) {
    auto fail = [&](const std::string& what) {
        logError(std::string(who) + ": " + object.path() + "." + std::string(operation) + ": " +
                 what);
        return false;
    };
    bool plain = false;
    Component* owner = findOwner(object, component, operation, plain);
    if (!owner)
        return fail(component.empty() ? "no component has this operation"
                                      : "no " + std::string(component) + " with this operation");
    if (plain) {
        owner->callOperation(operation);
        return true;
    }
    // The lookup cannot miss: findOwner leaves plain false only after finding the name in this
    // map.
    auto& call = owner->typeInfo()->valueOperations.find(operation)->second;
    std::string error;
    if (!argument.empty()) {
        // An empty error means success. "3" is tried as a number first, then as text if refused;
        // if both fail, the second error is logged.
        error = call(*owner, parseArgument(argument));
        // "1" for a text operation: retry with the argument as it was written.
        if (!error.empty()) error = call(*owner, Json(argument));
    } else if (value) {
        error = call(*owner, *value);
    } else {
        return fail("the operation needs a value (set \"argument\")");
    }
    if (!error.empty()) return fail("bad value: " + error);
    return true;
}

void invokeTargets(const std::vector<UIEventTarget>& targets, const Json* value,
                   std::string_view who) {
    for (auto& t : targets) {
        if (!t.target) {
            logError(std::string(who) + ": the target object of \"" + t.operation +
                     "\" is missing");
            continue;
        }
        // The result is ignored so that one failed target does not stop the later ones.
        invokeOperation(*t.target, t.component, t.operation, t.argument, value, who);
    }
}

} // namespace wr
