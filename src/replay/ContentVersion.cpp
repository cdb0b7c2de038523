#include "replay/ContentVersion.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Resources.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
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

/// Deeper folders than this are a loop the ancestor check did not see (a bind mount).
constexpr size_t kMaxDepth = 64;

/// Adds the JSON files under `dir` (relative to `root`) to `files`. Links to folders are
/// followed (a build tree links its resources from the sources), except to a folder the walk
/// is already inside, so a link loop ends.
void collectJson(const std::filesystem::path& root, const std::filesystem::path& dir,
                 std::set<std::filesystem::path>& inside,
                 std::vector<std::filesystem::path>& files) {
    std::error_code ec;
    auto real = std::filesystem::canonical(dir, ec);
    if (ec || inside.size() > kMaxDepth || !inside.insert(real).second) return;
    auto it = std::filesystem::directory_iterator(dir, ec);
    if (ec) logError("content version: cannot read " + dir.string() + ": " + ec.message());
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind))
            collectJson(root, it->path(), inside, files);
        else if (it->is_regular_file(kind) && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(root));
    }
    inside.erase(real);
}

std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::set<std::filesystem::path> inside;
    collectJson(root, root, inside, files);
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
    // Without a running engine (a clip export checks its replay first), the resources the
    // game would find.
    std::filesystem::path root = e ? e->resources().root() : Resources().root();
    auto it = known.find(root);
    if (it == known.end()) it = known.emplace(root, of(root)).first;
    return it->second;
}

} // namespace wr
