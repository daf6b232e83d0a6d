// Our sketch of the driver's four measures for the sub-measures dialog: the driver in section,
// mounted face up, with the dimension lines t1 (outer diameter), t2 (flange thickness), d1
// (mounting depth) and m1 (magnet diameter), as SVG text.
#pragma once

#include <string>

namespace q2k {

// The sketch's own size in SVG user units (width x height).
inline constexpr int kDriverMeasuresWidth = 240;
inline constexpr int kDriverMeasuresHeight = 140;

// The SVG text of the sketch, drawn over the given pixel size (0: its own size).
std::string driverMeasuresSvg(int widthPx = 0, int heightPx = 0);

}  // namespace q2k
