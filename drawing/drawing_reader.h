// The reader of the drawing file's compact form: the records LINE, TEXT, POLYLINE (four VERTEX)
// and CIRCLE, in file order, as plain values. The drawing preview plots them and the printout of
// the construction drawing prints them.
//
// The file is a sequence of fields, each ending at a comma or a line end, leading blanks skipped.
// A field that is not a record's mark is passed over. A number that does not convert keeps the
// value the same coordinate had before (from the previous record, 0 at the start). A record cut
// off by the end of the file ends the records: a LINE cut off after its start point leaves that
// point, a POLYLINE cut off after one vertex or more leaves its vertices unclosed, a cut-off TEXT
// or CIRCLE leaves nothing.
#pragma once

#include <string>
#include <vector>

namespace q2k {

struct DrawingPoint {
    float x = 0, y = 0;
    friend bool operator==(const DrawingPoint&, const DrawingPoint&) = default;
};

// One record of the file.
struct DrawingRecord {
    enum class Kind {
        Line,      // points: the start and the end
        Text,      // text at points[0], its insertion point
        Polyline,  // points: four vertices joined in order, closed back to the first; fewer and
                   // not closed when the file ends inside the record
        Circle,    // centre points[0], radius
        Point,     // points[0]: the start of a LINE cut off by the file's end (only ever last)
    };
    Kind kind = Kind::Line;
    std::vector<DrawingPoint> points = {};
    std::string text = {};
    float radius = 0;
    bool closed = true;
    friend bool operator==(const DrawingRecord&, const DrawingRecord&) = default;
};

// The file's fields in order (each ending at a comma or a line end, leading blanks skipped).
std::vector<std::string> drawingFileFields(const std::vector<std::string>& lines);

// The records of the file's lines (decoded, without their line ends).
std::vector<DrawingRecord> readDrawingRecords(const std::vector<std::string>& lines);

}  // namespace q2k
