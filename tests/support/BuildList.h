#pragma once
// The levels of the shipped build list (resources/scenes/build_list.json), for tests that cover
// every level: a new level script joins them without a hand-kept count.
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace wr::test {

struct BuildListLevel {
    int number;     ///< n of LVn
    int buildIndex; ///< its place in the build list
};

/// Every LVn scene of the shipped build list, in list order.
inline std::vector<BuildListLevel> buildListLevels() {
    std::ifstream in(std::string(WR_RESOURCES_DIR) + "/scenes/build_list.json");
    const auto list = nlohmann::json::parse(in);
    const std::regex levelName("LV([0-9]+)");
    std::vector<BuildListLevel> levels;
    for (size_t i = 0; i < list.size(); ++i) {
        std::smatch m;
        const std::string name = list[i].get<std::string>();
        if (std::regex_match(name, m, levelName))
            levels.push_back({std::stoi(m[1]), static_cast<int>(i)});
    }
    return levels;
}

/// The numbers n of every LVn in the shipped build list.
inline std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const auto& level : buildListLevels())
        numbers.push_back(level.number);
    return numbers;
}

} // namespace wr::test
