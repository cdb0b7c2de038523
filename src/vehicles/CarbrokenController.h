#pragma once
// Breaks a vehicle apart: its part objects ride on the body without physics until a crash
// turns those of the tiers the impact reaches into free rigid bodies, pushes them away and,
// a moment later, moves them to the layer of freed parts. Each part's collision shape (one
// convex piece) is made when the vehicle starts, so a crash only hands it over; the pieces of
// one wreck pass through each other until they reach the freed-part layer.
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <vector>

namespace wr {

class Rigidbody2D;

class CarbrokenController : public Component {
  public:
    /// Gravity scale of a special part once it flies.
    static constexpr float kSpecialGravity = 0.25f;
    /// Mass of a special part once it flies, kg.
    static constexpr float kSpecialMass = 0.025f;
    /// Push strengths of tier parts: fixed in the menu, else drawn per part.
    static constexpr float kMenuPartPush = 850;
    static constexpr float kMinPartPush = 250;
    static constexpr float kMaxPartPush = 1000;
    /// Push factors of special parts: fixed in the menu, else drawn once per break.
    static constexpr float kMenuSpecialPush = 1500;
    static constexpr float kMaxSpecialPush = 5;
    /// Game seconds a freed part keeps colliding with everything.
    static constexpr float kSecondsBeforeFreedLayer = 2.5f;
    /// Physics layer of freed parts and of prepared special parts.
    static constexpr int kFreedPartLayer = 18;
    static constexpr int kSpecialPartLayer = 13;

    std::vector<Ref<GameObject>> ListCpnCar;            ///< every direct child, at start
    std::vector<Ref<GameObject>> ListSpecial;           ///< special parts
    std::vector<Ref<GameObject>> ListObjectNormalDame;  ///< tier 0: off on every crash
    std::vector<Ref<GameObject>> ListObjectNormalDame1; ///< tier 1
    std::vector<Ref<GameObject>> ListObjectNormalDame2; ///< tier 2
    float Gravity = 5.5f;                               ///< gravity scale of a freed part
    Vec2 Dir{1, 1};                                     ///< push direction of the current break
    float rd = 0;                                       ///< push strength of the current part
    float DameNomarl1 = 100; ///< impact from which tier 1 and the special parts come off
    float DameNormal2 = 300; ///< impact from which tier 2 comes off too

    static void reflect(TypeBuilder<CarbrokenController>& t);

    /// Breaks with push direction `Direc` and impact `Force` (the largest float: everything).
    void isBroken(Vec2 Direc, float Force);
    /// Frees the special parts that do not fly yet.
    void BrokenObjectSpecial();
    /// Gives every special part its collider on the special-part layer (start of a run).
    void SetLayerSpecial();

    void onStart() override;

  private:
    struct PreparedShape {
        Ref<GameObject> part;
        std::vector<Vec2> shape;
    };
    /// Makes the collision shape of every part of the lists (once).
    void prepareShapes();
    /// Gives `part` its prepared collision shape unless it has a polygon already.
    void giveShape(GameObject& part);
    /// Puts `part` into this wreck's collision group, with the vehicle's own body and wheels.
    void joinWreck(Rigidbody2D& part);
    void detachTier(std::vector<Ref<GameObject>>& tier);
    Routine moveToFreedLayer(Ref<GameObject> part);

    std::vector<PreparedShape> shapes_;
    bool shapesPrepared_ = false;
    uint32_t wreckGroup_ = 0; ///< collision group of this vehicle's wreck (0: not broken yet)
};

} // namespace wr
