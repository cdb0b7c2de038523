#pragma once
// Hands out the catalogue's lists: every vehicle, vehicle template, skin, map, achievement
// and daily-reward day, in the order of their files.
#include "core/SingletonBehaviour.h"
#include "economy/Catalogue.h"

#include <vector>

namespace wr {

class LoadFromResources : public SingletonBehaviour<LoadFromResources> {
  public:
    std::vector<const CarsInfoObjectsAble*> ListCars;
    std::vector<Template> CarTemplates;
    std::vector<const PlayerSkinsObjectsAble*> PlayerSkins;
    std::vector<const MapsInfoScriptObjectAble*> AllMaps;
    std::vector<const AchievementScriptObjectable*> AllAchievement;
    std::vector<const Reward*> AllDailyRewards;

    const std::vector<const CarsInfoObjectsAble*>& GetAllCars() const { return ListCars; }
    const std::vector<const PlayerSkinsObjectsAble*>& GetAllSkins() const { return PlayerSkins; }
    const std::vector<const MapsInfoScriptObjectAble*>& GetAllMaps() const { return AllMaps; }
    const std::vector<const AchievementScriptObjectable*>& GetAllAchievement() const {
        return AllAchievement;
    }
    const std::vector<const Reward*>& GetAllDailyRewards() const { return AllDailyRewards; }

    /// Fills the lists from the catalogue of the engine's resources.
    void onCreate() override;
};

} // namespace wr
