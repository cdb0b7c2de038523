#pragma once
// The grid of the map selection: one button per map of the catalogue, in ID order.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class UIBtnSelectMap;
class EventParam;

class UISelectMapController : public Component {
  public:
    Template PrefSelect; ///< the map button
    std::vector<const MapsInfoScriptObjectAble*> Maps;
    std::vector<Ref<UIBtnSelectMap>> ListPref;

    /// The catalogue's maps ordered by ID, ascending.
    static std::vector<const MapsInfoScriptObjectAble*> mapsInIdOrder();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UISelectMapController>& t) {
        t.field("PrefSelect", &UISelectMapController::PrefSelect);
    }

  private:
    void onOutline(const EventParam& p);
};

} // namespace wr
