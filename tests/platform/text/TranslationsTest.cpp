// The translations: compiled catalogues read as msgfmt writes them (and broken ones refused
// with the file named), the system language taken from the environment as gettext does,
// placeholders filled in the translated order, and the language chosen by code.
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"
#include "support/Catalogues.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace wr {
namespace {

/// A little-endian .mo file holding `entries` (original, translation) in the given order.
std::string moBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Shifting out the low byte first fixes the order in the output, whatever the byte order of
    // the machine running the test.
    auto word = [](std::string& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    uint32_t n = static_cast<uint32_t>(entries.size());
    // Offsets are counted from the start of the file: seven 4-byte header words make 28, then each
    // table takes 8 bytes (length, offset) per entry. Two entries put the tables at 28 and 44 and
    // the strings at 60.
    uint32_t originals = 28, translations = originals + 8 * n, strings = translations + 8 * n;
    std::string head, tables, pool;
    word(head, 0x950412de);
    word(head, 0);
    word(head, n);
    word(head, originals);
    word(head, translations);
    word(head, 0);
    word(head, 0);
    std::string first, second;
    for (const auto& [id, text] : entries) {
        word(first, static_cast<uint32_t>(id.size()));
        // The offset is taken before the text joins the pool, so it points at the first byte of
        // that text. Swapping this with the append below would make it point past the end of the
        // text.
        word(first, strings + static_cast<uint32_t>(pool.size()));
        // The closing NUL is stored but not counted in the length above. NULs inside a text are
        // counted, which is how plural forms survive.
        pool += id + '\0';
        word(second, static_cast<uint32_t>(text.size()));
        word(second, strings + static_cast<uint32_t>(pool.size()));
        pool += text + '\0';
    }
    // The order of the parts has to match the offsets computed at the top.
    return head + first + second + pool;
}

TEST(MoCatalogue, PluralsKeepTheirFirstFormAndNoEntryTranslatesTheEmptyText) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"little-endian", WR_SOURCE_DIR "/fuzz/corpus/mo_catalogue/small.mo"},
        {"big-endian", WR_SOURCE_DIR "/fuzz/corpus/mo_catalogue/small-big-endian.mo"},
    };
    // Both files hold the same texts, so one set of checks shows that the byte order is recognised
    // from the file itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoCatalogue m = test::catalogueAt(c.file);
        ASSERT_NE(m.find("SETTINGS"), nullptr);
        EXPECT_EQ(*m.find("SETTINGS"), "EINSTELLUNGEN");
        ASSERT_NE(m.find("one"), nullptr);
        EXPECT_EQ(*m.find("one"), "eins");
        EXPECT_EQ(m.find("PLAY"), nullptr) << "a text with a context is not the plain text";
    }
    // A plural whose singular is empty would otherwise translate "" (every empty label).
    MoCatalogue m;
    std::string error;
    // The s suffix keeps the NUL at the front of "\0many"; a plain literal would end there and
    // become a second header entry. The singular is the part before the first NUL, here the empty
    // text.
    ASSERT_TRUE(
        m.parse(moBytes({{"", "header"}, {"\0many"s, "viele\0"s}, {"A", "B"}}), "x.mo", error))
        << error;
    EXPECT_EQ(m.find(""), nullptr);
    // Only "A" counts: the header and the plural with the empty singular are both left out.
    EXPECT_EQ(m.size(), 1u);
}

TEST(MoCatalogue, ReadsWhatMsgfmtWroteAndRefusesBrokenFiles) {
    MoCatalogue de = test::shippedCatalogue("de");
    ASSERT_NE(de.find("SETTINGS"), nullptr);
    EXPECT_EQ(*de.find("SETTINGS"), "EINSTELLUNGEN");
    EXPECT_EQ(de.find("no such text"), nullptr);
    EXPECT_EQ(de.find(""), nullptr) << "the header is no text";

    // Binary mode keeps the bytes as they are on disk. If the file could not be read, `real` would
    // be empty and the cut-short cases below would fail on their error text.
    std::string real = [] {
        std::ifstream in(std::filesystem::path(WR_LOCALE_DIR) / "de/LC_MESSAGES/wreckride.mo",
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // The magic number is checked before the length, so an empty file reports the former. Twelve
    // bytes hold the magic number but not the whole 28-byte header, and half a file leaves entries
    // pointing past its end.
    const Case cases[] = {
        {"empty", "", "bad magic number"},
        {"not a catalogue", "msgid \"\"\nmsgstr \"\"\n", "bad magic number"},
        {"header cut short", real.substr(0, 12), "header cut short"},
        {"strings cut off", real.substr(0, real.size() / 2), "points outside the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoCatalogue m;
        std::string error;
        EXPECT_FALSE(m.parse(c.bytes, "de.mo", error));
        // The name handed to parse() starts the message, so a log line tells which catalogue is
        // broken.
        EXPECT_NE(error.find("de.mo: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(m.empty()) << "nothing half-read is kept";
    }
}

TEST(Translations, TheSystemLanguageFollowsGettextsOrder) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        const char* language;
    };
    // Country, encoding and modifier are dropped before comparing with the shipped languages. In
    // "fr_FR:it:de_CH:es" the first two are passed over and de_CH gives "de", ahead of the exact
    // "es". A LANGUAGE list without a match falls through to the locale variables.
    const Case cases[] = {
        {"nothing set", {}, "en"},
        {"LANG", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"LC_MESSAGES before LANG",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}},
         "es"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "de_AT"}, {"LC_MESSAGES", "es_ES"}}, "de"},
        {"LANGUAGE before the locale", {{"LANGUAGE", "es"}, {"LC_ALL", "de_DE"}}, "es"},
        {"LANGUAGE list: first shipped", {{"LANGUAGE", "fr_FR:it:de_CH:es"}}, "de"},
        {"LANGUAGE without a shipped one", {{"LANGUAGE", "fr:it"}, {"LANG", "es_MX"}}, "es"},
        {"C locale", {{"LANG", "C"}}, "en"},
        {"unshipped locale", {{"LANG", "ja_JP.UTF-8"}}, "en"},
        {"modifier", {{"LANG", "de_DE@euro"}}, "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup is passed in, so the cases leave the environment of the test process alone.
        // An unset variable gives null, as the C function of that name does.
        auto getenv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Translations::systemLanguage(getenv), c.language);
    }
}

