/*
 * Implements the part of a component that acts on its own state: enabling, and requests for timed
 * work. Routines and delayed calls are passed to the engine's scheduler with this component as
 * owner, while operations called by name are looked up in the registered type. These calls reach
 * the engine through the owning object, so they need the component to be attached.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"

namespace wr {

Engine& Component::engine() const {
    return object_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // During loading or before onCreate only the flag is stored; no moment runs from here.
    if (!object_ || object_->loading_ || !created_) return;
    // enableCalled_ pairs the two moments: onEnable cannot run twice in a row, and onDisable runs
    // only after an onEnable.
    if (enabled && object_->activeInHierarchy() && !enableCalled_) {
        enableCalled_ = true;
        onEnable();
        // onStart runs once in a lifetime, so enabling again after it does not queue it.
        if (!started_) engine().queueStart(*this);
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

std::string_view Component::typeName() const {
    return type_ ? std::string_view(type_->name) : "";
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object_ || !object_->activeInHierarchy()) {
        logError(std::string("cannot start a routine on inactive object ") +
                 (object_ ? object_->name() : std::string("?")));
        return {};
    }
    return engine().scheduler().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    engine().scheduler().stop(handle);
}
void Component::stopAllRoutines() {
    engine().scheduler().stopOwnedBy(this);
}

void Component::invoke(std::string_view operation, float delaySeconds) {
    // The negative interval takes the place of the repeat time that invokeRepeating passes.
    engine().scheduler().invoke(*this, std::string(operation), delaySeconds, -1.0f);
}

void Component::invokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
    engine().scheduler().invoke(*this, std::string(operation), delaySeconds, repeatSeconds);
}

void Component::cancelInvoke(std::string_view operation) {
    engine().scheduler().cancelInvoke(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
    return engine().scheduler().isInvoking(*this, operation);
}

bool Component::callOperation(std::string_view operation) {
    // Unregistered components have no type and so no operations; they end in the error below.
    if (type_) {
        auto it = type_->operations.find(operation);
        if (it != type_->operations.end()) {
            it->second(*this);
            return true;
        }
    }
    logError(std::string("no operation \"") + std::string(operation) + "\" on " +
             std::string(typeName().empty() ? "an unregistered component" : typeName()));
    return false;
}

} // namespace wr
