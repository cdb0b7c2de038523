/*
 * Copies the catalogue's lists into its own fields on creation, after the base class's onCreate;
 * the getters return references to these copies.
 */
#include "economy/LoadFromResources.h"

namespace wr {

void LoadFromResources::onCreate() {
    SingletonBehaviour<LoadFromResources>::onCreate();
    const Catalogue& c = Catalogue::of(engine().resources());
    ListCars = c.cars();
    CarTemplates = c.carTemplates();
    PlayerSkins = c.skins();
    AllMaps = c.maps();
    AllAchievement = c.achievements();
    AllDailyRewards = c.dailyRewards();
}

WR_REGISTER_COMPONENT(LoadFromResources);

} // namespace wr
