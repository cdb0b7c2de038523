#pragma once
// A run command declared low, for the check of who may use it.
namespace RunLink {
void EndGame();
}
