#pragma once
// A keyboard way to a screen button: pressing a virtual button or a key calls bound operations
// (e.g. gas starts the game from the start menu).
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIEventTarget.h"

#include <string>
#include <vector>

namespace wr {

class UIKeyShortcut : public Component {
  public:
    std::string button; ///< virtual button that triggers it ("" for none)
    std::string key;    ///< key name that triggers it ("" for none)
    std::vector<UIEventTarget> onPress;

    void onUpdate() override;

    static void reflect(TypeBuilder<UIKeyShortcut>& t) {
        t.field("button", &UIKeyShortcut::button)
            .field("key", &UIKeyShortcut::key)
            .field("onPress", &UIKeyShortcut::onPress);
    }
};

} // namespace wr
