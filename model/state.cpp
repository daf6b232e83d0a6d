/*
 * One function-local static DesignState, made on first call; every accessor returns a reference
 * into it, and resetDesignState assigns a default one over it.
 */
#include "model/state.h"

namespace q2k {

DesignState& designState() {
    static DesignState state;
    return state;
}

DriverParameters& driver() { return designState().driver; }
BoxDesign& box() { return designState().box; }
BoxResults& results() { return designState().results; }
FilterDesign& filter() { return designState().filter; }
DrawingState& drawing() { return designState().drawing; }
ShellState& shell() { return designState().shell; }
// Any non-zero englishUi counts as English, not only -1.
bool english() { return shell().englishUi != 0; }
OwnerDetails& owner() { return designState().owner; }

void resetDesignState() { designState() = DesignState{}; }

}  // namespace q2k
