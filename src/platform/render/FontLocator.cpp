/*
 * Tries font candidates one after another and returns the first that is a readable regular file. A
 * candidate that fails adds its reason to a running text, which reaches the caller's `error` only
 * when the last one has failed too.
 */
#include "platform/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace wr {
namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool readable(const std::string& path) {
    // With an error_code a bad path gives false instead of an exception; opening the file then
    // tests that it can be read.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).good();
}

std::string fromFontconfig() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration's rules and the defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &res)) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        // fontconfig always answers something: only take it when it is the family we asked for.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(family)) == kFamily)
            result = reinterpret_cast<char*>(file);
        // `family` and `file` point into `match`, so the path has to be copied into `result`
        // before this.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return result;
}

} // namespace

std::string findFontFile(std::string& error) {
    std::string tried;
    // An empty WR_FONT counts as unset; an unreadable one is noted and the search goes on.
    if (const char* env = std::getenv("WR_FONT"); env && *env) {
        if (readable(env)) return env;
        tried += std::string("WR_FONT=") + env + " (not readable); ";
    }
    std::string fc = fromFontconfig();
    if (!fc.empty() && readable(fc)) return fc;
    tried += std::string("fontconfig \"") + kFamily + "\" (no match); ";
    if (readable(kFallback)) return kFallback;
    tried += kFallback + std::string(" (missing)");
    error = "no DejaVu font found (tried " + tried +
            "): install fonts-dejavu-core or set WR_FONT to a .ttf file";
    return {};
}

} // namespace wr
