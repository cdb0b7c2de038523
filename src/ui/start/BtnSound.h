#pragma once
// The sound switch: shows and applies the stored sound setting; a press inverts it.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"

#include <string>

namespace wr {

class BtnSound : public Component {
  public:
    Ref<UIImage> ImgSound;
    std::string ImgOn;  ///< sprite shown while the sound is on
    std::string ImgOFF; ///< sprite shown while it is off
    /// Shown instead of the sprites when they are empty (the switch's own label).
    Ref<GameObject> OnMark;
    Ref<GameObject> OffMark;

    /// Inverts the sound setting, then shows and applies it.
    void CheckSound();

    void onStart() override;

    static void reflect(TypeBuilder<BtnSound>& t) {
        t.field("ImgSound", &BtnSound::ImgSound)
            .field("ImgOn", &BtnSound::ImgOn)
            .field("ImgOFF", &BtnSound::ImgOFF)
            .field("OnMark", &BtnSound::OnMark)
            .field("OffMark", &BtnSound::OffMark)
            .op("CheckSound", &BtnSound::CheckSound);
    }

  private:
    void apply(bool on);
};

} // namespace wr
