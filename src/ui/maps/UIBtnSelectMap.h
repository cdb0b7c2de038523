#pragma once
// One map button of the map selection: number, name, picture, lock and selection outline.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace wr {

class UISelectMapCheckBuyMap;

class UIBtnSelectMap : public Component {
  public:
    const MapsInfoScriptObjectAble* MapInfo = nullptr;
    Ref<UIText> UIMapName;
    Ref<UIText> UINumberName;
    Ref<UIImage> BGMap;
    Ref<GameObject> BGLock;
    Ref<UIImage> ImgLock;
    Ref<UIImage> Outline;
    Ref<UIButton> MyButton;
    Ref<UISelectMapCheckBuyMap> uiselectCheckMap;

    /// Shows `map` and takes clicks.
    void SetonStart(const MapsInfoScriptObjectAble* map);
    /// The player's click: outline on, then the selection events.
    void click();
    void setOutline(bool on);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIBtnSelectMap>& t) {
        t.field("UIMapName", &UIBtnSelectMap::UIMapName)
            .field("UINumberName", &UIBtnSelectMap::UINumberName)
            .field("BGMap", &UIBtnSelectMap::BGMap)
            .field("BGLock", &UIBtnSelectMap::BGLock)
            .field("ImgLock", &UIBtnSelectMap::ImgLock)
            .field("Outline", &UIBtnSelectMap::Outline)
            .field("MyButton", &UIBtnSelectMap::MyButton);
    }

  private:
    bool clickAttached_ = false;
};

} // namespace wr
