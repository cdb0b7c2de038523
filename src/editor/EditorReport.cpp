// The headless report's account of the level editor, while it is open: the level it holds, its
// pieces by kind, whether it has unsaved changes, the file a save writes, the status line and
// the test rides made.
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

[[maybe_unused]] const bool reported = ReportSections::add("editor", [](nlohmann::json& r) {
    const EditorSession* session = Engine::currentIfAny() ? EditorSession::ifOpen() : nullptr;
    if (!session) return;
    const EditorState& s = session->state;
    nlohmann::json kinds = nlohmann::json::object();
    for (const LevelPiece& p : s.document().pieces)
        kinds[p.kind] = kinds.value(p.kind, 0) + 1;
    r["editor"] = {{"level", s.document().record.name},
                   {"pieces", kinds},
                   {"modified", s.modified()},
                   {"file", s.path.empty() ? LevelEditor::saveFileName(s) : s.path},
                   {"status", s.status},
                   {"riding", session->riding()},
                   {"rides", session->rides}};
});

} // namespace
} // namespace wr
