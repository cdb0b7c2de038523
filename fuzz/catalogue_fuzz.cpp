// Catalogue records: any JSON as a vehicle, skin, map, achievement and daily-reward record
// loads or is left out with an error; the records that load pass their checks.
#include "FuzzSupport.h"
#include "economy/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    auto root = wr::fuzz::scratch() / "resources";
    for (const char* folder :
         {wr::Catalogue::kCarsFolder, wr::Catalogue::kSkinsFolder, wr::Catalogue::kMapsFolder,
          wr::Catalogue::kAchievementsFolder, wr::Catalogue::kDailyRewardsFolder})
        wr::fuzz::writeFile(root / folder / "record.json", wr::fuzz::asText(data, size));
    wr::Resources resources(root);
    wr::Catalogue catalogue(resources);
    (void)catalogue.cars().size();
    return 0;
}
