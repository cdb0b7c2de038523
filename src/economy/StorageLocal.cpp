/*
 * Gives named access to common settings and runs the two per-frame contact locks. The setters
 * change the settings store without calling save(). The locks live in memory: a TryBegin call
 * takes one, and a routine started in onEnable releases both at the end of each frame.
 */
#include "economy/StorageLocal.h"

#include "economy/SettingsKeys.h"

namespace wr {
namespace {

/// Writes `record` only when `value` is greater than what it holds.
void raiseRecord(const FloatSetting& record, float value) {
    // A tie is not written: with 12.5 stored, 12.5 leaves the row alone and 13 replaces it. NaN
    // compares false, so it cannot become a record.
    if (value > record.get()) record.set(value);
}

} // namespace

// The caller that gets true has taken the lock; later callers get false until
// ClearLocksAtEndOfFrame runs.
bool StorageLocal::TryBeginBlockColl() {
    if (BlockColl) return false;
    BlockColl = true;
    return true;
}

bool StorageLocal::TryBeginBlockTrigger() {
    if (BlockTrigger) return false;
    BlockTrigger = true;
    return true;
}

void StorageLocal::onEnable() {
    // Stops the earlier run first, so enabling the component again does not leave two clearing
    // routines going.
    if (clearing_) stopRoutine(clearing_);
    clearing_ = startRoutine(ClearLocksAtEndOfFrame());
}

Routine StorageLocal::ClearLocksAtEndOfFrame() {
    for (;;) {
        // The wait comes before the clearing, so a lock taken during a frame holds until that
        // frame ends.
        co_await Wait::endOfFrame();
        BlockColl = false;
        BlockTrigger = false;
    }
}

void StorageLocal::SetCameraCinematicMap(int IDmap, bool isState) {
    Keys::CameraCenimatic_.set(IDmap, isState ? 1 : 0);
}
bool StorageLocal::GetCameraCinematicMap(int IDMap) const {
    return Keys::CameraCenimatic_.get(IDMap) != 0;
}

void StorageLocal::setCurrentLevel(std::string_view NameLevel) {
    Keys::CurrentLevel.set(NameLevel);
}
std::string StorageLocal::GetCurrentLevel() const {
    return Keys::CurrentLevel.get();
}

void StorageLocal::setAirTimeReach(float Airtime) {
    raiseRecord(Keys::AirTimeReach, Airtime);
}
void StorageLocal::setHeightreach(float heigh) {
    raiseRecord(Keys::HeightReach, heigh);
}
void StorageLocal::setDistanceReach(float Distance) {
    raiseRecord(Keys::DistanceReach, Distance);
}
void StorageLocal::setFracturesReach(float Fractures) {
    raiseRecord(Keys::FracturesReach, Fractures);
}
float StorageLocal::getAirTimeReach() const {
    return Keys::AirTimeReach.get();
}
float StorageLocal::getHeighreach() const {
    return Keys::HeightReach.get();
}
float StorageLocal::getDistanceReach() const {
    return Keys::DistanceReach.get();
}
float StorageLocal::getFracturesReach() const {
    return Keys::FracturesReach.get();
}

bool StorageLocal::_sound() const {
    // Just the value 1 counts as on, while isRated accepts anything but 0.
    return Keys::sound_.get() == 1;
}
void StorageLocal::set_sound(bool on) {
    Keys::sound_.set(on ? 1 : 0);
}
float StorageLocal::SizeCamera() const {
    // Reads "SizeCamera" (default 15), a separate key from "camera-size" (default 10).
    return Keys::SizeCamera.get();
}
bool StorageLocal::isRated() const {
    return Keys::RatedUs.get() != 0;
}
void StorageLocal::setIsRated(bool rated) {
    Keys::RatedUs.set(rated ? 1 : 0);
}
int StorageLocal::NumShowRateUs() const {
    return Keys::NumShowRateUs.get();
}
void StorageLocal::setNumShowRateUs(int count) {
    Keys::NumShowRateUs.set(count);
}
bool StorageLocal::CanRated() const {
    return Keys::CanRatedUs.get() == 1;
}
void StorageLocal::setCanRateFollowMap(int map, bool state) {
    Keys::RateMap_.set(map, state ? 1 : 0);
}
bool StorageLocal::CanRateFollowMap(int map) const {
    // The default is 1, so a map without a row allows the prompt; setCanRateFollowMap(3, false)
    // stores 0 under "RateMap_3".
    return Keys::RateMap_.get(map) == 1;
}

WR_REGISTER_COMPONENT(StorageLocal);

} // namespace wr
