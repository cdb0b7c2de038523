/*
 * Turns keys, gamepad, mouse and panel buttons into operations on the session's EditorState, and
 * shows the result. Each frame onUpdate() handles input, then copies the camera and the panel's
 * texts from the state; draw() paints the grid, the ground and the pieces from the same state. A
 * drag or pan under way lives in this component but the level lives in the session, so the level
 * outlasts the editor's scene during a test ride. With unsaved changes, leaving and quitting both
 * raise the dialog first, and LeaveNow() then closes the session.
 */
#include "editor/LevelEditor.h"
#include "platform/text/Tr.h"

#include "core/SceneNames.h"
#include "editor/EditorRide.h"
#include "editor/EditorSession.h"
#include "editor/LevelFile.h"
#include "editor/PieceOutline.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UiSystem.h"
#include "replay/ContentVersion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wr {
namespace {

constexpr Color kGridLine{1, 1, 1, 0.07f};
constexpr Color kGridMajor{1, 1, 1, 0.16f};
constexpr Color kGround{0.42f, 0.69f, 0.3f, 0.5f};
constexpr Color kSelected{0.95f, 0.76f, 0.31f, 1};
constexpr int kMajorEvery = 10; ///< grid cells between the stronger lines

/// A number as the panel shows it: at most two decimals, no trailing zeros.
std::string shown(double v) {
    char buf[32];
    // 1.50 is cut to 1.5 and 2.00 to 2. The decimal point stops the loop, so the zeros before it
    // in 100.00 stay. -0.001 prints as -0.00 and ends as 0.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

/// The fill of a piece's outline, by what it does in a run.
Color pieceColor(const std::string& kind) {
    if (kind == "ground" || kind == "slope" || kind == "bridge") return {0.61f, 0.42f, 0.24f, 0.8f};
    if (kind == "crate" || kind == "special-box" || kind == "barricade")
        return {0.85f, 0.6f, 0.3f, 0.8f};
    if (kind == "bomb" || kind == "bomb-timed" || kind == "spikes" || kind == "arrow-tower")
        return {0.85f, 0.22f, 0.2f, 0.8f};
    if (kind == "enemy") return {0.9f, 0.9f, 0.9f, 0.8f};
    if (kind == "pool") return {0.2f, 0.5f, 0.85f, 0.6f};
    return {0.45f, 0.75f, 0.7f, 0.8f};
}

/// `list`'s entry after (way 1) or before (way -1) `now`, round the end.
std::string cycle(const std::vector<std::string>& list, const std::string& now, int way) {
    if (list.empty()) return now;
    auto at = std::find(list.begin(), list.end(), now);
    // A value missing from the list counts as its first entry.
    long i = at == list.end() ? 0 : at - list.begin();
    long n = static_cast<long>(list.size());
    // % keeps the sign of its left side, so n is added before the second %: stepping back from
    // entry 0 of 4 gives -1, then 3.
    return list[static_cast<size_t>(((i + way) % n + n) % n)];
}

/// A goal or step target of `kind` moved by `way` steps, within what the level file takes.
double steppedTarget(const std::string& kind, double now, int way) {
    if (kind == "enemies")
        return std::clamp(std::round(now) + way, 1.0, LevelFileLimits::kMaxCount);
    // Rounded to tens before the step: 104 stepped up gives 110, and 10 stepped down stays at 10.
    return std::clamp(std::round(now / 10) * 10 + 10.0 * way, 10.0, LevelFileLimits::kMaxDistance);
}

double defaultTarget(const std::string& kind) {
    return kind == "enemies" ? 5 : kind == "flag" ? 0 : 100;
}

std::vector<std::string> vehicleChoices() {
    std::vector<std::string> out = {trNoop("any")};
    Resources& res = engine().resources();
    // Entries without a text id are left out. The list is built anew on each call, with "any" in
    // front.
    for (const std::string& path : res.list("Car/Carinfo"))
        if (const Json* j = res.json(path); j && j->contains("id") && (*j)["id"].is_string())
            out.push_back((*j)["id"].get<std::string>());
    return out;
}

bool ctrlHeld() {
    return Input::GetKey("Left Ctrl") || Input::GetKey("Right Ctrl");
}

} // namespace

EditorState& LevelEditor::state() {
    // current() makes a session with a new level when none is open, so the editor's scene can also
    // start without EditorSession::open().
    return EditorSession::current().state;
}

void LevelEditor::onStart() {
    EditorSession& session = EditorSession::current();
    session.rideScene.clear(); // back from a ride, or from wherever a ride led
    makePalette();
    if (leaveDialog) leaveDialog->setActive(false);
    // The quit guard and the wheel subscription both hold this component's address, so onDestroy()
    // has to take them back before the object goes.
    engine().setQuitGuard([this] { return allowQuit(); });
    wheelToken_ = PointerEvents::subscribe([this](const PointerEvent& e) {
        if (e.kind == PointerEvent::Kind::Wheel) wheel(e.wheel.y);
    });
    applyCamera();
    refreshPanel();
}

void LevelEditor::onDestroy() {
    engine().setQuitGuard({});
    if (wheelToken_) PointerEvents::unsubscribe(wheelToken_);
    wheelToken_ = 0;
}

void LevelEditor::makePalette() {
    if (!palette || paletteButton.empty()) return;
    float top = 0;
    for (const PieceKind& kind : pieceKinds()) {
        GameObject* b = engine().instantiate(paletteButton, palette.get());
        if (!b) return;
        // Named after the kind, so scripts and tests reach it: Canvas/Palette/Buttons/crate.
        b->setName(kind.kind);
        if (auto* rt = b->getComponent<RectTransform>()) rt->anchoredPosition = {0, top};
        // Buttons hang down from the top, 34 units apart: 0, -34, -68.
        top -= 34;
        if (auto* text =
                b->findChild("Text") ? b->findChild("Text")->getComponent<UIText>() : nullptr)
            text->text = kind.label;
        // The listener holds its own copy of the kind's name, as the loop variable is gone by the
        // time of a click.
        if (auto* button = b->getComponent<UIButton>())
            button->onClick.addListener([this, k = kind.kind] { place(k); });
    }
}

void LevelEditor::onUpdate() {
    if (leaving_) return;
    // An open dialog keeps input from the level. Only one of the two branches runs in a frame, so
    // the Escape that opens the dialog in keys() does not close it at once, nor does the one that
    // closes it open it again.
    if (!dialogOpen()) {
        keys();
        padButtons();
        mouse();
    } else if (!Input::textInput() && Input::GetKeyDown("Escape")) {
        Stay();
    }
    if (leaving_) return; // the session is gone with the editor
    applyCamera();
    refreshPanel();
}

bool LevelEditor::dialogOpen() const {
    return leaveDialog && leaveDialog->activeSelf();
}

void LevelEditor::keys() {
    if (Input::textInput()) return; // the name field has the keyboard
    EditorState& s = state();
    float g = EditorState::kGrid;
    // With Ctrl held the method ends in this block; otherwise Ctrl+Z would also shrink the piece,
    // and Ctrl+D and Ctrl+S would also pan.
    if (ctrlHeld()) {
        if (Input::GetKeyDown("Z")) Undo();
        if (Input::GetKeyDown("Y")) Redo();
        if (Input::GetKeyDown("D")) Duplicate();
        if (Input::GetKeyDown("S")) Save();
        return;
    }
    // With a piece selected an arrow moves it one grid step. Otherwise it pans by a share of the
    // view's half-height, so the jump looks equally large whatever the zoom.
    auto arrow = [&](const char* key, float dx, float dy) {
        if (!Input::GetKeyDown(key)) return;
        if (s.selectedPiece())
            s.moveBy(dx * g, dy * g);
        else
            pan(dx * kPanShare * s.camera().viewSize, dy * kPanShare * s.camera().viewSize);
    };
    arrow("Left", -1, 0);
    arrow("Right", 1, 0);
    arrow("Up", 0, 1);
    arrow("Down", 0, -1);
    float step = kPanShare * s.camera().viewSize;
    if (Input::GetKeyDown("A")) pan(-step, 0);
    if (Input::GetKeyDown("D")) pan(step, 0);
    if (Input::GetKeyDown("W")) pan(0, step);
    if (Input::GetKeyDown("S")) pan(0, -step);
    // Angles grow counter-clockwise, so Q turns the piece to the left and E to the right.
    if (Input::GetKeyDown("Q")) s.rotateBy(EditorState::kTurnStep);
    if (Input::GetKeyDown("E")) s.rotateBy(-EditorState::kTurnStep);
    if (Input::GetKeyDown("]") || Input::GetKeyDown("X")) s.scaleBy(1);
    if (Input::GetKeyDown("[") || Input::GetKeyDown("Z")) s.scaleBy(-1);
    if (Input::GetKeyDown("=") || Input::GetKeyDown("Keypad +")) zoom(1 / kZoomStep);
    if (Input::GetKeyDown("-") || Input::GetKeyDown("Keypad -")) zoom(kZoomStep);
    if (Input::GetKeyDown("Delete") || Input::GetKeyDown("Backspace")) Delete();
    if (Input::GetKeyDown("Tab")) {
        int n = static_cast<int>(s.document().pieces.size());
        // With nothing selected (-1) this picks piece 0, and after the last piece it starts over
        // at 0.
        if (n > 0) s.select((s.selected() + 1) % n);
    }
    if (Input::GetKeyDown(EditorSession::kRideKey)) TestRide();
    if (Input::GetKeyDown("Escape")) Leave();
}

void LevelEditor::padButtons() {
    // The d-pad and the left stick move the pointer and "start" clicks at it (the input
    // layer's own); the other buttons are the editor's.
    std::string p = Input::kPadKeyPrefix;
    EditorState& s = state();
    if (Input::GetKeyDown(p + "leftshoulder")) s.rotateBy(EditorState::kTurnStep);
    if (Input::GetKeyDown(p + "rightshoulder")) s.rotateBy(-EditorState::kTurnStep);
    if (Input::GetKeyDown(p + "x")) Duplicate();
    if (Input::GetKeyDown(p + "y")) TestRide();
    if (Input::GetKeyDown(p + "back")) Undo();
    if (Input::GetKeyDown(p + "b")) Leave();
    if (Input::GetKeyDown(p + "a")) {
        Vec2 at = pointerWorld();
        // Over empty space pieceAt() gives kNone, which clears the selection.
        s.select(s.pieceAt(at.x, at.y));
    }
}

Vec2 LevelEditor::pointerWorld() const {
    auto* render = RenderSystem::current();
    // The view is built from the session's camera and not from the scene's Camera, so a pan or
    // zoom made earlier in the frame already counts before applyCamera() runs. state() is not
    // const, hence the cast.
    const EditorCamera& c = const_cast<LevelEditor*>(this)->state().camera();
    ViewInfo v;
    if (render) {
        v.screenWidth = static_cast<float>(render->frameWidth());
        v.screenHeight = static_cast<float>(render->frameHeight());
    }
    v.cameraPosition = {c.x, c.y};
    v.viewSize = c.viewSize;
    return v.screenToWorld(Input::mousePosition());
}

void LevelEditor::mouse() {
    EditorState& s = state();
    auto* ui = engine().system<UiSystem>();
    // A press over the interface starts nothing, but a drag or pan already begun goes on over it,
    // because the later checks do not ask again.
    bool overUi = ui && ui->isPointerOverUi(Input::mousePosition());
    Vec2 at = pointerWorld();
    if (Input::GetMouseButtonDown(0) && !overUi) {
        int hit = s.pieceAt(at.x, at.y);
        s.select(hit);
        if (const LevelPiece* p = s.selectedPiece())
            drag_ = Drag{at, {p->x, p->y}, {p->x, p->y}};
        else
            panFrom_ = at;
    }
    if ((Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2)) && !overUi) panFrom_ = at;
    // The offset between pointer and piece is kept: grabbed at 10.2 with the piece at 10, a
    // pointer at 12.3 asks for 12.1, shown at 12. The document is not touched yet.
    if (drag_ && Input::GetMouseButton(0)) {
        Vec2 to = drag_->spot + (at - drag_->grabbedAt);
        drag_->shownAt = {EditorState::snap(to.x), EditorState::snap(to.y)};
    }
    // panFrom_ is a world point. Grabbed at 10 with the pointer now at 12, the camera goes back by
    // 2, and the pointer is over 10 again.
    if (panFrom_ &&
        (Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButton(2)))
        pan(panFrom_->x - at.x, panFrom_->y - at.y); // the grabbed point stays under the pointer
    // The move is made once, on release, so a whole drag is a single undo step.
    if (drag_ && !Input::GetMouseButton(0)) {
        s.moveTo(drag_->shownAt.x, drag_->shownAt.y);
        drag_.reset();
    }
    if (panFrom_ && !Input::GetMouseButton(0) && !Input::GetMouseButton(1) &&
        !Input::GetMouseButton(2))
        panFrom_.reset();
}

