#pragma once
// Counts the run's score from OnPostScore posts and shows it.
#include "core/EventParam.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/ProcessState.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <cstdint>

namespace wr {

class CurrentScoreListener : public Component {
    struct ScoreSlot {
        int32_t score = 0;
    };

  public:
    /// The score; kept across restarts until the end-of-run screen has used it (a slot of the
    /// process state, back to 0 at its reset).
    static inline int32_t& numScore = ProcessState::of<ScoreSlot>().score;
    /// Trigger fired on the animator for points given with the post.
    static constexpr const char* kPointsTrigger = "run";
    /// The score's text and its animator (the ones on this object when not set).
    Ref<UIText> CurrentScore;
    Ref<Animator> anim;

    /// Adds the points of one post (1 without a parameter); ignored on a free trial.
    void OnPostScoreEvent(const EventParam& obj);

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<CurrentScoreListener>& t) {
        t.field("CurrentScore", &CurrentScoreListener::CurrentScore)
            .field("anim", &CurrentScoreListener::anim);
    }

  private:
    void show();
};

} // namespace wr
