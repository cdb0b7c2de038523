#pragma once
// The most used settings (current level, best records, sound, rating, cinematic flags) and the
// two per-frame contact locks shared by contact and trigger handlers.
#include "core/SingletonBehaviour.h"

#include <string>
#include <string_view>

namespace wr {

class StorageLocal : public SingletonBehaviour<StorageLocal> {
  public:
    /// Collision lock: set by the first honouring contact handler of a frame; cleared at the
    /// end of every frame. Never stored.
    bool BlockColl = false;
    /// The same for trigger overlaps.
    bool BlockTrigger = false;

    /// False when the collision lock is already set this frame; else sets it and returns true.
    bool TryBeginBlockColl();
    /// False when the trigger lock is already set this frame; else sets it and returns true.
    bool TryBeginBlockTrigger();

    void SetCameraCinematicMap(int IDmap, bool isState);
    /// True once the cinematic preview of the level at build index `IDMap` was shown.
    bool GetCameraCinematicMap(int IDMap) const;
    void setCurrentLevel(std::string_view NameLevel);
    std::string GetCurrentLevel() const;

    /// Each record is written only when the new value beats the stored one.
    void setAirTimeReach(float Airtime);
    void setHeightreach(float heigh);
    void setDistanceReach(float Distance);
    void setFracturesReach(float Fractures);
    float getAirTimeReach() const;
    float getHeighreach() const;
    float getDistanceReach() const;
    float getFracturesReach() const;

    /// Sound on ("sound-" is 1).
    bool _sound() const;
    void set_sound(bool on);
    /// The camera rig's normal view size (half-height, world units).
    float SizeCamera() const;
    bool isRated() const;
    void setIsRated(bool rated);
    int NumShowRateUs() const;
    void setNumShowRateUs(int count);
    bool CanRated() const;
    void setCanRateFollowMap(int map, bool state);
    bool CanRateFollowMap(int map) const;

    void onEnable() override;

  private:
    Routine ClearLocksAtEndOfFrame();
    RoutineHandle clearing_;
};

} // namespace wr
