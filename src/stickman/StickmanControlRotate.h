#pragma once
// The rider's pose controller: puts the segments back into the seated layout, and while the
// rider holds a rocket turns it upright and bends arms and legs into the grabbing pose.
#include "core/EventParam.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class PlayerController;
class StickmanPlayer;

class StickmanControlRotate : public Component {
  public:
    /// Target of the first leg segments in the grabbing pose, degrees.
    static constexpr float kGrabLegAngle = 180;

    Ref<GameObject> BodyTop;
    Ref<GameObject> Neck;
    Ref<GameObject> Head;
    std::vector<Ref<GameObject>> H1; ///< first arm segments
    std::vector<Ref<GameObject>> H2; ///< second arm segments
    std::vector<Ref<GameObject>> H3; ///< hands
    std::vector<Ref<GameObject>> L;  ///< first leg segments
    std::vector<Ref<GameObject>> L2; ///< second leg segments
    std::vector<Ref<GameObject>> IT; ///< feet
    Ref<GameObject> To;
    bool isRotate = false;
    bool isRotated = false;
    float timer = 2;
    float speed = 0.05f;
    Ref<PlayerController> p;
    Ref<StickmanPlayer> stick;
    bool chuaquaytay = false;
    bool davaoroi = false;
    bool stateGrab = false;
    float speedrt = 500; ///< degrees per second of the grabbing pose

    bool KeepingRotate() const { return keepingRotate_; }
    void setKeepingRotate(bool v) { keepingRotate_ = v; }
    bool getStateGrab() const { return stateGrab; }
    void setStateGrab(bool v) { stateGrab = v; }

    /// Puts every segment at its place of the seated layout.
    void setTranFormStickman();
    /// One frame of the grabbing pose, `step` degrees at most per segment.
    void GrabStep(float step);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<StickmanControlRotate>& t);

  private:
    void OnCarCollisionWallEvent(const EventParam&) { isRotate = true; }
    bool keepingRotate_ = false;
};

} // namespace wr
