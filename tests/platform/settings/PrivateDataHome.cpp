// Every test process keeps what the game writes in a private temporary folder, never in the
// user's own data folder: whole-game sessions in any test open their settings there.
#include "platform/settings/ScopedTempDir.h"

#include <cstdlib>

namespace {

struct PrivateDataHome {
    wr::test::ScopedTempDir dir;
    PrivateDataHome() { setenv("XDG_DATA_HOME", dir.path().c_str(), 1); }
};

const PrivateDataHome privateDataHome;

} // namespace
