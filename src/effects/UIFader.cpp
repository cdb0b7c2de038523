/*
 * Fades the opacity of the UI graphics under a root, with one routine per root. Fade stops a fade
 * already running on the same root, then either starts fadeRoutine or, when fading is not
 * possible, applies the end state at once. running_ links roots to routine handles, and entries
 * that have ended stay there until the next Fade call clears them.
 */
#include "effects/UIFader.h"

#include "platform/runtime/Engine.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

constexpr float kDoneEpsilon = 1e-4f; // progress this close to 1 counts as the end

std::vector<Ref<UIGraphic>> collectGraphics(GameObject& root,
                                            const std::vector<Ref<UIGraphic>>& exceptions) {
    std::vector<Ref<UIGraphic>> out;
    // Inactive children too: one shown later must not keep the opacity of an older fade.
    for (UIGraphic* g : root.getComponentsInChildren<UIGraphic>(true)) {
        bool excepted = std::any_of(exceptions.begin(), exceptions.end(),
                                    [&](const Ref<UIGraphic>& e) { return e.get() == g; });
        if (!excepted) out.emplace_back(g);
    }
    return out;
}

void setOpacity(const std::vector<Ref<UIGraphic>>& graphics, float alpha) {
    for (auto& g : graphics)
        if (g) g->setOpacity(alpha);
}

void finish(const FadeSettings& s, const std::vector<Ref<UIGraphic>>& graphics) {
    setOpacity(graphics, s.endAlpha);
    if (s.fadeGroupRoot) s.fadeGroupRoot->setActive(s.activateRoot);
}

} // namespace

void UIFader::Fade(const FadeSettings& s) {
    if (!s.fadeGroupRoot) return;
    // The older fade must stop first, or two routines would write different opacities to the same
    // graphics.
    for (auto& [root, handle] : running_)
        if (root.get() == s.fadeGroupRoot.get()) stopRoutine(handle);
    std::erase_if(running_, [&](auto& r) {
        return !r.first || r.first.get() == s.fadeGroupRoot.get() ||
               !engine().scheduler().isRunning(r.second);
    });
    if (!canFade || !isActiveAndEnabled()) {
        s.fadeGroupRoot->setActive(true);
        finish(s, collectGraphics(*s.fadeGroupRoot, s.fadeExceptions));
        return;
    }
    RoutineHandle h = startRoutine(fadeRoutine(s));
    // A fade with no fadeTime contains no wait, so it may already be over here and is then not
    // recorded.
    if (h && engine().scheduler().isRunning(h)) running_.emplace_back(s.fadeGroupRoot, h);
}

bool UIFader::isFading(const GameObject& root) const {
    return std::any_of(running_.begin(), running_.end(), [&](auto& r) {
        return r.first.get() == &root && engine().scheduler().isRunning(r.second);
    });
}

// The settings are taken by value because the routine outlives the call to Fade, and a reference
// could dangle after the first wait.
Routine UIFader::fadeRoutine(FadeSettings s) {
    s.fadeGroupRoot->setActive(true);
    auto graphics = collectGraphics(*s.fadeGroupRoot, s.fadeExceptions);
    setOpacity(graphics, s.startAlpha);
    double elapsed = 0;
    while (s.fadeTime > 0) {
        co_await Wait::frames(1);
        // The root may have been destroyed during the wait.
        if (!s.fadeGroupRoot) co_return;
        const Time& t = engine().time();
        // The cap on real time keeps one long frame from jumping the fade to its end.
        elapsed +=
            s.ignoreTimeScale ? std::min(t.unscaledDeltaTime, kMaximumDeltaTime) : t.deltaTime;
        float progress = static_cast<float>(elapsed / s.fadeTime);
        if (!(progress < 1 - kDoneEpsilon)) break; // also ends on a progress that is no number
        // Fading from 1 to 0 in 0.2 s, an elapsed 0.05 s is a progress of 0.25 and an opacity of
        // 0.75.
        setOpacity(graphics, lerp(s.startAlpha, s.endAlpha, clamp01(progress)));
    }
    // The loop breaks before writing its last value, so this call sets the exact end opacity and
    // the root's final state.
    finish(s, graphics);
}

WR_REGISTER_COMPONENT(UIFader);

} // namespace wr
