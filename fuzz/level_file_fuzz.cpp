// The level file reader: a shared level is untrusted input, so any bytes read to a level or
// to an error naming the file, never a crash. A level that reads writes to text that reads
// again to the same level and the same text, and builds into a scene on the level shell.
#include "FuzzSupport.h"
#include "editor/LevelFile.h"
#include "editor/LevelScene.h"
#include "platform/runtime/Resources.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    wr::LevelDocument doc;
    wr::LevelFileInfo info;
    std::string error;
    if (!wr::parseLevelText(wr::fuzz::asText(data, size), "fuzz.json", doc, info, error)) {
        if (error.rfind("fuzz.json: ", 0) != 0) std::abort(); // every refusal names the file
        return 0;
    }
    std::string text = wr::levelFileText(doc, info.contentVersion);
    wr::LevelDocument again;
    wr::LevelFileInfo againInfo;
    if (!wr::parseLevelText(text, "fuzz.json", again, againInfo, error) || !(again == doc) ||
        wr::levelFileText(again, againInfo.contentVersion) != text)
        std::abort();
    // The shipped shell, read once: the scene document every custom level builds on.
    static wr::Resources resources{std::filesystem::path(WR_RESOURCES_DIR)};
    nlohmann::json scene;
    if (!wr::buildLevelScene(resources, doc, info.hash, scene, error)) std::abort();
    return 0;
}
