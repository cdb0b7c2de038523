/*
 * Ticks the registered animators each frame and loads clips and controllers through caches keyed
 * by resource path. A controller's own clips are requested through clipFor, so they land in the
 * same clip cache when the engine has this system. Failures are remembered with their error text,
 * in one map for both kinds of asset, so a bad path is not read again.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

std::shared_ptr<AnimationClip> loadClip(Engine& e, const std::string& path, std::string& error) {
    const nlohmann::json* doc = e.resources().json(path, &error);
    return doc ? AnimationClip::parse(*doc, path, error) : nullptr;
}

std::shared_ptr<AnimatorController> loadController(Engine& e, const std::string& path,
                                                   std::string& error) {
    const nlohmann::json* doc = e.resources().json(path, &error);
    if (!doc) return nullptr;
    // The lambda holds the engine by reference and is meant for use during this parse call only.
    return AnimatorController::parse(
        *doc, path,
        [&e](const std::string& clipPath, std::string& err) {
            return AnimatorSystem::clipFor(e, clipPath, err);
        },
        error);
}

} // namespace

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    for (Animator* a : engine.findObjectsOfType<Animator>(true))
        animators_.add(*a);
}

AnimatorSystem* AnimatorSystem::current() {
    Engine* e = Engine::currentIfAny();
    return e ? e->system<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::presentation() {
    // Null entries are skipped, and inactive or disabled animators do not advance.
    for (auto& a : animators_.live())
        if (a && a->isActiveAndEnabled()) a->tick();
}

// A remembered failure returns its first error again without touching the resource, so a path that
// failed once keeps failing for the life of this system.
std::shared_ptr<AnimationClip> AnimatorSystem::clip(const std::string& path, std::string& error) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    if (auto it = failures_.find(path); it != failures_.end()) {
        error = it->second;
        return nullptr;
    }
    auto c = loadClip(engine_, path, error);
    if (c)
        clips_[path] = c;
    else
        failures_[path] = error;
    return c;
}

// Loading can add entries to clips_ and failures_ through clipFor. When a clip is bad, both its
// path and the controller's path are recorded as failures.
std::shared_ptr<AnimatorController> AnimatorSystem::controller(const std::string& path,
                                                               std::string& error) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    if (auto it = failures_.find(path); it != failures_.end()) {
        error = it->second;
        return nullptr;
    }
    auto c = loadController(engine_, path, error);
    if (c)
        controllers_[path] = c;
    else
        failures_[path] = error;
    return c;
}

// Without a system each call parses anew, so two callers with the same path get separate clips.
std::shared_ptr<AnimationClip> AnimatorSystem::clipFor(Engine& e, const std::string& path,
                                                       std::string& error) {
    if (auto* s = e.system<AnimatorSystem>()) return s->clip(path, error);
    return loadClip(e, path, error);
}

std::shared_ptr<AnimatorController>
AnimatorSystem::controllerFor(Engine& e, const std::string& path, std::string& error) {
    if (auto* s = e.system<AnimatorSystem>()) return s->controller(path, error);
    return loadController(e, path, error);
}

void installAnimator(Engine& e, const LaunchOptions&) {
    e.addSystem<AnimatorSystem>(e);
}

} // namespace wr
