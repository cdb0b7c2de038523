/*
 * Shows the replay library a page at a time, narrowed by a filter, and lets the player play,
 * delete or rename the replay in a row. Paging, filtering and successful edits change the state
 * and then call refresh, which reads the library again and refills the rows. refresh also records
 * in files_ which file each row stands for, and the row actions find their file there, so they
 * depend on a refresh having run. A rename stays open across frames: its text field reports back
 * through listeners that end in renamed or refresh.
 */
#include "replay/UIReplayList.h"

#include "economy/DisplayNames.h"
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UITextField.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayViewer.h"

#include <algorithm>

namespace wr {
namespace {

constexpr const char* kPanel = "List";

std::string describe(const ReplayEntry& e) {
    if (!e.replay) return tr("{1} · cannot be read", {e.file});
    const Replay& r = *e.replay;
    // A challenge's row names its day first; its time of day is enough after that.
    std::string daily = r.challenge.empty() ? "" : tr("DAILY {1}", {r.challenge}) + "  ·  ";
    // The time is cut from characters 11 to 15, so a date shorter than 16 characters is shown from
    // its start instead; substr would throw if 11 lay past the end.
    std::string when =
        r.challenge.empty() || r.date.size() < 16 ? r.date.substr(0, 16) : r.date.substr(11, 5);
    return daily + tr(levelDisplayName(r.level)) + "  ·  " +
           tr("{1} pts", {std::to_string(r.result.score)}) + "  ·  " +
           tr(vehicleDisplayName(r.vehicle)) + "  ·  " + when;
}

/// The number of a level scene ("LV12" -> 12; -1 for other names), for level order.
int levelNumber(const std::string& level) {
    size_t digits = level.find_first_of("0123456789");
    if (digits == std::string::npos) return -1;
    // There is at least one digit here, so what stoi can still throw on is a number too big for
    // int; such a name sorts with those that have no number.
    try {
        return std::stoi(level.substr(digits));
    } catch (const std::exception&) {
        return -1;
    }
}

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.rfind(prefix, 0) == 0;
}

} // namespace

// Builds the cycle NextFilter steps through: the empty filter first, then challenges in descending
// text order, then levels in ascending order. Unreadable entries add no filter of their own.
std::vector<std::string> UIReplayList::filtersOf(const std::vector<ReplayEntry>& entries) {
    std::vector<std::string> days, levels;
    for (const ReplayEntry& e : entries) {
        if (!e.replay) continue;
        if (!e.replay->challenge.empty()) days.push_back(e.replay->challenge);
        levels.push_back(e.replay->level);
    }
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::sort(levels.begin(), levels.end(), [](const std::string& a, const std::string& b) {
        int na = levelNumber(a), nb = levelNumber(b);
        // Comparing numbers puts LV2 before LV10, which plain text order would not. Equal numbers
        // fall back to the name, so identical names end up side by side, as unique needs.
        return na != nb ? na < nb : a < b;
    });
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<std::string> out{""};
    for (const std::string& d : days)
        out.push_back(kChallengeFilter + d);
    for (const std::string& l : levels)
        out.push_back(kLevelFilter + l);
    return out;
}

// An unreadable entry passes only the empty filter, since it has no challenge or level to compare.
// A filter with neither prefix matches nothing.
bool UIReplayList::passes(const ReplayEntry& entry, const std::string& filter) {
    if (filter.empty()) return true;
    if (!entry.replay) return false;
    if (startsWith(filter, kChallengeFilter))
        return entry.replay->challenge == filter.substr(std::string_view(kChallengeFilter).size());
    if (startsWith(filter, kLevelFilter))
        return entry.replay->level == filter.substr(std::string_view(kLevelFilter).size());
    return false;
}

std::string UIReplayList::filterLabel(const std::string& filter) {
    if (startsWith(filter, kChallengeFilter))
        return tr("SHOW: DAILY {1}", {filter.substr(std::string_view(kChallengeFilter).size())});
    if (startsWith(filter, kLevelFilter))
        return tr("SHOW: {1}",
                  {tr(levelDisplayName(filter.substr(std::string_view(kLevelFilter).size())))});
    return tr("SHOW: ALL");
}

