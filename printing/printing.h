// Printouts: construction drawing, calculation page, building tips; the print command, the print
// dialog's job and the printer set-up.
#pragma once

#include <string>
#include <vector>

namespace q2k {

struct OwnerDetails;

// The three printouts of the print dialog. Each draws on the current page of the print job and
// ends it by starting a new page.
void printConstructionDrawing();
void printCalculationPage();
void printResponseGraph();
void printBuildingTips();
// Turns the compact drawing file in place: every y becomes 10000 - y. Throws StatementFailed
// when the file cannot be read or written (it then stays as it was).
void flipDrawingFile();

// The building-tips page's advice lines, and all its lines with the owner's four below.
const std::vector<std::string>& buildingTipsAdvice(bool english);
std::vector<std::string> buildingTipsLines(bool english, const OwnerDetails& owner);

// The print command (toolbar printButton, menu item printDialogItem): the print dialog in the box view, the
// filter sheet at once in the filter view (through Upcalls::printFilterSheet, model/upcalls.h).
// Does nothing while a print job is being built.
void runPrintCommand();
// The print dialog's "OK": the ticked printouts as one job, in the order drawing, calculation,
// tips; the ticks remembered; a redraw posted; the dialog closed. In the filter view it prints
// nothing and only closes the dialog. Does nothing while a print job is being built.
void printTickedPrintouts();
// True while a print job is being built.
bool printJobRunning();
// The system's printer set-up (PrintDialog's printerSetupButton and the menu item printerSetupItem); its choice holds
// for the following jobs of the run.
void showPrinterSetup();
// Closes the print dialog when it is open (entering the filter view calls it).
void closePrintDialog();
// Binds the print dialog's buttons and the main window's print menu items.
void bindPrintHandlers();

}  // namespace q2k
