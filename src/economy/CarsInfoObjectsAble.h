#pragma once
// A vehicle record: shop data, special skill and drive tuning. Bought and equipped are read
// from the settings on every access.
#include "economy/CarInfo.h"
#include "economy/CatalogueAsset.h"
#include "economy/VehicleType.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

class CarsInfoObjectsAble : public CatalogueAsset {
  public:
    std::string SpriteName; ///< sprite path of the name picture
    /// The name players see in the shop (our own, never another company's character or brand).
    std::string DisplayName;
    /// Persistent identifier; records with equal ids are the same vehicle.
    std::string id;
    VehicleType VType; ///< the vehicle's kind (none until a record names one)
    bool isFree = false;
    bool isMotor = false;
    bool isTank = false;
    bool isHaveSpecialSkill = false;
    float timeCownDownSpecialSkill = 5; ///< seconds
    float ForceSpecialSkillAccelerationRate = 1000;
    float PercentForcePlayerWhenUseNitro = 0;
    float timeBonusForce = 0; ///< seconds
    CarInfo _CarInfo;
    float MaxFwdSpeed = -5000; ///< motor speeds in degrees per second; forward is negative
    float MaxBwdSpeed = 5000;
    float AccelerationRate = 2500;
    float DecelerationRate = -5000;
    float Brakespeed = 2500;
    bool usemotor = true;
    float mortoSpeed = 0;
    float MaxMotorForce = 10000;
    float theAbilityToBreak = 500;
    float DameOffWall = 300;
    float DameNormal1 = 100;
    float DameNormal2 = 300;
    int32_t NumberBullet = 2;
    bool isChooseTemplate = false;
    Vec2 OffsetCam{8.5f, 5.0f};
    float PlayerForce = 0;
    std::string nameAudioStart; ///< sound name; none when empty

    /// "Car_isBuyed" + id is not 0.
    bool isBuyed() const;
    /// Writes the bought flag and saves at once, so a purchase is never lost.
    void setIsBuyed(bool bought) const;
    /// "Car_Equip" + id is not 0 (true until the key is written).
    bool Equiped() const;
    void setEquiped(bool equipped) const;

    static void reflect(StructFields<CarsInfoObjectsAble>& f);
};

/// Files name a vehicle record by its resource path.
template <> struct FieldCodec<const CarsInfoObjectsAble*> {
    static std::string read(const CarsInfoObjectsAble*& v, const Json& j, LoadContext& ctx);
    static Json write(const CarsInfoObjectsAble* const& v, const SaveContext&);
};

} // namespace wr