void UIReplayList::NextFilter() {
    ReplayLibrary* lib = ReplayLibrary::current();
    std::vector<std::string> filters = filtersOf(lib ? lib->list() : std::vector<ReplayEntry>{});
    auto it = std::find(filters.begin(), filters.end(), filter_);
    // The last filter wraps round to the empty one. So does a filter that is no longer in the
    // list, for example after its last replay was deleted; that test comes first because it + 1 is
    // not valid at the end.
    filter_ = it == filters.end() || it + 1 == filters.end() ? "" : *(it + 1);
    page_ = 0;
    refresh();
}

void UIReplayList::setText(const std::string& child, const std::string& text) {
    if (GameObject* o = gameObject().findChild(child))
        if (auto* t = o->getComponent<UIText>()) t->text = text;
}

void UIReplayList::onEnable() {
    if (GameObject* list = gameObject().findChild(kPanel)) list->setActive(false);
}

// Closing the name fields first drops an unfinished rename along with the list. Opening starts at
// the first page but keeps the filter chosen before.
void UIReplayList::Show(bool show) {
    if (!show)
        for (int i = 0; i < kRows; ++i)
            closeNameField(i);
    if (GameObject* list = gameObject().findChild(kPanel)) list->setActive(show);
    if (show) {
        page_ = 0;
        refresh();
    }
}

std::string UIReplayList::rowPath(int row) const {
    return std::string(kPanel) + "/Card/Rows/Row" + std::to_string(row);
}

void UIReplayList::refresh() {
    ReplayLibrary* lib = ReplayLibrary::current();
    std::vector<ReplayEntry> entries = lib ? lib->list() : std::vector<ReplayEntry>{};
    std::erase_if(entries, [this](const ReplayEntry& e) { return !passes(e, filter_); });
    setText(std::string(kPanel) + "/Card/Filter/Text", filterLabel(filter_));
    // Rounds up and gives at least one page: with 5 rows, 11 entries make (11 + 4) / 5 = 3 pages,
    // and 0 entries make 1.
    int pages = std::max(1, (static_cast<int>(entries.size()) + kRows - 1) / kRows);
    // Callers may leave page_ out of range and rely on this clamp, as when deleting the only entry
    // of the last page.
    page_ = std::clamp(page_, 0, pages - 1);
    files_.clear();
    for (int i = 0; i < kRows; ++i) {
        size_t at = static_cast<size_t>(page_ * kRows + i);
        std::string row = rowPath(i);
        // The row may now stand for another file, so a rename open on it is dropped and its label
        // shown again.
        closeNameField(i);
        GameObject* o = gameObject().findChild(row);
        if (!o) continue;
        bool shown = at < entries.size();
        o->setActive(shown);
        // A hidden row gets an empty name, which the row actions take as nothing to do.
        files_.push_back(shown ? entries[at].file : "");
        if (!shown) continue;
        // Only whether this is empty matters below: the row shows a general line, and Play gives
        // the exact reason.
        std::string note = entries[at].replay ? ReplayFile::incompatibility(*entries[at].replay)
                                              : entries[at].error;
        setText(row + "/Label", describe(entries[at]));
        setText(row + "/Note",
                note.empty() ? entries[at].file : tr("cannot be played by this version"));
    }
    setText(std::string(kPanel) + "/Page",
            entries.empty() && !filter_.empty() ? tr("none of these: SHOW another")
            : entries.empty()
                ? tr("no replays yet: finish a run")
                : tr("page {1} / {2}", {std::to_string(page_ + 1), std::to_string(pages)}));
}

std::string UIReplayList::fileOf(int row) const {
    return row >= 0 && row < static_cast<int>(files_.size()) ? files_[static_cast<size_t>(row)]
                                                             : "";
}

