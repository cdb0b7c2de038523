#pragma once
// A text that rises from where it was made and fades out, then removes its object.
#include "platform/render/TextRenderer.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

class FloatingText : public Component {
  public:
    /// Seconds the text fades after its duration is over.
    static constexpr float kFadeSeconds = 1;
    /// Font sizes are given in points of the reference screen; this many make one world unit.
    static constexpr float kPointsPerUnit = 100;

    std::string text;
    float duration = 0;
    float riseSpeed = 0;
    float fontSize = 100;

    /// Shows `shown` for `seconds` (then fades), rising `rise` units per second.
    void Setup(const std::string& shown, float seconds, float rise, float size);

    void onUpdate() override;

    static void reflect(TypeBuilder<FloatingText>& t) {
        t.field("text", &FloatingText::text)
            .field("duration", &FloatingText::duration)
            .field("riseSpeed", &FloatingText::riseSpeed)
            .field("fontSize", &FloatingText::fontSize);
    }

  private:
    float age_ = 0;
};

} // namespace wr
