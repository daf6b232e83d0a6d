// Printouts: construction drawing, calculation page, building tips.
#pragma once

namespace q2k {

void printConstructionDrawing();
void printCalculationPage();
void printResponseGraph();
void printBuildingTips();

}  // namespace q2k
