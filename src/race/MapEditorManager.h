#pragma once
// The level's map settings: knows the ramp (the object tagged "Bridge") that distances and
// heights of a run are measured from.
#include "platform/runtime/Reflect.h"

namespace wr {

class MapEditorManager : public Component {
  public:
    static constexpr const char* kRampTag = "Bridge";

    /// The scene's map settings (set before its first frame).
    static inline Ref<MapEditorManager> instance;
    Ref<GameObject> ramp;

    void onStart() override;
};

} // namespace wr
