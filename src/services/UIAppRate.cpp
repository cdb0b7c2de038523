#include "services/UIAppRate.h"

#include "economy/Economy.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Log.h"
#include "services/ServiceSettings.h"
#include "ui/GUIManager.h"

namespace wr {
void UIAppRate::onStart() {
    url = ServiceKeys::storePageLink.get();
    if (auto at = url.find("{0}"); at != std::string::npos)
        url.replace(at, 3, ServiceKeys::storeAppId.get());
}

void UIAppRate::Open() {
    // No opener of external links is connected yet: the page is only logged.
    if (url.empty())
        logWarning("Unable to open URL, invalid OS");
    else
        log("store page: " + url);
    if (GUIManager* gui = GUIManager::Instance.get()) gui->SetPn(gui->RateUs.get(), false);
    StorageLocal::instance()->setIsRated(true);
    if (Economy* economy = Economy::instance()) economy->AddMoney(kRatingGift);
}

WR_REGISTER_COMPONENT(UIAppRate);

} // namespace wr
