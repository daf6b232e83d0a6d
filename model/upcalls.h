// Calls from a lower layer up to a higher one. A layer may include and call only its own layer
// and the layers below it; where a routine of a lower layer must run one of a higher layer (a
// design command redrawing the box views, the box views drawing the crossover graph in the
// filter view, the print command printing the filter sheet), it calls the hook of that name
// here, and the shell fills every hook once at start-up (bindProgram, shell/bind_program.h).
//
// To add one: a field below (named after the routine it stands for, with the layer that calls
// it and the layer that fills it), its name in upcallName (model/upcalls.cpp), a call
// `callUp(upcalls().name, ...)` in the lower layer, and one line in shell/bind_program.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "model/enums.h"

namespace q2k {

struct Upcalls {
    // forms -> shell: binds the handlers of every subsystem to the main window's controls; run
    // once by mainWindow() when the window is first made.
    std::function<void()> bindMainWindowHandlers;
    // forms -> design: the enclosure calculation (recalcBox, design/design.h).
    std::function<void(Estimate)> recalcBox;
    // design -> drawing: the box views (redrawViews, drawing/drawing.h).
    std::function<void()> redrawViews;
    // drawing -> crossover: the crossover graph of the filter view (drawCrossoverGraph).
    std::function<void()> drawCrossoverGraph;
    // design -> crossover: the crossover graph's place in the filter view, enlarged or not, with
    // the driver slots hidden under the enlarged one (placeCrossoverGraph).
    std::function<void()> placeCrossoverGraph;
    // printing -> crossover: the filter sheet that the print command prints in the filter view
    // (printFilterSheet, crossover/filter_sheet.h: title, schematics, values and graph; it ends
    // its document).
    std::function<void()> printFilterSheet;
};

// The program's hooks (empty until the shell binds them).
Upcalls& upcalls();

// The field name of one of upcalls()' hooks ("?" for any other function).
const char* upcallName(const void* hook);

// Reports a hook run before the shell bound it, with its name, and aborts.
[[noreturn]] void unboundUpcall(const char* name);

// Runs a hook. A hook not bound is a binding left out: a debug build stops there with the
// hook's name; a release build does nothing.
template <class... Params, class... Args>
void callUp(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
        return;
    }
#ifndef NDEBUG
    unboundUpcall(upcallName(&hook));
#endif
}

}  // namespace q2k
