#pragma once
// One body part's sprite in a skin record.
#include "core/PlayerComponentID.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

struct SkinsCpn {
    PlayerComponentID Component = PlayerComponentID::head;
    std::string SpriteCpn; ///< sprite path

    static void reflect(StructFields<SkinsCpn>& f) {
        f.field("Component", &SkinsCpn::Component).field("SpriteCpn", &SkinsCpn::SpriteCpn);
    }
};

} // namespace wr
