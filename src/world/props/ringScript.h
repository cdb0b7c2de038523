#pragma once
// A hoop to fly through: it changes colour when something of `Layer` passes, once; a fire
// ring also sets the passing rider alight for a while.
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"

#include <vector>

namespace wr {

class ringScript : public Component {
  public:
    /// Game seconds the clinging fire burns.
    static constexpr float kClingingFireSeconds = 10.5f;

    Color StartColor;
    Color EndColor;
    bool isOver = false;
    bool isFire = false;
    Ref<SpriteRenderer> MySprite;
    std::vector<Ref<GameObject>> ListTransPrefParticle;
    Template PrefParticle;
    Template PrefLuaQuanhnguoi;
    LayerMask Layer;

    void onStart() override;
    void onCollisionBegin(const Collision& collision) override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<ringScript>& t) {
        using C = ringScript;
        t.field("StartColor", &C::StartColor)
            .field("EndColor", &C::EndColor)
            .field("isFire", &C::isFire)
            .field("MySprite", &C::MySprite)
            .field("ListTransPrefParticle", &C::ListTransPrefParticle)
            .field("PrefParticle", &C::PrefParticle)
            .field("PrefLuaQuanhnguoi", &C::PrefLuaQuanhnguoi)
            .field("Layer", &C::Layer);
    }

  private:
    void pass(GameObject& other);
    void setAlight(GameObject& other);
};

} // namespace wr
