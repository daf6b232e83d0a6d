// The units of the crossover graph, shared by the graph's drawing and the dragging of its section
// markers.
#pragma once

namespace q2k {

// Graph units of the screen graph: x = 1025 f^0.3; y is 0 dB at 0 and grows upwards, 3.33 units
// a dB; the grid spans y = -50 (-15 dB) to 5.
inline constexpr double kCrossoverScale = 1025, kCrossoverPower = 0.3;
inline constexpr double kCrossoverLeft = 1800, kCrossoverRight = 20500;
inline constexpr double kCrossoverTop = 10, kCrossoverBottom = -55;
inline constexpr double kCrossoverFloor = -50, kCrossoverCeiling = 5;

}  // namespace q2k
