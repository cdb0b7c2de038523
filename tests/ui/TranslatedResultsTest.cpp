// The end-of-run screen and the level's settings screen as a player of another language sees
// them: every text shown comes from the catalogue (the marking catalogue shows which did), and
// in the longest translations at the largest text size on an 800x600 screen no text leaves its
// box and nothing covers anything.
#include "support/Catalogues.h"
#include "ui/LayoutChecks.h"
#include "ui/LevelUiFixture.h"
#include "ui/settings/UIBindingButton.h"
#include "ui/settings/UISettingsPanel.h"

#include <cctype>

namespace wr::test {
namespace {

class TranslatedResultsTest : public LevelUiFixture {
  protected:
    /// Level LV0's end-of-run screen after a long run, its texts through `catalogue`.
    void showResults(const std::string& code, MoCatalogue catalogue, float textScale) {
        showThrough(engine(), code, std::move(catalogue));
        ui().setTextScale(textScale);
        openLevel("LV0");
        showWidestResults();
        ASSERT_TRUE(shown("RaceFinish/Card/Buttons/Btnx2Gold"));
    }
    /// The level paused and its settings screen open, its texts through `catalogue`.
    void showSettings(const std::string& code, MoCatalogue catalogue, float textScale) {
        showThrough(engine(), code, std::move(catalogue));
        ui().setTextScale(textScale);
        openLevel("LV0");
        gui().SetPause(true);
        runSeconds(0.5);
        uiComponent<UISettingsPanel>("SettingsPn").Open();
        runSeconds(0.5);
        ASSERT_TRUE(shown("SettingsPn/Card"));
    }
    /// The texts a player reads on the screen now.
    std::vector<UIText*> shownTexts(std::initializer_list<const char*> roots = {"RaceFinish",
                                                                                "btnHomeSplash"}) {
        std::vector<UIText*> out;
        for (const char* root : roots)
            for (UIText* t : panel(root).getComponentsInChildren<UIText>(false))
                if (!t->text.empty() && t->drawColor(1).a > 0) out.push_back(t);
        return out;
    }
};

bool hasLetters(const std::string& s) {
    for (unsigned char c : s)
        if (std::isalpha(c) || c == 0xC3) return true;
    return false;
}

/// Key and button names: the keyboard's and the pad's own words, never translated.
bool bindingLabel(const UIText& t) {
    const GameObject* button = t.gameObject().parent();
    auto* b = button ? button->getComponent<UIBindingButton>() : nullptr;
    return b && b->bindingText() == t.text;
}

void expectFromTheCatalogue(const std::vector<UIText*>& texts) {
    ASSERT_GT(texts.size(), 10u);
    for (UIText* t : texts) {
        std::string shown = t->shownText();
        if (hasLetters(shown) && !marked(shown) && !bindingLabel(*t))
            ADD_FAILURE() << t->gameObject().path() << ": \"" << shown
                          << "\" bypasses the translations";
    }
}

TEST_F(TranslatedResultsTest, EveryTextShownComesFromTheCatalogue) {
    showResults("xx", markedCatalogue(), 1);
    expectFromTheCatalogue(shownTexts());
    makeEngine();
    showSettings("xx", markedCatalogue(), 1);
    expectFromTheCatalogue(shownTexts({"SettingsPn"}));
}

TEST_F(TranslatedResultsTest, TheLongestTranslationsAtTheLargestTextSizeFitAt800x600) {
    for (const char* code : {"de", "es"}) {
        SCOPED_TRACE(code);
        makeEngine();
        showResults(code, shippedCatalogue(code), 1.5f);
        ui().setScreenSize({800, 600});
        runFrames(1);
        ScreenBoxes boxes;
        for (const char* root : {"RaceFinish", "btnHomeSplash", "Gold"})
            collectBoxes(panel(root), boxes);
        ASSERT_GT(boxes.size(), 20u);
        expectTidy(boxes, {800, 600});

        makeEngine();
        showSettings(code, shippedCatalogue(code), 1.5f);
        ui().setScreenSize({800, 600});
        runFrames(1);
        ScreenBoxes settings;
        for (const char* root : {"SettingsPn", "Gold"})
            collectBoxes(panel(root), settings);
        ASSERT_GT(settings.size(), 20u);
        expectTidy(settings, {800, 600});
    }
}

} // namespace
} // namespace wr::test
