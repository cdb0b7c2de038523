/*
 * Chooses the player's language, loads its catalogue and answers lookups, with the English source
 * text as the fallback throughout. installTranslations() collects the locale folders, adds the
 * system to the engine and passes the saved setting to setLanguage(). That resolves the system
 * choice from the environment, checks that the language ships and loads the first catalogue file
 * found. Later lookups read only the loaded catalogue.
 */
#include "platform/text/Translations.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Tr.h"

#include <algorithm>
#include <cstdlib>

namespace wr {
namespace {

/// "de_DE.UTF-8@euro" -> "de".
std::string languageOf(std::string_view locale) {
    size_t end = locale.find_first_of("_.@");
    return std::string(locale.substr(0, end));
}

bool ships(std::string_view code) {
    const auto& all = Translations::shipped();
    return std::any_of(all.begin(), all.end(), [&](const Language& l) { return l.code == code; });
}

/// The first shipped language of a LANGUAGE list ("de_AT:de:en").
std::string firstShipped(std::string_view list) {
    // Tries the entries in order: "fr:es_MX" drops "fr", which does not ship, and returns "es". An
    // empty entry matches nothing and is passed over.
    while (!list.empty()) {
        size_t colon = list.find(':');
        std::string code = languageOf(list.substr(0, colon));
        if (ships(code)) return code;
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return {};
}

} // namespace

const std::vector<Language>& Translations::shipped() {
    static const std::vector<Language> languages{
        {"en", trNoop("English")}, {"de", trNoop("Deutsch")}, {"es", trNoop("Espa\u00f1ol")}};
    return languages;
}

Translations::Translations(std::vector<std::filesystem::path> localeDirs)
    : dirs_(std::move(localeDirs)) {}

Translations* Translations::current() {
    Engine* e = Engine::currentIfAny();
    return e ? e->system<Translations>() : nullptr;
}

std::string Translations::systemLanguage(const std::function<const char*(const char*)>& getenv) {
    auto value = [&](const char* name) {
        const char* v = getenv(name);
        return std::string_view(v ? v : "");
    };
    // gettext takes the first set of these as the locale; LANGUAGE's list comes before it.
    std::string_view locale;
    // A variable set to an empty string counts as unset, so the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty()) locale = value(name);
    // LANGUAGE wins when one of its entries ships: with "fr:de" and LANG=es_ES the result is "de".
    // With "fr" alone, LANG decides and gives "es".
    if (std::string code = firstShipped(value("LANGUAGE")); !code.empty()) return code;
    std::string code = languageOf(locale);
    return ships(code) ? code : "en";
}

std::filesystem::path Translations::catalogueFile(std::string_view code) const {
    // Earlier folders win. The error_code overload makes a folder that cannot be examined count as
    // a miss instead of throwing.
    for (const auto& dir : dirs_) {
        auto file = dir / code / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

void Translations::setLanguage(std::string_view code) {
    chosen_ = code.empty() ? kSystem : std::string(code);
    std::string wanted = chosen_ == kSystem ? systemLanguage(std::getenv) : chosen_;
    // Back to plain English first, so every early return and failure below leaves a consistent
    // state. English itself needs no catalogue, as the msgids are the English texts.
    catalogue_ = {};
    active_ = "en";
    if (wanted == "en") return;
    if (!ships(wanted)) {
        logWarning("translations: the language \"" + wanted + "\" does not ship; English is used");
        return;
    }
    auto file = catalogueFile(wanted);
    std::string error;
    if (file.empty()) {
        logError("translations: no catalogue " + wanted + "/LC_MESSAGES/" + kDomain +
                 ".mo in the locale folders; English is used");
    } else if (!catalogue_.load(file, error)) {
        logError("translations: " + error + "; English is used");
    } else {
        active_ = wanted;
    }
}

void Translations::useCatalogue(std::string code, MoCatalogue catalogue) {
    // Copied before the next line moves `code` away.
    chosen_ = code;
    active_ = std::move(code);
    catalogue_ = std::move(catalogue);
}

// The view points into the catalogue or into the caller's `msgid`, so it must be copied before
// either changes; tr() does so at once.
std::string_view Translations::lookup(std::string_view msgid) const {
    const std::string* t = catalogue_.find(msgid);
    return t ? std::string_view(*t) : msgid;
}

void installTranslations(Engine& e, const LaunchOptions&) {
    std::vector<std::filesystem::path> dirs;
    if (const char* env = std::getenv("WR_LOCALEDIR"); env && *env) dirs.emplace_back(env);
    // A build tree keeps locale/ beside resources/; an install keeps share/locale beside
    // share/wreckride.
    std::filesystem::path root = e.resources().root();
    // A trailing slash would make parent_path() strip only the slash: "/a/resources/" becomes
    // "/a/resources" here, so that the next line yields "/a/locale".
    if (!root.has_filename()) root = root.parent_path();
    dirs.push_back(root.parent_path() / "locale");
    dirs.emplace_back("/usr/share/locale");
    auto& t = e.addSystem<Translations>(std::move(dirs));
    t.setLanguage(
        SettingsStore::current().getString(Translations::kLanguageKey, Translations::kSystem));
}

} // namespace wr
