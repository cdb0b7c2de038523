#include "run/LevelManager.h"

#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "run/GameManager.h"
#include "run/SlowmotionManager.h"
#include "vehicles/SimpleCarController.h"

namespace wr {
namespace {

/// Deeper trees are not searched (the scene loader refuses them too).
constexpr int kMaxSearchDepth = 256;

/// The list under `key` of a template object, or nullptr when there is none.
const Json* listIn(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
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
    if (CarTemplates.empty()) CarTemplates = catalogue.carTemplates();
    AllSkins = catalogue.skins();
}

void LevelManager::onDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void LevelManager::onStart() {
    // 1.
    Instance.reset(this);
    // 2. normal time whatever the last scene left
    SlowmotionManager::instance()->StopSlowmotion();
    engine().setTimeScale(1);
    engine().time().fixedDeltaTime = kBaseFixedStep * engine().time().timeScale;
    // 3.
    GameManager* gm = GameManager::Instance();
    gm->CheckisInMenu();
    // 4. the aiming arrow
    if (!ArrowTemplate.empty()) gm->Arrow.reset(engine().instantiate(ArrowTemplate));
    // 5. the ride
    if (GameManager::isInMenu())
        GetCarTempplate();
    else
        SetUpStartCar();
}

const CarsInfoObjectsAble* LevelManager::recordOf(const Template& carTemplate) {
    if (auto it = records_.find(carTemplate.path); it != records_.end()) return it->second;
    const CarsInfoObjectsAble* record = nullptr;
    std::string error;
    if (const Json* doc = engine().resources().json(carTemplate.path, &error)) {
        if (const Json* info = carInfoIn(*doc)) {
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
    if (gm->Car) engine().destroy(*gm->Car);
    gm->Car.reset(copy);
    return copy;
}

void LevelManager::SetUpStartCar() {
    // 1. the first bought and equipped paid vehicle
    const Template* chosen = nullptr;
    const CarsInfoObjectsAble* record = nullptr;
    for (const Template& t : CarTemplates) {
        const CarsInfoObjectsAble* r = recordOf(t);
        if (!r || r->isFree || !r->isBuyed()) continue;
        if (!r->Equiped()) {
            log("mua roi ko equip");
            continue;
        }
        chosen = &t;
        record = r;
        break;
    }
    // 2. else the first free one, bought and equipped from now on
    if (!chosen) {
        for (const Template& t : CarTemplates) {
            const CarsInfoObjectsAble* r = recordOf(t);
            if (!r || !r->isFree) continue;
            chosen = &t;
            record = r;
            r->setIsBuyed(true);
            r->setEquiped(true);
            SettingsStore::current().save();
            break;
        }
    }
    if (!chosen) {
        logError("LevelManager: no vehicle to ride (none bought and equipped, none free)");
        return;
    }
    // 3-5.
    if (!spawnCar(*chosen)) return;
    SetUpPlayer(record->isMotor);
    GameManager::Instance()->Intitial();
}

void LevelManager::GetCarTempplate() {
    // 1. the demo vehicle
    const Template* chosen = nullptr;
    const CarsInfoObjectsAble* record = nullptr;
    for (const Template& t : CarTemplates) {
        const CarsInfoObjectsAble* r = recordOf(t);
        if (r && r->isChooseTemplate) {
            chosen = &t;
            record = r;
            break;
        }
    }
    if (!chosen) {
        log("not found car");
        return;
    }
    // 2-5.
    if (!spawnCar(*chosen)) return;
    SetUpPlayer(record->isMotor);
    GetTempPlateSkin();
    GameManager::Instance()->Intitial();
}

void LevelManager::SetUpPlayer(bool isMotor) {
    GameManager* gm = GameManager::Instance();
    if (gm->Player) engine().destroy(*gm->Player);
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
    // 1. the old vehicle goes
    GameManager* gm = GameManager::Instance();
    if (gm->Car) engine().destroy(*gm->Car);
    gm->Car.reset();
    // 2. the chosen one comes, the others are unequipped
    for (const Template& t : CarTemplates) {
        const CarsInfoObjectsAble* r = recordOf(t);
        if (!r) continue;
        if (r == cars) {
            r->setEquiped(true);
            gm->Car.reset(engine().instantiate(t));
            SetUpPlayer(r->isMotor);
        } else {
            r->setEquiped(false);
        }
    }
    SettingsStore::current().save();
    // 3.
    gm->Intitial();
}

WR_REGISTER_COMPONENT(LevelManager);

} // namespace wr
