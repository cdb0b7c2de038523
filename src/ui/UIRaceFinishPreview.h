#pragma once
// Opens the end-of-run screen with a sample run, for the interface's preview scene: the screen
// as the player sees it after a run, without riding one.
#include "platform/runtime/Reflect.h"
#include "platform/text/Tr.h"

#include <cstdint>
#include <string>

namespace wr {

class UIRaceFinishPreview : public Component {
  public:
    float airTime = 12.34f;
    float maxHeight = 8.6f;
    float maxDistance = 1234.5f;
    int32_t fracturesCount = 7;
    float percentCar = 20;
    int32_t totalMoneyEarnfinal = 12345;
    int32_t score = 86;
    std::string goalDisplayName = trNoop("Ride past 100 m");
    int32_t goalUnits = 100;
    bool showDoubleGoldButton = true;
    bool showDoubleGoldPopup = false;

    void onStart() override;

    static void reflect(TypeBuilder<UIRaceFinishPreview>& t);
};

} // namespace wr
