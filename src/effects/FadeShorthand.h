#pragma once
// The panels' fade: in from 0 to 1 in 0.2 s with the root switched on, out from 1 to 0 in
// 0.3 s with the root switched off, both in real time.
#include "effects/FadeSettings.h"

namespace wr {

/// The fade request for showing (`inOrOut` true) or hiding `root`.
FadeSettings panelFade(bool inOrOut, GameObject& root);
/// Fades `target` (or `self` when target is null) in or out through the UIFader.
void fadeShorthand(bool inOrOut, GameObject* target, GameObject& self);

} // namespace wr
