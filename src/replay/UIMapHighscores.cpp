/*
 * Writes a map's best local runs into the text of its own object, first for the preset map, then
 * again when a selection event carries a map record. Both paths end in show, which looks the runs
 * up and has linesFor lay them out.
 */
#include "replay/UIMapHighscores.h"

#include "core/EventDispatcher.h"
#include "economy/DisplayNames.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/text/Tr.h"
#include "platform/ui/UIText.h"
#include "replay/ReplayLibrary.h"

#include <cstdio>

namespace wr {
namespace {

std::string line(size_t rank, const Highscore& h) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%zu.  %d   %s   %.0f m", rank, h.result.score,
                  tr(vehicleDisplayName(h.vehicle)).c_str(), h.result.distance);
    return buf;
}

} // namespace

std::string UIMapHighscores::linesFor(const std::vector<Highscore>& rows) {
    if (rows.empty()) return tr("No runs yet: be the first!");
    std::string out;
    // The newline goes before each line but the first, so the text ends without a blank line.
    for (size_t i = 0; i < rows.size() && i < kShown; ++i)
        out += (i ? "\n" : "") + line(i + 1, rows[i]);
    return out;
}

void UIMapHighscores::onCreate() {
    RegisterListener(this, EventID::OnBtnSelectMapInfo, &UIMapHighscores::onSelected);
}

void UIMapHighscores::onStart() {
    if (MyMapInfo) show(*MyMapInfo);
}

void UIMapHighscores::onDestroy() {
    RemoveEvent(this, EventID::OnBtnSelectMapInfo, &UIMapHighscores::onSelected);
}

void UIMapHighscores::onSelected(const EventParam& p) {
    if (const auto* map = p.record<MapsInfoScriptObjectAble>()) show(*map);
}

void UIMapHighscores::show(const MapsInfoScriptObjectAble& map) {
    // Kept by address, so the map has to outlive its use here.
    MyMapInfo = &map;
    auto* text = gameObject().getComponent<UIText>();
    if (!text) return;
    ReplayLibrary* lib = ReplayLibrary::current();
    // ID 12 looks up "LV12"; without a library the empty list gives the invitation.
    text->text =
        linesFor(lib ? lib->highscores("LV" + std::to_string(map.ID)) : std::vector<Highscore>{});
}

WR_REGISTER_COMPONENT(UIMapHighscores);

} // namespace wr
