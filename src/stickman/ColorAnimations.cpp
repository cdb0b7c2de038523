#include "stickman/ColorAnimations.h"

#include "core/CoroutineManager.h"
#include "platform/runtime/Engine.h"

namespace wr {
namespace {

Color colorOf(const Ref<SpriteRenderer>& sprite) {
    return sprite ? sprite->color : Color{};
}

void setColor(const Ref<SpriteRenderer>& sprite, Color c) {
    if (sprite) sprite->color = c;
}

/// One blend from `from` to `to` over `seconds` of game time, a frame at a time. A length of
/// zero or less (a curve key below zero) ends at once instead of never.
Routine blend(Ref<SpriteRenderer> sprite, Color from, Color to, float seconds) {
    if (!(seconds > 0)) co_return;
    co_await CoroutineManager::whileLoop(
        0, [](float x) { return x < 1; },
        [seconds](float x) { return x + engine().time().deltaTime / seconds; },
        [sprite, from, to](float x) { setColor(sprite, lerp(from, to, clamp01(x))); });
}

} // namespace

Routine BonesFade(Ref<SpriteRenderer> sprite, Color finalColor, float delay, float fadeTime) {
    Color start = colorOf(sprite);
    co_await Wait::realSeconds(delay);
    co_await blend(sprite, start, finalColor, fadeTime);
    setColor(sprite, kBonesHiddenColor);
}

Routine DamageColorFade(Ref<SpriteRenderer> sprite, Color start, Color finalColor,
                        float transitionIn, float transitionOut, Color normalColor,
                        std::function<void()> onEnd) {
    co_await blend(sprite, start, finalColor, transitionIn);
    co_await blend(sprite, finalColor, normalColor, transitionOut);
    setColor(sprite, normalColor);
    if (onEnd) onEnd();
}

Routine DestroyColorFade(Ref<SpriteRenderer> sprite, Color finalColor, float delay,
                         float destroyTime) {
    Color start = colorOf(sprite);
    co_await Wait::seconds(delay);
    co_await blend(sprite, start, finalColor, destroyTime);
}

} // namespace wr
