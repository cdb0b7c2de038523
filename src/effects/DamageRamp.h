#pragma once
// How damage shows on a limb for players who asked for it: the colour-safe ramp (dark blue ->
// orange -> white, told apart under red-green and blue-yellow colour blindness, and rising in
// brightness so it reads in grey too) and a second cue that needs no colour, blinks that grow
// with the damage. Reduced motion keeps the tint but drops the blinks and the bones flash.
#include "platform/runtime/Math.h"

namespace wr::DamageRamp {

/// True when the player chose the colour-safe damage colours (setting "colour-safe-damage").
bool colourSafe();
/// True unless the player asked for reduced motion: flashes and blinks may play.
bool flashesAllowed();
/// The colour-safe tint at `blend` (0 no damage .. 1 full), clamped to 0..1.
Color safeColor(float blend);
/// Blinks of a hit of `damagePercent` (0..1 and beyond): 1 light, 2 medium, 3 heavy.
int blinksFor(float damagePercent);

} // namespace wr::DamageRamp
