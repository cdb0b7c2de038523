#pragma once
// A strip across the screen that shows while the player's progress cannot be saved (another
// copy of the game holds the data folder, the settings file cannot be written, a save failed),
// so nobody plays on believing the gold and purchases of this window are kept.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UISaveNotice : public Component {
  public:
    Ref<GameObject> Strip; ///< shown only while saving fails
    Ref<UIText> Label;     ///< the strip's text

    /// The strip's text for the store's `problem` ("" while saving works).
    static std::string textFor(const std::string& problem);

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UISaveNotice>& t) {
        t.field("Strip", &UISaveNotice::Strip).field("Label", &UISaveNotice::Label);
    }

  private:
    void refresh();
    std::string shown_;
    bool checked_ = false;
};

} // namespace wr
