// Routines whose bodies have not landed yet: each does nothing until its own file replaces it.
// Remove a routine's line here when its real body lands.
#include "printing/printing.h"

namespace q2k {

void runPrintCommand() {}
void printConstructionDrawing() {}
void printCalculationPage() {}
void printResponseGraph() {}
void printBuildingTips() {}

}  // namespace q2k
