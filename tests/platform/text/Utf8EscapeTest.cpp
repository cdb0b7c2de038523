// Bytes that are not UTF-8 become visible "\xHH" escapes; well-formed text is kept as it is.
#include "platform/text/Utf8Escape.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(Utf8Escape, KeepsUtf8AndEscapesEverythingElse) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // In the inputs \xFF is one byte; in the outputs \\xFF is four visible characters. C0 AF is a
    // two-byte spelling of "/", which UTF-8 forbids, so both bytes are escaped.
    const Case cases[] = {
        {"ascii", "gold 100", "gold 100"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x97",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x97"},
        {"lone 0xFF", "key\xFFname", "key\\xFFname"},
        {"cut-off sequence at the end", "a\xE2\x82", "a\\xE2\\x82"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"surrogate half", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"stray continuation", "\x80x", "\\x80x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapeInvalidUtf8(c.in), c.out);
    }
}

TEST(Utf8Escape, MendsStringsAndKeysInsideADocument) {
    nlohmann::json doc = {{"log", {"ok", "bad \xFE"}}, {"k\xFF", {{"inner", "\xC1"}}}};
    escapeInvalidUtf8(doc);
    // The document is changed in place. A mended key is a new key, so the entry must be looked up
    // by its escaped name.
    EXPECT_EQ(doc["log"][1], "bad \\xFE");
    EXPECT_EQ(doc["k\\xFF"]["inner"], "\\xC1");
    // With its default settings dump throws on invalid UTF-8, so this fails if a bad string is
    // left.
    EXPECT_NO_THROW((void)doc.dump());
}

} // namespace
} // namespace wr
