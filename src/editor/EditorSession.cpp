/*
 * Keeps the edited level alive while scenes come and go, and runs the test ride around it. open()
 * or current() makes the session; startRide() notes the ride's scene and loads it, and a non-empty
 * rideScene is what switches on the key check and the hint line. endRide() clears that name and
 * loads the editor's scene, which finds the same state again. After close(), a later current()
 * starts over with a new level.
 */
#include "editor/EditorSession.h"
#include "platform/text/Tr.h"

#include "core/SceneNames.h"
#include "editor/LevelFile.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace wr {
namespace {

constexpr int kHintLayer = 50;

} // namespace

EditorSession& EditorSession::current() {
    // Read before Instance() is called; afterwards a new session could not be told from one that
    // already holds a level.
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
        // The file is read into a local document first, so a failure returns with the open session
        // and its level untouched.
        if (!readLevelFile(file, doc, info, error)) return false;
    } else {
        doc.record.name = file.stem().string().substr(0, LevelFileLimits::kMaxName);
    }
    close();
    EditorSession& s = current();
    s.state = EditorState(std::move(doc));
    s.state.path = file.string();
    s.state.status = tr("editing {1}", {file.filename().string()});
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
    ++rides;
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

bool EditorSession::visible() const {
    return riding() && isActiveAndEnabled() && Engine::current().activeScene().name() == rideScene;
}

void EditorSession::draw(DrawList& out, const ViewInfo& view) {
    // A fortieth of the screen height, 27 at 1080, but no smaller than 14, which takes over below
    // a height of 560.
    float size = std::max(14.0f, view.screenHeight / 40);
    // Below the score and the best score, clear of the hint bar at the foot.
    Vec2 at{view.screenWidth * 0.5f, view.screenHeight * 0.235f};
    // Over the level's interface (its canvases sort below 50).
    out.rect(DrawSpace::Screen, kHintLayer, 0, {at.x - 9 * size, at.y - 0.3f * size},
             {at.x + 9 * size, at.y + 1.4f * size}, {0.04f, 0.07f, 0.13f, 0.7f});
    out.text(DrawSpace::Screen, kHintLayer, 1,
             std::string("TEST RIDE  -  ") + kRideKey + ": back to the editor", at, size,
             {1, 1, 1, 1}, TextAlign::Center);
}

WR_REGISTER_COMPONENT(EditorSession);

} // namespace wr
