#pragma once
// The unlock button of the map details: opens the purchase confirmation, or the not-enough
// panel and the videos-needed note when the gold is short.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIButton.h"

namespace wr {

class EventParam;

class btnUnlockMap : public Component {
  public:
    const MapsInfoScriptObjectAble* MyMap = nullptr;
    Ref<UIButton> MyButton;

    /// The player's click.
    void click();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<btnUnlockMap>& t) {
        t.field("MyMap", &btnUnlockMap::MyMap).field("MyButton", &btnUnlockMap::MyButton);
    }

  private:
    void onSelected(const EventParam& p);
    bool registered_ = false;
};

} // namespace wr
