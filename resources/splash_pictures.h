// Our pictures for the splash window: a loudspeaker box beside the program's name, in full
// colour for displays of many colours and in the sixteen basic colours for the others.
// The lower part stays dark and plain: the window's white labels stand there.
#pragma once

#include <string>

namespace q2k {

// The full-colour splash picture, drawn over the given pixel size (499 x 299 at design).
std::string splashFullColourSvg(int widthPx, int heightPx);
// The same picture in flat fills of the sixteen-colour palette only.
std::string splashFewColoursSvg(int widthPx, int heightPx);

}  // namespace q2k
