// The print command and the print job.
//
// In the box view the print command opens the print dialog PrintDialog modeless; its "OK" prints the
// ticked printouts as one job on the printer (the default printer, or a PDF in the program
// folder when there is none, unless the printer set-up chose otherwise), in the order
// construction drawing, calculation page, building tips. In the filter view the command prints
// the filter sheet at once.
//
// One job at a time: the drawing build yields to pending events, and a second "OK" or print
// command served meanwhile starts nothing. A job that could not be printed says so, and so does
// a job whose construction drawing could not be rebuilt (its other pages are printed).
#include <string>

#include "drawing/drawing.h"
#include "model/checked.h"
#include "model/enums.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "printing/printing.h"
#include "resources/file_messages.h"
#include "forms/main_window.h"
#include "forms/main_view.h"
#include "forms/print_dialog.h"
#include "forms/redraw_request.h"

namespace q2k {

namespace {

bool g_jobRunning = false;

// Marks a job as running for its lifetime, also when it ends by an exception.
class JobScope {
public:
    JobScope() { g_jobRunning = true; }
    ~JobScope() { g_jobRunning = false; }
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;
};

bool filterViewOn() { return mainView() == MainView::FilterView; }

// Says so when the document ended last could not be printed.
void reportPrintOutcome() {
    const ui::Printer::Outcome& outcome = ui::Printer::instance().lastOutcome();
    if (!outcome.failed) return;
    const bool english = q2k::english();
    const FileMessage kind = outcome.file.empty() ? FileMessage::NotSentToPrinter : FileMessage::NotPrinted;
    ui::host().messageBox(fileMessage(kind, outcome.file, english), kMessageTitle, ui::MsgButtons::Ok,
                          ui::MsgIcon::Exclamation);
}

// Says why the construction drawing of the job was left out.
void reportDrawingNotPrinted(DrawingOutcome built) {
    const bool english = q2k::english();
    const FileMessage kind =
        built == DrawingOutcome::TooLarge ? FileMessage::DrawingTooLargeToPrint : FileMessage::DrawingNotPrinted;
    const std::string path = (ui::programFolder() / "ritning.dxf").string();
    ui::host().messageBox(fileMessage(kind, path, english), kMessageTitle, ui::MsgButtons::Ok,
                          ui::MsgIcon::Exclamation);
}

// Ends the document, so that what was drawn goes out as one job, and says so when it could not.
void endPrintJob() {
    ui::Printer::instance().endDoc();
    reportPrintOutcome();
}

// The filter sheet, printed at once; the sheet ends its own document.
void printFilterSheetJob() {
    JobScope job;
    stmt([] { callUp(upcalls().printFilterSheet); });
    reportPrintOutcome();
}

}  // namespace

bool printJobRunning() { return g_jobRunning; }

void runPrintCommand() {
    if (g_jobRunning) return;
    // The box view: the print dialog.
    if (!filterViewOn()) {
        printDialog().show(false, &mainWindow());
        return;
    }
    printFilterSheetJob();
}

void printTickedPrintouts() {
    if (g_jobRunning) return;
    PrintDialog& dlg = printDialog();
    // The filter view borrows the box's fields: nothing of the box is printed there.
    if (filterViewOn()) {
        dlg.unload();
        return;
    }
    const int drawingTick = dlg.drawingCheck.value() == 1 ? 1 : 0;
    const int calculationTick = dlg.calculationCheck.value() == 1 ? 1 : 0;
    const int tipsTick = dlg.buildingTipsCheck.value() == 1 ? 1 : 0;
    DrawingOutcome drawingBuilt = DrawingOutcome::Written;
    {
        JobScope job;
        ui::setBusyPointer(true);
        // The drawing file is rebuilt in its compact form, then printed from it. A drawing that
        // could not be rebuilt is not printed: the file left from before is another design's.
        if (drawingTick == 1) {
            drawingBuilt = buildDrawingFile();
            if (drawingBuilt == DrawingOutcome::Written) stmt([] { printConstructionDrawing(); });
        }
        if (calculationTick == 1) stmt([] { printCalculationPage(); });
        if (tipsTick == 1) stmt([] { printBuildingTips(); });
        // The ticks are the user's choice of printouts, remembered whatever became of the job.
        ShellState& sh = shell();
        sh.printDrawingTicked = static_cast<std::int16_t>(drawingTick);
        sh.printCalculationTicked = static_cast<std::int16_t>(calculationTick);
        sh.printTipsTicked = static_cast<std::int16_t>(tipsTick);
        // The pointer first, so that a failure message shows the normal one.
        ui::setBusyPointer(false);
        endPrintJob();
        if (drawingBuilt != DrawingOutcome::Written) reportDrawingNotPrinted(drawingBuilt);
    }
    requestRedraw(RedrawRequest::Views);
    dlg.unload();
}

void showPrinterSetup() {
    // A cancelled dialog changes nothing.
    ui::host().printerSetup();
}

void closePrintDialog() {
    PrintDialog& dlg = printDialog();
    if (dlg.loaded()) dlg.unload();
}

void bindPrintHandlers() {
    MainWindow& f = mainWindow();
    f.printDialogItem.onClick = [] { runPrintCommand(); };
    f.printerSetupItem.onClick = [] { showPrinterSetup(); };
    PrintDialog& dlg = printDialog();
    dlg.okButton.onClick = [] { printTickedPrintouts(); };
    dlg.printerSetupButton.onClick = [] { showPrinterSetup(); };
    dlg.cancelButton.onClick = [] {
        requestRedraw(RedrawRequest::Views);
        printDialog().unload();
    };
}

}  // namespace q2k
