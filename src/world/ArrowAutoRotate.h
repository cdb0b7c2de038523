#pragma once
// The swinging aiming arrow: while active it swings between level and straight up; its aim
// vector always points from the arrow to the target at its tip.
#include "core/EventParam.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class ArrowAutoRotate : public Component {
  public:
    /// z of the rotation quaternion where the swing turns: about 89 and about 1 degree.
    static constexpr float kTurnDownAtQuatZ = 0.7f;
    static constexpr float kTurnUpAtQuatZ = 0.01f;

    Ref<GameObject> Target; ///< the point the tip marks, a child of the swinging arrow
    bool isRightToUp = true;
    float Speed = 100; ///< degrees per second
    bool isActive = false;
    Vec3 ArrDirrec{3, 3, 0}; ///< the last aim vector
    Ref<GameObject> Arr;     ///< the swinging arrow (this object when not set)

    Vec3 OnGetDirec() const { return ArrDirrec; }
    bool GetisActive() const { return isActive; }
    void SetisActive(bool isac) { isActive = isac; }

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<ArrowAutoRotate>& t) {
        t.field("Target", &ArrowAutoRotate::Target)
            .field("isRightToUp", &ArrowAutoRotate::isRightToUp)
            .field("Speed", &ArrowAutoRotate::Speed)
            .field("isActive", &ArrowAutoRotate::isActive)
            .field("ArrDirrec", &ArrowAutoRotate::ArrDirrec)
            .field("Arr", &ArrowAutoRotate::Arr);
    }

  private:
    void OnOutCarEvent(const EventParam&) {}
    Transform& arrow() const { return Arr ? Arr->transform() : transform(); }
};

} // namespace wr
