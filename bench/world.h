// The world every benchmark case runs in: a settings folder and a program folder of its own, a
// GUI application on the off-screen platform (fonts and pictures need it; the windows stay
// headless, so no event loop runs between the calls), and the main window loaded as on a first
// run (no settings file), which leaves the first-run design: a vented box for two 12-inch drivers.
#pragma once

#include <filesystem>

namespace q2k::bench {

// The program folder of the run (the drawing file, the mesh file and the scratch files).
const std::filesystem::path& programFolder();
// A folder of the run for files the cases write themselves (box files).
const std::filesystem::path& scratchFolder();

// Puts the first-run design back (a case that changes the design calls it when it ends): the
// menu item "Basreflex", as a user would choose it.
void restoreFirstRunDesign();

}  // namespace q2k::bench
