// Binds the program together, once, at start-up: the hooks of the lower layers, and (through the
// first of them, when the main window is made) the event handlers of the main window's controls.
// Each subsystem offers one binding function for its handlers; add a line here for each, and a
// line to bindProgram for each hook of model/upcalls.h.
#include "shell/bind_program.h"

#include "crossover/crossover.h"
#include "crossover/filter_sheet.h"
#include "crossover/filter_view.h"
#include "crossover/graph.h"
#include "design/design.h"
#include "design/response_graph.h"
#include "drawing/drawing.h"
#include "forms/main_window.h"
#include "forms/sub_measures_dialog.h"
#include "forms/windows.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "printing/printing.h"
#include "shell/shell.h"
#include "shell/startup.h"

namespace q2k {

namespace {

// The File menu's box-file items run what the toolbar's open and save buttons run.
void bindBoxFileMenu() {
    MainWindow& f = mainWindow();
    f.openBoxItem.onClick = [] { openBox(); };
    f.saveBoxItem.onClick = [] { saveBox(); };
}

// Told by the system to end (a signal): the main window is closed as its close box closes it, so
// that its unload writes the settings and ends the program.
void endAsTheMainWindowCloses() {
    MainWindow& f = mainWindow();
    if (f.loaded()) f.userClose();
    if (!f.loaded()) ui::Application::quit(0);
}

}  // namespace

void bindMainWindowHandlers() {
    bindLoadAndExitHandlers();
    bindResponseGraphHandlers();
    bindGraphDragHandlers();
    bindOwnerHandlers();
    bindDrawingHandlers();
    bindFrameHandlers();
    bindBoxTypeHandlers();
    bindDesignCommandHandlers();
    bindDimensionHandlers();
    bindTipsAndMeasuresHandlers();
    bindCrossoverHandlers();
    bindSpeakerHandlers();
    bindAboutHandler();
    bindPrintHandlers();
    bindBoxFileMenu();
}

void bindProgram() {
    Upcalls& up = upcalls();
    up.bindMainWindowHandlers = [] { bindMainWindowHandlers(); };
    up.recalcBox = [](Estimate estimate) { recalcBox(estimate); };
    up.redrawViews = [] { redrawViews(); };
    up.drawCrossoverGraph = [] { drawCrossoverGraph(); };
    up.placeCrossoverGraph = [] { placeCrossoverGraph(); };
    up.printFilterSheet = [] { printFilterSheet(); };
    ui::Application::setEndRequested([] { endAsTheMainWindowCloses(); });
}

void resetProgram() {
    // The windows go first: their handlers and the hooks may refer to one another.
    dropWindows();
    upcalls() = Upcalls{};
    resetDesignState();
    ui::setHost(nullptr);
    ui::Printer::instance().reset();
    ui::clearFixedClock();
    ui::setDoEventsHook(nullptr);
    forgetResponseGraphTexts();
    forgetCrossoverGraphTexts();
    forgetStartTime();
    bindProgram();
}

}  // namespace q2k
