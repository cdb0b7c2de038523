#include "run/LevelManager.h"

#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "progression/DailyChallenge.h"
#include "race/SlowmotionManager.h"
#include "run/GameManager.h"
#include "vehicles/SimpleCarController.h"

namespace wr {
namespace {

/// Deeper trees are not searched (the scene loader refuses them too).
constexpr int kMaxSearchDepth = 256;

/// The list under `key` of a template object, or nullptr when there is none.
const Json* listIn(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // A value that is not an array counts as no list. The pointer leads into the caller's document
    // and is valid only as long as that document is.
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

bool isCarController(const Json& component) {
    if (!component.is_object()) return false;
    auto type = component.find("type");
    return type != component.end() && *type == "SimpleCarController";
}

/// The "MyCarInfo" of the first SimpleCarController in a template's object tree, or nullptr.
/// Anything malformed is passed over: the scene loader reports it when the template is built.
const Json* carInfoIn(const Json& object, int depth = 0) {
    if (depth > kMaxSearchDepth) return nullptr;
    // An object's own components are searched before its children, and each child's whole subtree
    // before the next child. A controller without MyCarInfo does not end the search.
    if (const Json* comps = listIn(object, "components"))
        for (auto& c : *comps)
            if (isCarController(c))
                if (auto info = c.find("MyCarInfo"); info != c.end()) return &*info;
    if (const Json* kids = listIn(object, "children"))
        for (auto& k : *kids)
            if (const Json* found = carInfoIn(k, depth + 1)) return found;
    return nullptr;
}

} // namespace

void LevelManager::onCreate() {
    const Catalogue& catalogue = Catalogue::current();
    // A vehicle list set on the component wins; the catalogue fills in only an empty one. The
    // skins are taken from the catalogue in either case.
    if (CarTemplates.empty()) CarTemplates = catalogue.carTemplates();
    AllSkins = catalogue.skins();
}

void LevelManager::onDestroy() {
    // The slot is cleared only if it still holds this object, so a controller that has since taken
    // it over is not lost.
    if (Instance.get() == this) Instance.reset();
}

void LevelManager::onStart() {
    Instance.reset(this);
    resetTime();
    GameManager* gm = GameManager::Instance();
    // Must come before isInMenu is read below, which decides between the demo vehicle and the
    // player's own.
    gm->CheckisInMenu();
    if (!ArrowTemplate.empty()) gm->Arrow.reset(engine().instantiate(ArrowTemplate));
    if (GameManager::isInMenu())
        GetCarTempplate();
    else
        SetUpStartCar();
}

void LevelManager::resetTime() {
    // Normal time, whatever the last scene left.
    SlowmotionManager::instance()->StopSlowmotion();
    engine().setTimeScale(1);
    // The physics step is scaled with time. As the scale has just been set to 1, the product is
    // kBaseFixedStep itself.
    engine().time().fixedDeltaTime = kBaseFixedStep * engine().time().timeScale;
}

const CarsInfoObjectsAble* LevelManager::recordOf(const Template& carTemplate) {
    // Failed lookups are remembered as null as well, so a faulty template is read and logged once,
    // not at each pass over the list.
    if (auto it = records_.find(carTemplate.path); it != records_.end()) return it->second;
    const CarsInfoObjectsAble* record = nullptr;
    std::string error;
    if (const Json* doc = engine().resources().json(carTemplate.path, &error)) {
        if (const Json* info = carInfoIn(*doc)) {
            // The record is filled in through the first argument; the returned text is empty on
            // success.
            error = Catalogue::readReference(record, *info, Catalogue::current().cars(), "vehicle");
            if (!error.empty())
                logError(carTemplate.path + ".json: SimpleCarController.MyCarInfo: " + error);
        } else {
            logError(carTemplate.path + ".json: no SimpleCarController with a MyCarInfo");
        }
    } else {
        logError("LevelManager: vehicle template: " + error);
    }
    records_[carTemplate.path] = record;
    return record;
}

GameObject* LevelManager::spawnCar(const Template& carTemplate) {
    GameObject* copy = engine().instantiate(carTemplate);
    GameManager* gm = GameManager::Instance();
    // The old vehicle goes even if the copy failed, which leaves Car null. Callers test the result
    // and stop before making a rider.
    if (gm->Car) engine().destroy(*gm->Car);
    gm->Car.reset(copy);
    return copy;
}

void LevelManager::SetUpStartCar() {
    CarChoice choice = challengeCar();
    if (!choice.carTemplate) choice = levelCar();
    if (!choice.carTemplate) choice = equippedPaidCar();
    if (!choice.carTemplate) choice = equipFirstFreeCar();
    if (!choice.carTemplate) {
        logError("LevelManager: no vehicle to ride (none bought and equipped, none free)");
        return;
    }
    if (!spawnCar(*choice.carTemplate)) return;
    SetUpPlayer(choice.record->isMotor);
    GameManager::Instance()->Intitial();
}

LevelManager::CarChoice LevelManager::equippedPaidCar() {
    for (const Template& t : CarTemplates) {
        const CarsInfoObjectsAble* r = recordOf(t);
        // For example, with a free vehicle, a paid one bought but not equipped and a paid one both
        // bought and equipped, the third is returned.
        if (!r || r->isFree || !r->isBuyed()) continue;
        if (!r->Equiped()) {
            log("mua roi ko equip");
            continue;
        }
        return {&t, r};
    }
    return {};
}

LevelManager::CarChoice LevelManager::equipFirstFreeCar() {
    // The free vehicle stays bought and equipped from now on.
    for (const Template& t : CarTemplates) {
        const CarsInfoObjectsAble* r = recordOf(t);
        if (!r || !r->isFree) continue;
        r->setIsBuyed(true);
        r->setEquiped(true);
        // Saved at once, so the choice outlasts this run.
        SettingsStore::current().save();
        return {&t, r};
    }
    return {};
}

void LevelManager::GetCarTempplate() {
    const CarChoice choice = demoCar();
    if (!choice.carTemplate) {
        log("not found car");
        return;
    }
    if (!spawnCar(*choice.carTemplate)) return;
    SetUpPlayer(choice.record->isMotor);
    // Posted after SetUpPlayer, so the new rider already exists when the skin event goes out.
    GetTempPlateSkin();
    GameManager::Instance()->Intitial();
}

LevelManager::CarChoice LevelManager::challengeCar() {
    auto challenge = DailyChallenge::riddenNow(engine().activeScene().name(), Catalogue::current());
    if (!challenge) return {};
    for (const Template& t : CarTemplates)
        if (const CarsInfoObjectsAble* r = recordOf(t); r && r == challenge->vehicle)
            return {&t, r};
    logError("daily challenge " + challenge->day + ": its vehicle has no template");
    return {};
}

LevelManager::CarChoice LevelManager::levelCar() {
    if (levelVehicle.empty()) return {};
    for (const Template& t : CarTemplates)
        if (const CarsInfoObjectsAble* r = recordOf(t); r && r->id == levelVehicle) return {&t, r};
    logError("LevelManager: the level's vehicle \"" + levelVehicle +
             "\" has no template; the equipped one rides");
    return {};
}

LevelManager::CarChoice LevelManager::demoCar() {
    // Neither price nor ownership counts here, and nothing is marked or saved.
    for (const Template& t : CarTemplates)
        if (const CarsInfoObjectsAble* r = recordOf(t); r && r->isChooseTemplate) return {&t, r};
    return {};
}

void LevelManager::SetUpPlayer(bool isMotor) {
    GameManager* gm = GameManager::Instance();
    if (gm->Player) engine().destroy(*gm->Player);
    // Cleared before the template test, so an empty rider template leaves no reference to the
    // destroyed rider.
    gm->Player.reset();
    const Template& rider = isMotor ? PlayerTemplateMotor : PlayerTemplate;
    if (!rider.empty()) gm->Player.reset(engine().instantiate(rider));
}

void LevelManager::GetTempPlateSkin() {
    for (const PlayerSkinsObjectsAble* s : AllSkins)
        if (s && s->isTempPlate) {
            PostEvent(this, EventID::OnChangeSkins, EventParam(s));
            return;
        }
    log("null skin");
}

void LevelManager::SetUpSkin(const PlayerSkinsObjectsAble* skinInFo) {
    ResetEquipSkin(skinInFo);
    PostEvent(this, EventID::OnChangeSkins, EventParam(skinInFo));
}

void LevelManager::ResetEquipSkin(const PlayerSkinsObjectsAble* obj) {
    // Skins are matched by address, so obj must be the catalogue's own object. Null unequips them
    // all.
    for (const PlayerSkinsObjectsAble* s : AllSkins)
        if (s) s->setEquiped(s == obj);
    SettingsStore::current().save();
}

void LevelManager::ResetEquipCar(const CarsInfoObjectsAble* car) {
    for (const Template& t : CarTemplates)
        if (const CarsInfoObjectsAble* r = recordOf(t)) r->setEquiped(car && r->id == car->id);
    SettingsStore::current().save();
}

void LevelManager::SetUpCars(const CarsInfoObjectsAble* cars) {
    GameManager* gm = GameManager::Instance();
    if (gm->Car) engine().destroy(*gm->Car);
    // Cleared first, so Car is null and not stale if no template matches.
    gm->Car.reset();
    // The chosen vehicle comes; the others are unequipped.
    for (const Template& t : CarTemplates) {
        const CarsInfoObjectsAble* r = recordOf(t);
        if (!r) continue;
        // Matched by address: a copy of a record with the same id would match nothing, leaving all
        // vehicles unequipped and the old rider in place.
        if (r == cars) {
            r->setEquiped(true);
            gm->Car.reset(engine().instantiate(t));
            SetUpPlayer(r->isMotor);
        } else {
            r->setEquiped(false);
        }
    }
    SettingsStore::current().save();
    // Runs after the loop whether or not a vehicle was spawned, so Intitial can meet a null Car
    // here.
    gm->Intitial();
}

WR_REGISTER_COMPONENT(LevelManager);

} // namespace wr
