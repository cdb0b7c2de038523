/*
 * Closes the rating panel without itself setting the rated flag, unlike UIAppRate::Open.
 */
#include "services/RateusController.h"

#include "core/PanelLink.h"

namespace wr {

void RateusController::NotNow_Click() {
    PanelLink::closeRateUs();
}

WR_REGISTER_COMPONENT(RateusController);

} // namespace wr
