#pragma once
// The damage controller of one limb of the rider: its tuning, ground layers and bones sprite;
// it evaluates every contact its limb reports, tints the limb (free skins only), flashes the
// bones, zooms the camera and counts fractures and score points for hard contacts.
#include "core/EventParam.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Reflect.h"
#include "stickman/DamageRecords.h"
#include "stickman/LimbHitEvaluation.h"

namespace wr {

class PlayerController;
class PlayerSkinsObjectsAble;
class StickmanPhysicsLimb;

class StickmanPhysicsController : public Component {
  public:
    /// Raw collision damage above which a contact counts a fracture and a score point.
    static constexpr float kFractureDamage = 150;
    /// View size of the hit zoom and the seconds it eases in and back.
    static constexpr float kZoomViewSize = 10;
    static constexpr float kZoomEaseSeconds = 0.5f;
    /// Real seconds the zoom holds; also the real seconds between two bones flashes.
    static constexpr float kZoomHoldSeconds = 2;
    static constexpr float kBonesFlashCooldown = 1;

    Ref<GameObject> bones;
    LayerMask groundedLayerMask;
    DamageEffectParameters collisionDamageParameters;
    LimbCollisionEvent OnLimbCollision;
    LimbCollisionDamageEvent OnLimbCollisionDamage;
    Ref<SpriteRenderer> bonesSprite;
    bool isDisPlaybones = false;
    bool isFreeSkin = true;
    Ref<PlayerController> _Player;
    const PlayerSkinsObjectsAble* skin = nullptr;
    bool iszoomping = false;

    /// Evaluates one contact of `limb` (during play only).
    void GetLimbCollisionDamage(const CollisionDamageArgs& args, StickmanPhysicsLimb& limb);
    /// Listener of OnChangeSkins: follows the worn skin's free flag.
    void OnChangeSkinEvent(const EventParam& obj);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<StickmanPhysicsController>& t) {
        using C = StickmanPhysicsController;
        t.field("bones", &C::bones)
            .field("groundedLayerMask", &C::groundedLayerMask)
            .field("collisionDamageParameters", &C::collisionDamageParameters)
            .field("isFreeSkin", &C::isFreeSkin);
    }

  private:
    void flashBones(float fadeTime);
    /// Tells the rider of a hit worth showing (visible, or a fracture).
    void reportHit(const Collision& collision, const LimbHit& hit, bool fracture);
    Routine clearBonesFlag();
    Routine cameraZoom();
};

} // namespace wr
