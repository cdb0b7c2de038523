/*
 * Describes one change to a level as data and carries it out on a document. The four factories
 * fill only the fields their kind uses; apply() checks that the document still matches the state
 * before, and inverse() swaps the two states to give the edit that undoes it. An edit can thus be
 * applied and reversed repeatedly, as long as the edits made after it are reversed first.
 */
#include "editor/LevelEdit.h"

#include <utility>

namespace wr {

LevelEdit LevelEdit::insert(size_t index, LevelPiece piece) {
    LevelEdit e;
    e.kind_ = Kind::Insert;
    e.index_ = index;
    e.after_ = std::move(piece);
    return e;
}

LevelEdit LevelEdit::erase(size_t index, LevelPiece piece) {
    LevelEdit e;
    e.kind_ = Kind::Erase;
    e.index_ = index;
    e.before_ = std::move(piece);
    return e;
}

LevelEdit LevelEdit::replace(size_t index, LevelPiece before, LevelPiece after) {
    LevelEdit e;
    e.kind_ = Kind::Replace;
    e.index_ = index;
    e.before_ = std::move(before);
    e.after_ = std::move(after);
    return e;
}

LevelEdit LevelEdit::record(LevelRecord before, LevelRecord after) {
    LevelEdit e;
    e.kind_ = Kind::Record;
    e.recordBefore_ = std::move(before);
    e.recordAfter_ = std::move(after);
    return e;
}

bool LevelEdit::apply(LevelDocument& doc) const {
    auto& pieces = doc.pieces;
    switch (kind_) {
    case Kind::Insert:
        // An index equal to the size is allowed here and appends; erase and replace need an
        // existing piece.
        if (index_ > pieces.size()) return false;
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(index_), after_);
        return true;
    case Kind::Erase:
        if (index_ >= pieces.size() || !(pieces[index_] == before_)) return false;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index_));
        return true;
    case Kind::Replace:
        if (index_ >= pieces.size() || !(pieces[index_] == before_)) return false;
        pieces[index_] = after_;
        return true;
    case Kind::Record:
        if (!(doc.record == recordBefore_)) return false;
        doc.record = recordAfter_;
        return true;
    }
    return false;
}

LevelEdit LevelEdit::inverse() const {
    switch (kind_) {
    case Kind::Insert:
        return erase(index_, after_);
    case Kind::Erase:
        return insert(index_, before_);
    case Kind::Replace:
        return replace(index_, after_, before_);
    case Kind::Record:
        break;
    }
    return record(recordAfter_, recordBefore_);
}

bool LevelEdit::empty() const {
    if (kind_ == Kind::Replace) return before_ == after_;
    if (kind_ == Kind::Record) return recordBefore_ == recordAfter_;
    // An insert or erase changes the number of pieces, so it is never empty.
    return false;
}

} // namespace wr
