// The compact drawing file read into records.
#include "drawing/drawing_reader.h"

#include <string_view>
#include <utility>

#include "model/checked.h"
#include "model/numbers.h"

namespace q2k {

namespace {

// The fields of the drawing file in order, as a sequential read takes them: a field ends at a
// comma or a line end, leading blanks are skipped.
class FieldReader {
public:
    explicit FieldReader(const std::vector<std::string>& lines) : fields_(drawingFileFields(lines)) {}

    bool atEnd() const { return next_ >= fields_.size(); }
    // The next field; false past the end.
    bool text(std::string& field) {
        if (atEnd()) return false;
        field = fields_[next_++];
        return true;
    }
    bool skip() {
        std::string field;
        return text(field);
    }
    // The next field as a single-precision number; false past the end. A field that does not
    // convert leaves the previous value.
    bool number(float& value) {
        std::string field;
        if (!text(field)) return false;
        stmt([&] { value = toSingle(leadingNumber(field)); });
        return true;
    }

private:
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

}  // namespace

std::vector<std::string> drawingFileFields(const std::vector<std::string>& lines) {
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        std::string_view rest(line);
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view field = rest.substr(0, comma);
            const std::size_t start = field.find_first_not_of(' ');
            fields.emplace_back(start == std::string_view::npos ? std::string_view() : field.substr(start));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return fields;
}

std::vector<DrawingRecord> readDrawingRecords(const std::vector<std::string>& lines) {
    FieldReader in(lines);
    std::vector<DrawingRecord> records;
    // The coordinates carry over from record to record (a number that does not convert keeps
    // the previous one).
    float x = 0, y = 0, x2 = 0, y2 = 0, r = 0;
    std::string mark, text;
    using Kind = DrawingRecord::Kind;
    while (in.text(mark)) {
        if (mark == "TEXT") {
            if (!in.text(text) || !in.number(x) || !in.number(y)) break;
            records.push_back({.kind = Kind::Text, .points = {{x, y}}, .text = text});
        } else if (mark == "POLYLINE") {
            DrawingRecord poly{.kind = Kind::Polyline};
            for (int k = 1; k <= 4; ++k) {
                if (!in.skip() || !in.number(x) || !in.number(y)) {
                    poly.closed = false;
                    break;
                }
                poly.points.push_back({x, y});
            }
            const bool cutOff = !poly.closed;
            if (!poly.points.empty()) records.push_back(std::move(poly));
            if (cutOff) break;
        } else if (mark == "CIRCLE") {
            if (!in.number(x) || !in.number(y) || !in.number(r)) break;
            records.push_back({.kind = Kind::Circle, .points = {{x, y}}, .radius = r});
        } else if (mark == "LINE") {
            if (!in.number(x) || !in.number(y)) break;
            if (!in.number(x2) || !in.number(y2)) {
                records.push_back({.kind = Kind::Point, .points = {{x, y}}});
                break;
            }
            records.push_back({.kind = Kind::Line, .points = {{x, y}, {x2, y2}}});
        }
    }
    return records;
}

}  // namespace q2k
