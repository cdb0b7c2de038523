/*
 * Sets up a display rider once at start: first the skin, then the grip on the seat, then the
 * frozen pose, each only if its field asks for it.
 */
#include "stickman/RiderPreview.h"

#include "economy/PlayerSkinsObjectsAble.h"
#include "stickman/PlayerController.h"
#include "stickman/PlayerSkinsComponent.h"

namespace wr {

void RiderPreview::reflect(TypeBuilder<RiderPreview>& t) {
    t.field("skin", &RiderPreview::skin)
        .field("seat", &RiderPreview::seat)
        .field("holdPose", &RiderPreview::holdPose);
}

void RiderPreview::Dress(const PlayerSkinsObjectsAble& record) {
    // Parts the record has no entry for are left alone. Whether the skin is bought is not asked
    // here.
    for (auto* part : gameObject().getComponentsInChildren<PlayerSkinsComponent>(true))
        if (const SkinsCpn* entry = part->EntryIn(record))
            part->ChangeSkin(entry->SpriteCpn, record.isFree);
}

void RiderPreview::onStart() {
    if (skin) Dress(*skin);
    auto* body = gameObject().getComponent<PlayerController>();
    if (!body) return;
    if (seat) body->SetHandControl(*seat, true);
    if (holdPose) body->setIsKillnematicAll(true);
}

WR_REGISTER_COMPONENT(RiderPreview);

} // namespace wr
