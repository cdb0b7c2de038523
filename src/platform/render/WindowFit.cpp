/*
 * Computes a new window's client rectangle: one scale factor for both axes, then the minimum size,
 * then centring with the frame's left and top added.
 */
#include "platform/render/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace wr {

ScreenRect fitWindow(int wantedW, int wantedH, ScreenRect usable, WindowFrame frame, int minW,
                     int minH) {
    ScreenRect r{usable.x, usable.y, std::max(wantedW, minW), std::max(wantedH, minH)};
    if (usable.w <= 0 || usable.h <= 0 || wantedW <= 0 || wantedH <= 0) return r;
    const int frameW = frame.left + frame.right, frameH = frame.top + frame.bottom;
    // The tighter axis decides: 1600x900 on a frameless 1280x800 area gives min(0.8, 0.89), so
    // 1280x720 placed 40 rows down.
    const double room = std::min(static_cast<double>(usable.w - frameW) / wantedW,
                                 static_cast<double>(usable.h - frameH) / wantedH);
    const double scale = std::min(1.0, room);
    r.w = std::max(minW, static_cast<int>(std::floor(wantedW * scale)));
    r.h = std::max(minH, static_cast<int>(std::floor(wantedH * scale)));
    r.x = usable.x + std::max(0, (usable.w - r.w - frameW) / 2) + frame.left;
    r.y = usable.y + std::max(0, (usable.h - r.h - frameH) / 2) + frame.top;
    return r;
}

} // namespace wr