void LevelEditor::wheel(float notches) {
    auto* ui = engine().system<UiSystem>();
    if (notches == 0 || dialogOpen() || (ui && ui->isPointerOverUi(Input::mousePosition()))) return;
    // Only the direction counts, so a big turn arriving as one event still zooms by one step.
    zoom(notches > 0 ? 1 / kZoomStep : kZoomStep);
}

void LevelEditor::zoom(float factor) {
    // viewSize is half the height shown, so a larger factor shows more of the level; the clamp
    // holds it between 3 and 80.
    EditorCamera& c = state().camera();
    c.viewSize =
        std::clamp(c.viewSize * factor, EditorCamera::kMinViewSize, EditorCamera::kMaxViewSize);
}

void LevelEditor::pan(float dx, float dy) {
    EditorCamera& c = state().camera();
    // The centre may go 20 m past the bounds of the level file, which leaves room around pieces
    // placed at the edge.
    c.x = std::clamp(c.x + dx, static_cast<float>(LevelFileLimits::kMinX) - 20,
                     static_cast<float>(LevelFileLimits::kMaxX) + 20);
    c.y = std::clamp(c.y + dy, static_cast<float>(LevelFileLimits::kMinY) - 20,
                     static_cast<float>(LevelFileLimits::kMaxY) + 20);
}

