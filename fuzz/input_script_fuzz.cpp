// Input scripts: any bytes parse to events or error lines, and the events replay in order.
#include "FuzzSupport.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    auto script = wr::InputScript::parse(std::string(wr::fuzz::asText(data, size)), "fuzz.txt");
    wr::InputScriptPlayer player(std::move(script));
    for (double t = 0; t < 1e9 && !player.finished(); t = t * 2 + 1)
        (void)player.due(t);
    (void)player.due(1e300);
    return 0;
}
