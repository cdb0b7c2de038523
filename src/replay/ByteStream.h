#pragma once
// Little-endian binary writing and bounds-checked reading for the replay file body.
#include <cstdint>
#include <string>
#include <string_view>

namespace wr {

class ByteWriter {
  public:
    void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u32(uint32_t v);
    void u64(uint64_t v);
    void f32(float v);
    void f64(double v);
    /// Unsigned LEB128.
    void varint(uint64_t v);
    /// Signed, zigzag then LEB128.
    void svarint(int64_t v);
    /// Length (varint) then bytes.
    void str(std::string_view s);
    void raw(std::string_view s) { out_.append(s); }
    const std::string& bytes() const { return out_; }

  private:
    std::string out_;
};

/// Reads what ByteWriter wrote. Every read past the end or beyond a limit sets `failed()` with
/// the reason and returns zero, so a damaged file never reads outside its bytes.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : in_(bytes) {}
    uint8_t u8();
    uint32_t u32();
    uint64_t u64();
    float f32();
    double f64();
    uint64_t varint();
    int64_t svarint();
    /// A string of at most `maxLength` bytes.
    std::string str(size_t maxLength);
    /// The next `n` bytes as they are.
    std::string_view bytes(size_t n, const char* what);
    /// A count of at most `max` items, each at least `minBytes` long in what remains.
    size_t count(size_t max, size_t minBytes, const char* what);
    size_t remaining() const { return in_.size() - pos_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(std::string why);

  private:
    bool take(size_t n, const char* what);
    std::string_view in_;
    size_t pos_ = 0;
    std::string error_;
};

} // namespace wr
