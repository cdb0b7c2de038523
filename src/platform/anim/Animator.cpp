/*
 * Runs a state machine over animation clips and writes the resulting values to objects. Each
 * update() loads the controller and binds targets if that has not happened yet, advances the
 * state's time, fires the events passed, takes at most one transition and then writes the pose.
 * setTrigger, setBool and play change the machine between updates and load the controller on
 * demand. An event may disable or destroy the animator or call back into it, so the order of steps
 * in update() matters.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimProperties.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UIEventTarget.h"

#include <cmath>

namespace wr {
namespace {
constexpr int kMaxLoopsPerUpdate = 1000; // bounds event replay after a huge time step
} // namespace

std::string Animator::who() const {
    return "Animator " + gameObject().path();
}

bool Animator::load() {
    if (controller_) return true;
    // A failure is remembered, so the error is logged once and not every frame.
    if (loadFailed_) return false;
    std::string error;
    if (!controller.empty()) {
        controller_ = AnimatorSystem::controllerFor(engine(), controller, error);
    } else if (!clip.empty()) {
        if (auto c = AnimatorSystem::clipFor(engine(), clip, error))
            controller_ = AnimatorController::single(c);
    } else {
        error = "no controller or clip set";
    }
    if (!controller_) {
        logError(who() + ": " + error);
        loadFailed_ = true;
        return false;
    }
    // Sets the default state and boolean defaults before a caller such as setBool() changes them.
    resetMachine(true);
    return true;
}

void Animator::bind() {
    targets_.clear();
    for (auto& s : controller_->states) {
        if (!s.clip) continue;
        auto& list = targets_[s.clip.get()];
        for (auto& track : s.clip->tracks) {
            GameObject* o = gameObject().findChild(track.path);
            if (!o) {
                logWarning(who() + ": clip \"" + s.clip->name + "\": no object at \"" + track.path +
                           "\"");
                // An empty entry keeps the list in step with the clip's tracks, since applyPose()
                // pairs them by index.
                list.emplace_back();
                continue;
            }
            list.emplace_back(o);
            bool known = false;
            // Each object and property is saved once; a later bind() keeps the old entry, so
            // values the animation has changed do not replace it.
            for (auto& saved : initial_)
                known = known || (saved.object == o && saved.property == track.property);
            AnimValue v{};
            if (known) continue;
            if (readProperty(*o, track.property, v))
                initial_.push_back({Ref<GameObject>(o), track.property, v, track.width});
            else
                logWarning(who() + ": clip \"" + s.clip->name + "\": \"" + track.path +
                           "\" has nothing to animate as " + propertyName(track.property));
        }
    }
    bound_ = true;
}

void Animator::rebind() {
    if (!load()) return;
    // Width 4 also restores numbers the track did not drive, such as the z of a plain transform.
    for (auto& saved : initial_)
        if (saved.object) writeProperty(*saved.object, saved.property, saved.value, 4);
    bind();
    resetMachine(true);
}

void Animator::enterState(int index) {
    state_ = index;
    time_ = 0;
    // -1 marks a state just entered, so the next update() counts an event at time 0 as passed.
    entryTime_ = -1;
}

void Animator::resetMachine(bool resetParameters) {
    if (resetParameters) {
        bools_.clear();
        for (auto& p : controller_->parameters)
            if (p.type == AnimParameter::Type::Bool) bools_[p.name] = p.defaultValue;
    }
    triggers_.clear();
    enterState(controller_->defaultState);
}

void Animator::onCreate() {
    if (auto* s = AnimatorSystem::current()) s->animators().add(*this);
}

void Animator::onDestroy() {
    if (auto* s = AnimatorSystem::current()) s->animators().remove(*this);
}

void Animator::onDisable() {
    // Booleans survive this reset, pending triggers do not.
    if (controller_ && !keepStateOnDisable) resetMachine(false);
}

void Animator::setTrigger(const std::string& name) {
    if (!load()) return;
    const AnimParameter* p = controller_->parameter(name);
    if (!p || p->type != AnimParameter::Type::Trigger) {
        logWarning(who() + ": no trigger \"" + name + "\"");
        return;
    }
    triggers_.insert(name);
}

void Animator::resetTrigger(const std::string& name) {
    triggers_.erase(name);
}

void Animator::setBool(const std::string& name, bool value) {
    if (!load()) return;
    const AnimParameter* p = controller_->parameter(name);
    if (!p || p->type != AnimParameter::Type::Bool) {
        logWarning(who() + ": no boolean \"" + name + "\"");
        return;
    }
    bools_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::play(const std::string& state) {
    if (!load()) return;
    int index = controller_->stateIndex(state);
    if (index < 0) {
        logWarning(who() + ": no state \"" + state + "\"");
        return;
    }
    enterState(index);
}

std::string Animator::currentStateName() const {
    return controller_ ? controller_->states[state_].name : std::string();
}

std::shared_ptr<AnimationClip> Animator::currentClip() const {
    return controller_ ? controller_->states[state_].clip : nullptr;
}

float Animator::normalizedTime() const {
    auto c = currentClip();
    // No clip or no length counts as finished, so an exit time of up to 1 does not block a
    // transition.
    return c && c->length > 0 ? time_ / c->length : 1.0f;
}

bool Animator::conditionsHold(const AnimTransition& t) const {
    for (auto& c : t.conditions) {
        const AnimParameter* p = controller_->parameter(c.parameter);
        bool holds = p->type == AnimParameter::Type::Trigger ? triggers_.count(c.parameter) > 0
                                                             : getBool(c.parameter) == c.value;
        if (!holds) return false;
    }
    return true;
}

bool Animator::takeTransition() {
    for (auto& t : controller_->transitions) {
        // A negative from matches any current state except the transition's own target, which
        // would otherwise restart whenever the conditions hold. The first match in list order
        // wins.
        if (t.from >= 0 ? t.from != state_ : t.to == state_) continue;
        if (t.exitTime >= 0 && normalizedTime() < t.exitTime) continue;
        if (!conditionsHold(t)) continue;
        // Triggers are used up only by the transition taken; boolean names are not in the set, so
        // erasing them does nothing.
        for (auto& c : t.conditions)
            triggers_.erase(c.parameter);
        enterState(t.to);
        return true;
    }
    return false;
}

void Animator::fireEvents(float from, float to) {
    auto c = currentClip();
    if (!c || c->events.empty() || to <= from) return;
    Ref<Animator> self(this);
    std::shared_ptr<AnimationClip> keep = c;
    auto fire = [&](const AnimEvent& e) {
        GameObject* o = gameObject().findChild(e.path);
        if (!o) {
            logWarning(who() + ": event \"" + e.operation + "\": no object at \"" + e.path + "\"");
            return;
        }
        invokeOperation(*o, e.component, e.operation, e.argument, nullptr, who());
    };
    bool looping = c->loop && c->length > 0;
    // Loops count from the state's start, and an event fires if k * length + its time lies after
    // from and not after to. With length 2, an event at 0.5 and a step from 1.9 to 2.6, loops 0
    // and 1 are tried and it fires once, at 2.5.
    long first = looping ? static_cast<long>(std::floor(std::max(from, 0.0f) / c->length)) : 0;
    long last = looping ? static_cast<long>(std::floor(to / c->length)) : 0;
    last = std::min(last, first + kMaxLoopsPerUpdate);
    for (long k = first; k <= last; ++k)
        for (auto& e : keep->events) {
            float at = static_cast<float>(k) * c->length + e.time;
            if (at > from && at <= to) fire(e);
            // The event may have destroyed or disabled this animator; self is tested first because
            // the other call needs a live object.
            if (!self || !isActiveAndEnabled()) return;
        }
}

void Animator::applyPose() {
    auto c = currentClip();
    if (!c) return;
    float t = c->clipTime(time_);
    auto& list = targets_[c.get()];
    for (size_t i = 0; i < c->tracks.size() && i < list.size(); ++i)
        if (list[i])
            writeProperty(*list[i], c->tracks[i].property, c->tracks[i].sample(t),
                          c->tracks[i].width);
}

void Animator::update(float seconds) {
    if (!load()) return;
    if (!bound_) bind();
    Ref<Animator> self(this);
    const AnimState& s = controller_->states[state_];
    // The factors multiply: speed 2, state speed 0.5 and a clip set from 60 to 90 frames per
    // second give 1.5 clip seconds per second.
    float rate = speed * s.speed * (s.clip ? s.clip->playbackRate() : 1.0f);
    float from = entryTime_ < 0 ? -1.0f : time_;
    time_ += seconds * rate;
    // Cleared before the events fire, so that an event calling play() can set it to -1 again for
    // the new state.
    entryTime_ = 0;
    fireEvents(from, time_);
    if (!self || !isActiveAndEnabled()) return;
    takeTransition();
    // Comes after the transition, so a newly entered state shows its first pose in the same
    // update.
    applyPose();
}

void Animator::tick() {
    const Time& t = engine().time();
    update(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

WR_REGISTER_COMPONENT(Animator);

} // namespace wr
