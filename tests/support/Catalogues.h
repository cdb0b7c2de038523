#pragma once
// The catalogues the translation tests show texts through: the shipped ones as the build made
// them, and the marking catalogue (every text of po/wreckride.pot wrapped in ⟦ ⟧).
#include "platform/runtime/Engine.h"
#include "platform/text/Translations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace wr::test {

inline constexpr std::string_view kMarkOpen = "\u27e6";

/// The compiled catalogue at `file`; fails the test when it cannot be read.
inline MoCatalogue catalogueAt(const std::filesystem::path& file) {
    MoCatalogue c;
    std::string error;
    EXPECT_TRUE(c.load(file, error)) << error;
    return c;
}

/// The build's catalogue of a shipped language ("de").
inline MoCatalogue shippedCatalogue(const std::string& code) {
    return catalogueAt(std::filesystem::path(WR_LOCALE_DIR) / code / "LC_MESSAGES" /
                       "wreckride.mo");
}

inline MoCatalogue markedCatalogue() {
    return catalogueAt(WR_MARKED_CATALOGUE);
}

/// Shows `engine`'s texts through `catalogue` (adding the translations when it has none).
inline void showThrough(Engine& engine, const std::string& code, MoCatalogue catalogue) {
    Translations* t = engine.system<Translations>();
    if (!t) t = &engine.addSystem<Translations>(std::vector<std::filesystem::path>{WR_LOCALE_DIR});
    t->useCatalogue(code, std::move(catalogue));
}

/// True when `text` came (at least in part) from the marking catalogue.
inline bool marked(std::string_view text) {
    return text.find(kMarkOpen) != std::string_view::npos;
}

} // namespace wr::test
