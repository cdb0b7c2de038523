#pragma once
// What the tuner needs of the catalogue: the maps (price, name, road-map missions) and the
// vehicles (price), and which vehicles a player can own by the time a level opens.
#include <array>
#include <string>
#include <vector>

namespace wr {

struct TuneVehicle {
    std::string id;
    std::string name; ///< shown name
    int price = 0;
    bool free = false;
};

struct TuneMap {
    int level = 0; ///< map number (the scene "LV<level>")
    std::string name;
    int price = 0;
    std::array<std::string, 3> missions; ///< the road map's step descriptions
    std::array<int, 3> rewards{};        ///< the steps' reward values
};

/// The catalogue's maps by level and vehicles by price.
struct TuneEconomy {
    std::vector<TuneMap> maps;         ///< ascending level
    std::vector<TuneVehicle> vehicles; ///< ascending price, then catalogue order

    /// The catalogue of the game's resources.
    static TuneEconomy fromCatalogue();

    /// The map of `level`, or null.
    const TuneMap* map(int level) const;
    /// The vehicle `id`, or null.
    const TuneVehicle* vehicle(const std::string& id) const;
    /// The vehicle every player has: the first free one.
    std::string starter() const;
    /// A player who can pay for map `level` could own instead any vehicle priced up to the map:
    /// the free vehicles and those that cost no more than it.
    bool ownable(const std::string& vehicleId, int level) const;
};

} // namespace wr
