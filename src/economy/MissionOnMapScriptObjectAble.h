/*
 * Plain data for a map's road-map missions, where each struct's reflect binds its members to field
 * names. MissionOnMapScriptObjectAble holds the other two, one MapsMission and a list of
 * MissionChild.
 */
#pragma once
// A map's three road-map mission steps: descriptions, reward values and step icons.
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wr {

// The steps are fixed members, not a list, so a further step needs new members and matching
// entries in reflect.
struct MapsMission {
    std::string Mission1;
    std::string Mission2;
    std::string Mission3;
    int32_t MissionVal1 = 0;
    int32_t MissionVal2 = 0;
    int32_t MissionVal3 = 0;

    static void reflect(StructFields<MapsMission>& f) {
        f.field("Mission1", &MapsMission::Mission1)
            .field("Mission2", &MapsMission::Mission2)
            .field("Mission3", &MapsMission::Mission3)
            .field("MissionVal1", &MapsMission::MissionVal1)
            .field("MissionVal2", &MapsMission::MissionVal2)
            .field("MissionVal3", &MapsMission::MissionVal3);
    }
};

struct MissionChild {
    std::string SpriteOff; ///< sprite path
    std::string SpriteOn;  ///< sprite path
    // Part of the record itself; unlike a map's bought flag, it is not looked up in the settings.
    bool isCompleted = false;

    static void reflect(StructFields<MissionChild>& f) {
        f.field("SpriteOff", &MissionChild::SpriteOff)
            .field("SpriteOn", &MissionChild::SpriteOn)
            .field("isCompleted", &MissionChild::isCompleted);
    }
};

struct MissionOnMapScriptObjectAble {
    std::string ID;
    MapsMission MissionMap;
    // Its length comes from the data and nothing here ties it to the three steps in MissionMap, so
    // check the size before indexing.
    std::vector<MissionChild> ListMissionChild;

    static void reflect(StructFields<MissionOnMapScriptObjectAble>& f) {
        f.field("ID", &MissionOnMapScriptObjectAble::ID)
            .field("MissionMap", &MissionOnMapScriptObjectAble::MissionMap)
            .field("ListMissionChild", &MissionOnMapScriptObjectAble::ListMissionChild);
    }
};

} // namespace wr
