#include "services/UIAppRate.h"

#include "economy/Economy.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Log.h"
#include "services/AdsSettings.h"
#include "ui/GUIManager.h"

namespace wr {
namespace {

/// The store page of the product ("{0}" stands for the app id); empty until the product has
/// one. No opener of external links is connected yet, so a page is only logged.
constexpr StringSetting kStoreLink{"store-page-link", ""};
constexpr StringSetting kStoreAppId{"store-app-id", "com.wreckride.game"};

} // namespace

void UIAppRate::onStart() {
    url = kStoreLink.get();
    if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, kStoreAppId.get());
}

void UIAppRate::Open() {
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
