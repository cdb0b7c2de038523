#pragma once
// The start scene's replays list: the saved and kept replays, newest first, a page of rows at
// a time; each row plays or deletes its replay. A replay of another version says so in the
// row instead of playing. RENAME opens a text field over the row with the replay's name: Enter
// renames the file through the library (a name it refuses keeps the old one and says why in
// the row), Escape cancels. SHOW steps through filters: every replay, those of one daily
// challenge day, or those of one level.
#include "platform/runtime/Reflect.h"

#include <string>
#include <vector>

namespace wr {

struct ReplayEntry;

class UIReplayList : public Component {
  public:
    static constexpr int kRows = 6;
    static constexpr const char* kReturnScene = "MainGamePlay";
    /// Filter keys: "" shows every replay, "challenge:" + day one challenge's, "level:" +
    /// scene one level's (challenge runs of it too).
    static constexpr const char* kChallengeFilter = "challenge:";
    static constexpr const char* kLevelFilter = "level:";

    /// The filters `entries` offer, in SHOW's order: all, the challenge days (newest first),
    /// the levels (in level order).
    static std::vector<std::string> filtersOf(const std::vector<ReplayEntry>& entries);
    /// True when `entry` is shown under `filter` (an unreadable file only under all).
    static bool passes(const ReplayEntry& entry, const std::string& filter);
    /// The SHOW button's text for `filter`.
    static std::string filterLabel(const std::string& filter);
    /// The filter in use.
    const std::string& filter() const { return filter_; }

    /// Opens (true) or closes the list.
    void Show(bool show);
    /// Plays the replay of row `row` of this page.
    void Play(int row);
    /// Deletes the replay of row `row` of this page.
    void Delete(int row);
    /// Opens row `row`'s name field, filled with the replay's name, and gives it the keyboard.
    void Rename(int row);
    /// The next or previous page.
    void NextPage();
    void PreviousPage();
    /// The next filter (after the last: every replay again), from the first page.
    void NextFilter();

    void onEnable() override;

    static void reflect(TypeBuilder<UIReplayList>& t) {
        t.op("Show", &UIReplayList::Show)
            .op("Play", &UIReplayList::Play)
            .op("Delete", &UIReplayList::Delete)
            .op("Rename", &UIReplayList::Rename)
            .op("NextPage", &UIReplayList::NextPage)
            .op("PreviousPage", &UIReplayList::PreviousPage)
            .op("NextFilter", &UIReplayList::NextFilter);
    }

  private:
    void refresh();
    void renamed(int row, const std::string& name);
    void closeNameField(int row);
    std::string rowPath(int row) const;
    void setText(const std::string& child, const std::string& text);
    std::string fileOf(int row) const;
    std::vector<std::string> files_;
    int page_ = 0;
    std::string filter_;
};

} // namespace wr
