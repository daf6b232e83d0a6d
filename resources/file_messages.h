// What the program says when a file that the user asked for cannot be written, in both
// languages: one table for every command that writes a file on the user's word (the box file
// and the exported drawing, the speaker file, the printout and the drawing it is printed from),
// for a drawing that cannot be made at all, and for the settings written at exit (which would
// otherwise be lost unseen). The mesh file, rewritten with every redraw, says nothing.
#pragma once

#include <string>

namespace q2k {

// The title of the program's message boxes.
inline constexpr const char* kMessageTitle = "Quarnel 2000";

enum class FileMessage {
    NotSaved,          // the file was not written; what it held before is still there
    NotPrinted,        // the printout's file (the PDF of a machine without a printer) was not written
    NotSentToPrinter,  // the printer did not take the printout (no file to name)
    DrawingTooLarge,         // the exported drawing cannot be made: the box is too large for it
    DrawingNotPrinted,       // the print job's drawing file could not be written (naming it)
    DrawingTooLargeToPrint,  // the print job's drawing cannot be made: the box is too large
    SettingsNotSaved,        // the settings file was not written at exit: the session's settings are lost
};

// The message of a kind in the interface language, naming the file.
std::string fileMessage(FileMessage kind, const std::string& path, bool english);

}  // namespace q2k
