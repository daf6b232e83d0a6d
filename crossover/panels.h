// The value panels of the driver slots, and the writing of a panel's lines on any surface (the
// panels on screen, the columns of the filter sheet).
#pragma once

#include "crossover/values.h"
#include "platform/graphics.h"

namespace q2k {

// Writes each line with the text cursor at (left, the line's y), in the surface's text colour.
void writePanelLines(ui::Graphics& g, const PanelLines& lines, double left);

}  // namespace q2k
