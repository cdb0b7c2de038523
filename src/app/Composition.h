#pragma once
// The composition root: every service a game engine gets, installed in start-up order.
#include "platform/runtime/Launch.h"

namespace wr {

class Engine;

/// Installs every service of the game into a new `engine`, in start-up order.
void installAll(Engine& engine, const LaunchOptions& options);

} // namespace wr
