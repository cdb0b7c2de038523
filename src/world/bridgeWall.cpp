#include "world/bridgeWall.h"

#include "economy/SettingsKeys.h"

#include <cmath>

namespace wr {
namespace {

/// Turns `t` to `degrees` (world) only when it is not there yet, so a resting body is not
/// teleported every frame.
void holdWorldAngle(Transform& t, float degrees) {
    if (std::abs(deltaAngle(t.angle(), degrees)) > 1e-4f) t.setAngle(degrees);
}

} // namespace

float bridgeWall::rateBridgWall() const {
    return Keys::RateBigWall.get();
}

void bridgeWall::setRateBridgWall(float value) {
    Keys::RateBigWall.set(value);
    SettingsStore::current().save();
}

int bridgeWall::ishasWall() const {
    return Keys::ishaswall.get();
}

void bridgeWall::setIshasWall(int value) {
    Keys::ishaswall.set(value);
    SettingsStore::current().save();
}

void bridgeWall::setWall(int val) {
    setIshasWall(val);
    showWall(val == 1);
}

void bridgeWall::showWall(bool shown) {
    if (_Wall) _Wall->setActive(shown);
}

void bridgeWall::onStart() {
    showWall(ishasWall() == 1);
}

void bridgeWall::onUpdate() {
    holdWorldAngle(transform(), rateBridgWall() + kTiltOffsetDegrees);
    if (_Wall) holdWorldAngle(_Wall->transform(), 0);
    if (Trigger) holdWorldAngle(Trigger->transform(), 0);
}

WR_REGISTER_COMPONENT(bridgeWall);

} // namespace wr
