#pragma once
// The road-map mission steps an event may report.

namespace wr {

enum class RoadType { None = 0, Ms1Cpl = 1, Ms2Cpl = 2, Ms3Cpl = 3 };

} // namespace wr