void LevelEditor::applyCamera() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const EditorCamera& c = state().camera();
    // Only x and y follow the state; the depth stays as the scene set it.
    cam->gameObject().transform().setPosition(
        {c.x, c.y, cam->gameObject().transform().position().z});
    cam->orthographicSize = c.viewSize;
}

void LevelEditor::place(const std::string& kind) {
    const EditorCamera& c = state().camera();
    // EditorState::place() snaps the view's centre to the grid and sets the status itself, also
    // for an unknown kind or one at its limit, so the result is not needed here.
    state().place(kind, c.x, c.y);
}

void LevelEditor::Undo() {
    if (!state().undo()) state().status = tr("nothing to undo");
}

void LevelEditor::Redo() {
    if (!state().redo()) state().status = tr("nothing to redo");
}

void LevelEditor::Duplicate() {
    // With a piece selected, a refusal at the kind's limit has already set its own status, which
    // must not be overwritten.
    if (!state().duplicate() && !state().selectedPiece())
        state().status = tr("select a piece first");
}

void LevelEditor::Delete() {
    if (!state().remove()) state().status = tr("select a piece first");
}

void LevelEditor::TestRide() {
    EditorState& s = state();
    std::string error;
    std::string scene = prepareRide(engine(), s.document(), error);
    if (scene.empty()) {
        s.status = tr("cannot ride: {1}", {error});
        return;
    }
    // Set before the ride starts, because the session carries the status across the scene change
    // and the panel shows it on return.
    s.status = tr("back from the test ride");
    EditorSession::current().startRide(scene);
}

