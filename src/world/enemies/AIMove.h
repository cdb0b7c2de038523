#pragma once
// Keeps only the enemies near the camera awake: every enemy is switched off when the run's
// rider appears, and on again while the camera is within half a screen width of it. While the
// camera plays the level's preview tour, the rider stands in for the camera.
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class AIMove : public Component {
  public:
    /// Width over height of the game's view (its reference resolution, 1280 x 720).
    static constexpr float kViewAspect = 16.0f / 9.0f;
    /// Units beyond the activation distance before an awake enemy is switched off again.
    static constexpr float kSleepMargin = 10;

    std::vector<Ref<GameObject>> Listenemies;
    Ref<GameObject> mainCar;
    float distanceToActivate = 0;
    Vec3 followerPosition;
    bool inited = false;

    /// Half the visible width of a view of half-height `orthographicSize`.
    static float ActivationDistance(float orthographicSize, float aspect);
    float distance() const { return distanceToActivate; }
    /// True while the followed camera plays its cinematic tour.
    bool CameraTouring() const;

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<AIMove>&) {}

  private:
    Routine waitForRider();
    void switchByDistance(GameObject& enemy) const;
};

} // namespace wr
