// The program's own values of pi, its angles and the unit conversions, used in every formula.
#pragma once

#include <cstdint>

namespace q2k {

inline constexpr double kPi = 3.1415;
inline constexpr double kRightAngle = 1.57075;        // 90 / 180 x 3.1415
inline constexpr double kThreeQuarterTurn = 4.71225;  // 270 / 180 x 3.1415
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kLitresPerCubicFoot = 28.3;
inline constexpr double kMm3PerLitre = 1000000.0;
// The "10cm" tubes are 103 mm, not 100.
inline constexpr std::int16_t kTube10cmMm = 103;

}  // namespace q2k
