#pragma once
// A badge that lights while the balance covers some vehicle and/or skin not yet owned.
#include "economy/CarsInfoObjectsAble.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"

#include <vector>

namespace wr {

class UICheckBuy : public Component {
  public:
    bool checkcar = false;
    bool checkskin = false;
    Ref<UIImage> img; ///< the first UI image under it
    std::vector<const CarsInfoObjectsAble*> cars;
    std::vector<const PlayerSkinsObjectsAble*> skins;

    /// True when something the badge watches is affordable now.
    bool somethingAffordable() const;

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UICheckBuy>& t) {
        t.field("checkcar", &UICheckBuy::checkcar).field("checkskin", &UICheckBuy::checkskin);
    }

  private:
    void reload();
};

} // namespace wr
