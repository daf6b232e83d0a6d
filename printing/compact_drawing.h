// The compact form of the drawing file read back for the printout: its records (LINE, TEXT,
// POLYLINE with four VERTEX, CIRCLE) in the order written, and the turn that the printout
// applies to the file (every y becomes 10000 - y, so that y grows downwards).
//
// Fields are read as a sequential read takes them: a field ends at a comma or a line end and
// leading blanks are skipped. Numbers are single precision; a field that does not convert
// keeps the value read before it.
#pragma once

#include <string>
#include <vector>

namespace q2k {

struct CompactRecord {
    enum class Kind { Line, Text, Polyline, Circle };
    Kind kind = Kind::Line;
    std::string text;  // Text
    // The points read: Line 2, Text 1, Polyline 4, Circle 1 (its centre); fewer when the file
    // ends inside the record.
    float x[4] = {0, 0, 0, 0};
    float y[4] = {0, 0, 0, 0};
    float r = 0;  // Circle
    int count = 0;
};

// The records of the drawing file's text; any other field is passed over. A record cut off by
// the end of the text keeps the points read so far (a Text or Circle without all its values is
// dropped).
std::vector<CompactRecord> readCompactDrawing(const std::string& text);

// The drawing file's lines turned: one field a line, every y of a record replaced by 10000 - y
// (printNumberText form), the other numbers written back as read (a text's x in numberText
// form). Throws StatementFailed when a number cannot be written.
std::vector<std::string> turnCompactDrawing(const std::vector<std::string>& lines);

}  // namespace q2k
