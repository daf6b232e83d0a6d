// Routines whose bodies have not landed yet: each does nothing until its own file replaces it.
// Remove a routine's line here when its real body lands.
#include "crossover/crossover.h"

namespace q2k {

void toggleFilterView() {}
void setupFilterType() {}
void selectSchematics() {}
void showCrossoverValues() {}
void showFourWayValues() {}
void drawCrossoverGraph() {}
void printCrossoverGraph() {}

}  // namespace q2k
