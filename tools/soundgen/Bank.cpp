/*
 * Builds the table that pairs each clip name with the function that synthesizes it. The first call
 * to bank() fills it and later calls return the same table. No sound is made while it is built;
 * that happens when a caller runs an entry's make().
 */
#include "Bank.h"

#include "Sounds.h"

namespace soundgen {

const std::vector<BankEntry>& bank() {
    static const std::vector<BankEntry> entries = [] {
        std::vector<BankEntry> b;
        // The position in this list picks the voice: "9928" is at index 3 and plays cry(3).
        // Reordering the names would swap the sounds.
        const char* cries[] = {"scream_0", "scream_2", "scream_3", "9928", "9929", "9930",
                               "9931",     "9932",     "9937",     "9938", "9939", "9940"};
        // The index is captured by value, since the function runs long after the loop has ended.
        for (int i = 0; i < 12; ++i)
            b.push_back({cries[i], [i] { return cry(i); }});
        for (int v : {1, 3, 4, 5})
            b.push_back({"impact_" + std::to_string(v), [v] { return bodyImpact(v); }});
        b.push_back({"crash", [] { return carCrash(0); }});
        b.push_back({"crash-1", [] { return carCrash(1); }});
        b.push_back({"explosion", explosion});
        b.push_back({"bone-crack", boneCrack});
        b.push_back({"Cannon+3", cannonShot});
        b.push_back({"wind01", windWhoosh});
        b.push_back({"ArrowShoosh2", arrowShoosh});
        b.push_back({"click", click});
        b.push_back({"purchase", purchase});
        b.push_back({"no_money", [] { return noMoney(0); }});
        b.push_back({"no-money", [] { return noMoney(1); }});
        b.push_back({"Win", winJingle});
        b.push_back({"jeep", jeepLoop});
        b.push_back({"SportbikeMotor", sportbikeMotor});
        b.push_back({"formula+1", formulaBoost});
        // One start sound per vehicle kind, named after the kind.
        const char* vehicles[] = {"Standart", "SUV",  "MotorBike",  "JeepCar",    "MonterStruck",
                                  "SportCar", "Tank", "SuperMotor", "OptimusCar", "DarkCar"};
        // Kinds count from 1 and the array from 0, so "start_Standart" calls vehicleStart(1) and
        // "start_DarkCar" vehicleStart(10).
        for (int t = 1; t <= 10; ++t)
            b.push_back({std::string("start_") + vehicles[t - 1], [t] { return vehicleStart(t); }});
        b.push_back({"background-music", backgroundMusic});
        return b;
    }();
    return entries;
}

} // namespace soundgen
