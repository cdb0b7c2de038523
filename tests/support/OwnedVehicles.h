#pragma once
// Stored settings that give a session exactly one vehicle, for runs about one vehicle.
#include "economy/SettingsKeys.h"
#include "platform/settings/SqliteSettingsStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wr::test {

/// The ids of the shipped vehicles, from their records (Car/Carinfo).
inline std::vector<std::string> shippedVehicleIds() {
    std::vector<std::string> ids;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(WR_RESOURCES_DIR) + "/Car/Carinfo")) {
        std::ifstream in(e.path());
        ids.push_back(nlohmann::json::parse(in).at("id").get<std::string>());
    }
    return ids;
}

/// Writes into `store` that `vehicleId` is bought and equipped and no other vehicle is equipped.
inline void ownOnly(SqliteSettingsStore& store, const std::string& vehicleId) {
    for (const std::string& id : shippedVehicleIds())
        store.setInt(Keys::Car_Equip.key(id), id == vehicleId ? 1 : 0);
    store.setInt(Keys::Car_isBuyed.key(vehicleId), 1);
}

} // namespace wr::test
