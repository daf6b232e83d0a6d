// How many driver units the drawings show: the box views and the construction drawing alike
// draw at most kMaxUnitsDrawn of them (more would all overlap, and would only slow the drawing).
#pragma once

#include <vector>

namespace q2k {

inline constexpr int kMaxUnitsDrawn = 100;

// The units drawn of U: 1 to U, or an even choice of kMaxUnitsDrawn of them, the first and the
// last included. None for U below 1.
std::vector<int> unitsDrawn(int U);

}  // namespace q2k
