// The editor's operations on a level and their undo and redo: every change is one edit that
// undoes to the exact document before it and redoes to the exact document after it.
#include "editor/EditorState.h"

#include <gtest/gtest.h>

#include <functional>

namespace wr {
namespace {

/// A small level: a ramp, a crate and a timed bomb with its fuse set; the crate selected.
EditorState smallLevel() {
    LevelDocument doc;
    doc.record.name = "Small";
    doc.pieces = {{"slope", 10, -1, 0, 1, {{"friction", 0.7}}},
                  {"crate", 20, 0.5f, 0, 1, {}},
                  {"bomb-timed", 24, 0.5f, 0, 1, {{"fuse", 3}}}};
    EditorState s(doc);
    s.select(1);
    return s;
}

/// Selects the first piece of `kind`.
void selectKind(EditorState& s, const std::string& kind) {
    for (size_t i = 0; i < s.document().pieces.size(); ++i)
        if (s.document().pieces[i].kind == kind) return s.select(static_cast<int>(i));
}

struct EditCase {
    const char* name;
    std::function<bool(EditorState&)> edit;
};

const EditCase kEdits[] = {
    {"place", [](EditorState& s) { return s.place("wall", 30.2f, 0.1f); }},
    {"move", [](EditorState& s) { return s.moveBy(1.5f, -0.5f); }},
    {"move to", [](EditorState& s) { return s.moveTo(40, 3); }},
    {"rotate", [](EditorState& s) { return s.rotateBy(EditorState::kTurnStep); }},
    {"rotate back past half a turn", [](EditorState& s) { return s.rotateBy(-190); }},
    {"scale up", [](EditorState& s) { return s.scaleBy(2); }},
    {"scale down", [](EditorState& s) { return s.scaleBy(-1); }},
    {"duplicate", [](EditorState& s) { return s.duplicate(); }},
    {"delete", [](EditorState& s) { return s.remove(); }},
    {"delete the first",
     [](EditorState& s) {
         s.select(0);
         return s.remove();
     }},
    {"setting",
     [](EditorState& s) {
         selectKind(s, "bomb-timed");
         return s.setSetting("fuse", 6.5);
     }},
    {"record",
     [](EditorState& s) {
         LevelRecord r = s.document().record;
         r.goalKind = "distance";
         r.goalTarget = 150;
         r.steps = {{"distance", 50}, {"flag", 0}};
         r.vehicle = "any";
         r.theme = "dusk";
         return s.setRecord(r);
     }},
};

TEST(EditorStateUndo, EachEditUndoesToTheDocumentBeforeAndRedoesToTheOneAfter) {
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        EditorState s = smallLevel();
        LevelDocument before = s.document();
        ASSERT_TRUE(c.edit(s));
        LevelDocument after = s.document();
        EXPECT_NE(after, before);
        EXPECT_TRUE(s.modified());
        ASSERT_TRUE(s.undo());
        EXPECT_EQ(s.document(), before);
        EXPECT_FALSE(s.modified());
        EXPECT_FALSE(s.undo()); // nothing more to undo
        ASSERT_TRUE(s.redo());
        EXPECT_EQ(s.document(), after);
        EXPECT_FALSE(s.redo());
    }
}

TEST(EditorStateUndo, AllEditsInARowUndoToTheStartAndRedoToTheEnd) {
    EditorState s = smallLevel();
    std::vector<LevelDocument> states = {s.document()};
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        if (s.selected() == EditorState::kNone) s.select(0);
        ASSERT_TRUE(c.edit(s));
        states.push_back(s.document());
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(s.undo());
        EXPECT_EQ(s.document(), states[i - 1]) << "after undoing edit " << i;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(s.redo());
        EXPECT_EQ(s.document(), states[i]) << "after redoing edit " << i;
    }
}

TEST(EditorStateUndo, ANewEditForgetsWhatCouldBeRedone) {
    EditorState s = smallLevel();
    ASSERT_TRUE(s.moveBy(1, 0));
    ASSERT_TRUE(s.undo());
    ASSERT_TRUE(s.rotateBy(15));
    EXPECT_FALSE(s.redo());
    EXPECT_EQ(s.history().undoCount(), 1u);
}

TEST(EditorStateUndo, UndoSelectsThePieceItChangedBack) {
    EditorState s = smallLevel();
    ASSERT_TRUE(s.remove());
    EXPECT_EQ(s.selected(), EditorState::kNone);
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(s.selected(), 1); // the crate is back, selected
    ASSERT_TRUE(s.place("bomb", 0, 0));
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(s.selected(), EditorState::kNone); // the bomb is gone
}

TEST(EditorStateUndo, ChangesThatChangeNothingAreNotKept) {
    EditorState s = smallLevel();
    s.select(0); // the slope: no turn needed to fail, its scale is at 1 of 0.25..6
    EXPECT_FALSE(s.moveBy(0.1f, 0.1f)); // snaps back onto the same spot
    EXPECT_FALSE(s.setSetting("friction", 0.7));
    EXPECT_FALSE(s.setRecord(s.document().record));
    EXPECT_FALSE(s.history().canUndo());
    EXPECT_FALSE(s.modified());
}

