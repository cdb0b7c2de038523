#pragma once
// Scatters random grey copies of one template (rocks, bushes) over a rectangle of the level
// when the scene starts, so backgrounds differ from run to run.
#include "platform/runtime/Reflect.h"

namespace wr {

class AutoInstantBG : public Component {
  public:
    Template pref; ///< object with a sprite renderer
    int Minx = 0;
    int Maxx = 100;
    int Miny = 0;
    int Maxy = 100;

    /// A random grey: any hue, saturation 0, brightness 0.5 to 0.75.
    static Color randomGrey();
    /// Walks the rectangle in random steps and makes a copy at about four in ten of them.
    void onStart() override;

    static void reflect(TypeBuilder<AutoInstantBG>& t) {
        t.field("pref", &AutoInstantBG::pref)
            .field("Minx", &AutoInstantBG::Minx)
            .field("Maxx", &AutoInstantBG::Maxx)
            .field("Miny", &AutoInstantBG::Miny)
            .field("Maxy", &AutoInstantBG::Maxy);
    }

  private:
    void placeCopy(int x, int y);
};

} // namespace wr
