// Windowed games open links in the desktop's browser; headless runs open none.
#include "platform/os/LinkOpenerInstaller.h"

#include "platform/os/LinkOpener.h"
#include "platform/runtime/Launch.h"

namespace wr {

void installLinkOpener(Engine&, const LaunchOptions& o) {
    if (o.headless)
        LinkOpener::setCurrent(std::make_unique<NullLinkOpener>());
    else
        LinkOpener::setCurrent(std::make_unique<XdgLinkOpener>());
}

} // namespace wr