std::string LevelEditor::saveFileName(const EditorState& state) {
    // A level that has a path keeps that file's name even after a rename. Otherwise the level's
    // name is put in lower case with single dashes: "My Level #2" gives my-level-2.json, and a
    // name of nothing but punctuation gives level.json.
    if (!state.path.empty()) return std::filesystem::path(state.path).filename().string();
    std::string name;
    for (char ch : state.document().record.name) {
        // std::isalnum and std::tolower need a value that fits unsigned char; a negative char
        // would be undefined behaviour.
        unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c))
            name += static_cast<char>(std::tolower(c));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    while (!name.empty() && name.back() == '-')
        name.pop_back();
    return (name.empty() ? std::string("level") : name) + ".json";
}

void LevelEditor::Save() {
    EditorState& s = state();
    std::string readOnly = SettingsStore::current().readOnlyReason();
    if (!readOnly.empty()) {
        s.status = tr("not saved: {1}", {readOnly});
        return;
    }
    // Only the file name comes from the path: the save goes to the levels folder even when the
    // level was opened from elsewhere.
    std::filesystem::path file = levelsFolder(ScreenCapture::dataDirectory()) / saveFileName(s);
    std::string error;
    if (!writeLevelFile(file, s.document(), ContentVersion::current(), error)) {
        s.status = tr("not saved: {1}", {error});
        return;
    }
    // Reached only after a successful write. After a failure modified() stays true, which is how
    // SaveAndLeave() knows that it must not leave.
    s.path = file.string();
    s.markSaved();
    s.status = tr("saved {1}", {file.string()});
}

