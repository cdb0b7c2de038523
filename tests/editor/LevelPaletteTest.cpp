// The palette of custom levels against the game's resources: every kind places a template that
// exists and builds, and its limits and settings are usable by the editor and the level file.
#include "editor/LevelPalette.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneLoader.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace wr {
namespace {

// Adds nothing to the engine fixture but a suite name: GoogleTest does not allow TEST and TEST_F
// in one suite, and the plain LevelPalette test below needs no engine.
class LevelPaletteTest : public test::EngineFixture {};

TEST_F(LevelPaletteTest, EveryKindsTemplateBuildsFromTheShippedResources) {
    Engine& engine = makeEngine({.shippedResources = true});
    engine.addSystem<PhysicsWorld>(engine); // the layers' names
    for (const PieceKind& kind : pieceKinds()) {
        // The kind's own template is added to a copy of its variants, so a kind without variants
        // still has one path to build.
        std::vector<std::string> paths = kind.variants;
        paths.push_back(kind.templatePath);
        for (const std::string& path : paths) {
            SCOPED_TRACE(kind.kind + " -> " + path);
            std::string error;
            const Json* doc = engine.resources().json(path, &error);
            // Must be an ASSERT, since the document is dereferenced below; the first one missing
            // ends the whole test.
            ASSERT_NE(doc, nullptr) << error;
            std::vector<std::string> errors;
            auto root = SceneLoader(engine).buildTemplate(*doc, path, errors);
            EXPECT_NE(root, nullptr);
            // A root may come back along with errors, so both are checked. The message is
            // evaluated only on failure, so front() is not reached with an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

TEST_F(LevelPaletteTest, KindsAreUniqueAndTheirLimitsHoldTheirDefaults) {
    std::set<std::string> names;
    for (const PieceKind& kind : pieceKinds()) {
        SCOPED_TRACE(kind.kind);
        EXPECT_TRUE(names.insert(kind.kind).second) << "kind named twice";
        // Compares addresses: the lookup has to return the palette's own entry, not a copy or an
        // earlier kind of the same name.
        EXPECT_EQ(findPieceKind(kind.kind), &kind);
        EXPECT_GT(kind.width, 0);
        EXPECT_GT(kind.height, 0);
        EXPECT_GT(kind.minScale, 0);
        EXPECT_LE(kind.minScale, 1) << "scale 1 (a new piece) is outside the limits";
        EXPECT_GE(kind.maxScale, 1);
        EXPECT_GE(kind.maxCount, 1);
        std::set<std::string> keys;
        for (const PieceSetting& s : kind.settings) {
            EXPECT_TRUE(keys.insert(s.key).second) << s.key << " named twice";
            EXPECT_LE(s.min, s.fallback) << s.key;
            EXPECT_GE(s.max, s.fallback) << s.key;
            EXPECT_EQ(kind.setting(s.key), &s);
        }
        if (!kind.variants.empty()) {
            const PieceSetting* variant = kind.setting("variant");
            ASSERT_NE(variant, nullptr) << "variants without a variant setting";
            // The variant setting is an index from 0, so its upper limit is one less than the
            // number of variants: three variants need a maximum of 2.
            EXPECT_EQ(variant->max + 1, static_cast<double>(kind.variants.size()));
        }
    }
    EXPECT_EQ(findPieceKind("no-such-kind"), nullptr);
}

TEST(LevelPalette, VariantsPickTheirTemplateAndStrayValuesTakeTheFirst) {
    const PieceKind* prop = findPieceKind("prop");
    ASSERT_NE(prop, nullptr);
    ASSERT_GE(prop->variants.size(), 2u);
    EXPECT_EQ(prop->templateFor(1), prop->variants[1]);
    // NaN fails every ordered comparison, and converting it or 1e9 to a small index is not
    // defined, so the range has to be settled before the value is used as an index.
    for (double stray : {-1.0, 1e9, std::nan("")})
        EXPECT_EQ(prop->templateFor(stray), prop->variants[0]) << stray;
    const PieceKind* crate = findPieceKind("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->templateFor(3), crate->templatePath);
}

} // namespace
} // namespace wr
