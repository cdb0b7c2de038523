#pragma once
// Where a new window goes and how big it is: the wanted size when the display's usable area
// (the screen less its panels and docks) holds it with the window manager's frame, else the
// largest size of the same shape that does, never below the interface's minimum.
namespace wr {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

/// The frame a window manager draws around a window's client area (title bar and borders).
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The client area of a window wanted at `wantedW` x `wantedH` on the usable area `usable`,
/// with `frame` around it: scaled down (keeping its shape) so client and frame fit, at least
/// `minW` x `minH`, the framed window centred in `usable`. An empty `usable` (unknown display)
/// keeps the wanted size at the area's corner.
ScreenRect fitWindow(int wantedW, int wantedH, ScreenRect usable, WindowFrame frame, int minW,
                     int minH);

} // namespace wr
