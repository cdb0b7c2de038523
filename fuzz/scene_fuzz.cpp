// Scene and template documents: any JSON loads or is refused with errors, and a loaded scene
// runs a few physics frames (Box2D aborts on values it cannot take).
#include "FuzzSupport.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneLoader.h"

namespace {

constexpr long kFramesPerInput = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    auto doc = nlohmann::json::parse(wr::fuzz::asText(data, size), nullptr, false, true);
    if (doc.is_discarded()) return 0;
    // The game's own resources, so templates named in the input resolve.
    wr::Engine engine(std::make_unique<wr::FixedClock>(), WR_RESOURCES_DIR);
    engine.addSystem<wr::PhysicsWorld>(engine);
    if (doc.is_object() && doc.contains("objects")) {
        if (engine.loadSceneJson(doc, "fuzz.json")) engine.runFrames(kFramesPerInput);
    } else {
        std::vector<std::string> errors;
        auto root = wr::SceneLoader(engine).buildTemplate(doc, "fuzz.json", errors);
        (void)root;
    }
    return 0;
}
