#pragma once
// The end-of-run screen's replay side panel: the level's ten best runs (the run just ended
// marked when it entered), REPLAY (the instant replay of that run), SAVE (keeps it under its
// own name), and each row opening its replay.
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

class UIReplayPanel : public Component {
  public:
    static constexpr int kRows = 10;

    /// Plays the run just ended again.
    void Replay();
    /// Saves the run just ended in the replays folder.
    void Save();
    /// Plays the run just ended around its hardest hit and writes that as a crash clip.
    void Clip();
    /// Plays the replay of highscore row `row` (0 = the best).
    void OpenRow(int row);

    void onEnable() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIReplayPanel>& t) {
        t.op("Replay", &UIReplayPanel::Replay)
            .op("Save", &UIReplayPanel::Save)
            .op("Clip", &UIReplayPanel::Clip)
            .op("OpenRow", &UIReplayPanel::OpenRow);
    }

  private:
    void refresh();
    void setText(const std::string& child, const std::string& text);
    std::string level() const;
    long shownRuns_ = -1;
};

} // namespace wr
