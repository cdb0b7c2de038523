#pragma once
// Draws vector sprites inside UI images.

namespace wr {

class Engine;
struct LaunchOptions;

/// Makes UI images draw their sprites, fitted into the image's rectangle.
void installUiSprites(Engine& engine, const LaunchOptions& options);

} // namespace wr
