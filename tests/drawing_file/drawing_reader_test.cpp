// The compact drawing file read into records: each record kind, the field rules, and what a
// record cut off by the end of the file leaves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "drawing/drawing_reader.h"

namespace q2k {
namespace {

using Kind = DrawingRecord::Kind;

}  // namespace

// Readable failures.
void PrintTo(const DrawingRecord& r, std::ostream* os) {
    *os << "{kind " << static_cast<int>(r.kind) << ",";
    // Each point prints as a pair, so a failed comparison shows the kind as its enum number, every
    // point, the text, the radius, and whether a polyline is open.
    for (const DrawingPoint& p : r.points) *os << " (" << p.x << ", " << p.y << ")";
    *os << ", \"" << r.text << "\", r " << r.radius << (r.closed ? "" : ", open") << "}";
}

namespace {

// Builders for the expected records. Each one fills only the fields its kind carries and leaves
// the rest at their defaults, so an expected record holds default values in the fields the reader
// should not set.
DrawingRecord line(float x1, float y1, float x2, float y2) { return {.kind = Kind::Line, .points = {{x1, y1}, {x2, y2}}}; }
DrawingRecord text(const char* t, float x, float y) { return {.kind = Kind::Text, .points = {{x, y}}, .text = t}; }
DrawingRecord circle(float x, float y, float r) { return {.kind = Kind::Circle, .points = {{x, y}}, .radius = r}; }
// closed defaults to true because a polyline read to its end is closed; only a polyline cut off by
// the end of the file is expected with closed false.
DrawingRecord poly(std::vector<DrawingPoint> v, bool closed = true) {
    return {.kind = Kind::Polyline, .points = std::move(v), .closed = closed};
}
// A lone point is what a LINE record leaves when the file ends after its first two numbers.
DrawingRecord point(float x, float y) { return {.kind = Kind::Point, .points = {{x, y}}}; }

// One table row: the file's lines as the reader gets them, one string per line, and the records
// expected from them.
struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<DrawingRecord> records;
    // Printing a case prints only its name, which keeps the parameter readable in failure output.
    friend std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }
};

class DrawingReader : public ::testing::TestWithParam<Case> {};

TEST_P(DrawingReader, ReadsTheRecords) {
    const Case& c = GetParam();
    // The whole vector is compared, so the order of the records counts as well as their number.
    EXPECT_EQ(readDrawingRecords(c.lines), c.records);
}

// In ANumberThatFailsKeepsThePreviousOne, "1E99" and "-1E300" do not fit a float, so the second
// line takes x1 = 1 and y2 = 4 from the first record, giving line(1, 6, 7, 4). The closing lambda
// turns each case name into the test name, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingReader,
    ::testing::Values(
        Case{"OneOfEachKind",
             {"LINE", " 0 ", " 500 ", " 1000 ", " 500 ", "TEXT", "Sida", " 10 ", " 20 ", "POLYLINE",
              "VERTEX", " 0 ", " 0 ", "VERTEX", " 100 ", " 0 ", "VERTEX", " 100 ", " 50 ", "VERTEX", " 0 ",
              " 50 ", "CIRCLE", " 300 ", " 200 ", " 40 "},
             {line(0, 500, 1000, 500), text("Sida", 10, 20), poly({{0, 0}, {100, 0}, {100, 50}, {0, 50}}),
              circle(300, 200, 40)}},
        Case{"CommasEndFieldsAsLineEndsDo", {"LINE, 1, 2,3 ,4"}, {line(1, 2, 3, 4)}},
        Case{"OtherFieldsArePassedOver", {"HEADER", "0", "LINE", "1", "2", "3", "4", "EOF"}, {line(1, 2, 3, 4)}},
        Case{"ANumberThatFailsKeepsThePreviousOne",
             {"LINE", "1", "2", "3", "4", "LINE", "1E99", "6", "7", "-1E300"},
             {line(1, 2, 3, 4), line(1, 6, 7, 4)}},
        Case{"DecimalPointNumbers", {"CIRCLE", " 1.5 ", "-2.25", "1E2"}, {circle(1.5f, -2.25f, 100)}},
        Case{"ALineCutOffAfterItsStartLeavesThePoint", {"LINE", "5", "6", "7"}, {point(5, 6)}},
        Case{"ALineCutOffBeforeItsStartLeavesNothing", {"CIRCLE", "1", "2", "3", "LINE", "5"}, {circle(1, 2, 3)}},
        Case{"APolylineCutOffLeavesItsVerticesUnclosed",
             {"POLYLINE", "VERTEX", "1", "2", "VERTEX", "3", "4", "VERTEX", "5"},
             {poly({{1, 2}, {3, 4}}, false)}},
        Case{"ACutOffTextLeavesNothing", {"LINE", "1", "2", "3", "4", "TEXT", "A", "1"}, {line(1, 2, 3, 4)}},
        Case{"ATextWithoutANumberIsAt0", {"TEXT", "A", "B", "2"}, {text("A", 0, 2)}},
        Case{"AnEmptyFileHasNoRecords", {}, {}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace q2k
