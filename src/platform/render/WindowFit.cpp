#include "platform/render/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace wr {

ScreenRect fitWindow(int wantedW, int wantedH, ScreenRect usable, int minW, int minH) {
    ScreenRect r{usable.x, usable.y, std::max(wantedW, minW), std::max(wantedH, minH)};
    if (usable.w <= 0 || usable.h <= 0 || wantedW <= 0 || wantedH <= 0) return r;
    const double room = std::min(static_cast<double>(usable.w - kWindowFrameWidth) / wantedW,
                                 static_cast<double>(usable.h - kWindowFrameHeight) / wantedH);
    const double scale = std::min(1.0, room);
    r.w = std::max(minW, static_cast<int>(std::floor(wantedW * scale)));
    r.h = std::max(minH, static_cast<int>(std::floor(wantedH * scale)));
    r.x = usable.x + std::max(0, (usable.w - r.w) / 2);
    r.y = usable.y + std::max(0, (usable.h - r.h) / 2);
    return r;
}

} // namespace wr
