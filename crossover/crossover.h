// The crossover filter designer.
#pragma once

namespace q2k {

void toggleFilterView();
void setupFilterType();
void selectSchematics();
void showCrossoverValues();
void showFourWayValues();
void drawCrossoverGraph();
void printCrossoverGraph();

}  // namespace q2k
