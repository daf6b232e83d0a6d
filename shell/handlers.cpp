// Binds the event handlers of the main window's controls, once, when the window is made.
// Each subsystem offers one binding function; add a line here for each.
#include "crossover/filter_view.h"
#include "design/design.h"
#include "drawing/drawing.h"
#include "printing/printing.h"
#include "shell/form1.h"
#include "shell/startup.h"

namespace q2k {

void bindForm1Handlers() {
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
}

}  // namespace q2k
