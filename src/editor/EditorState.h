#pragma once
// What the level editor holds besides its screen: the document, its undo history, the selected
// piece, the camera and the grid. Every change of the document is an edit of the history, so
// each one can be undone; the editor's input only calls these operations. Kept whole across a
// test ride, so coming back finds everything as it was.
#include "editor/EditHistory.h"
#include "editor/LevelPalette.h"

#include <string>

namespace wr {

/// The editor's view of the level: the world point at the centre and the half-height shown.
struct EditorCamera {
    float x = 12, y = 2;
    float viewSize = 12;

    static constexpr float kMinViewSize = 3, kMaxViewSize = 80;
    bool operator==(const EditorCamera&) const = default;
};

class EditorState {
  public:
    /// No piece selected.
    static constexpr int kNone = -1;
    /// Grid step (metres) of placing and moving, and the turn of one rotation step (degrees).
    static constexpr float kGrid = 0.5f;
    static constexpr float kTurnStep = 15;
    /// The change of scale of one scaling step (within the kind's limits).
    static constexpr float kScaleStep = 0.25f;

    EditorState() = default;
    explicit EditorState(LevelDocument doc) : doc_(std::move(doc)) {}

    const LevelDocument& document() const { return doc_; }
    const EditHistory& history() const { return history_; }
    EditorCamera& camera() { return camera_; }
    const EditorCamera& camera() const { return camera_; }
    /// The index of the selected piece, or kNone.
    int selected() const { return selected_; }
    const LevelPiece* selectedPiece() const;
    /// Selects piece `index` (kNone, or an index out of range: nothing).
    void select(int index);

    /// `v` on the grid (the nearest multiple of kGrid).
    static float snap(float v);

    /// Places a new piece of `kind` at `x`, `y` (snapped), selected; false for an unknown kind
    /// or one at its most pieces.
    bool place(const std::string& kind, float x, float y);
    /// Moves the selected piece by `dx`, `dy` metres (its spot snapped); false when none.
    bool moveBy(float dx, float dy);
    /// Moves the selected piece to `x`, `y` (snapped).
    bool moveTo(float x, float y);
    /// Turns the selected piece by `degrees` (kept within -180..180).
    bool rotateBy(float degrees);
    /// Changes the selected piece's scale by `steps` scaling steps, within its kind's limits.
    bool scaleBy(int steps);
    /// A copy of the selected piece one grid-aligned width to its right, selected.
    bool duplicate();
    /// Deletes the selected piece.
    bool remove();
    /// Sets setting `key` of the selected piece (kept within the setting's range, whole when
    /// the setting is); false for a key the kind does not have.
    bool setSetting(const std::string& key, double value);
    /// Replaces the level's record.
    bool setRecord(const LevelRecord& record);

    bool undo();
    bool redo();

    /// The topmost (last placed) piece whose outline holds world point `x`, `y`, or kNone.
    int pieceAt(float x, float y) const;

    /// The document differs from the one last saved (or opened).
    bool modified() const { return history_.modified(); }
    /// The document now is the one on disk.
    void markSaved() { history_.markSaved(); }

    /// The file the level was opened from or last saved to ("" for a new level).
    std::string path;
    /// The line the editor shows under its tools (what happened last, a save's error).
    std::string status;

    bool operator==(const EditorState&) const = default;

  private:
    bool replaceSelected(const LevelPiece& after);
    /// Selects what `edit` touched once it was applied or undone.
    void follow(const LevelEdit& edit, bool undone);

    LevelDocument doc_;
    EditHistory history_;
    EditorCamera camera_;
    int selected_ = kNone;
};

} // namespace wr