void LevelEditor::Leave() {
    if (!state().modified()) return LeaveNow();
    if (leaveDialog) leaveDialog->setActive(true);
}

void LevelEditor::SaveAndLeave() {
    Save();
    if (!state().modified())
        LeaveNow();
    else
        Stay(); // the status line says why it was not saved
}

void LevelEditor::LeaveNow() {
    leaving_ = true;
    EditorSession::close();
    // quitting_ is set when allowQuit() raised the dialog, so the same buttons then finish the
    // quit instead of opening the menu.
    if (quitting_)
        engine().quitNow();
    else
        engine().loadScene(scenes::kMenu);
}

void LevelEditor::Stay() {
    // Forgets the quit that was held back; otherwise a later Leave() would end the program instead
    // of opening the menu.
    quitting_ = false;
    if (leaveDialog) leaveDialog->setActive(false);
}

bool LevelEditor::allowQuit() {
    // With nothing unsaved the quit goes ahead at once; otherwise the answer is false and the
    // dialog decides how it goes on.
    if (!state().modified()) return true;
    quitting_ = true;
    if (leaveDialog) leaveDialog->setActive(true);
    return false;
}

void LevelEditor::Rename(std::string name) {
    // The record is copied and set whole, so a rename is one undo step, and giving the same name
    // again adds none.
    LevelRecord r = state().document().record;
    r.name = std::move(name);
    state().setRecord(r);
}

void LevelEditor::Step(std::string rowAndWay) {
    // The argument is a row and a direction: "angle:-1" turns back one step, "step0target:1"
    // raises a step's target. Anything but "-1" after the colon counts as 1.
    auto colon = rowAndWay.rfind(':');
    if (colon == std::string::npos) return;
    std::string row = rowAndWay.substr(0, colon);
    int way = rowAndWay.substr(colon + 1) == "-1" ? -1 : 1;
    if (row == "x" || row == "y" || row == "angle" || row == "scale" || row.starts_with("setting"))
        stepPiece(row, way);
    else
        stepRecord(row, way);
}