void UIReplayList::Play(int row) {
    ReplayLibrary* lib = ReplayLibrary::current();
    ReplayViewer* viewer = ReplayViewer::current();
    std::string file = fileOf(row);
    if (!lib || !viewer || file.empty()) return;
    // The file is read afresh, so the checks judge what is on disk now and not what the list
    // showed. The level check reads load.replay and therefore waits until the earlier checks have
    // found no problem.
    ReplayLoad load = ReplayFile::load(lib->pathOf(file));
    std::string why = load.replay ? ReplayFile::incompatibility(*load.replay) : load.error;
    if (why.empty()) why = ReplayLaunch::levelProblem(load.replay->level, engine().buildList());
    if (!why.empty()) {
        logError("replays list: " + file + ": " + why);
        setText(std::string(kPanel) + "/Card/Rows/Row" + std::to_string(row) + "/Note", why);
        return;
    }
    viewer->play(std::move(*load.replay), kReturnScene);
}

void UIReplayList::Delete(int row) {
    ReplayLibrary* lib = ReplayLibrary::current();
    std::string file = fileOf(row);
    if (lib && !file.empty() && lib->remove(file)) refresh();
}

void UIReplayList::Rename(int row) {
    std::string file = fileOf(row);
    GameObject* o = gameObject().findChild(rowPath(row) + "/Name");
    auto* field = o ? o->getComponent<UITextField>() : nullptr;
    if (file.empty() || !field) return;
    // At most one row is being renamed at a time.
    for (int i = 0; i < kRows; ++i)
        if (i != row) closeNameField(i);
    o->setActive(true);
    if (GameObject* label = gameObject().findChild(rowPath(row) + "/Label"))
        label->setActive(false);
    setText(rowPath(row) + "/Note", tr("Enter to rename  ·  Esc to cancel"));
    // Listeners from an earlier rename of this row would otherwise pile up, and one submit would
    // rename twice.
    field->onSubmit.removeAllListeners();
    field->onCancel.removeAllListeners();
    // The listeners can run long after this call, so they test self before using it.
    Ref<UIReplayList> self(this);
    field->onSubmit.addListener([self, row](const std::string& name) {
        if (self) self->renamed(row, name);
    });
    field->onCancel.addListener([self] {
        if (self) self->refresh();
    });
    field->text = ReplayLibrary::nameOf(file);
    field->focus();
    field->selectAll(); // typing replaces the old name; an arrow key keeps it for editing
}

void UIReplayList::renamed(int row, const std::string& name) {
    std::string file = fileOf(row);
    ReplayLibrary* lib = ReplayLibrary::current();
    // A missing library already gives a reason here, which keeps the next line from calling
    // through a null pointer.
    std::string why = lib ? lib->renameProblem(file, name) : "no replay library";
    if (why.empty() && !lib->rename(file, name)) why = "could not rename the file";
    if (why.empty()) return refresh();
    logWarning("replays list: rename \"" + file + "\" to \"" + name + "\": " + why);
    setText(rowPath(row) + "/Note", tr("not renamed: {1}", {why}));
    // The field stays open with what was typed, so the name can be mended.
    GameObject* o = gameObject().findChild(rowPath(row) + "/Name");
    if (auto* field = o ? o->getComponent<UITextField>() : nullptr) field->focus();
}

// Does nothing for a row whose field is not open, so callers can run it over all rows.
void UIReplayList::closeNameField(int row) {
    GameObject* o = gameObject().findChild(rowPath(row) + "/Name");
    if (!o || !o->activeSelf()) return;
    if (auto* field = o->getComponent<UITextField>()) {
        // The cancel listener calls refresh, which comes back here for each row; removing it first
        // keeps cancel from starting that loop.
        field->onCancel.removeAllListeners();
        field->cancel();
    }
    o->setActive(false);
    if (GameObject* label = gameObject().findChild(rowPath(row) + "/Label")) label->setActive(true);
}

// Stepping past either end is harmless, as refresh clamps the page: going back from page 0 gives
// -1, then 0 again, without wrapping.
void UIReplayList::NextPage() {
    ++page_;
    refresh();
}

void UIReplayList::PreviousPage() {
    --page_;
    refresh();
}

WR_REGISTER_COMPONENT(UIReplayList);

} // namespace wr
