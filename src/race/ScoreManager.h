#pragma once
// The best score of each level, kept in the settings under "_Score" + level name.
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

class ScoreManager : public Component {
  public:
    /// The level the last read or write was about.
    std::string LevelScene;
    static inline Ref<ScoreManager> _instance;
    /// The last value read or written; -1 until the first read.
    int32_t _Score = -1;

    /// The live manager, else a new object "ScoreManager" that survives scene loads.
    static ScoreManager* instance();
    /// The current level's best score.
    int32_t score();
    /// Stores `value` as the current level's best score and saves at once.
    void setScore(int32_t value);
    /// The stored best score of `Level` as decimal text ("0" when none).
    static std::string GetscoreByLevel(const std::string& Level);
};

} // namespace wr
