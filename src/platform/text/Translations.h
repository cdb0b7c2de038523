#pragma once
// The game's translations: the catalogue of the chosen language, looked up by the English
// source text. Catalogues are GNU gettext's (po/*.po, compiled by msgfmt into
// <locale folder>/<language>/LC_MESSAGES/wreckride.mo); the language is a setting, "system"
// following LANGUAGE, LC_ALL, LC_MESSAGES and LANG in gettext's order (LANGUAGE counts under the
// C locale too: a player who sets it wants that language). The locale folders are
// $WR_LOCALEDIR, then locale/ beside the resources' folder (a build tree's locale/, an install's
// share/locale), then /usr/share/locale. UI code reaches it through tr() (platform/text/Tr.h).
#include "platform/runtime/EngineSystem.h"
#include "platform/text/MoCatalogue.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class Engine;
struct LaunchOptions;

/// A language the game ships: its code and its name as its speakers write it.
struct Language {
    std::string_view code;
    std::string_view name;
};

class Translations : public EngineSystem {
  public:
    static constexpr const char* kDomain = "wreckride";
    static constexpr const char* kLanguageKey = "language";
    static constexpr const char* kSystem = "system";
    /// Languages with a catalogue, English (the source texts) first.
    static const std::vector<Language>& shipped();

    /// Looks for catalogues in `localeDirs`, in order.
    explicit Translations(std::vector<std::filesystem::path> localeDirs);

    /// The translations of the current engine, or null (texts then stay English).
    static Translations* current();

    /// Switches to `code` ("system", "" or a shipped language); a missing or broken catalogue
    /// leaves English with an error line naming the file.
    void setLanguage(std::string_view code);
    /// Uses `catalogue` as the current language's (tests, tools).
    void useCatalogue(std::string code, MoCatalogue catalogue);
    /// The language asked for ("system" or a code) and the one in use ("en" without catalogue).
    const std::string& chosen() const { return chosen_; }
    const std::string& active() const { return active_; }
    /// The translation of `msgid`, or `msgid` itself.
    std::string_view lookup(std::string_view msgid) const;

    /// The shipped language the environment asks for ("en" when none): the first of LANGUAGE's
    /// list that ships, else the language of LC_ALL, LC_MESSAGES or LANG.
    static std::string systemLanguage(const std::function<const char*(const char*)>& getenv);

  private:
    std::filesystem::path catalogueFile(std::string_view code) const;

    std::vector<std::filesystem::path> dirs_;
    MoCatalogue catalogue_;
    std::string chosen_ = kSystem;
    std::string active_ = "en";
};

/// Adds the translations to `engine`, in the language the settings store names.
void installTranslations(Engine& engine, const LaunchOptions& options);

} // namespace wr
