// The UI system runs the canvases it keeps itself: those made before it and after it, on
// active objects only, in sorting order with the loaded scene's canvases before the ones kept
// across loads, and none once destroyed.
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace wr {
namespace {

std::string names(const std::vector<Canvas*>& canvases) {
    std::string out;
    for (Canvas* c : canvases)
        out += (out.empty() ? "" : " ") + c->gameObject().name();
    return out;
}

Canvas& canvas(Engine& e, const std::string& name, int order) {
    auto& c = e.createObject(name).addComponent<Canvas>();
    c.sortingOrder = order;
    return c;
}

TEST(UiRegistry, RootCanvasesComeFromTheSystemsOwnList) {
    Engine engine;
    Canvas& kept = canvas(engine, "Kept", 0);
    engine.dontDestroyOnLoad(kept.gameObject());
    canvas(engine, "Early", 5);
    auto& ui = engine.addSystem<UiSystem>(engine);
    canvas(engine, "Late", 0);
    Canvas& hidden = canvas(engine, "Hidden", 1);
    hidden.gameObject().setActive(false);
    Canvas& child = engine.createObject("Child", &kept.gameObject()).addComponent<Canvas>();
    child.sortingOrder = -1;
    engine.frame();
    EXPECT_EQ(names(ui.rootCanvases()), "Late Kept Early") << "a nested canvas is no root";
    hidden.gameObject().setActive(true);
    EXPECT_EQ(names(ui.rootCanvases()), "Late Kept Hidden Early");
    engine.destroy(hidden.gameObject());
    EXPECT_EQ(names(ui.rootCanvases()), "Late Kept Early") << "gone as soon as it is destroyed";
    engine.frame();
    EXPECT_EQ(ui.canvases().size(), 4u) << "and out of the list once freed";
}

} // namespace
} // namespace wr
