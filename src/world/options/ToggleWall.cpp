/*
 * Keeps the toggle and its check mark in step with the stored wall setting, and passes changes on
 * to RunLink and FBManager.
 */
#include "world/options/ToggleWall.h"

#include "core/RunCommands.h"
#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "services/FBManager.h"

namespace wr {

void ToggleWall::SetCheckMark() {
    if (!m_Toggle) return;
    m_Toggle->setIsOnWithoutNotify(Keys::ishaswall.get() != 0);
    if (CheckMark) CheckMark->setEnabled(m_Toggle->isOn);
}

void ToggleWall::ToggleValueChanged() {
    if (!m_Toggle) return;
    bool on = m_Toggle->isOn;
    RunLink::hasWallOnBridge(on);
    std::string level = StorageLocal::instance()->GetCurrentLevel();
    FBManager::Instance()->FollowCheckWall("Wall:" + level + (on ? "_true" : "_false"));
    // Rereads the stored setting, so this must follow hasWallOnBridge; the toggle ends up showing
    // what is stored.
    SetCheckMark();
}

WR_REGISTER_COMPONENT(ToggleWall);

} // namespace wr
