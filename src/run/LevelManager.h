#pragma once
// The level controller: resets time, spawns the aiming arrow, the run's vehicle (the equipped
// one in a level, the demo vehicle in the start scene) with the matching rider, and hands over
// to the run controller's set-up. The shop swaps vehicles and skins through it.
#include "economy/CarsInfoObjectsAble.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "platform/runtime/Reflect.h"

#include <map>
#include <string>
#include <vector>

namespace wr {

class LevelManager : public Component {
  public:
    /// The scene's level controller (set before its first frame).
    static inline Ref<LevelManager> Instance;
    Template PlayerTemplate;      ///< rider of vehicles that are not two-wheelers
    Template PlayerTemplateMotor; ///< rider of two-wheelers
    Template ArrowTemplate;       ///< the aiming arrow; empty in scenes without one
    std::vector<Template> CarTemplates;
    /// The vehicle the level asks for (a vehicle record's id, a custom level's setting),
    /// ridden without buying or equipping it; empty: the equipped one.
    std::string levelVehicle;
    std::vector<const PlayerSkinsObjectsAble*> AllSkins;

    /// Chooses and spawns the run's vehicle and rider, then sets the run up.
    void SetUpStartCar();
    /// Spawns the demo vehicle with its rider and the demo skin, then sets the run up.
    void GetCarTempplate();
    /// Replaces the rider by a copy of the rider template for `isMotor`.
    void SetUpPlayer(bool isMotor);
    /// Posts the demo skin.
    void GetTempPlateSkin();
    /// Equips `skinInFo` alone and posts it.
    void SetUpSkin(const PlayerSkinsObjectsAble* skinInFo);
    /// Marks `obj` the only equipped skin.
    void ResetEquipSkin(const PlayerSkinsObjectsAble* obj);
    /// Marks equipped exactly the vehicles whose id is `car`'s.
    virtual void ResetEquipCar(const CarsInfoObjectsAble* car);
    /// Swaps the run's vehicle for the template whose record is `cars`.
    virtual void SetUpCars(const CarsInfoObjectsAble* cars);

    /// The vehicle record of a template (its SimpleCarController's MyCarInfo), or nullptr.
    const CarsInfoObjectsAble* recordOf(const Template& carTemplate);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<LevelManager>& t) {
        t.field("PlayerTemplate", &LevelManager::PlayerTemplate)
            .field("PlayerTemplateMotor", &LevelManager::PlayerTemplateMotor)
            .field("ArrowTemplate", &LevelManager::ArrowTemplate)
            .field("CarTemplates", &LevelManager::CarTemplates)
            .field("levelVehicle", &LevelManager::levelVehicle);
    }

  private:
    struct CarChoice {
        const Template* carTemplate = nullptr;
        const CarsInfoObjectsAble* record = nullptr;
    };
    void resetTime();
    /// The first bought and equipped paid vehicle, or none.
    CarChoice equippedPaidCar();
    /// The first free vehicle, marked bought and equipped; or none.
    CarChoice equipFirstFreeCar();
    /// The start scene's demo vehicle, or none.
    CarChoice demoCar();
    /// The daily challenge's vehicle when this level is ridden as today's (or a past day's)
    /// challenge; none otherwise. Nothing is bought or equipped.
    CarChoice challengeCar();
    /// The vehicle `levelVehicle` names, or none (an error line when it names no template's).
    CarChoice levelCar();
    /// Spawns `carTemplate` as the run controller's vehicle (the old one is destroyed).
    GameObject* spawnCar(const Template& carTemplate);
    std::map<std::string, const CarsInfoObjectsAble*> records_;
};

} // namespace wr
