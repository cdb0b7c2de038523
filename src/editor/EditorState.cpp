/*
 * Carries out the editor's operations on a level and keeps the selection in step with them. Each
 * change builds a LevelEdit from the state before and the wanted state after and passes it to the
 * history; moves, turns, scaling and settings share replaceSelected() for this. The history keeps
 * no edit that changes nothing, so such a call returns false and leaves no undo step. Undo and
 * redo end in follow(), which selects the piece concerned.
 */
#include "editor/EditorState.h"
#include "platform/text/Tr.h"

#include "editor/PieceOutline.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

/// Angles are kept in (-180, 180] so that turning back and forth gives the same numbers.
float wrapAngle(float degrees) {
    // fmod leaves a value between -360 and 360 with the sign of the input, so one correction is
    // enough: 190 becomes -170, -180 becomes 180, and 180 stays.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a == 0 ? 0.0f : a; // no "-0" in files
}

long countOf(const LevelDocument& doc, const std::string& kind) {
    return std::count_if(doc.pieces.begin(), doc.pieces.end(),
                         [&](const LevelPiece& p) { return p.kind == kind; });
}

} // namespace

const LevelPiece* EditorState::selectedPiece() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(doc_.pieces.size())) return nullptr;
    return &doc_.pieces[static_cast<size_t>(selected_)];
}

void EditorState::select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(doc_.pieces.size()) ? index : kNone;
}

float EditorState::snap(float v) {
    // std::round takes halves away from zero: 0.25 goes to 0.5 and -0.25 to -0.5. A small negative
    // such as -0.1 rounds to -0, which the next line turns into plain 0.
    float s = std::round(v / kGrid) * kGrid;
    return s == 0 ? 0.0f : s;
}

bool EditorState::place(const std::string& kind, float x, float y) {
    const PieceKind* k = findPieceKind(kind);
    if (!k) {
        status = tr("unknown piece \"{1}\"", {kind});
        return false;
    }
    if (countOf(doc_, kind) >= k->maxCount) {
        status = tr("a level holds at most {1} {2}", {std::to_string(k->maxCount), tr(k->label)});
        return false;
    }
    LevelPiece p;
    p.kind = kind;
    p.x = snap(x);
    p.y = snap(y);
    // The new piece goes at the end, so no other index shifts and pieceAt() finds it before the
    // pieces under it.
    size_t at = doc_.pieces.size();
    if (!history_.apply(doc_, LevelEdit::insert(at, p))) return false;
    selected_ = static_cast<int>(at);
    status = tr("{1} placed", {tr(k->label)});
    return true;
}

bool EditorState::replaceSelected(const LevelPiece& after) {
    const LevelPiece* p = selectedPiece();
    if (!p) return false;
    return history_.apply(doc_, LevelEdit::replace(static_cast<size_t>(selected_), *p, after));
}

bool EditorState::moveBy(float dx, float dy) {
    const LevelPiece* p = selectedPiece();
    return p && moveTo(p->x + dx, p->y + dy);
}

bool EditorState::moveTo(float x, float y) {
    const LevelPiece* p = selectedPiece();
    if (!p) return false;
    LevelPiece after = *p;
    after.x = snap(x);
    after.y = snap(y);
    return replaceSelected(after);
}

bool EditorState::rotateBy(float degrees) {
    const LevelPiece* p = selectedPiece();
    if (!p) return false;
    LevelPiece after = *p;
    after.angle = wrapAngle(p->angle + degrees);
    return replaceSelected(after);
}

bool EditorState::scaleBy(int steps) {
    const LevelPiece* p = selectedPiece();
    const PieceKind* k = p ? findPieceKind(p->kind) : nullptr;
    if (!k) return false;
    LevelPiece after = *p;
    // The sum is rounded to a multiple of the step before clamping: 1.1 plus one step is 1.35 and
    // becomes 1.25. A limit that is no multiple of the step can still be reached.
    float s =
        std::round((p->scale + static_cast<float>(steps) * kScaleStep) / kScaleStep) * kScaleStep;
    after.scale = std::clamp(s, k->minScale, k->maxScale);
    if (after.scale == p->scale) status = tr("{1} is at its scale limit", {tr(k->label)});
    return replaceSelected(after);
}

bool EditorState::duplicate() {
    const LevelPiece* p = selectedPiece();
    const PieceKind* k = p ? findPieceKind(p->kind) : nullptr;
    if (!k) return false;
    if (countOf(doc_, p->kind) >= k->maxCount) {
        status = tr("a level holds at most {1} {2}", {std::to_string(k->maxCount), tr(k->label)});
        return false;
    }
    LevelPiece copy = *p;
    // The shift is at least one grid step, so the copy of a narrow piece does not land on the
    // original. A width of 1.3 at x 3 gives 4.3, snapped to 4.5.
    copy.x = snap(p->x + std::max(kGrid, k->width * p->scale));
    size_t at = doc_.pieces.size();
    if (!history_.apply(doc_, LevelEdit::insert(at, copy))) return false;
    selected_ = static_cast<int>(at);
    status = tr("{1} duplicated", {tr(k->label)});
    return true;
}

bool EditorState::remove() {
    const LevelPiece* p = selectedPiece();
    if (!p) return false;
    size_t at = static_cast<size_t>(selected_);
    if (!history_.apply(doc_, LevelEdit::erase(at, *p))) return false;
    selected_ = kNone;
    status = tr("piece deleted");
    return true;
}

bool EditorState::setSetting(const std::string& key, double value) {
    const LevelPiece* p = selectedPiece();
    const PieceKind* k = p ? findPieceKind(p->kind) : nullptr;
    const PieceSetting* s = k ? k->setting(key) : nullptr;
    // NaN would pass through std::clamp and, being unequal to itself, would keep later edits from
    // matching the piece.
    if (!s || !std::isfinite(value)) return false;
    double v = std::clamp(s->whole ? std::round(value) : value, s->min, s->max);
    LevelPiece after = *p;
    after.settings[key] = v;
    return replaceSelected(after);
}

bool EditorState::setRecord(const LevelRecord& record) {
    return history_.apply(doc_, LevelEdit::record(doc_.record, record));
}

void EditorState::follow(const LevelEdit& edit, bool undone) {
    using K = LevelEdit::Kind;
    // An undone insert or a repeated erase leaves no piece to select; that index now holds another
    // piece or none.
    bool gone = (edit.kind() == K::Insert && undone) || (edit.kind() == K::Erase && !undone);
    if (edit.kind() == K::Record) return;
    select(gone ? kNone : static_cast<int>(edit.index()));
}

bool EditorState::undo() {
    const LevelEdit* e = nullptr;
    if (!history_.undo(doc_, &e)) return false;
    follow(*e, true);
    status = tr("undone");
    return true;
}

bool EditorState::redo() {
    const LevelEdit* e = nullptr;
    if (!history_.redo(doc_, &e)) return false;
    follow(*e, false);
    status = tr("redone");
    return true;
}

int EditorState::pieceAt(float x, float y) const {
    for (int i = static_cast<int>(doc_.pieces.size()) - 1; i >= 0; --i)
        if (outlineContains(doc_.pieces[static_cast<size_t>(i)], {x, y})) return i;
    return kNone;
}

} // namespace wr
