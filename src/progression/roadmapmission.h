#pragma once
// The road map shown during a run: three mission steps joined by road segments; each completed
// step fills the road up to it with a short animation, a "Win" sound and the step's badge.
#include "core/EventParam.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"

#include <cstdint>
#include <vector>

namespace wr {

class MapsInfoScriptObjectAble;

class roadmapmission : public Component {
  public:
    /// Real seconds between two fill steps.
    static constexpr float kFillTickSeconds = 0.02f;
    static constexpr int kSteps = 3;

    int32_t roadtype = 0;
    float speed = 5;
    int32_t numRoad = 0;
    std::vector<Ref<UIImage>> rds;
    std::vector<Ref<UIImage>> Childoff;
    std::vector<Ref<UIImage>> ChildOn;
    std::vector<Ref<GameObject>> anims;
    const MapsInfoScriptObjectAble* CurrentMap = nullptr;

    /// Takes the current map and empties the road and the badges.
    void setonStart();
    /// Shows the step the event names, or the next one when it names none; a step at or below
    /// the one shown, or past the last, is ignored.
    void OnNoteRoadEvent(const EventParam& obj);
    /// Starts filling the road up to step `road` (0 to 3; other values are ignored).
    void setState(int32_t road);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<roadmapmission>& t) {
        using C = roadmapmission;
        t.field("roadtype", &C::roadtype)
            .field("speed", &C::speed)
            .field("numRoad", &C::numRoad)
            .field("rds", &C::rds)
            .field("Childoff", &C::Childoff)
            .field("ChildOn", &C::ChildOn)
            .field("anims", &C::anims);
    }

  private:
    Routine fillTo(int32_t step);
    Routine fill(Ref<UIImage> image);
    std::vector<RoutineHandle> running_;
};

} // namespace wr