TEST(Translations, PlaceholdersAreFilledInTheTranslatedOrder) {
    Engine engine;
    test::TempDir dir;
    // The header entry declares the charset for msgfmt. The translation swaps the two
    // placeholders, which is the point of the test.
    dir.write("xx.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                       "msgid \"Unlock {1} for {2} gold?\"\nmsgstr \"{2} Gold: {1}?\"\n");
    // This needs msgfmt on the search path; a non-zero exit status ends the test before the
    // catalogue is read.
    ASSERT_EQ(
        std::system(
            ("msgfmt -o " + (dir / "xx.mo").string() + " " + (dir / "xx.po").string()).c_str()),
        0);
    test::showThrough(engine, "xx", test::catalogueAt(dir / "xx.mo"));
    struct Case {
        std::string_view msgid;
        std::initializer_list<std::string_view> args;
        const char* shown;
    };
    // Numbers count from 1 and pick the argument whatever their place in the text, so {2} yields
    // "1,000" first. A number without an argument, empty braces and a name stay as written, and
    // surplus arguments are ignored. A text without a translation is filled in as it stands.
    const Case cases[] = {
        {"Unlock {1} for {2} gold?", {"Green Hills", "1,000"}, "1,000 Gold: Green Hills?"},
        {"untranslated {1}", {"x"}, "untranslated x"},
        {"{1}{1} repeated", {"ab"}, "abab repeated"},
        {"{2} missing, {} empty, {x} not a number",
         {"a"},
         "{2} missing, {} empty, {x} not a number"},
        {"no placeholder", {"unused"}, "no placeholder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgid);
        EXPECT_EQ(tr(c.msgid, c.args), c.shown);
    }
}

TEST(Translations, ALanguageIsChosenByCodeAndAMissingOneLeavesEnglish) {
    Engine engine;
    // The first folder does not exist, so the catalogues are found only if the search goes on to
    // the second.
    auto& t = engine.addSystem<Translations>(
        std::vector<std::filesystem::path>{"/nonexistent", WR_LOCALE_DIR});
    struct Case {
        const char* chosen;
        const char* active;
        const char* settings;
        const char* logged;
    };
    // For "fr", chosen() keeps what was asked for while active() tells what is shown.
    const Case cases[] = {
        {"de", "de", "EINSTELLUNGEN", ""},
        {"es", "es", "AJUSTES", ""},
        {"en", "en", "SETTINGS", ""},
        {"fr", "en", "SETTINGS", "does not ship"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Cleared for each case, so a line logged by an earlier one cannot satisfy the check
        // below.
        LogCapture::clear();
        t.setLanguage(c.chosen);
        EXPECT_EQ(t.chosen(), c.chosen);
        EXPECT_EQ(t.active(), c.active);
        EXPECT_EQ(tr("SETTINGS"), c.settings);
        // An empty string means that the case makes no demand on the log.
        if (*c.logged) {
            EXPECT_TRUE(LogCapture::contains(c.logged));
        }
    }
    // A locale folder without the catalogue: an error line naming what is missing.
    auto& lonely =
        engine.addSystem<Translations>(std::vector<std::filesystem::path>{"/nonexistent"});
    // The "fr" case above also logged a line, so the log starts afresh for this check.
    LogCapture::clear();
    lonely.setLanguage("de");
    EXPECT_EQ(lonely.active(), "en");
    EXPECT_TRUE(LogCapture::contains("de/LC_MESSAGES/wreckride.mo"));
}

} // namespace
} // namespace wr
