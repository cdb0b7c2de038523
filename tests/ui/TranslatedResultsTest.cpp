// The end-of-run screen as a player of another language sees it: every text shown comes from
// the catalogue (the marking catalogue shows which did), and in the longest translations at the
// largest text size on an 800x600 screen no text leaves its box and nothing covers anything.
#include "support/Catalogues.h"
#include "ui/LayoutChecks.h"
#include "ui/LevelUiFixture.h"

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
        RaceStats s;
        s.airTime = 1234.5f;
        s.maxHeight = 123.4f;
        s.maxDistance = 65.2f;
        s.fracturesCount = 12;
        s.percentCar = 12.5f;
        s.totalMoneyEarnfinal = 123456;
        s.goal = LevelGoal{};
        s.goal->goalDisplayName = "Slide 100 m down the dunes";
        s.goal->progress = GoalProgress::completed;
        s.goal->Stats.numStats = 20;
        CurrentScoreListener::numScore = 123456;
        gui().setBtnX2GoldFinish(true);
        gui().ShowRaceStats(s);
        runSeconds(2);
        ASSERT_TRUE(shown("RaceFinish/Card/Buttons/Btnx2Gold"));
    }
    /// The texts a player reads on the screen now.
    std::vector<UIText*> shownTexts() {
        std::vector<UIText*> out;
        for (const char* root : {"RaceFinish", "btnHomeSplash"})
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

TEST_F(TranslatedResultsTest, EveryTextShownComesFromTheCatalogue) {
    showResults("xx", markedCatalogue(), 1);
    std::vector<UIText*> texts = shownTexts();
    ASSERT_GT(texts.size(), 10u);
    for (UIText* t : texts) {
        std::string shown = t->shownText();
        if (hasLetters(shown) && !marked(shown))
            ADD_FAILURE() << t->gameObject().path() << ": \"" << shown
                          << "\" bypasses the translations";
    }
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
    }
}

} // namespace
} // namespace wr::test
