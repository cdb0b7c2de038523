/*
 * Closes the rating panel through the GUI manager, or does nothing without one.
 */
#include "services/RateusController.h"

#include "ui/GUIManager.h"

namespace wr {

void RateusController::NotNow_Click() {
    if (GUIManager* gui = GUIManager::Instance.get()) gui->SetPn(gui->RateUs.get(), false);
}

WR_REGISTER_COMPONENT(RateusController);

} // namespace wr
