#pragma once
// The effects placed in a session, by effect key, for the headless report's "effects".
#include <map>
#include <string>

namespace wr {

class Engine;
struct LaunchOptions;

/// A new session counts from zero (any time before the first scene loads).
void installEffectsReport(Engine& engine, const LaunchOptions& options);

} // namespace wr

namespace wr::EffectsReport {

/// Counts one placed instance of the effect `key` ("Blood", "Dust-0", ...).
void placed(const std::string& key);
/// Placed instances per key since the session began.
const std::map<std::string, int>& counts();

} // namespace wr::EffectsReport
