// The turn that the printout applies to the compact form of the drawing file (every y becomes
// 10000 - y, so that y grows downwards); the printout reads the turned records with the drawing
// file's reader (drawing/drawing_reader.h).
//
// Fields are read as a sequential read takes them: a field ends at a comma or a line end and
// leading blanks are skipped. Numbers are single precision; a field that does not convert
// keeps the value read before it.
#pragma once

#include <string>
#include <vector>

namespace q2k {

// The drawing file's lines turned: one field a line, every y of a record replaced by 10000 - y
// (printNumberText form), the other numbers written back as read (a text's x in numberText
// form). Throws StatementFailed when a number cannot be written.
std::vector<std::string> turnCompactDrawing(const std::vector<std::string>& lines);

}  // namespace q2k
