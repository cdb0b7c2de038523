#pragma once
// Buying a shop item with gold, shared by both shop sides.
#include <cstdint>
#include <functional>
#include <string>

namespace wr::shop {

/// Plays "purchase" and takes `price` with `grant` in one store transaction; when the balance
/// is short plays "no_money" and posts OnChangeAnimationWhenNotEnought instead. Reports the
/// spend to analytics under `objectName`. True when bought.
bool buyWithGold(int32_t price, const std::function<void()>& grant, const std::string& objectName);

} // namespace wr::shop
