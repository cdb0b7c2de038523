#pragma once
// The records the game ships: vehicles, skins, maps, achievements and the daily-reward
// calendar. Each folder is read once, in file-name order; a broken record is reported with its
// file and field and left out. Records live for the whole process and are never copied.
#include "economy/AchievementScriptObjectable.h"
#include "economy/CarsInfoObjectsAble.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "economy/Reward.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace wr {

class Catalogue {
  public:
    static constexpr const char* kCarsFolder = "Car/Carinfo";
    static constexpr const char* kCarTemplatesFolder = "Car/CarPrebs";
    static constexpr const char* kSkinsFolder = "skins";
    static constexpr const char* kMapsFolder = "Maps";
    static constexpr const char* kAchievementsFolder = "Achievement";
    static constexpr const char* kDailyRewardsFolder = "DailyReward";

    /// The catalogue of `resources`' folders, read at the first call for its root.
    static const Catalogue& of(Resources& resources);
    /// The catalogue of the running engine's resources.
    static const Catalogue& current();
    /// Drops every loaded catalogue (tests that write their own resource folders; records
    /// handed out before become invalid).
    static void forgetAll();

    const std::vector<const CarsInfoObjectsAble*>& cars() const { return cars_.list; }
    /// The vehicle templates, by resource path, in file-name order.
    const std::vector<Template>& carTemplates() const { return carTemplates_; }
    const std::vector<const PlayerSkinsObjectsAble*>& skins() const { return skins_.list; }
    const std::vector<const MapsInfoScriptObjectAble*>& maps() const { return maps_.list; }
    const std::vector<const AchievementScriptObjectable*>& achievements() const {
        return achievements_.list;
    }
    /// The days of the daily-reward calendar, day 1 first.
    const std::vector<const Reward*>& dailyRewards() const { return dailyRewards_.list; }

    /// Sets `out` from a record reference in a data file: the record's resource path, or
    /// null for none. Returns an error text, empty on success.
    template <class R>
    static std::string readReference(const R*& out, const Json& j,
                                     const std::vector<const R*>& list, const char* what) {
        if (j.is_null()) {
            out = nullptr;
            return {};
        }
        if (!j.is_string())
            return std::string("expected the resource path of a ") + what + " record";
        for (const R* r : list)
            if (r->assetPath == j.get<std::string>()) {
                out = r;
                return {};
            }
        return std::string("no ") + what + " record \"" + j.get<std::string>() + "\"";
    }

    explicit Catalogue(Resources& resources);

  private:
    template <class R> struct Shelf {
        std::vector<std::unique_ptr<R>> owned;
        std::vector<const R*> list;
    };
    template <class R> void load(Resources& resources, const char* folder, Shelf<R>& shelf);

    Shelf<CarsInfoObjectsAble> cars_;
    std::vector<Template> carTemplates_;
    Shelf<PlayerSkinsObjectsAble> skins_;
    Shelf<MapsInfoScriptObjectAble> maps_;
    Shelf<AchievementScriptObjectable> achievements_;
    Shelf<Reward> dailyRewards_;
};

} // namespace wr
