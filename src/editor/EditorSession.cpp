#include "editor/EditorSession.h"

#include "core/SceneNames.h"
#include "editor/LevelFile.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {

EditorSession& EditorSession::current() {
    bool fresh = !_instance;
    EditorSession& s = *Instance();
    if (fresh) {
        s.gameObject().setName("Editor Session");
        s.state = EditorState(newLevelDocument());
    }
    return s;
}

bool EditorSession::open(const std::filesystem::path& file, std::string& error) {
    LevelDocument doc = newLevelDocument();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        LevelFileInfo info;
        if (!readLevelFile(file, doc, info, error)) return false;
    } else {
        doc.record.name = file.stem().string().substr(0, LevelFileLimits::kMaxName);
    }
    close();
    EditorSession& s = current();
    s.state = EditorState(std::move(doc));
    s.state.path = file.string();
    s.state.status = "editing " + file.filename().string();
    return true;
}

void EditorSession::close() {
    if (EditorSession* s = _instance.get()) {
        _instance.reset();
        Engine::current().destroyImmediate(s->gameObject());
    }
}

void EditorSession::startRide(const std::string& scene) {
    rideScene = scene;
    Engine::current().loadScene(scene);
}

void EditorSession::endRide() {
    rideScene.clear();
    Engine::current().loadScene(scenes::kEditor);
}

void EditorSession::onUpdate() {
    if (!riding() || Input::textInput()) return;
    if (Engine::current().activeScene().name() != rideScene)
        return; // loading, or left for elsewhere
    if (Input::GetKeyDown(kRideKey)) endRide();
}

WR_REGISTER_COMPONENT(EditorSession);

} // namespace wr
