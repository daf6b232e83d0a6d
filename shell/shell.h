// Application shell: start-up, settings, box files, speaker files and dialogs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q2k {

// Box files.
void openBox();
void saveBox();
// Speaker parameter files.
void loadSpeakerParameters();
// Settings file: the decimal-comma repair of the file in place, the reader and the writer (true
// when the file was written, or the program has no settings path).
void repairSettingsFile();
bool writeSettingsFile();
// The writer at exit: a file that cannot be written is said to the user, naming it.
void saveSettingsAtExit();
// Reads the settings file line by line into the design state (the sub-measure re-defaults are the load's): settingsRead = line 1 read and not empty, subMeasuresRead = line 64 present,
// statusTextRead = the status bar holds a non-empty text read from the file (the load keeps it).
struct SettingsReadResult { bool settingsRead = false; bool subMeasuresRead = false; bool statusTextRead = false; };
SettingsReadResult readSettingsFile();
// The same reader over a settings file's text (its bytes as stored): repaired in memory as the
// start-up repairs the file, then read. And over lines the repair has already given.
SettingsReadResult readSettingsText(std::string_view fileBytes);
SettingsReadResult readSettingsLines(std::vector<std::string> repairedLines);
// The 77 lines the writer writes now, and the 64 lines of a box file saved now.
std::vector<std::string> composeSettingsLines();
std::vector<std::string> composeBoxLines();
// openBox from the point where its source has been chosen: the source's text (its bytes as
// stored), or nullopt when it could not be opened; the rest of openBox follows.
void openBoxText(std::optional<std::string_view> fileBytes);
// The settings lines that a box file named on the command line does not carry: window position,
// size and state, the tips state, the print choices and the unit (lines 27-31, 44, 45, 68-70, 73, 74).
void readSettingsWindowAndChoices();
// The decimal-comma repair of a text file the program reads: its lines (decoded) with every ","
// turned into ".", from at most the first `limit` characters; the file itself is not changed.
// No lines when the file cannot be read.
std::vector<std::string> decimalCommaRepairLines(const std::string& path, std::size_t limit = std::string::npos);
void readOwnerDetails();  // the owner details from their file beside the settings (start-up)
bool writeOwnerDetails();  // true when the owner file was replaced whole (else it stays as it was)
void editOwnerDetails();  // the four owner fields asked one after the other (Cancel keeps a field)
void bindOwnerHandlers();  // the owner-details menu item
void showParameterDialog();  // the parameter dialog ParameterDialog, modal (the caller redraws after it)
void bindSpeakerHandlers();  // the menu items "Hämta parameterDialog", "Ändra/spara param." and "Nytt märke"
void bindFrameHandlers();  // the main window's frame: resize, activation, redrawTimer and the toolbar

// ---- The main window
// Binds the handlers of every subsystem to the window's controls (once, from mainWindow(), through its hook).
void bindMainWindowHandlers();

// The window's load (loadMainWindow) and its unload at exit (the settings written, the program ended).
void bindLoadAndExitHandlers();
// The load of the main window (bound as MainWindow's onLoad). Its parts, in the order it runs them:
void loadMainWindow();
// Defaults of the design state and of the window's controls (the window still hidden).
void applyLoadDefaults();
// The box file named on the command line, or else the settings file, repaired and read; the
// flags say what the settings file held.
SettingsReadResult restoreSavedDesign();
// Sub-measures from the driver size when the settings held none or an implausible outer diameter.
void fixSubMeasures(bool subMeasuresRead);
// The sub-measures of a driver of `size` inches that brings none of its own: per inch 25.5 mm
// frame diameter, 1 mm flange, 10 mm mounting depth and 15 mm magnet diameter (a value that does
// not fit a single keeps the one before).
void applySubMeasureDefaults(double size);
// Unit captions and check marks, and the fallbacks of results that came back as 0.
void applyUnitAndZeroFixUps();
// The dimension spinners from the numbers in their boxes.
void syncDimensionSpinners();
// The angle box from the height and the extra length (its handler muted), and its spinner.
void writeAngleText();
// The rest of the load once the design is read: spinners, menu marks and rating, the window
// shown, the status text, the first calculation unless settings were restored, the redraw and
// the tips window.
void showLoadedDesign(const SettingsReadResult& restored, bool fromCommandLine);

}  // namespace q2k
