/*
 * Turns the drawing file's fields for printing by streaming them once through Fields and copying
 * each to the output. After a TEXT, POLYLINE, CIRCLE or LINE keyword, the coordinates that follow
 * are read again as singles and every y is replaced by 10000 - y. All other fields pass through
 * unchanged. A coordinate field missing at the end stops the whole turn through failStatement.
 */
#include "printing/compact_drawing.h"

#include <string_view>

#include "drawing/drawing_reader.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace q2k {

namespace {

// The fields of the file in order.
class Fields {
public:
    explicit Fields(const std::vector<std::string>& lines) : fields_(drawingFileFields(lines)) {}
    bool next(std::string& field) {
        if (next_ >= fields_.size()) return false;
        // Post-increment hands out each field once, in file order.
        field = fields_[next_++];
        return true;
    }
    // The next field as a single; false past the end. A field that does not convert keeps `v`.
    bool number(float& v) {
        std::string field;
        if (!next(field)) return false;
        stmt([&] { v = toSingle(leadingNumber(field)); });
        return true;
    }
    // The next field as a single for the turn: a field that does not convert fails.
    float strictNumber() {
        std::string field;
        if (!next(field)) failStatement();
        return toSingle(leadingNumber(field));
    }

private:
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

// Computed in double before narrowing: y = 250 gives 9750, and y = 10500 gives -500.
std::string turnedY(float y) { return printNumberText(toSingle(10000.0 - static_cast<double>(y))); }

}  // namespace

std::vector<std::string> turnCompactDrawing(const std::vector<std::string>& lines) {
    Fields in(lines);
    std::vector<std::string> out;
    std::string field;
    while (in.next(field)) {
        out.push_back(field);
        if (field == "TEXT") {
            std::string text;
            // A TEXT keyword that is the file's last field leaves only the keyword in the output.
            if (!in.next(text)) break;
            out.push_back(text);
            // The text's x is written in numberText form, unlike the printNumberText form the
            // other coordinates take.
            out.push_back(numberText(in.strictNumber()));
            out.push_back(turnedY(in.strictNumber()));
        } else if (field == "POLYLINE") {
            // Each of the four vertices is a marker field copied unchanged, then its x and turned
            // y; fewer than four vertices fail the whole turn.
            for (int k = 0; k < 4; ++k) {
                std::string vertex;
                if (!in.next(vertex)) failStatement();
                out.push_back(vertex);
                out.push_back(printNumberText(in.strictNumber()));
                out.push_back(turnedY(in.strictNumber()));
            }
        } else if (field == "CIRCLE") {
            out.push_back(printNumberText(in.strictNumber()));
            out.push_back(turnedY(in.strictNumber()));
            // The circle's third number is not a y, so it is copied without turning.
            out.push_back(printNumberText(in.strictNumber()));
        } else if (field == "LINE") {
            out.push_back(printNumberText(in.strictNumber()));
            out.push_back(turnedY(in.strictNumber()));
            out.push_back(printNumberText(in.strictNumber()));
            out.push_back(turnedY(in.strictNumber()));
        }
    }
    return out;
}

}  // namespace q2k
