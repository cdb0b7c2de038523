#pragma once
// Connects the services to each other once they all exist.

namespace wr {

class Engine;
struct LaunchOptions;

/// Connects the persisted options (sound, blood, volumes, key bindings) and the screenshot requests
/// to the services.
void installWiring(Engine& engine, const LaunchOptions& options);

} // namespace wr
