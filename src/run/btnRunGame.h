#pragma once
// The run button and the gas pedal of a level.
#include "platform/runtime/Reflect.h"

namespace wr {

class btnRunGame : public Component {
  public:
    /// Starts play unless the run has started.
    void RunGame();
    /// The gas pedal pressed and released.
    void InputGas();
    void OutpuGas();

    static void reflect(TypeBuilder<btnRunGame>& t) {
        t.op("RunGame", &btnRunGame::RunGame)
            .op("InputGas", &btnRunGame::InputGas)
            .op("OutpuGas", &btnRunGame::OutpuGas);
    }
};

} // namespace wr
