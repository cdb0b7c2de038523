// The menus as a player of another language sees them: every text drawn on the start menu, its
// daily reward window, the settings screen, the shop and the map selection comes from the
// catalogue (the marking catalogue shows which did), and in the longest translations at the
// largest text size on an 800x600 screen (and at 1280x720) no text leaves its box and nothing
// covers anything else.
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"
#include "support/Catalogues.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"
#include "ui/settings/UIBindingButton.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

namespace wr {
namespace {

/// A screen of a menu scene and how a player opens it from the scene's first screen.
struct MenuScreen {
    const char* name;
    const char* scene;
    std::vector<const char*> clicks;
    std::vector<const char*> roots; ///< what the screen shows (its layout is checked)
};

const MenuScreen kScreens[] = {
    {"start menu", "MainGamePlay", {}, {"Canvas"}},
    {"settings",
     "MainGamePlay",
     {"Canvas/Menu/SettingsButton"},
     {"Canvas/SettingsPn", "Canvas/Gold"}},
    {"shop: vehicles",
     "MainGamePlay",
     {"Canvas/Menu/ShopButton"},
     {"Canvas/ShopPn", "Canvas/Gold"}},
    {"shop: outfits",
     "MainGamePlay",
     {"Canvas/Menu/ShopButton", "Canvas/ShopPn/Shop/Card/BtnAvatar"},
     {"Canvas/ShopPn", "Canvas/Gold"}},
    {"map selection", "SelectMap", {}, {"Canvas"}},
};
/// The level editor, with a piece selected.
const MenuScreen kEditor = {"level editor", "Editor", {"Canvas/Palette/Buttons/crate"}, {"Canvas"}};

/// The menus and the level editor.
std::vector<MenuScreen> allScreens() {
    std::vector<MenuScreen> all(std::begin(kScreens), std::end(kScreens));
    all.push_back(kEditor);
    return all;
}

bool hasLetters(const std::string& s) {
    for (unsigned char c : s)
        if (std::isalpha(c) || c == 0xC3) return true; // ASCII and Latin-1 letters
    return false;
}

class TranslatedMenusTest : public test::MenuFixture {
  protected:
    /// The start scene, its texts through `catalogue` from its first frame, at `textScale`.
    void openThrough(const std::string& scene, const std::string& code, MoCatalogue catalogue,
                     float textScale = 1) {
        open(scene);
        test::showThrough(engine(), code, std::move(catalogue));
        engine().system<UiSystem>()->setTextScale(textScale);
        engine().loadScene(scene);
        runFrames(3);
    }
    void show(const MenuScreen& s) {
        closeDailyWindow();
        for (const char* path : s.clicks) {
            ASSERT_TRUE(click(path)) << path;
            runSeconds(0.4);
        }
    }
    std::vector<std::string> drawnTexts() {
        std::vector<std::string> out;
        for (const DrawCommand& c : RenderSystem::current()->collect().commands())
            if (!c.text.empty()) out.push_back(c.text);
        return out;
    }
    /// Key and button names: the keyboard's and the pad's own words, never translated.
    std::set<std::string> bindingLabels() {
        std::set<std::string> out;
        for (auto* b : engine().findObjectsOfType<UIBindingButton>(true))
            out.insert(b->bindingText());
        return out;
    }
    /// Every drawn line with words comes from the catalogue: it is marked, or it continues a
    /// marked text broken into lines (its shadow drawn first repeats each line).
    void expectEveryTextTranslated(const std::string& where) {
        std::set<std::string> names = bindingLabels();
        std::vector<std::string> lines = drawnTexts();
        ASSERT_GT(lines.size(), 5u) << where;
        int open = 0;
        std::string previous;
        for (const std::string& t : lines) {
            if (t == previous) continue;
            previous = t;
            bool inside = open > 0 || test::marked(t);
            open = std::max(0, open + count(t, "\u27e6") - count(t, "\u27e7"));
            if (hasLetters(t) && !inside && !names.contains(t))
                ADD_FAILURE() << where << ": \"" << t << "\" bypasses the translations";
        }
    }
    static int count(const std::string& s, std::string_view mark) {
        int n = 0;
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + 1))
            ++n;
        return n;
    }
};

TEST_F(TranslatedMenusTest, EveryTextDrawnOnTheMenusComesFromTheCatalogue) {
    openThrough("MainGamePlay", "xx", test::markedCatalogue());
    expectEveryTextTranslated("daily reward window");
    for (const MenuScreen& s : allScreens()) {
        SCOPED_TRACE(s.name);
        openThrough(s.scene, "xx", test::markedCatalogue());
        show(s);
        expectEveryTextTranslated(s.name);
    }
}

TEST_F(TranslatedMenusTest, TheLongestTranslationsAtTheLargestTextSizeFitAt800x600AndAt720p) {
    for (const char* code : {"de", "es"}) {
        for (const MenuScreen& s : allScreens()) {
            for (Vec2 screen : {Vec2{800, 600}, Vec2{1280, 720}}) {
                SCOPED_TRACE(std::string(code) + ": " + s.name + " at " +
                             std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
                openThrough(s.scene, code, test::shippedCatalogue(code), 1.5f);
                engine().system<UiSystem>()->setScreenSize(screen);
                show(s);
                runFrames(1);
                test::ScreenBoxes boxes;
                for (const char* root : s.roots)
                    test::collectBoxes(object(root), boxes);
                ASSERT_GT(boxes.size(), 3u);
                test::expectTidy(boxes, screen);
            }
        }
    }
}

} // namespace
} // namespace wr
