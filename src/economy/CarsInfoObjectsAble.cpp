/*
 * Gives vehicle records their saved state and their file format. Bought and equipped live in the
 * settings under the record's id, so the record itself stays constant while the player's progress
 * changes. The codec at the end lets other data name a vehicle by resource path and resolves that
 * path to the catalogue's own record.
 */
#include "economy/CarsInfoObjectsAble.h"

#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"

namespace wr {

bool CarsInfoObjectsAble::isBuyed() const {
    return Keys::Car_isBuyed.get(id) != 0;
}

// The key depends on id alone, so records that share an id become bought together.
void CarsInfoObjectsAble::setIsBuyed(bool bought) const {
    Keys::Car_isBuyed.set(id, bought ? 1 : 0);
    SettingsStore::current().save();
}

bool CarsInfoObjectsAble::Equiped() const {
    return Keys::Car_Equip.get(id) != 0;
}

// Changes only this vehicle's key: it does not clear the flag of the one equipped before, and
// unlike setIsBuyed it does not call save().
void CarsInfoObjectsAble::setEquiped(bool equipped) const {
    Keys::Car_Equip.set(id, equipped ? 1 : 0);
}

void CarsInfoObjectsAble::reflect(StructFields<CarsInfoObjectsAble>& f) {
    using C = CarsInfoObjectsAble;
    // A new tuning member needs a line here as well, or it keeps its default from the class
    // whatever the file says.
    f.field("SpriteName", &C::SpriteName)
        .field("DisplayName", &C::DisplayName)
        .field("id", &C::id)
        .field("VType", &C::VType)
        .field("isFree", &C::isFree)
        .field("isMotor", &C::isMotor)
        .field("isTank", &C::isTank)
        .field("isHaveSpecialSkill", &C::isHaveSpecialSkill)
        .field("timeCownDownSpecialSkill", &C::timeCownDownSpecialSkill)
        .field("ForceSpecialSkillAccelerationRate", &C::ForceSpecialSkillAccelerationRate)
        .field("PercentForcePlayerWhenUseNitro", &C::PercentForcePlayerWhenUseNitro)
        .field("timeBonusForce", &C::timeBonusForce)
        .field("_CarInfo", &C::_CarInfo)
        .field("MaxFwdSpeed", &C::MaxFwdSpeed)
        .field("MaxBwdSpeed", &C::MaxBwdSpeed)
        .field("AccelerationRate", &C::AccelerationRate)
        .field("DecelerationRate", &C::DecelerationRate)
        .field("Brakespeed", &C::Brakespeed)
        .field("usemotor", &C::usemotor)
        .field("mortoSpeed", &C::mortoSpeed)
        .field("MaxMotorForce", &C::MaxMotorForce)
        .field("theAbilityToBreak", &C::theAbilityToBreak)
        .field("DameOffWall", &C::DameOffWall)
        .field("DameNormal1", &C::DameNormal1)
        .field("DameNormal2", &C::DameNormal2)
        .field("NumberBullet", &C::NumberBullet)
        .field("isChooseTemplate", &C::isChooseTemplate)
        .field("OffsetCam", &C::OffsetCam)
        .field("PlayerForce", &C::PlayerForce)
        .field("nameAudioStart", &C::nameAudioStart);
}

std::string FieldCodec<const CarsInfoObjectsAble*>::read(const CarsInfoObjectsAble*& v,
                                                         const Json& j, LoadContext&) {
    // On success v points into the catalogue and must not be deleted; Catalogue::forgetAll would
    // leave it dangling. An unknown path gives an error text and leaves v as it was.
    return Catalogue::readReference(v, j, Catalogue::current().cars(), "vehicle");
}

Json FieldCodec<const CarsInfoObjectsAble*>::write(const CarsInfoObjectsAble* const& v,
                                                   const SaveContext&) {
    // Mirrors read: a record is written as its path, such as "Car/Carinfo/01_Standart", and a null
    // pointer as JSON null, which read turns back into a null pointer.
    return v ? Json(v->assetPath) : Json();
}

} // namespace wr
