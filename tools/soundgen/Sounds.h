#pragma once
// Every clip of the game's sound bank, by kind.
#include "Wav.h"

namespace soundgen {

// Voices (cries), 0..11 in the order of the bank.
Clip cry(int index);

// Hits, crashes and blasts.
Clip bodyImpact(int variant); ///< 1, 3, 4 or 5
Clip carCrash(int variant);   ///< 0 "crash", 1 "crash-1"
Clip explosion();
Clip boneCrack();
Clip cannonShot();

// Air.
Clip windWhoosh();
Clip arrowShoosh();

// Interface.
Clip click();
Clip purchase();
Clip noMoney(int variant); ///< 0 "no_money", 1 "no-money"
Clip winJingle();

// Engines.
Clip jeepLoop();
Clip sportbikeMotor();
Clip formulaBoost();
Clip vehicleStart(int vehicleType); ///< 1 Standart .. 10 DarkCar

// Music.
Clip backgroundMusic();

} // namespace soundgen
