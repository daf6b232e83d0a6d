// What the fuzz targets share: the world they run in (a GUI application on the off-screen
// platform, a settings folder and a program folder of their own, the start-up duties done), the
// main window's load over a settings file's text, and the checks every target makes. A check that
// fails prints what failed and aborts, which the fuzzer reports as a finding with its input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q2k::fuzz {

// Makes the world on the first call; later calls do nothing. The working folder is the one the
// target was started in when it returns.
void world();
// Back to the folder the target was started in. The program's load and its file commands make
// the program folder the working folder; the fuzzer reads its corpus and writes what it finds by
// paths relative to the folder it was started in, so a target goes back after each such call.
void backToStartFolder();
// The main window's load as at start-up, with `settingsText` as the settings file's bytes (empty:
// a first run): its defaults, the settings read after their repair, and the rest of the load;
// then back to the start folder.
void loadWithSettings(std::string_view settingsText);

// Aborts unless every number of the design state is finite.
void requireFiniteDesignState(const char* when);
// Aborts unless there are `count` lines and none holds a line break.
void requireLines(const std::vector<std::string>& lines, std::size_t count, const char* file);

}  // namespace q2k::fuzz
