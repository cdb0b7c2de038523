#pragma once
// Asking for a gold video, shared by the watch-video buttons.

namespace wr {

/// A rewarded video of type ForCoin (500 gold when watched); a warning when the advert
/// service is missing or has no video ready.
void showGoldVideo();

} // namespace wr
