#pragma once
// One change of a level document that knows how to undo itself: a piece put in, taken out or
// replaced, or the record replaced. Each edit carries the state before and after, so applying
// its inverse restores the document exactly.
#include "editor/LevelDocument.h"

#include <cstddef>

namespace wr {

class LevelEdit {
  public:
    enum class Kind { Insert, Erase, Replace, Record };

    /// Puts `piece` in at `index` (the pieces after it move up one).
    static LevelEdit insert(size_t index, LevelPiece piece);
    /// Takes out the piece at `index`, which is `piece`.
    static LevelEdit erase(size_t index, LevelPiece piece);
    /// Turns the piece at `index` from `before` into `after`.
    static LevelEdit replace(size_t index, LevelPiece before, LevelPiece after);
    /// Turns the record from `before` into `after`.
    static LevelEdit record(LevelRecord before, LevelRecord after);

    /// Applies the edit to `doc`; false (and `doc` unchanged) when the document is not in the
    /// state the edit was made for (an index out of range, another piece at the index, another
    /// record).
    bool apply(LevelDocument& doc) const;
    /// The edit that undoes this one.
    LevelEdit inverse() const;
    /// True when applying it changes nothing (a replace or record edit with equal states).
    bool empty() const;

    Kind kind() const { return kind_; }
    /// The piece index it touches (unused by record edits).
    size_t index() const { return index_; }

    bool operator==(const LevelEdit&) const = default;

  private:
    Kind kind_ = Kind::Record;
    size_t index_ = 0;
    LevelPiece before_, after_;
    LevelRecord recordBefore_, recordAfter_;
};

} // namespace wr
