#pragma once
// Counts the run's score from OnPostScore posts and shows it.
#include "core/EventParam.h"
#include "platform/render/TextRenderer.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

class CurrentScoreListener : public Component {
  public:
    /// The score; kept across restarts until the end-of-run screen has used it.
    static inline int32_t numScore = 0;
    /// The score's text (the one on this object when not set).
    Ref<TextRenderer> CurrentScore;

    /// Adds the points of one post (1 without a parameter); ignored on a free trial.
    void OnPostScoreEvent(const EventParam& obj);

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<CurrentScoreListener>& t) {
        t.field("CurrentScore", &CurrentScoreListener::CurrentScore);
    }

  private:
    void show();
};

} // namespace wr
