// Printouts: construction drawing, calculation page, building tips.
#pragma once

namespace q2k {

// The print command (toolbar and "Skriv ut..."): the print dialog and its printouts, or the
// filter sheet in the filter view (through Upcalls::printCrossoverGraph, model/upcalls.h).
void runPrintCommand();

void printConstructionDrawing();
void printCalculationPage();
void printResponseGraph();
void printBuildingTips();

}  // namespace q2k
