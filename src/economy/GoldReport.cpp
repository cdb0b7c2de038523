// The headless report shows the gold balance at the start of the session and now.
#include "economy/GoldReport.h"

#include "economy/SettingsKeys.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/ProcessState.h"

namespace wr {
namespace {

struct GoldAtStartSlot {
    int32_t gold = 0;
};

[[maybe_unused]] const bool reported = ReportSections::add("gold", [](nlohmann::json& r) {
    r["gold"] = {{"before", ProcessState::of<GoldAtStartSlot>().gold},
                 {"after", Keys::money.get()}};
});

} // namespace

void installGoldReport(Engine&, const LaunchOptions&) {
    ProcessState::of<GoldAtStartSlot>().gold = Keys::money.get();
}

} // namespace wr