void LevelEditor::stepPiece(const std::string& row, int way) {
    EditorState& s = state();
    const LevelPiece* p = s.selectedPiece();
    const PieceKind* k = p ? findPieceKind(p->kind) : nullptr;
    if (!k) return;
    float g = EditorState::kGrid * static_cast<float>(way);
    if (row == "x") s.moveBy(g, 0);
    if (row == "y") s.moveBy(0, g);
    if (row == "angle") s.rotateBy(EditorState::kTurnStep * static_cast<float>(way));
    if (row == "scale") s.scaleBy(way);
    if (!row.starts_with("setting")) return;
    // The last character is the index, so "setting2" means the third setting; one that the kind
    // lacks is refused on the next line.
    size_t i = static_cast<size_t>(row.back() - '0');
    if (i >= k->settings.size()) return;
    const PieceSetting& set = k->settings[i];
    auto it = p->settings.find(set.key);
    // A setting the piece does not carry starts from the kind's default; the first step then
    // stores it in the piece.
    double now = it == p->settings.end() ? set.fallback : it->second;
    // A range from 0 to 10 moves by 0.5, twenty steps from end to end, and setSetting() clamps at
    // the ends.
    double unit = set.whole ? 1.0 : (set.max - set.min) / 20;
    s.setSetting(set.key, now + unit * way);
}

void LevelEditor::stepRecord(const std::string& row, int way) {
    EditorState& s = state();
    // Changes go into a copy that is set once at the end, so each press is one undo step. A row
    // that matches nothing leaves the copy equal, and the history keeps no edit.
    LevelRecord r = s.document().record;
    if (row == "theme") r.theme = cycle(themeNames(), r.theme, way);
    if (row == "goal") {
        r.goalKind = cycle(goalKinds(), r.goalKind, way);
        // The old target is dropped because its unit may differ: 300 metres would otherwise become
        // 300 enemies.
        r.goalTarget = defaultTarget(r.goalKind);
    }
    if (row == "target") r.goalTarget = steppedTarget(r.goalKind, r.goalTarget, way);
    if (row == "vehicle") r.vehicle = cycle(vehicleChoices(), r.vehicle, way);
    if (row.starts_with("step") && row.size() >= 5) {
        // The digit after "step": both "step1" and "step1target" give 1.
        size_t i = static_cast<size_t>(row[4] - '0');
        bool target = row.ends_with("target");
        // A step can be changed, or added right after the last one, but not further on, so the
        // list has no gaps and does not grow past kMaxSteps.
        if (i > r.steps.size() || i >= LevelRecord::kMaxSteps) return;
        if (target && i < r.steps.size()) {
            LevelStep& st = r.steps[i];
            st.target = steppedTarget(st.kind, st.target, way);
        } else if (!target) {
            // "none" heads the cycle and stands for an absent step. Reaching it removes the step,
            // and the later ones move up a row; leaving it on the row after the last step adds one
            // with its default target.
            std::vector<std::string> kinds = {trNoop("none")};
            kinds.insert(kinds.end(), stepKinds().begin(), stepKinds().end());
            std::string now = i < r.steps.size() ? r.steps[i].kind : "none";
            std::string next = cycle(kinds, now, way);
            if (next == "none")
                r.steps.erase(r.steps.begin() + static_cast<long>(i));
            else if (i == r.steps.size())
                r.steps.push_back({next, defaultTarget(next)});
            else
                r.steps[i] = {next, defaultTarget(next)};
        }
    }
    s.setRecord(r);
}

