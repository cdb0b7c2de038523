#pragma once
// The options' two volume sliders: music and sound effects, kept by the audio package
// (which remembers them in the settings).
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UISlider.h"

namespace wr {

class UIVolumeSliders : public Component {
  public:
    Ref<UISlider> musicSlider;
    Ref<UISlider> effectsSlider;

    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UIVolumeSliders>& t) {
        t.field("musicSlider", &UIVolumeSliders::musicSlider)
            .field("effectsSlider", &UIVolumeSliders::effectsSlider);
    }

  private:
    int musicToken_ = 0;
    int effectsToken_ = 0;
};

} // namespace wr
