// Windowed games open links in the desktop's browser; headless runs open none.
#include "platform/os/LinkOpener.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

constexpr int kLinkOpenerInstallPriority = -150;

[[maybe_unused]] const bool installed =
    Installers::add(kLinkOpenerInstallPriority, "links", [](Engine&, const LaunchOptions& o) {
        if (o.headless)
            LinkOpener::setCurrent(std::make_unique<NullLinkOpener>());
        else
            LinkOpener::setCurrent(std::make_unique<XdgLinkOpener>());
    });

} // namespace
} // namespace wr
