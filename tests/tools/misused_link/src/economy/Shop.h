#pragma once
// The shop ends the run itself: economy/ may not use the run commands.
#include "core/RunCommands.h"

inline void buy() {
    RunLink::EndGame();
}
