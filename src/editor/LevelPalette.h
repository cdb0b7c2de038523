#pragma once
// The palette of custom levels: every kind of piece a level may place (each one of the game's
// own templates with a few settings), and the names the level's record may use.
#include "editor/LevelDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace wr {

/// One setting of a piece kind, kept in LevelPiece::settings under `key`.
struct PieceSetting {
    std::string key;
    std::string label; ///< what the property panel shows
    double min = 0, max = 1;
    double fallback = 0; ///< the value when a piece does not set it
    bool whole = false;  ///< whole numbers only (counts, on/off)
};

/// A kind of piece: the template it places and how far a piece of it may be changed.
struct PieceKind {
    std::string kind;            ///< the name in level files, e.g. "bomb-timed"
    std::string label;           ///< what the palette shows
    std::string templatePath;    ///< the resource template a piece instantiates
    float width = 1, height = 1; ///< size at scale 1, metres (outline and picking)
    float minScale = 1, maxScale = 1;
    int maxCount = 64; ///< most pieces of this kind in one level
    std::vector<PieceSetting> settings;
    /// The templates a whole "variant" setting picks from (empty: always `templatePath`).
    std::vector<std::string> variants;

    /// The template a piece with `variant` places (`templatePath` unless the kind has variants;
    /// an out-of-range variant takes the first).
    const std::string& templateFor(double variant) const;
    /// The setting named `key`, or nullptr.
    const PieceSetting* setting(std::string_view key) const;
};

/// Every kind of piece, in palette order.
const std::vector<PieceKind>& pieceKinds();
/// The kind named `kind`, or nullptr.
const PieceKind* findPieceKind(std::string_view kind);

/// What a new level starts as: the launch bridge where every level has it and a distance goal,
/// so that it plays as it stands (the plateau and the valley floor come with every level).
LevelDocument newLevelDocument();

/// The backdrop themes a level may use (the first is the default).
const std::vector<std::string>& themeNames();
/// The goal kinds, the game's own: "distance" (graded by the metres flown past the ramp; the
/// target is the distance the goal names) and "enemies" (the target is how many to knock down).
const std::vector<std::string>& goalKinds();
/// The road-map step kinds: "distance" (metres), "enemies" (a count), "flag" (the next flag
/// or pool passed, in the order they stand).
const std::vector<std::string>& stepKinds();

} // namespace wr
