#include "editor/EditorRide.h"

#include "editor/CustomLevels.h"
#include "editor/LevelScene.h"

namespace wr {

std::string prepareRide(Engine& engine, const LevelDocument& doc, std::string& error) {
    // The scene of the file a save would write now, chosen as a custom level is from the map
    // selection: it pays and records as that file's.
    std::string scene = prepareLevelDocument(engine, doc, error);
    if (!scene.empty()) chooseCustomLevel(scene);
    return scene;
}

} // namespace wr
