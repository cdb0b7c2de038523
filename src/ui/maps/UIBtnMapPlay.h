#pragma once
// The play button of the map details: starts the selected map through the loading scene.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIButton.h"

namespace wr {

class EventParam;

class UIBtnMapPlay : public Component {
  public:
    const MapsInfoScriptObjectAble* MapInfo = nullptr;
    Ref<UIButton> MyButton;
    bool isLoading = false;

    /// The player's click.
    void click();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIBtnMapPlay>& t) {
        t.field("MapInfo", &UIBtnMapPlay::MapInfo).field("MyButton", &UIBtnMapPlay::MyButton);
    }

  private:
    void onSelected(const EventParam& p);
    bool registered_ = false;
};

} // namespace wr
