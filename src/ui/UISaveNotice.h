#pragma once
// A strip across the screen that shows while the player's progress cannot be saved (another
// copy of the game holds the data folder, the settings file cannot be written, a save failed),
// so nobody plays on believing the gold and purchases of this window are kept. At a start
// whose saved progress was damaged and moved aside it shows once, for a few seconds, where
// the damaged file was kept.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UISaveNotice : public Component {
  public:
    /// Seconds (real time) the strip tells of a file moved aside.
    static constexpr float kNoticeSeconds = 8.0f;

    Ref<GameObject> Strip; ///< shown only while saving fails or a moved file is told
    Ref<UIText> Label;     ///< the strip's text

    /// The strip's text for the store's `problem` ("" while saving works).
    static std::string textFor(const std::string& problem);
    /// The strip's text for the store's one-time `notice` ("" when there is none).
    static std::string noticeText(const std::string& notice);

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UISaveNotice>& t) {
        t.field("Strip", &UISaveNotice::Strip).field("Label", &UISaveNotice::Label);
    }

  private:
    void refresh();
    std::string shown_;
    bool checked_ = false;
    std::string notice_;   ///< the store's one-time notice, while it is shown
    float noticeLeft_ = 0; ///< real seconds it stays
};

} // namespace wr
