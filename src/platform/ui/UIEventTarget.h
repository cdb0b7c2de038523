#pragma once
// An operation bound in a data file: "call operation X on object Y" (button clicks, slider
// and toggle changes, animation events).
#include "platform/runtime/Reflect.h"

#include <string>
#include <string_view>

namespace wr {

struct UIEventTarget {
    Ref<GameObject> target; ///< object carrying the operation (path in the same file)
    std::string component;  ///< registered type name; empty: the first component that has it
    std::string operation;  ///< operation name as registered with `op`
    std::string argument;   ///< fixed value for a one-value operation ("true", "3", "Shop")

    static void reflect(StructFields<UIEventTarget>& f) {
        f.field("target", &UIEventTarget::target)
            .field("component", &UIEventTarget::component)
            .field("operation", &UIEventTarget::operation)
            .field("argument", &UIEventTarget::argument);
    }
};

/// Calls `operation` on a component of `object`. A fixed `argument` (parsed as JSON when it
/// reads as JSON, else taken as text) or else `value` goes to a one-value operation; plain
/// operations take neither. Logs an error naming `who` and returns false when nothing ran.
bool invokeOperation(GameObject& object, std::string_view component, std::string_view operation,
                     const std::string& argument, const Json* value, std::string_view who);
/// Calls every bound target in order; a missing target object is reported and skipped.
void invokeTargets(const std::vector<UIEventTarget>& targets, const Json* value,
                   std::string_view who);

} // namespace wr
