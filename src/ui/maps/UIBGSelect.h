#pragma once
// The map selection scene's host: its panels (purchase confirmation, not enough gold,
// loading) and the way back to the start scene.
#include "platform/runtime/Reflect.h"

namespace wr {

class UIBGSelect : public Component {
  public:
    Ref<GameObject> BGBuyMap;
    Ref<GameObject> BGNotEnough;
    Ref<GameObject> LoaddingPn;

    /// The scene's instance (searched for when none is stored).
    static UIBGSelect* Instance();

    /// Back to the start scene through "Loading".
    void back();
    void SetBgBuyMap(bool v);
    void SetBGNotEnough(bool v);
    void SetLoaddingPn(bool v);
    /// Shows or hides `panel` at once.
    static void SetGoFade(GameObject* panel, bool v);
    /// After a gold video from the not-enough panel: the confirmation and that panel close.
    void closeAfterGoldVideo();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UIBGSelect>& t) {
        t.field("BGBuyMap", &UIBGSelect::BGBuyMap)
            .field("BGNotEnough", &UIBGSelect::BGNotEnough)
            .field("LoaddingPn", &UIBGSelect::LoaddingPn)
            .op("back", &UIBGSelect::back)
            .op("SetBgBuyMap", &UIBGSelect::SetBgBuyMap)
            .op("SetBGNotEnough", &UIBGSelect::SetBGNotEnough)
            .op("SetLoaddingPn", &UIBGSelect::SetLoaddingPn);
    }

  private:
    void fade(bool in, GameObject* panel);
    static inline Ref<UIBGSelect> instance_;
};

} // namespace wr
