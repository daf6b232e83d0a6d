// The value panels of the driver slots, and the writing of a panel's lines on any surface (the
// panels on screen, the columns of the filter sheet).
#pragma once

#include <string>

#include "crossover/values.h"
#include "platform/graphics.h"

namespace q2k {

// Writes each line with the text cursor at (left, the line's y), in the surface's text colour.
// A line longer than its column (which ends at `right`) is written in smaller letters, and what
// still does not fit is cut off at the column's end: it never runs into the next column.
void writePanelLines(ui::Graphics& g, const PanelLines& lines, double left, double right);

// The text of a line as it is written into a column `room` units wide: its font size and as much
// of it (whole characters) as fits.
struct FittedLine {
    std::string text;
    double size = 0;
};
FittedLine fitLineToColumn(ui::Graphics& g, const std::string& text, double room);

}  // namespace q2k
