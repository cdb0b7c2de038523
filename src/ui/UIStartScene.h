#pragma once
// The start scene's buttons: play, the gold and home videos, more games, the editor, quit.
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

class UIStartScene : public Component {
  public:
    /// Where the play button leads, through "Loading".
    static constexpr const char* kMapSelection = "SelectMap";
    /// Where it leads while the game has no map selection scene.
    static constexpr const char* kFirstLevel = "LV0";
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
    /// The maker's page of more games (the setting "more-games-url") through the link opener.
    void moregame();
    /// Developer operation, bound to no control: sets the balance to 5000000.
    void setgold();
    /// Click; opens the level editor (on the level still open there, if any).
    void OpenEditor();
    /// Click; ends the game (the settings are saved on the way out).
    void QuitGame();

    /// The MORE GAMES button: shown only while the setting "more-games-url" holds a link.
    Ref<GameObject> moreGamesButton;

    void onStart() override;

    static void reflect(TypeBuilder<UIStartScene>& t) {
        t.field("moreGamesButton", &UIStartScene::moreGamesButton)
            .op("LoadPlayGame", &UIStartScene::LoadPlayGame)
            .op("BtnWatchVideo_Click", &UIStartScene::BtnWatchVideo_Click)
            .op("ShowReward", &UIStartScene::ShowReward)
            .op("ShowIntertial", &UIStartScene::ShowIntertial)
            .op("LoadScreen", &UIStartScene::LoadScreen)
            .op("moregame", &UIStartScene::moregame)
            .op("OpenEditor", &UIStartScene::OpenEditor)
            .op("QuitGame", &UIStartScene::QuitGame);
    }
};

} // namespace wr
