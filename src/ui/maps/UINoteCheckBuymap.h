#pragma once
// A badge that shows while the balance covers some locked map.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class UINoteCheckBuymap : public Component {
  public:
    std::vector<const MapsInfoScriptObjectAble*> Allmaps;
    Ref<GameObject> note;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UINoteCheckBuymap>& t) {
        t.field("note", &UINoteCheckBuymap::note);
    }

  private:
    void check();
    void load();
};

} // namespace wr
