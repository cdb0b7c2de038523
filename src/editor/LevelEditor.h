#pragma once
// The level editor's scene component: draws the level on its grid (outlines of the pieces, the
// start, the selection), reads the mouse, keys and gamepad into the editor's operations, keeps
// the palette, the property panel and the status line up to date, and leads to the test ride,
// the save and back to the menu. The level itself lives in the EditorSession.
#include "editor/EditorState.h"
#include "platform/render/Drawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UITextField.h"

#include <optional>
#include <string>
#include <vector>

namespace wr {

class LevelEditor : public Component, public Drawable {
  public:
    /// Camera moves of one pan key press, as a share of the view's height.
    static constexpr float kPanShare = 0.25f;
    /// The view size change of one zoom step.
    static constexpr float kZoomStep = 1.25f;

    Template paletteButton;     ///< one kind's button in the palette
    Ref<GameObject> palette;    ///< where the palette's buttons go
    Ref<GameObject> properties; ///< the property panel and its rows
    Ref<UITextField> title;     ///< the level's name
    Ref<UIText> status;         ///< the status line
    Ref<GameObject> leaveDialog;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return isActiveAndEnabled(); }

    /// The editor's operations, bound to its buttons.
    void Undo();
    void Redo();
    void Duplicate();
    void Delete();
    /// Plays the level as it stands with the equipped vehicle; T (or this again) comes back.
    void TestRide();
    /// Saves the level into the data folder's levels/; a fault shows on the status line.
    void Save();
    /// Back to the menu, asking first when there are unsaved changes.
    void Leave();
    void SaveAndLeave();
    void LeaveNow();
    void Stay();
    /// A property row's arrow: "ROW:-1" or "ROW:1" (rows named in scenes/editor.py).
    void Step(std::string rowAndWay);
    /// The name field was confirmed.
    void Rename(std::string name);
    /// Places a piece of `kind` at the middle of the view.
    void place(const std::string& kind);

    /// The file a save writes: the opened or last saved file's name (or the level's name made
    /// into a file name) inside `levels`.
    static std::string saveFileName(const EditorState& state);

    static void reflect(TypeBuilder<LevelEditor>& t) {
        t.field("paletteButton", &LevelEditor::paletteButton)
            .field("palette", &LevelEditor::palette)
            .field("properties", &LevelEditor::properties)
            .field("title", &LevelEditor::title)
            .field("status", &LevelEditor::status)
            .field("leaveDialog", &LevelEditor::leaveDialog)
            .op("Undo", &LevelEditor::Undo)
            .op("Redo", &LevelEditor::Redo)
            .op("Duplicate", &LevelEditor::Duplicate)
            .op("Delete", &LevelEditor::Delete)
            .op("TestRide", &LevelEditor::TestRide)
            .op("Save", &LevelEditor::Save)
            .op("Leave", &LevelEditor::Leave)
            .op("SaveAndLeave", &LevelEditor::SaveAndLeave)
            .op("LeaveNow", &LevelEditor::LeaveNow)
            .op("Stay", &LevelEditor::Stay)
            .op("Step", &LevelEditor::Step)
            .op("Rename", &LevelEditor::Rename);
    }

  private:
    EditorState& state();
    void makePalette();
    void keys();
    void padButtons();
    void mouse();
    void wheel(float notches);
    void zoom(float factor);
    void pan(float dx, float dy);
    void applyCamera();
    void refreshPanel();
    void showRow(const std::string& row, const std::string& label, const std::string& value);
    void hideRow(const std::string& row);
    void stepPiece(const std::string& row, int way);
    void stepRecord(const std::string& row, int way);
    Vec2 pointerWorld() const;
    bool dialogOpen() const;

    SortingLayerCache layer_;
    int wheelToken_ = 0;
    /// A piece dragged with the mouse: where the press took it and where it is shown now.
    struct Drag {
        Vec2 grabbedAt, spot, shownAt;
    };
    std::optional<Drag> drag_;
    std::optional<Vec2> panFrom_;
    bool leaving_ = false;  ///< left for the menu: the session is closed
    bool quitting_ = false; ///< the window is closing: LEAVE ends the app, not the editor only

    /// The quit guard: ends the app at once when nothing is unsaved, else asks first.
    bool allowQuit();
};

} // namespace wr
