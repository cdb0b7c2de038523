#pragma once
// The short screen shakes of the crash (the wall hit, bombs), unless the player asked for
// reduced motion (the setting "reduce-motion" = 1).
namespace wr::ScreenShake {

/// The wall hit's shake: strong and short.
inline constexpr float kWallHitAmplitude = 0.35f, kWallHitSeconds = 0.35f;
/// A bomb's shake, weaker the further the bomb is from the view's centre.
inline constexpr float kBombAmplitude = 0.5f, kBombSeconds = 0.45f;

/// Shakes the main camera's picture by up to `amplitude` world units (at the run's view size;
/// scaled with the view) for `seconds` of real time; nothing with reduced motion.
void Shake(float amplitude, float seconds);
/// False when the player asked for reduced motion.
bool Allowed();

} // namespace wr::ScreenShake
