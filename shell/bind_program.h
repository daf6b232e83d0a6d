// The one place where the program is tied together: the handlers of the main window's controls
// and the hooks through which a lower layer calls a higher one (model/upcalls.h).
#pragma once

namespace q2k {

// Fills every hook of upcalls(); the program runs it first thing in main, and every test that
// drives the program runs it before its first case (tests/support/program_main.cpp). Running it
// again changes nothing.
void bindProgram();

// Tests: the program as it is before its start, with every hook bound: new windows (their
// handlers bound again), the design state as declared, no graph texts or start time kept, and
// the platform's dialog host, printer, fixed clock and doEvents hook cleared. The program itself
// makes its state once and never calls this; every test that drives the program starts each
// case with it.
void resetProgram();

}  // namespace q2k
