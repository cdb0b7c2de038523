// The shipped test canvas loads, lays out and draws headless.
#include "platform/anim/AnimatorSystem.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/render/Drawable.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace wr {

// Runs the UiTest scene with the camera rig, animator and UI systems for two frames, then gathers
// draw commands by hand from the visible drawables. Commands with text are kept by their string
// and the rest are counted as shapes. The checks then read those results, the panel's rectangle
// and the captured log.
TEST(UiTestScene, LoadsLaysOutAndDraws) {
    Engine engine; // the game's own resource folder
    engine.addSystem<CameraRigSystem>(engine);
    engine.addSystem<AnimatorSystem>(engine);
    engine.addSystem<UiSystem>(engine);
    // Cleared before the load, so the error check at the end covers loading as well as the two
    // frames.
    LogCapture::clear();
    ASSERT_TRUE(engine.loadSceneNow("UiTest"));
    engine.runFrames(2);

    DrawList list;
    ViewInfo view; // 1280 x 720
    for (Drawable* d : Drawable::all())
        if (d->visible()) d->draw(list, view);

    // Keyed by string: if a text is drawn twice, the colour of the later command in sorted order
    // stays.
    std::map<std::string, Color> texts;
    int shapes = 0;
    for (auto* c : list.sorted()) {
        EXPECT_EQ(c->space, DrawSpace::Screen);
        if (!c->text.empty())
            texts[c->text] = c->textColor;
        else
            ++shapes;
    }
    for (const char* t : {"WRECKRIDE UI TEST", "1,234,567", "Volume", "Sound on", "PLAY",
                          "Half-faded panel", "CLOSE"})
        EXPECT_TRUE(texts.count(t)) << t;
    // The group's opacity reaches the text's own alpha, while PLAY, outside that group, stays at
    // 1.
    EXPECT_FLOAT_EQ(texts["Half-faded panel"].a, 0.5f);
    EXPECT_FLOAT_EQ(texts["PLAY"].a, 1);
    EXPECT_GE(shapes, 15);
    // The panel's long text wraps inside its 456-pixel box.
    EXPECT_FALSE(texts.count(
        "Everything under a canvas group takes its opacity: this panel is drawn at one half."));

    ClipRect panel = engine.find("Canvas/Panel")->getComponent<RectTransform>()->screenRect();
    // The right edge lies 48 pixels inside the 1280-pixel view: 1280 - 48 = 1232.
    EXPECT_NEAR(panel.x + panel.w, 1232, 1e-3f);
    EXPECT_NEAR(panel.h, 440, 1e-3f);
    for (auto& l : LogCapture::lines())
        EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

} // namespace wr
