/*
 * Converts numbers and texts to bytes and back with a layout that does not depend on the machine's
 * byte order. The reader keeps a position and the first error; once an error is set, further reads
 * return zero or empty, so a caller can read a whole group of fields and test failed() once at the
 * end.
 */
#include "replay/ByteStream.h"

#include <bit>

namespace wr {
namespace {
// Ten groups of 7 bits hold 70 bits, enough for a 64-bit value; nine would hold 63.
constexpr int kMaxVarintBytes = 10;
constexpr uint8_t kVarintMore = 0x80, kVarintBits = 0x7f;
} // namespace

void ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        u8(static_cast<uint8_t>(v >> (8 * i)));
}
void ByteWriter::u64(uint64_t v) {
    for (int i = 0; i < 8; ++i)
        u8(static_cast<uint8_t>(v >> (8 * i)));
}
void ByteWriter::f32(float v) {
    u32(std::bit_cast<uint32_t>(v));
}
void ByteWriter::f64(double v) {
    u64(std::bit_cast<uint64_t>(v));
}
// Low 7 bits go first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
void ByteWriter::varint(uint64_t v) {
    while (v >= kVarintMore) {
        u8(static_cast<uint8_t>(v & kVarintBits) | kVarintMore);
        v >>= 7;
    }
    u8(static_cast<uint8_t>(v));
}
// Zigzag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. The right shift gives
// all ones for a negative value and zero otherwise.
void ByteWriter::svarint(int64_t v) {
    varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}
void ByteWriter::str(std::string_view s) {
    varint(s.size());
    raw(s);
}

void ByteReader::fail(std::string why) {
    // Later errors are mostly results of the first one, so the first is kept.
    if (error_.empty()) error_ = std::move(why);
}

// Checks the length without moving pos_; the caller advances after a true result.
bool ByteReader::take(size_t n, const char* what) {
    if (failed()) return false;
    if (remaining() < n) {
        fail(std::string("ends inside ") + what);
        return false;
    }
    return true;
}

uint8_t ByteReader::u8() {
    if (!take(1, "a byte")) return 0;
    return static_cast<uint8_t>(in_[pos_++]);
}
uint32_t ByteReader::u32() {
    if (!take(4, "a number")) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(in_[pos_++])) << (8 * i);
    return v;
}
uint64_t ByteReader::u64() {
    if (!take(8, "a number")) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<uint64_t>(static_cast<uint8_t>(in_[pos_++])) << (8 * i);
    return v;
}
float ByteReader::f32() {
    return std::bit_cast<float>(u32());
}
double ByteReader::f64() {
    return std::bit_cast<double>(u64());
}
uint64_t ByteReader::varint() {
    uint64_t v = 0;
    for (int i = 0; i < kMaxVarintBytes; ++i) {
        uint8_t b = u8();
        if (failed()) return 0;
        v |= static_cast<uint64_t>(b & kVarintBits) << (7 * i);
        if (!(b & kVarintMore)) return v;
    }
    fail("a number is too long");
    return 0;
}
// Undoes the zigzag: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
int64_t ByteReader::svarint() {
    uint64_t z = varint();
    return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
}
std::string ByteReader::str(size_t maxLength) {
    uint64_t n = varint();
    if (failed()) return {};
    if (n > maxLength) {
        fail("a text of " + std::to_string(n) + " bytes (at most " + std::to_string(maxLength) +
             ")");
        return {};
    }
    if (!take(n, "a text")) return {};
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
}
// The view points into the reader's input without a copy, so the input must outlive it.
std::string_view ByteReader::bytes(size_t n, const char* what) {
    if (!take(n, what)) return {};
    std::string_view v = in_.substr(pos_, n);
    pos_ += n;
    return v;
}
size_t ByteReader::count(size_t max, size_t minBytes, const char* what) {
    uint64_t n = varint();
    if (failed()) return 0;
    // Refuses a count that the remaining bytes cannot hold, before a caller reserves memory for
    // it. Ten items of at least 9 bytes need 90, so they fail with 50 left.
    if (n > max || n * minBytes > remaining()) {
        fail(std::string("impossible number of ") + what + ": " + std::to_string(n));
        return 0;
    }
    return static_cast<size_t>(n);
}

} // namespace wr