TEST(EditorStateSaved, ModifiedFollowsTheSavedStateThroughUndoAndRedo) {
    EditorState s = smallLevel();
    ASSERT_TRUE(s.moveBy(1, 0));
    s.markSaved();
    EXPECT_FALSE(s.modified());
    ASSERT_TRUE(s.rotateBy(15));
    EXPECT_TRUE(s.modified());
    ASSERT_TRUE(s.undo());
    EXPECT_FALSE(s.modified());
    ASSERT_TRUE(s.undo());
    EXPECT_TRUE(s.modified());
    // A new edit from before the save: the saved document can no longer be reached by redo.
    ASSERT_TRUE(s.moveBy(0, 1));
    ASSERT_TRUE(s.undo());
    EXPECT_TRUE(s.modified());
}

TEST(EditorStateSaved, TheOldestEditsAreForgottenPastTheLimit) {
    EditorState s = smallLevel();
    for (size_t i = 0; i < EditHistory::kMaxEdits + 5; ++i)
        ASSERT_TRUE(s.moveBy(i % 2 ? -0.5f : 0.5f, 0));
    EXPECT_EQ(s.history().undoCount(), EditHistory::kMaxEdits);
    while (s.undo()) {
    }
    EXPECT_TRUE(s.modified());                  // the opened document is beyond the kept edits
    EXPECT_EQ(s.document().pieces[1].x, 20.5f); // five moves could not be undone
}

struct LimitCase {
    const char* name;
    std::string kind;
    std::function<bool(EditorState&)> edit;
    std::function<bool(const LevelPiece&)> holds;
};

TEST(EditorStateLimits, PiecesStayWithinTheirKindsLimits) {
    const LimitCase cases[] = {
        {"scale stops at the kind's largest", "crate",
         [](EditorState& s) { return s.scaleBy(100); },
         [](const LevelPiece& p) { return p.scale == findPieceKind("crate")->maxScale; }},
        {"scale stops at the kind's smallest", "ground",
         [](EditorState& s) { return s.scaleBy(-100); },
         [](const LevelPiece& p) { return p.scale == findPieceKind("ground")->minScale; }},
        {"a whole setting is rounded", "pool",
         [](EditorState& s) { return s.setSetting("sharks", 2.6); },
         [](const LevelPiece& p) { return p.settings.at("sharks") == 3; }},
        {"a setting stops at its range", "bomb-timed",
         [](EditorState& s) { return s.setSetting("fuse", 99); },
         [](const LevelPiece& p) { return p.settings.at("fuse") == 10; }},
        {"angles wrap into half turns", "wall", [](EditorState& s) { return s.rotateBy(200); },
         [](const LevelPiece& p) { return p.angle == -160; }},
        {"spots snap to the grid", "enemy", [](EditorState& s) { return s.moveTo(3.3f, -1.26f); },
         [](const LevelPiece& p) { return p.x == 3.5f && p.y == -1.5f; }},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState s;
        ASSERT_TRUE(s.place(c.kind, 0, 0));
        ASSERT_TRUE(c.edit(s));
        EXPECT_TRUE(c.holds(*s.selectedPiece()));
    }
}

TEST(EditorStateLimits, EditsThatCannotBeMadeChangeNothing) {
    EditorState s;
    EXPECT_FALSE(s.place("dragon", 0, 0)); // no such kind
    EXPECT_FALSE(s.moveBy(1, 0));          // nothing selected
    ASSERT_TRUE(s.place("bridge", 0, 0));
    EXPECT_FALSE(s.place("bridge", 20, 0)); // one launch bridge per level
    EXPECT_FALSE(s.duplicate());
    EXPECT_FALSE(s.scaleBy(1));            // the bridge has one size
    EXPECT_FALSE(s.setSetting("fuse", 2)); // not a setting of the bridge
    EXPECT_EQ(s.document().pieces.size(), 1u);
    EXPECT_EQ(s.history().undoCount(), 1u);
}

TEST(EditorStatePicking, ThePieceUnderAPointIsTheLastPlacedThere) {
    EditorState s;
    ASSERT_TRUE(s.place("ground", 0, 0)); // 8 x 1 about its spot
    ASSERT_TRUE(s.place("crate", 2, 0));  // 1 x 1 on top of it
    ASSERT_TRUE(s.place("wall", 10, 0));  // 1 x 3 standing on its spot
    ASSERT_TRUE(s.rotateBy(90));          // lying to the left of its spot now
    EXPECT_EQ(s.pieceAt(2.2f, 0.2f), 1);
    EXPECT_EQ(s.pieceAt(-3.5f, 0.2f), 0);
    EXPECT_EQ(s.pieceAt(10, 2.5f), EditorState::kNone);
    EXPECT_EQ(s.pieceAt(7.5f, 0.2f), 2);
    EXPECT_EQ(s.pieceAt(50, 50), EditorState::kNone);
}

} // namespace
} // namespace wr