void LevelEditor::showRow(const std::string& row, const std::string& label,
                          const std::string& value) {
    GameObject* o = properties ? properties->findChild(row) : nullptr;
    if (!o) return;
    o->setActive(true);
    // An empty label keeps the text the scene gave the row.
    if (GameObject* l = o->findChild("Label"); l && !label.empty())
        if (auto* t = l->getComponent<UIText>()) t->text = label;
    if (GameObject* v = o->findChild("Value"))
        if (auto* t = v->getComponent<UIText>()) t->text = value;
}

void LevelEditor::hideRow(const std::string& row) {
    if (GameObject* o = properties ? properties->findChild(row) : nullptr) o->setActive(false);
}

void LevelEditor::refreshPanel() {
    // Filled again on each update while the editor is open, so a change from undo, a key or a
    // button shows up without having to announce itself.
    EditorState& s = state();
    const LevelPiece* p = s.selectedPiece();
    const PieceKind* k = p ? findPieceKind(p->kind) : nullptr;
    if (GameObject* t = properties ? properties->findChild("PieceTitle") : nullptr)
        if (auto* text = t->getComponent<UIText>())
            text->text = k ? tr(k->label) + " #" + std::to_string(s.selected() + 1)
                           : tr("NO PIECE SELECTED");
    const char* pieceRows[] = {"x", "y", "angle", "scale"};
    for (const char* r : pieceRows)
        if (!k) hideRow(r);
    if (k) {
        showRow("x", "", shown(p->x));
        showRow("y", "", shown(p->y));
        showRow("angle", "", shown(p->angle));
        showRow("scale", "", shown(p->scale));
    }
    // The rows take the kind's settings in their order, so the number in a row's name is the index
    // stepPiece() reads back.
    for (size_t i = 0; i < 3; ++i) {
        std::string row = "setting" + std::to_string(i);
        if (!k || i >= k->settings.size()) {
            hideRow(row);
            continue;
        }
        const PieceSetting& set = k->settings[i];
        auto it = p->settings.find(set.key);
        showRow(row, set.label, shown(it == p->settings.end() ? set.fallback : it->second));
    }
    const LevelRecord& r = s.document().record;
    showRow("theme", "", r.theme);
    showRow("goal", "", r.goalKind);
    showRow("target", "", shown(r.goalTarget) + (r.goalKind == "distance" ? " m" : ""));
    // One row more than the steps in use is shown, for adding a step: with one step, step0 is
    // filled, step1 reads "none" and step2 is hidden.
    for (size_t i = 0; i < LevelRecord::kMaxSteps; ++i) {
        std::string row = "step" + std::to_string(i);
        if (i > r.steps.size())
            hideRow(row);
        else
            showRow(row, "", i < r.steps.size() ? r.steps[i].kind : "none");
        // A "flag" step counts pieces and asks for no number, so it gets no target row.
        if (i < r.steps.size() && r.steps[i].kind != "flag")
            showRow(row + "target", "", shown(r.steps[i].target));
        else
            hideRow(row + "target");
    }
    showRow("vehicle", "", r.vehicle);
    // While the name is being typed the field is left alone; otherwise each refresh would put the
    // old name back.
    if (title && !title->editing()) {
        title->text = r.name;
        if (auto* label = title->gameObject().getComponentInChildren<UIText>())
            label->text = r.name;
    }
    if (status) status->text = (s.modified() ? "* " : "") + s.status;
}

