#pragma once
// The colour fades of a hit: the damage tint of a limb, the flash of its bones and the fade
// of a destroyed limb. Each runs as a frame loop of the timed-action runner; start it as a
// routine of the component that owns the sprite.
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Routine.h"

#include <functional>

namespace wr {

/// The colour bones end on: the renderer clamps the channels, so they stay white as they vanish.
constexpr Color kBonesHiddenColor{255, 255, 255, 0};

/// Waits `delay` real seconds, blends from the current colour to `finalColor` over `fadeTime`
/// game seconds, then sets kBonesHiddenColor.
Routine BonesFade(Ref<SpriteRenderer> sprite, Color finalColor, float delay, float fadeTime);

/// Blends `start` to `finalColor` in `transitionIn` game seconds, then back to `normalColor` in
/// `transitionOut`, sets `normalColor` and calls `onEnd`. With `blinks` > 1 the same time holds
/// that many blinks (the later ones from `normalColor`).
Routine DamageColorFade(Ref<SpriteRenderer> sprite, Color start, Color finalColor,
                        float transitionIn, float transitionOut, Color normalColor,
                        std::function<void()> onEnd, int blinks = 1);

/// Waits `delay` game seconds, then blends from the current colour to `finalColor` over
/// `destroyTime` game seconds (no final assignment).
Routine DestroyColorFade(Ref<SpriteRenderer> sprite, Color finalColor, float delay,
                         float destroyTime);

} // namespace wr
