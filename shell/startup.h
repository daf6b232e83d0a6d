// Start-up duties that come before the main window's load.
#pragma once

namespace q2k {

// Interface language, settings path, current folder, screen scale and driver size, as the
// main window's load expects to find them.
void startUp();

}  // namespace q2k
