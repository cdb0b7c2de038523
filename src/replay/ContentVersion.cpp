/*
 * Computes a 64-bit FNV-1a hash over the sorted relative paths and contents of the JSON files
 * below a folder and prints it as hex. The result for the running game is cached by resource root,
 * so later edits to the files do not change it until a restart.
 */
#include "replay/ContentVersion.h"

#include "platform/runtime/Engine.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace wr {
namespace {

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

void mix(uint64_t& h, const std::string& bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= kFnvPrime;
    }
    h ^= 0xff; // separates one string from the next
    h *= kFnvPrime;
}

std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    // The error code replaces exceptions: a missing folder gives an empty list, and the hash is
    // then the plain offset value.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(root));
    // Directory order is unspecified, and the hash depends on order.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::string ContentVersion::of(const std::filesystem::path& root) {
    uint64_t h = kFnvOffset;
    for (const auto& rel : jsonFiles(root)) {
        std::ifstream in(root / rel, std::ios::binary);
        // Forward slashes on each platform give the same hash for the same files.
        mix(h, rel.generic_string());
        mix(h, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Sixteen digits and the terminating zero.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string ContentVersion::current() {
    static std::map<std::filesystem::path, std::string> known;
    Engine* e = Engine::currentIfAny();
    std::filesystem::path root = e ? e->resources().root() : std::filesystem::path();
    auto it = known.find(root);
    if (it == known.end()) it = known.emplace(root, of(root)).first;
    return it->second;
}

} // namespace wr
