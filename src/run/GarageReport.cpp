// The run report's "garage": the vehicle and rider skin of the scene's run, and the balance,
// so a scripted run shows what the shop changed.
#include "economy/PlayerSkinsObjectsAble.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "run/GameManager.h"
#include "stickman/StickmanPlayerSkinsController.h"
#include "vehicles/SimpleCarController.h"

#include <nlohmann/json.hpp>

namespace wr {
namespace {

[[maybe_unused]] const bool reported = ReportSections::add("garage", [](nlohmann::json& r) {
    GameManager* gm = GameManager::_instance.get();
    nlohmann::json g = {{"vehicle", nullptr}, {"skin", nullptr}};
    if (gm && gm->Car)
        if (auto* car = gm->Car->getComponent<SimpleCarController>(); car && car->MyCarInfo)
            g["vehicle"] = car->MyCarInfo->id;
    if (gm && gm->Player)
        if (auto* skins = gm->Player->getComponentInChildren<StickmanPlayerSkinsController>(true))
            if (const PlayerSkinsObjectsAble* s = skins->getSkin()) g["skin"] = s->object_key;
    r["garage"] = g;
});

} // namespace
} // namespace wr
