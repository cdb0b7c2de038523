#pragma once
// The map selection's CUSTOM LEVELS tab: the level files of the data folder's levels/, a page
// of rows at a time, each with the level's name and best score and a PLAY button; a file the
// game refuses shows why in its row instead of playing.
#include "platform/runtime/Reflect.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wr {

class UICustomLevelList : public Component {
  public:
    static constexpr int kRows = 5;
    static constexpr const char* kPanel = "List";

    /// The levels folder the list shows: levels/ of the replay library's data folder.
    static std::filesystem::path folder();

    /// Opens (true) or closes the list, on its first page.
    void Show(bool show);
    /// Plays the level of row `row` of this page.
    void Play(int row);
    void NextPage();
    void PreviousPage();

    void onEnable() override;

    static void reflect(TypeBuilder<UICustomLevelList>& t) {
        t.op("Show", &UICustomLevelList::Show)
            .op("Play", &UICustomLevelList::Play)
            .op("NextPage", &UICustomLevelList::NextPage)
            .op("PreviousPage", &UICustomLevelList::PreviousPage);
    }

  private:
    void refresh();
    void setText(const std::string& child, const std::string& text);
    std::string rowPath(int row) const;
    std::vector<std::filesystem::path> files_;
    int page_ = 0;
};

} // namespace wr
