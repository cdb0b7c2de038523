/*
 * Shows the highscore rows of one level and plays, saves or clips recorded runs. The library and
 * the viewer are looked up again at each use and may be null, so the panel keeps only the run
 * count it last drew. onUpdate compares that count with the library's, and a difference makes
 * refresh redraw the title, status and rows. A row number is a position in the list highscores
 * gives for level(), so refresh and OpenRow must ask for the same level.
 */
#include "replay/UIReplayPanel.h"

#include "economy/DisplayNames.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayViewer.h"

#include <cstdio>

namespace wr {
namespace {

constexpr Color kRowColor{1, 1, 1, 0.08f};
constexpr Color kThisRunColor{0.965f, 0.725f, 0.231f, 0.45f};

/// "2026-12-24 18:00:00" -> "12-24".
std::string shortDate(const std::string& date) {
    // A string shorter than ten characters is shown whole, which also keeps substr from throwing
    // when 5 lies past its end.
    return date.size() >= 10 ? date.substr(5, 5) : date;
}

std::string rowDetails(const Highscore& h) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.0f", h.result.distance);
    // Copied into a string here because the next snprintf writes over buf.
    std::string metres = buf;
    std::snprintf(buf, sizeof buf, "%.1f", h.result.airTime);
    return tr("{1} m · {2} s air · {3} ✕ · {4}",
              {metres, buf, std::to_string(h.result.fractures), shortDate(h.date)});
}

} // namespace

// The last recorded run decides the level; the active scene's name serves only until there is one.
std::string UIReplayPanel::level() const {
    ReplayLibrary* lib = ReplayLibrary::current();
    if (lib && lib->lastRun()) return lib->lastRun()->level;
    return engine().activeScene().name();
}

void UIReplayPanel::setText(const std::string& child, const std::string& text) {
    if (GameObject* o = gameObject().findChild(child))
        if (auto* t = o->getComponent<UIText>()) t->text = text;
}

void UIReplayPanel::onEnable() {
    refresh();
}

void UIReplayPanel::onUpdate() {
    ReplayLibrary* lib = ReplayLibrary::current();
    // refresh stores the new count, so each change redraws once and not on every frame.
    if (lib && lib->runsRecorded() != shownRuns_) refresh();
}

void UIReplayPanel::refresh() {
    ReplayLibrary* lib = ReplayLibrary::current();
    shownRuns_ = lib ? lib->runsRecorded() : 0;
    std::vector<Highscore> rows = lib ? lib->highscores(level()) : std::vector<Highscore>{};
    // 0 means no rank, and since i + 1 starts at 1 it marks no row. A rank of 3 gives "NEW #3!"
    // and colours Row2.
    int mine = lib && lib->lastRun() ? lib->lastRank() : 0;
    setText("Title", tr("TOP 10 · {1}", {tr(levelDisplayName(level()))}));
    setText("Status", mine > 0       ? tr("NEW #{1}!", {std::to_string(mine)})
                      : rows.empty() ? tr("no runs yet")
                                     : "");
    for (int i = 0; i < kRows; ++i) {
        std::string name = "Rows/Row" + std::to_string(i);
        GameObject* row = gameObject().findChild(name);
        if (!row) continue;
        bool shown = i < static_cast<int>(rows.size());
        // Rows past the end of the list are switched off: with 4 scores, Row0 to Row3 show and the
        // rest hide.
        row->setActive(shown);
        if (!shown) continue;
        const Highscore& h = rows[static_cast<size_t>(i)];
        setText(name + "/Top", std::to_string(i + 1) + ".  " + std::to_string(h.result.score) +
                                   "   " + tr(vehicleDisplayName(h.vehicle)));
        setText(name + "/Bottom", rowDetails(h));
        // Both colours are written, as a row marked by an earlier refresh must lose its mark.
        if (auto* img = row->getComponent<UIImage>())
            img->color = i + 1 == mine ? kThisRunColor : kRowColor;
    }
}

void UIReplayPanel::Replay() {
    ReplayLibrary* lib = ReplayLibrary::current();
    ReplayViewer* viewer = ReplayViewer::current();
    if (!lib || !lib->lastRun() || !viewer) {
        logError("UIReplayPanel.Replay: no recorded run to play");
        return;
    }
    viewer->play(*lib->lastRun());
}

void UIReplayPanel::Save() {
    ReplayLibrary* lib = ReplayLibrary::current();
    std::string file = lib ? lib->saveLastRun() : "";
    setText("Status", file.empty() ? "NOT SAVED" : "SAVED ✓");
}

void UIReplayPanel::Clip() {
    ReplayLibrary* lib = ReplayLibrary::current();
    ReplayViewer* viewer = ReplayViewer::current();
    if (!lib || !lib->lastRun() || !viewer) {
        logError("UIReplayPanel.Clip: no recorded run to make a clip of");
        return;
    }
    viewer->play(*lib->lastRun());
    viewer->saveClip(lib->newClipPath(*lib->lastRun()));
}

void UIReplayPanel::OpenRow(int row) {
    ReplayLibrary* lib = ReplayLibrary::current();
    ReplayViewer* viewer = ReplayViewer::current();
    if (!lib || !viewer) return;
    auto rows = lib->highscores(level());
    if (row < 0 || row >= static_cast<int>(rows.size()) ||
        rows[static_cast<size_t>(row)].replayFile.empty()) {
        setText("Status", "replay missing");
        return;
    }
    ReplayLoad load = ReplayFile::load(lib->pathOf(rows[static_cast<size_t>(row)].replayFile));
    // One string covers both failures, a file that did not load and a replay that cannot play
    // here; empty means it plays.
    std::string why = load.replay ? ReplayFile::incompatibility(*load.replay) : load.error;
    if (!why.empty()) {
        logError(why);
        setText("Status", "cannot play this replay");
        return;
    }
    viewer->play(std::move(*load.replay));
}

WR_REGISTER_COMPONENT(UIReplayPanel);

} // namespace wr
