#pragma once
// Rules a catalogue record must keep beyond the types of its fields. Each problem is written
// as "field: what is wrong".
#include "economy/Catalogue.h"

#include <string>
#include <vector>

namespace wr {

std::vector<std::string> recordProblems(const CarsInfoObjectsAble& car);
std::vector<std::string> recordProblems(const PlayerSkinsObjectsAble& skin);
std::vector<std::string> recordProblems(const MapsInfoScriptObjectAble& map);
std::vector<std::string> recordProblems(const AchievementScriptObjectable& achievement);
std::vector<std::string> recordProblems(const Reward& day);

} // namespace wr
