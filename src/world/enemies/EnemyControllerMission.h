#pragma once
// Counts the level's dead enemies for its road-map mission: each of the three kill counts
// reports its step once, with the map's reward value as score.
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <vector>

namespace wr {

class MapsInfoScriptObjectAble;

class EnemyControllerMission : public Component {
  public:
    const MapsInfoScriptObjectAble* mymap = nullptr;
    std::vector<Ref<GameObject>> Enemies;
    int32_t ValEnemyDie1 = 0, ValEnemyDie2 = 0, ValEnemyDie3 = 0;
    bool val1 = false, val2 = false, val3 = false;
    int32_t Count = 0;
    bool isEnd = false;

    /// The scene's counter, looked up on first use and cached; nullptr when there is none.
    static EnemyControllerMission* instance();

    /// Reports the step the dead count has reached, unless reported before (one per call).
    void CheckMission();
    /// How many of `Enemies` are dead.
    int32_t getCountEnemiesIsDeath() const;
    /// The step (1 to 3) that `dead` enemies reach with these counts, or 0.
    int TierFor(int32_t dead) const;

    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<EnemyControllerMission>& t) {
        using C = EnemyControllerMission;
        t.field("ValEnemyDie1", &C::ValEnemyDie1)
            .field("ValEnemyDie2", &C::ValEnemyDie2)
            .field("ValEnemyDie3", &C::ValEnemyDie3);
    }

  private:
    void report(int tier);
    static inline Ref<EnemyControllerMission> cached_;
};

} // namespace wr
