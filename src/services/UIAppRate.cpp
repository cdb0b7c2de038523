#include "services/UIAppRate.h"

#include "core/PanelLink.h"
#include "economy/Economy.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Log.h"
#include "services/ExternalLink.h"
#include "services/ServiceSettings.h"

namespace wr {
void UIAppRate::onStart() {
    url = ServiceKeys::storePageLink.get();
    if (auto at = url.find("{0}"); at != std::string::npos)
        url.replace(at, 3, ServiceKeys::storeAppId.get());
}

void UIAppRate::Open() {
    if (url.empty())
        logWarning("Unable to open URL, invalid OS");
    else
        openExternalLink(url);
    PanelLink::closeRateUs();
    StorageLocal* storage = StorageLocal::instance();
    // The gift is paid for the first rating only; the flag is written before the gold, and the
    // gold's save stores both.
    bool firstRating = !storage->isRated();
    storage->setIsRated(true);
    if (firstRating) Economy::instance()->AddMoney(kRatingGift);
}

WR_REGISTER_COMPONENT(UIAppRate);

} // namespace wr
