#pragma once
// The sounds and small helpers every shop piece shares.
#include "ui/RecordSprite.h"

#include <string>
#include <string_view>

namespace wr::shop {

inline constexpr const char* kClickSound = "click";
inline constexpr const char* kPurchaseSound = "purchase";
inline constexpr const char* kNoMoneySound = "no_money";

/// Plays a sound effect by name.
void play(std::string_view sound);
using wr::uiSprite;
/// True while the start scene (the menu) is on, false in a level.
bool inMenu();

} // namespace wr::shop
