#pragma once
// Chooses the skin the rider wears when it is created, dresses every part and announces it.
#include "platform/runtime/Reflect.h"
#include "stickman/PlayerSkinsComponent.h"

#include <vector>

namespace wr {

class PlayerSkinsObjectsAble;

class StickmanPlayerSkinsController : public Component {
  public:
    std::vector<Ref<PlayerSkinsComponent>> MyCpnSkins;
    std::vector<const PlayerSkinsObjectsAble*> AllSkins;
    const PlayerSkinsObjectsAble* MySkin = nullptr;

    const PlayerSkinsObjectsAble* getSkin() const { return MySkin; }
    void setSkin(const PlayerSkinsObjectsAble* v) { MySkin = v; }
    /// Wears the daily challenge's skin in a challenge run, else the active skin (when there
    /// is one).
    void SetupSkin();
    /// The first bought and equipped paid skin, else the first free skin (now marked bought
    /// and equipped), else none.
    const PlayerSkinsObjectsAble* GetSkinActive();
    /// Dresses every part that `skin` has a sprite for.
    void LoadSkin(const PlayerSkinsObjectsAble& skin);

    void onCreate() override;

  private:
    /// Dresses the parts in `skin` without marking it equipped.
    void dress(const PlayerSkinsObjectsAble& skin);
};

} // namespace wr
