// soundgen: synthesises the game's sound bank into a folder of 16-bit WAV files.
//   soundgen --out DIR            write every clip (and remove stale .wav files)
//   soundgen --out DIR NAME...    write only the named clips
//   soundgen --list               print the clip names
#include "Bank.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: soundgen --out DIR [NAME...] | soundgen --list\n";
    return 2;
}

/// Removes .wav files that are no longer part of the bank.
void removeStale(const fs::path& dir) {
    std::set<std::string> known;
    for (auto& e : soundgen::bank())
        known.insert(e.name);
    std::error_code ec;
    for (auto& f : fs::directory_iterator(dir, ec))
        if (f.path().extension() == ".wav" && !known.count(f.path().stem().string()))
            fs::remove(f.path(), ec);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (auto& e : soundgen::bank())
            std::cout << e.name << "\n";
        return 0;
    }
    if (argc < 3 || std::strcmp(argv[1], "--out") != 0) return usage();
    fs::path dir = argv[2];
    std::set<std::string> only(argv + 3, argv + argc);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::cerr << "soundgen: cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    int written = 0;
    for (auto& e : soundgen::bank()) {
        if (!only.empty() && !only.count(e.name)) continue;
        std::string err = soundgen::writeWav(dir / (e.name + ".wav"), e.make());
        if (!err.empty()) {
            std::cerr << "soundgen: " << err << "\n";
            return 1;
        }
        written += 1;
    }
    if (only.empty()) removeStale(dir);
    if (written == 0) return usage();
    std::cout << "soundgen: wrote " << written << " clips to " << dir.string() << "\n";
    return 0;
}
