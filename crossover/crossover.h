// The crossover filter designer.
#pragma once

namespace q2k {

void toggleFilterView();
void setupFilterType();
void selectSchematics();
void showCrossoverValues();
void showFourWayValues();
void drawCrossoverGraph();
// The crossover graph's place in the filter view's work area: all of it while the graph is
// enlarged, with the driver slots hidden so that nothing covers it; otherwise the lower half,
// with the slots on view above it.
void placeCrossoverGraph();
void printCrossoverGraph();

}  // namespace q2k
