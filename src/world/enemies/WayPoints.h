#pragma once
// A flyer that follows a list of waypoints, turning towards each; it explodes at the last one,
// and a collider tagged "vongno" on the way stops and hides it.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <vector>

namespace wr {

class WayPoints : public Component {
  public:
    static constexpr const char* kStopTag = "vongno";

    std::vector<Ref<GameObject>> wayPointList;
    int32_t currentWayPoint = 0;
    Ref<GameObject> targetWayPoint;
    float speed = 4;
    bool isactive = false;
    bool isnobom = false;

    /// Turns towards the target and moves to it by at most `speed` x frame time.
    void walk();
    /// On arrival, takes the next waypoint, or explodes once at the last.
    void checkpos();

    void onStart() override;
    void onUpdate() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<WayPoints>& t) {
        t.field("wayPointList", &WayPoints::wayPointList)
            .field("currentWayPoint", &WayPoints::currentWayPoint)
            .field("speed", &WayPoints::speed)
            .field("isactive", &WayPoints::isactive);
    }

  private:
    bool inList() const;
    void turnTowards(Vec3 point);
};

} // namespace wr
