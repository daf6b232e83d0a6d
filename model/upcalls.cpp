// The program's hooks for calls up the layers.
#include "model/upcalls.h"

#include <cstdio>
#include <cstdlib>

namespace q2k {

Upcalls& upcalls() {
    static Upcalls hooks;
    return hooks;
}

// Matches by the address of a field within the one Upcalls instance, so a hook passed as a copy
// rather than the field itself gives "?".
const char* upcallName(const void* hook) {
    const Upcalls& up = upcalls();
    if (hook == &up.bindMainWindowHandlers) return "bindMainWindowHandlers";
    if (hook == &up.recalcBox) return "recalcBox";
    if (hook == &up.redrawViews) return "redrawViews";
    if (hook == &up.drawCrossoverGraph) return "drawCrossoverGraph";
    if (hook == &up.placeCrossoverGraph) return "placeCrossoverGraph";
    if (hook == &up.printFilterSheet) return "printFilterSheet";
    return "?";
}

void unboundUpcall(const char* name) {
    // Writes to stderr, then aborts; it never returns, as its [[noreturn]] declaration requires.
    std::fprintf(stderr, "upcall %s run before the shell bound it (bindProgram)\n", name);
    std::abort();
}

}  // namespace q2k
