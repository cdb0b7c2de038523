#include "editor/PieceOutline.h"

#include "editor/LevelPalette.h"

#include <cmath>

namespace wr {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

Vec2 turned(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Vec2 outlineOffset(const LevelPiece& piece) {
    // As the templates stand: the wall, the flag, the enemy, the barricade and the arrow tower
    // on their spot; the barrier and the pool below it; the launch bridge's deck starts at it,
    // its wall at the far end. The others are centred on it.
    struct Offset {
        const char* kind;
        Vec2 centre;
    };
    static constexpr Offset kOffsets[] = {
        {"wall", {0, 1.5f}},      {"flag", {0, 1.5f}},     {"enemy", {0, 1}},
        {"barricade", {0, 0.6f}}, {"arrow-tower", {0, 3}}, {"barrier", {0, -2.8f}},
        {"pool", {0, -6}},        {"bridge", {8, 0.4f}},
    };
    for (const Offset& o : kOffsets)
        if (piece.kind == o.kind) return o.centre;
    return {};
}

std::array<Vec2, 4> outlineCorners(const LevelPiece& piece) {
    Vec2 spot{piece.x, piece.y};
    const PieceKind* k = findPieceKind(piece.kind);
    if (!k) return {spot, spot, spot, spot};
    Vec2 c = outlineOffset(piece);
    float hw = 0.5f * k->width, hh = 0.5f * k->height;
    std::array<Vec2, 4> local = {Vec2{c.x - hw, c.y - hh}, Vec2{c.x + hw, c.y - hh},
                                 Vec2{c.x + hw, c.y + hh}, Vec2{c.x - hw, c.y + hh}};
    for (Vec2& v : local)
        v = spot + turned(v * piece.scale, piece.angle);
    return local;
}

bool outlineContains(const LevelPiece& piece, Vec2 at) {
    const PieceKind* k = findPieceKind(piece.kind);
    if (!k || !(piece.scale > 0)) return false;
    Vec2 local = turned(at - Vec2{piece.x, piece.y}, -piece.angle) / piece.scale;
    Vec2 c = outlineOffset(piece);
    return std::abs(local.x - c.x) <= 0.5f * k->width &&
           std::abs(local.y - c.y) <= 0.5f * k->height;
}

} // namespace wr
