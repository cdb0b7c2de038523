/*
 * Turns the bytes of a .mo file into a map from source text to translation. load() reads the whole
 * file and hands it to parse(), which takes the byte order from the magic number and then walks
 * two parallel string tables through the bounds-checked Words. A parse that fails leaves the map
 * empty, so find() never answers from a half-read catalogue.
 */
#include "platform/text/MoCatalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace wr {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;

uint32_t swapped(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

/// Reads the .mo file's 32-bit words in the byte order its magic number says.
struct Words {
    std::string_view bytes;
    bool swap = false;
    // Builds the value from the highest byte down, whatever the host's byte order: de 12 04 95
    // gives 0x950412de. Subtracting from the size keeps a huge offset from wrapping past the
    // check.
    bool at(size_t offset, uint32_t& out) const {
        if (offset > bytes.size() || bytes.size() - offset < 4) return false;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(bytes[offset + static_cast<size_t>(i)]);
        out = swap ? swapped(v) : v;
        return true;
    }
    /// The string described by the length/offset pair at `entry`.
    bool string(size_t entry, std::string_view& out) const {
        uint32_t length = 0, offset = 0;
        if (!at(entry, length) || !at(entry + 4, offset)) return false;
        if (offset > bytes.size() || bytes.size() - offset < length) return false;
        out = bytes.substr(offset, length);
        return true;
    }
};

} // namespace

bool MoCatalogue::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return parse(all.str(), file.string(), error);
}

bool MoCatalogue::parse(std::string_view bytes, std::string_view name, std::string& error) {
    texts_.clear();
    Words w{bytes};
    uint32_t magic = 0, count = 0, originals = 0, translations = 0;
    auto fail = [&](const std::string& what) {
        error = std::string(name) + ": " + what;
        texts_.clear();
        return false;
    };
    if (!w.at(0, magic) || (magic != kMagic && magic != kMagicSwapped))
        return fail("not a compiled gettext catalogue (bad magic number)");
    // Must be set before any further word is read.
    w.swap = magic == kMagicSwapped;
    if (!w.at(8, count) || !w.at(12, originals) || !w.at(16, translations))
        return fail("header cut short");
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view id, text;
        // A table entry is eight bytes, a length and then an offset: with originals at 28, entry 2
        // is read at 44.
        if (!w.string(originals + size_t{i} * 8, id) ||
            !w.string(translations + size_t{i} * 8, text))
            return fail("entry " + std::to_string(i) + " points outside the file");
        if (id.find('\x04') != std::string_view::npos) continue; // a text with a context
        id = id.substr(0, id.find('\0'));                        // a plural's singular
        text = text.substr(0, text.find('\0'));                  // its first form
        // The empty id holds the catalogue's header, not a text. Without an empty translation in
        // the map, find() returns nullptr for it. emplace keeps the first of two equal ids.
        if (!id.empty() && !text.empty()) texts_.emplace(std::string(id), std::string(text));
    }
    return true;
}

const std::string* MoCatalogue::find(std::string_view msgid) const {
    auto it = texts_.find(msgid);
    return it == texts_.end() ? nullptr : &it->second;
}

} // namespace wr
