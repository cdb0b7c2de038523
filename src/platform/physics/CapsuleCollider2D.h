#pragma once
// A capsule collider: a box of `size` with round ends along `direction`, built as two end circles
// and a box, or with `singleShape` as one eight-cornered piece of the same weight (a ragdoll of
// many limbs then makes a third of the contacts in a pile).
#include "platform/physics/Collider.h"

namespace wr {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider {
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);
    bool singleShape() const { return singleShape_; }
    void setSingleShape(bool single);

    static void reflect(TypeBuilder<CapsuleCollider2D>& t);

  protected:
    void buildShape(physics_detail::ShapeSink& sink) const override;
    float densityScale() const override;

  private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
    bool singleShape_ = false;
};

} // namespace wr

WR_ENUM_NAMES(wr::CapsuleDirection2D, "Vertical", "Horizontal");
