#pragma once
// The map selection's best runs: the selected map's three best local highscores (score,
// vehicle, distance), or a line inviting the first run, in the UIText of its object.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"

#include <string>
#include <vector>

namespace wr {

class EventParam;
struct Highscore;

class UIMapHighscores : public Component {
  public:
    static constexpr size_t kShown = 3;
    /// The map shown before the player picks one.
    const MapsInfoScriptObjectAble* MyMapInfo = nullptr;

    /// The lines shown for `rows` (best first): at most kShown, or the invitation when none.
    static std::string linesFor(const std::vector<Highscore>& rows);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UIMapHighscores>& t) {
        t.field("MyMapInfo", &UIMapHighscores::MyMapInfo);
    }

  private:
    void onSelected(const EventParam& p);
    void show(const MapsInfoScriptObjectAble& map);
};

} // namespace wr
