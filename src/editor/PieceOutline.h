#pragma once
// Where a placed piece stands on the editor's grid: the box of its kind's size, scaled and
// turned about the piece's spot. Most templates are centred on their spot; the few that stand
// on it or start at it carry an offset here.
#include "editor/LevelDocument.h"
#include "platform/runtime/Math.h"

#include <array>

namespace wr {

/// The centre of a piece's outline relative to its spot, unturned and at scale 1 (metres).
Vec2 outlineOffset(const LevelPiece& piece);
/// The outline's corners in world metres, counter-clockwise from the lower left; all at the
/// spot for a kind the palette does not know.
std::array<Vec2, 4> outlineCorners(const LevelPiece& piece);
/// True when world point `at` lies inside the piece's outline.
bool outlineContains(const LevelPiece& piece, Vec2 at);

} // namespace wr
