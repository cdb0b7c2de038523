#pragma once
// Where a new window goes and how big it is: the wanted size when the display's usable area
// (the screen less its panels and docks) holds it with the window manager's frame, else the
// largest size of the same shape that does, never below the interface's minimum.
namespace wr {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

/// Room left around the window's client area for the frame the window manager draws (title
/// bar and borders).
inline constexpr int kWindowFrameWidth = 16, kWindowFrameHeight = 48;

/// The client area of a window wanted at `wantedW` x `wantedH` on the usable area `usable`:
/// scaled down (keeping its shape) to fit with the frame, at least `minW` x `minH`, centred in
/// `usable`. An empty `usable` (unknown display) keeps the wanted size at the area's corner.
ScreenRect fitWindow(int wantedW, int wantedH, ScreenRect usable, int minW, int minH);

} // namespace wr
