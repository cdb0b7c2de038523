#include "stickman/ColorAnimations.h"

#include "platform/runtime/Engine.h"

namespace wr {
namespace {

Color colorOf(const Ref<SpriteRenderer>& sprite) {
    return sprite ? sprite->color : Color{};
}

void setColor(const Ref<SpriteRenderer>& sprite, Color c) {
    if (sprite) sprite->color = c;
}

/// One blend from `from` to `to` over `seconds` of game time, a frame at a time: test, set the
/// colour, step by the frame time, wait a frame. A length of zero or less (a curve key below
/// zero) ends at once instead of never. (The loop is written out rather than handed to the
/// timed-action runner as callbacks: a callback holding the sprite reference inside the awaited
/// expression is destroyed twice by GCC 12 when the routine is stopped while suspended.)
Routine blend(Ref<SpriteRenderer> sprite, Color from, Color to, float seconds) {
    if (!(seconds > 0)) co_return;
    for (float x = 0; x < 1;) {
        setColor(sprite, lerp(from, to, clamp01(x)));
        x += engine().time().deltaTime / seconds;
        co_await Wait::frames(1);
    }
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
                        std::function<void()> onEnd, int blinks) {
    int n = blinks < 1 ? 1 : blinks;
    for (int i = 0; i < n; ++i) {
        co_await blend(sprite, i == 0 ? start : normalColor, finalColor,
                       transitionIn / static_cast<float>(n));
        co_await blend(sprite, finalColor, normalColor, transitionOut / static_cast<float>(n));
    }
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
