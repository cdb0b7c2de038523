/*
 * Latches on the first trigger contact from a listed layer, so later entries post nothing.
 */
#include "world/props/FlagMision21.h"

#include "world/props/PropReports.h"

namespace wr {

void FlagMision21::onTriggerBegin(Collider& other) {
    if (isoved || !layer.contains(other.gameObject().layer())) return;
    isoved = true;
    PropReports::NoteRoadMap(*this);
}

WR_REGISTER_COMPONENT(FlagMision21);

} // namespace wr
