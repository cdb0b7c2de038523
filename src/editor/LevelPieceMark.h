#pragma once
// Marks an object of a custom level as one of its pieces, so the run can tell which pieces it
// hit: a piece is hit once it moved or turned from where it stood, its bomb went off, its
// enemy died, or it is gone (a bomb that exploded). A hit is remembered: a crate knocked away
// and come to rest near its spot again still counts.
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

class LevelPieceMark : public Component {
  public:
    /// Farther than this from its start (metres), or turned more (degrees), a piece was hit.
    static constexpr float kMovedMetres = 0.25f;
    static constexpr float kTurnedDegrees = 8;

    std::string kind;  ///< the piece's palette kind
    int32_t index = 0; ///< its place in the level file

    /// True once the piece was hit (see the file comment).
    bool wasHit() const;

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<LevelPieceMark>& t) {
        t.field("kind", &LevelPieceMark::kind).field("index", &LevelPieceMark::index);
    }

  private:
    /// Whether the piece is away from its spot, turned, gone or spent now.
    bool hitNow() const;

    Vec3 start_;
    float startAngle_ = 0;
    bool started_ = false;
    bool hit_ = false;
};

} // namespace wr
