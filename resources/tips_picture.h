// Our pictures for the welcome window: a quiet background of a subwoofer seen from the front
// beside its box, and a small loudspeaker icon for the tip panel. Both are SVG text without
// lettering.
#pragma once

#include <string>

namespace q2k {

// The background, drawn over the given pixel size.
std::string tipsBackgroundSvg(int widthPx, int heightPx);
// The tip panel's icon: a loudspeaker cone in a square of the given pixel size.
std::string tipsIconSvg(int sizePx);

}  // namespace q2k
