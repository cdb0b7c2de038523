#pragma once
// The launch bridge: a ramp whose tilt and wall are player options kept in the settings. The
// wall and the trigger on it stay upright whatever the tilt.
#include "platform/runtime/Reflect.h"

namespace wr {

class bridgeWall : public Component {
  public:
    /// The ramp's tilt is the stored rate plus this many degrees.
    static constexpr float kTiltOffsetDegrees = 1.5f;

    Ref<GameObject> _Wall;   ///< the wall standing on the bridge
    Ref<GameObject> Trigger; ///< a trigger zone on the bridge

    /// The stored tilt rate ("RateBigWall", 10 when never set).
    float rateBridgWall() const;
    /// Stores the tilt rate and saves at once.
    void setRateBridgWall(float value);
    /// The stored wall flag ("ishaswall", 1 when never set): 1 = the wall stands.
    int ishasWall() const;
    void setIshasWall(int value);
    /// Stores the wall flag, saves, and shows the wall exactly when `val` is 1.
    void setWall(int val);
    /// The wall object.
    GameObject* Wall() const { return _Wall.get(); }

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<bridgeWall>& t) {
        t.field("_Wall", &bridgeWall::_Wall).field("Trigger", &bridgeWall::Trigger);
    }

  private:
    void showWall(bool shown);
};

} // namespace wr
