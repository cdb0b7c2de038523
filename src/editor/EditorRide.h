#pragma once
// The editor's test ride: the document as it stands, unsaved, made into a custom level's scene
// the engine can load.
#include "editor/LevelDocument.h"

#include <string>

namespace wr {

class Engine;

/// Builds the scene of `doc` and hands it to `engine`'s resources; its name, or "" with
/// `error` naming the piece and field at fault.
std::string prepareRide(Engine& engine, const LevelDocument& doc, std::string& error);

} // namespace wr
