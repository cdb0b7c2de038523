#include "editor/EditorRide.h"

#include "editor/LevelFile.h"

namespace wr {

std::string prepareRide(Engine&, const LevelDocument& doc, std::string& error) {
    error = levelProblem(doc);
    if (error.empty()) error = "the level's scene cannot be built yet";
    return "";
}

} // namespace wr
