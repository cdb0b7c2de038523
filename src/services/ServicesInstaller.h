#pragma once
// The advert manager and the interstitial pacing of every game engine.

namespace wr {

class Engine;
struct LaunchOptions;

/// Creates the advert manager and the interstitial pacing objects in `engine`.
void installAdServices(Engine& engine, const LaunchOptions& options);

} // namespace wr
