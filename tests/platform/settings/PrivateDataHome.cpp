// Every test process keeps what the game writes in a private temporary folder, never in the
// user's own data folder: whole-game sessions in any test open their settings there.
#include "support/TempDir.h"

#include <cstdlib>

namespace {

struct PrivateDataHome {
    wr::test::TempDir dir;
    PrivateDataHome() { setenv("XDG_DATA_HOME", dir.path().c_str(), 1); }
};

const PrivateDataHome privateDataHome;

} // namespace
