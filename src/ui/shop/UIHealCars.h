#pragma once
// One stat bar of the vehicle shop: lights as many segments as the selected vehicle's stat.
#include "economy/CarsInfoObjectsAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"

#include <vector>

namespace wr {

class CarsInfoObjectsAble;
class EventParam;

enum class StateHealCar { Speed = 0, Mass = 1, Supension = 2, Power = 3 };

class UIHealCars : public Component {
  public:
    /// The catalogue position of the vehicle shown before any selection.
    static constexpr size_t kFirstShownCar = 2;

    int32_t val = 0;
    std::vector<Ref<UIImage>> ImgList; ///< the bar's background, then its segments
    StateHealCar _State = StateHealCar::Speed;
    const CarsInfoObjectsAble* CarInfo = nullptr;

    /// The stat `state` of `car`.
    static int32_t statOf(const CarsInfoObjectsAble& car, StateHealCar state);
    /// Segments 1..val on, the rest off; a val of 0 or of the list length or more: all off.
    void draw();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UIHealCars>& t) {
        t.field("_State", &UIHealCars::_State).field("CarInfo", &UIHealCars::CarInfo);
    }

  private:
    void onSelected(const EventParam& p);
};

} // namespace wr

WR_ENUM_NAMES(wr::StateHealCar, "Speed", "Mass", "Supension", "Power");
