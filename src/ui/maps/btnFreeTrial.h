#pragma once
// The free-trial button of a locked map: a rewarded video, then one run of the map.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIButton.h"

namespace wr {

class EventParam;

class btnFreeTrial : public Component {
  public:
    const MapsInfoScriptObjectAble* MyMap = nullptr;
    Ref<UIButton> MyButton;

    /// The player's click: asks for the trial video.
    void click();

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<btnFreeTrial>& t) {
        t.field("MyMap", &btnFreeTrial::MyMap).field("MyButton", &btnFreeTrial::MyButton);
    }

  private:
    void onSelected(const EventParam& p);
    void onFreeTrial(const EventParam& p);
    bool clickAttached_ = false;
};

} // namespace wr
