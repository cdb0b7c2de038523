/*
 * Hands the command line to runApp and returns its exit status.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return wr::runApp(argc, argv);
}
