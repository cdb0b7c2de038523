#pragma once
// The crash's place in the sound mix: the engine steps back when the vehicle hits the wall, so
// the hit and the cries that follow stand out.
namespace wr::CrashSound {

/// The engine loop's clip.
inline constexpr const char* kEngineClip = "jeep";
/// Its volume from the wall hit on (it was 0.5 with the gas held).
inline constexpr float kDuckedEngineVolume = 0.06f;

/// Turns the engine loop down for the crash.
void DuckEngine();

} // namespace wr::CrashSound
