#pragma once
// The stand-in's advert on screen: a shaded full-screen card with a countdown ring. A
// rewarded video ends finished when its countdown runs out, or skipped by its skip button;
// an interstitial ends with its close button, or by itself after its countdown when
// `autoClose` is set. Time is real time, so pauses and slow motion do not stretch it.
#include "platform/ads/AdConfig.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <functional>
#include <string>

namespace wr {

class AdOverlay : public Component {
  public:
    /// Builds the overlay's card under this object (which carries the canvas).
    void setup(AdKind kind, const std::string& source, float seconds, bool autoClose,
               std::function<void(AdShowResult)> done);
    /// Ends the advert with `result` once: the callback runs and the overlay goes away.
    void end(AdShowResult result);

    AdKind kind() const { return kind_; }
    /// Real seconds left on the countdown.
    float remaining() const { return remaining_; }

    void onUpdate() override;

  private:
    void showCountdown();

    AdKind kind_ = AdKind::RewardedVideo;
    float seconds_ = 0;
    float remaining_ = 0;
    bool autoClose_ = true;
    bool ended_ = false;
    std::function<void(AdShowResult)> done_;
    Ref<UIImage> ring_;
    Ref<UIText> count_;
    Ref<UIText> hint_;
};

} // namespace wr
