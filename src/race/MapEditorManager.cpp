/*
 * At start, publishes this component as the shared instance and finds the ramp by tag.
 */
#include "race/MapEditorManager.h"

#include "platform/runtime/Engine.h"

namespace wr {

void MapEditorManager::onStart() {
    instance.reset(this);
    ramp.reset(engine().findWithTag(kRampTag));
}

WR_REGISTER_COMPONENT(MapEditorManager);

} // namespace wr