void LevelEditor::draw(DrawList& out, const ViewInfo& view) {
    // LeaveNow() has closed the session by then, and state() would make a new one just to draw it.
    if (leaving_) return;
    int layer = layer_.get("Default", "LevelEditor");
    EditorState& s = state();
    // The grid over what the view shows, a stronger line every few cells.
    Vec2 lo = view.screenToWorld({0, view.screenHeight}),
         hi = view.screenToWorld({view.screenWidth, 0});
    // The cell doubles until at most 160 fit across: a view 100 m wide would need 200 cells of 0.5
    // m, so it gets 100 of 1 m.
    float cell = EditorState::kGrid;
    while ((hi.x - lo.x) / cell > 160)
        cell *= 2; // far out, fewer lines
    // The size of one screen pixel in world units, which keeps lines equally thin at any zoom.
    float px = 1.0f / view.pixelsPerUnit();
    // Starting from a multiple of the cell ties the lines to the world, so they do not shift
    // against the pieces while panning.
    for (float x = std::floor(lo.x / cell) * cell; x <= hi.x; x += cell) {
        // Multiples of 5 m (10 cells of 0.5 m) are strong. With cells of 2 m only lines at
        // multiples of 10 m meet this.
        bool major = std::fmod(std::abs(x), EditorState::kGrid * kMajorEvery) < 1e-3f;
        out.line(DrawSpace::World, layer, 0, {x, lo.y}, {x, hi.y}, px * (major ? 2 : 1),
                 major ? kGridMajor : kGridLine);
    }
    for (float y = std::floor(lo.y / cell) * cell; y <= hi.y; y += cell) {
        bool major = std::fmod(std::abs(y), EditorState::kGrid * kMajorEvery) < 1e-3f;
        out.line(DrawSpace::World, layer, 0, {lo.x, y}, {hi.x, y}, px * (major ? 2 : 1),
                 major ? kGridMajor : kGridLine);
    }
    // Every level's own ground: the plateau the run starts on, the valley floor beyond.
    out.rect(DrawSpace::World, layer, 1, {-60, -50}, {26, 0}, kGround);
    out.rect(DrawSpace::World, layer, 1, {26, -62}, {1010, -50}, kGround);
    out.circle(DrawSpace::World, layer, 2, {0, 0.5f}, 0.5f, {1, 1, 1, 0.9f});
    out.text(DrawSpace::World, layer, 3, tr("START"), {0, 1.8f}, 0.8f, {1, 1, 1, 1},
             TextAlign::Center);
    for (size_t i = 0; i < s.document().pieces.size(); ++i) {
        // A copy, so that a dragged piece can be drawn where it would land while the document
        // still holds its old spot.
        LevelPiece p = s.document().pieces[i];
        bool selected = static_cast<int>(i) == s.selected();
        if (selected && drag_) {
            p.x = drag_->shownAt.x;
            p.y = drag_->shownAt.y;
        }
        auto c = outlineCorners(p);
        std::vector<Vec2> poly(c.begin(), c.end());
        out.polygon(DrawSpace::World, layer, 4, poly, pieceColor(p.kind));
        Color edge = selected ? kSelected : Color{0.05f, 0.07f, 0.1f, 0.9f};
        for (size_t e = 0; e < 4; ++e)
            out.line(DrawSpace::World, layer, 5, c[e], c[(e + 1) % 4], px * (selected ? 4 : 2),
                     edge);
        const PieceKind* k = findPieceKind(p.kind);
        std::string label = k ? tr(k->label) : p.kind;
        // Two opposite corners, so their midpoint is the centre at any angle.
        Vec2 mid = (c[0] + c[2]) * 0.5f;
        // As large as the screen's small print, but no wider than the piece.
        float wide = k ? k->width * p.scale : 1;
        // A letter is reckoned as 0.62 of the text size wide. Five letters on a piece 1 m wide
        // allow 1 / 3.1, about 0.32 m; with a pixel of 0.05 m that is below the 0.35 m (7 pixels)
        // needed, so no label is drawn.
        float size = std::min(14 * px, wide / (0.62f * static_cast<float>(label.size())));
        if (size < 7 * px) continue; // too small to read: the outline alone
        out.text(DrawSpace::World, layer, 6, label, {mid.x, mid.y + size * 0.5f}, size,
                 {1, 1, 1, 1}, TextAlign::Center);
    }
}

WR_REGISTER_COMPONENT(LevelEditor);

} // namespace wr
