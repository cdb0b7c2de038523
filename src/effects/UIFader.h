#pragma once
// Fades every UI graphic under a root from one opacity to another, then switches the root on
// or off. Created on first use; several panels may fade at once.
#include "core/SingletonBehaviour.h"
#include "effects/FadeSettings.h"

#include <utility>
#include <vector>

namespace wr {

class UIFader : public SingletonBehaviour<UIFader> {
  public:
    static constexpr float standartFadeInTime = 0.2f;  ///< seconds
    static constexpr float standartFadeOutTime = 0.3f; ///< seconds

    bool canFade = true; ///< false: fades jump straight to their end

    /// Starts the fade `s`; a fade already running on the same root is replaced by it.
    /// A request without a root is ignored.
    void Fade(const FadeSettings& s);
    /// True while a fade of `root` is under way.
    bool isFading(const GameObject& root) const;

    static void reflect(TypeBuilder<UIFader>& t) { t.field("canFade", &UIFader::canFade); }

  private:
    Routine fadeRoutine(FadeSettings s);
    std::vector<std::pair<Ref<GameObject>, RoutineHandle>> running_;
};

} // namespace wr
