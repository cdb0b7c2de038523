// The replay reader: any bytes (their checksum set right, so mutations reach the parser)
// decode to a replay or to an error naming the file. A decoded replay encodes to bytes that
// decode again, to the same replay.
#include "FuzzSupport.h"
#include "replay/ByteStream.h"
#include "replay/ReplayFile.h"

#include <cstdlib>

namespace {

constexpr size_t kChecksumBytes = 4;

/// The replay file's checksum (FNV-1a, 32 bits) of everything before it.
uint32_t checksum(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes)
        h = (h ^ c) * 16777619u;
    return h;
}

/// `bytes` with its last four bytes replaced by the checksum of the rest.
std::string withChecksum(std::string_view bytes) {
    if (bytes.size() < kChecksumBytes) return std::string(bytes);
    std::string_view rest = bytes.substr(0, bytes.size() - kChecksumBytes);
    wr::ByteWriter w;
    w.raw(rest);
    w.u32(checksum(rest));
    return w.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    std::string bytes = withChecksum(wr::fuzz::asText(data, size));
    wr::ReplayLoad first = wr::ReplayFile::decode(bytes, "fuzz.wrreplay");
    if (!first.replay) {
        if (first.error.rfind("fuzz.wrreplay: ", 0) != 0) std::abort(); // names the file
        return 0;
    }
    std::string encoded = wr::ReplayFile::encode(*first.replay);
    wr::ReplayLoad second = wr::ReplayFile::decode(encoded, "again.wrreplay");
    if (!second.replay) std::abort(); // a replay the game read, it must read again once written
    if (wr::ReplayFile::encode(*second.replay) != encoded) std::abort(); // and read the same
    return 0;
}
