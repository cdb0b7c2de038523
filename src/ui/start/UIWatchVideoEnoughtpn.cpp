/*
 * Requests a gold video and then closes the panel that offered it, choosing the panel by scene
 * name. In other scenes nothing is closed.
 */
#include "ui/start/UIWatchVideoEnoughtpn.h"

#include "platform/runtime/Engine.h"
#include "ui/maps/UIBGSelect.h"
#include "ui/start/GoldVideo.h"
#include "ui/start/UIHUDStartScene.h"

namespace wr {

void UIWatchVideoEnoughtpn::watch() {
    // This call returns no result, so the panel closes even when no video could be shown.
    showGoldVideo();
    const std::string& scene = engine().activeScene().name();
    if (scene == "MainGamePlay") {
        if (UIHUDStartScene* hud = UIHUDStartScene::Instance())
            hud->setButtonShop("back-iap-Enough");
    } else if (scene == "SelectMap") {
        if (UIBGSelect* host = UIBGSelect::Instance()) host->closeAfterGoldVideo();
    }
}

WR_REGISTER_COMPONENT(UIWatchVideoEnoughtpn);

} // namespace wr
