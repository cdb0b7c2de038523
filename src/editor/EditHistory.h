#pragma once
// The editor's undo and redo: a stack of the edits made to one document. Every change of the
// document goes through apply(), so undo() walks back exactly what was done.
#include "editor/LevelEdit.h"

#include <cstddef>
#include <vector>

namespace wr {

class EditHistory {
  public:
    /// Edits kept for undo; the oldest is forgotten past this.
    static constexpr size_t kMaxEdits = 500;

    /// Applies `edit` to `doc` and keeps it for undo (forgetting what could be redone); false
    /// when it does not apply or changes nothing (then nothing is kept).
    bool apply(LevelDocument& doc, const LevelEdit& edit);
    /// Undoes the last edit; false when there is none. `undone`, when given, receives it.
    bool undo(LevelDocument& doc, const LevelEdit** undone = nullptr);
    /// Applies again the last edit undone; false when there is none.
    bool redo(LevelDocument& doc, const LevelEdit** redone = nullptr);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < edits_.size(); }
    /// Edits that undo() can walk back.
    size_t undoCount() const { return done_; }

    /// The document as it is now is the one on disk.
    void markSaved() { saved_ = static_cast<long>(done_); }
    /// True when the document differs from the one last marked saved (or, never saved, from
    /// the one the history started with).
    bool modified() const { return saved_ != static_cast<long>(done_); }

    bool operator==(const EditHistory&) const = default;

  private:
    std::vector<LevelEdit> edits_;
    size_t done_ = 0; ///< edits_[0, done_) are applied
    long saved_ = 0;  ///< done_ when saved; -1 when that state can no longer be reached
};

} // namespace wr
