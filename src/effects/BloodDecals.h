#pragma once
// Blood that stays on the ground for the run: splats laid on the ground under hard hits,
// sized by the hit. They are scene objects, so a new run (a reloaded level) starts clean; a
// fixed number of them is kept, the oldest moved to the newest place once all are down.
#include "core/SingletonBehaviour.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Template.h"

#include <vector>

namespace wr {

class BloodDecals : public SingletonBehaviour<BloodDecals> {
  public:
    static constexpr size_t kMaxDecals = 48;
    /// How far below a hit the ground may lie for a splat.
    static constexpr float kReach = 8;

    Template Decal{"Effects/BloodDecal"};

    /// Lays a splat `size` times its template's width on the first collider of `ground` under
    /// `point` (within kReach units), along its surface; nullptr (and nothing laid) when there
    /// is no ground there or blood is switched off ("blood-enabled").
    GameObject* Place(Vec2 point, float size, LayerMask ground);
    /// The splats lying in the scene now.
    size_t count() const;

  private:
    GameObject* take();
    std::vector<Ref<GameObject>> decals_;
    size_t oldest_ = 0;
};

} // namespace wr
