/*
 * Shows one page of the level files on disk in a fixed set of row objects and starts the level
 * whose row is pressed. refresh() lists the folder anew on each call and records the path behind
 * each row in files_, which Play() then looks up by row number. Opening and paging only set page_
 * and leave it to refresh() to bring the number into range.
 */
#include "editor/UICustomLevelList.h"

#include "editor/CustomLevels.h"
#include "editor/LevelFile.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UIText.h"
#include "replay/ReplayLibrary.h"
#include "ui/maps/MapRules.h"

#include <algorithm>

namespace wr {

// Empty when there is no replay library; refresh() then shows no levels instead of listing a
// folder.
std::filesystem::path UICustomLevelList::folder() {
    ReplayLibrary* lib = ReplayLibrary::current();
    return lib ? levelsFolder(lib->dataDir()) : std::filesystem::path();
}

void UICustomLevelList::setText(const std::string& child, const std::string& text) {
    if (GameObject* o = gameObject().findChild(child))
        if (auto* t = o->getComponent<UIText>()) t->text = text;
}

std::string UICustomLevelList::rowPath(int row) const {
    return std::string(kPanel) + "/Card/Rows/Row" + std::to_string(row);
}

void UICustomLevelList::onEnable() {
    if (GameObject* list = gameObject().findChild(kPanel)) list->setActive(false);
}

void UICustomLevelList::Show(bool show) {
    if (GameObject* list = gameObject().findChild(kPanel)) list->setActive(show);
    if (show) {
        page_ = 0;
        refresh();
    }
}

void UICustomLevelList::refresh() {
    const auto dir = folder();
    std::vector<CustomLevelEntry> entries =
        dir.empty() ? std::vector<CustomLevelEntry>{} : listCustomLevels(dir);
    // Rounds up: 11 entries at 5 rows give 15 / 5 = 3 pages. No entries give 0, raised to 1 so
    // that the clamp below keeps a valid range.
    int pages = std::max(1, (static_cast<int>(entries.size()) + kRows - 1) / kRows);
    page_ = std::clamp(page_, 0, pages - 1);
    setText(std::string(kPanel) + "/Card/Empty/Text",
            entries.empty() ? "No level files yet: copy one into " + dir.string() : "");
    files_.clear();
    for (int i = 0; i < kRows; ++i) {
        size_t at = static_cast<size_t>(page_ * kRows + i);
        GameObject* o = gameObject().findChild(rowPath(i));
        if (!o) continue;
        bool shown = at < entries.size();
        o->setActive(shown);
        // An empty path marks a row without a level, which Play() ignores.
        files_.push_back(shown ? entries[at].file : std::filesystem::path());
        if (!shown) continue;
        const CustomLevelEntry& e = entries[at];
        setText(rowPath(i) + "/Label", e.valid ? e.name : e.file.filename().string());
        setText(rowPath(i) + "/Note",
                e.valid ? "BEST " + std::to_string(e.bestScore) : "cannot be played: " + e.name);
    }
}

void UICustomLevelList::Play(int row) {
    if (row < 0 || static_cast<size_t>(row) >= files_.size() || files_[row].empty()) return;
    std::string error;
    std::string scene = openCustomLevel(engine(), files_[row], error);
    // An empty scene name means failure; the reason stays in the row until the next refresh()
    // rewrites it.
    if (scene.empty()) {
        logError("custom levels: " + error);
        setText(rowPath(row) + "/Note", "cannot be played: " + error);
        return;
    }
    maps::play("click");
    maps::goThroughLoading(scene);
}

// May step past the last page; the clamp in refresh() then shows the last page again.
void UICustomLevelList::NextPage() {
    ++page_;
    refresh();
}

void UICustomLevelList::PreviousPage() {
    --page_;
    refresh();
}

WR_REGISTER_COMPONENT(UICustomLevelList);

} // namespace wr
