// The filter sheet: the printout of the current crossover on one page (a title, the schematic
// and the component values of every driver, and the response graph).
#pragma once

#include "platform/canvas.h"

namespace q2k {

// The print command in the filter view: the sheet on the platform printer at once, without a
// dialog. It changes nothing of the design state. (printCrossoverGraph, crossover.h, is the
// graph part of it.)
void printFilterSheet();

// The schematic printed for driver slot k (0..3): the picture of the slot's schematic schematicSlots(k)
// as the schematic selection left it.
ui::Picture sheetSchematic(int slot);

}  // namespace q2k
