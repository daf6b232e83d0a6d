// Binds the event handlers of the main window's controls, once, when the window is made.
// Each subsystem offers one binding function; add a line here for each.
#include "design/design.h"
#include "drawing/drawing.h"
#include "shell/form1.h"

namespace q2k {

namespace {

// The File menu's box-file items run what the toolbar's open and save buttons run.
void bindBoxFileMenu() {
    Form1& f = form1();
    f.OPENBOX.onClick = [] { openBox(); };
    f.sparabox.onClick = [] { saveBox(); };
}

}  // namespace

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
    bindBoxFileMenu();
}

}  // namespace q2k
