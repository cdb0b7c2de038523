#pragma once
// The start scene's buttons: play, the gold and home videos, more games, quit.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

class UIStartScene : public Component {
  public:
    /// Where the play button leads, through "Loading".
    static constexpr const char* kMapSelection = "SelectMap";
    /// Where it leads while the game has no map selection scene.
    static constexpr const char* kFirstLevel = "LV0";
    /// The setting holding the maker's store page opened by "more games".
    static constexpr const char* kMoreGamesKey = "more-games-url";
    /// The balance `setgold` sets.
    static constexpr int32_t kTestGold = 5000000;

    /// The play button: leaves the demo ride for the map selection.
    void LoadPlayGame();
    /// Click; a gold video (500 gold).
    void BtnWatchVideo_Click();
    /// A rewarded video of the placement network with the last reward type.
    void ShowReward();
    /// An interstitial, outside the pacing.
    void ShowIntertial();
    /// The camera rig at the stored normal view size, at once.
    void LoadScreen();
    /// The maker's store page (the link is a setting); logged until links open.
    void moregame();
    /// Developer operation, bound to no control: sets the balance to 5000000.
    void setgold();
    /// Click; ends the game (the settings are saved on the way out).
    void QuitGame();

    void onStart() override;

    static void reflect(TypeBuilder<UIStartScene>& t) {
        t.op("LoadPlayGame", &UIStartScene::LoadPlayGame)
            .op("BtnWatchVideo_Click", &UIStartScene::BtnWatchVideo_Click)
            .op("ShowReward", &UIStartScene::ShowReward)
            .op("ShowIntertial", &UIStartScene::ShowIntertial)
            .op("LoadScreen", &UIStartScene::LoadScreen)
            .op("moregame", &UIStartScene::moregame)
            .op("QuitGame", &UIStartScene::QuitGame);
    }
};

} // namespace wr
