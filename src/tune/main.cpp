/*
 * Hands the command line to runTuner and returns its result as the process's exit code.
 */
#include "tune/TuneCommand.h"

int main(int argc, char** argv) {
    return wr::runTuner(argc, argv);
}
