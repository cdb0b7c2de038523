#pragma once
// Developer overlay: collider outlines, joints and contact points drawn over the game.
#include "platform/render/Drawable.h"

namespace wr::physics_detail {

class World;

/// Whether the overlay draws (one switch for every engine).
bool& debugDrawFlag();

class DebugOverlay : public Drawable {
  public:
    explicit DebugOverlay(World& world) : world_(world) {}
    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return debugDrawFlag(); }

  private:
    World& world_;
};

} // namespace wr::physics_detail
