/*
 * Chooses a report name by comparing the active scene with namelevel, then requests the video; the
 * report goes out even when no video is ready.
 */
#include "ui/start/UIBtnWatchvideo.h"

#include "platform/runtime/Engine.h"
#include "services/FBManager.h"
#include "ui/start/GoldVideo.h"

namespace wr {

void UIBtnWatchvideo::BtnWatchVideo_Click() {
    bool here = engine().activeScene().name() == namelevel;
    FBManager::Instance()->FollowWatchVideo(here ? "Video.Reward_Level" : "Video.Reward_GamePlay");
    showGoldVideo();
}

WR_REGISTER_COMPONENT(UIBtnWatchvideo);

} // namespace wr
