/*
 * Keeps the edits in one list split at done_: those before it are applied, those from it on can be
 * redone. A new edit drops the redoable ones.
 */
#include "editor/EditHistory.h"

namespace wr {

bool EditHistory::apply(LevelDocument& doc, const LevelEdit& edit) {
    if (edit.empty() || !edit.apply(doc)) return false;
    if (saved_ > static_cast<long>(done_)) saved_ = -1; // the saved state was undone and is gone
    edits_.resize(done_);
    edits_.push_back(edit);
    if (edits_.size() > kMaxEdits) {
        edits_.erase(edits_.begin());
        // Dropping the oldest edit shifts positions down by one; a save from before that edit can
        // no longer be reached by undoing, hence -1.
        saved_ = saved_ > 0 ? saved_ - 1 : -1;
    } else {
        ++done_;
        return true;
    }
    done_ = edits_.size();
    return true;
}

bool EditHistory::undo(LevelDocument& doc, const LevelEdit** undone) {
    if (!canUndo() || !edits_[done_ - 1].inverse().apply(doc)) return false;
    --done_;
    if (undone) *undone = &edits_[done_];
    return true;
}

bool EditHistory::redo(LevelDocument& doc, const LevelEdit** redone) {
    if (!canRedo() || !edits_[done_].apply(doc)) return false;
    if (redone) *redone = &edits_[done_];
    ++done_;
    return true;
}

} // namespace wr
