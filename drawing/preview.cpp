// The drawing preview: the work area Picture4 shows the whole construction drawing instead of the
// box views and the graph, plotted from the compact drawing file record by record.
//
// The plot runs with errors ignored: a failing statement is skipped and the plot goes on.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/system.h"
#include "shell/form1.h"

namespace q2k {

namespace {

// The capitals of Arial are this share of its size.
constexpr double kCapitalHeight = 0.716;
// A text's top left corner lies this far above its insertion point.
constexpr double kTextRaise = 50;

// The fields of the drawing file in order, as a sequential read takes them: a field ends at a
// comma or a line end, leading blanks are skipped.
class FieldReader {
public:
    explicit FieldReader(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            std::string_view rest(line);
            while (true) {
                const std::size_t comma = rest.find(',');
                push(rest.substr(0, comma));
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        }
    }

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
    void push(std::string_view field) {
        const std::size_t start = field.find_first_not_of(' ');
        fields_.emplace_back(start == std::string_view::npos ? std::string_view() : field.substr(start));
    }
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

// Fits the drawing's extents into the picture, keeping its proportions, the largest y at the top.
void fitExtents(ui::Graphics& g, double pw, double ph) {
    const DrawingState& d = drawing();
    const double e = cdiv(static_cast<double>(d.drawingMaxX) - d.drawingMinX,
                          static_cast<double>(d.drawingMaxY) - d.drawingMinY);
    const double aspect = cdiv(pw, ph);
    if (static_cast<double>(toSingle(e)) > aspect) {
        // Wider than the picture: the height range is widened.
        const double k = cdiv(e * ph, pw);
        g.scale(d.drawingMinX, d.drawingMaxY * k, d.drawingMaxX + 20.0, d.drawingMinY * k - 10);
    } else {
        const double q = cdiv(aspect, e);
        g.scale(d.drawingMinX * q, d.drawingMaxY, d.drawingMaxX * q + 20, d.drawingMinY - 10.0);
    }
}

// Plots the records of the compact form; any other field is passed over.
void plotRecords(ui::Graphics& g, FieldReader& in) {
    float x = 0, y = 0, x2 = 0, y2 = 0, r = 0;
    std::string mark, text;
    while (in.text(mark)) {
        if (mark == "TEXT") {
            if (!in.text(text) || !in.number(x) || !in.number(y)) return;
            if (text == "90" && x == 0) continue;
            stmt([&] {
                g.currentX = x;
                g.currentY = cfinite(static_cast<double>(y) + kTextRaise);
                g.print(text);
            });
        } else if (mark == "POLYLINE") {
            float firstX = 0, firstY = 0;
            for (int k = 1; k <= 4; ++k) {
                if (!in.skip() || !in.number(x) || !in.number(y)) return;
                if (k == 1) {
                    g.pset(x, y);
                    firstX = x;
                    firstY = y;
                }
                g.lineTo(x, y);
            }
            g.lineTo(firstX, firstY);
        } else if (mark == "CIRCLE") {
            if (!in.number(x) || !in.number(y) || !in.number(r)) return;
            g.circle(x, y, r);
        } else if (mark == "LINE") {
            if (!in.number(x) || !in.number(y)) return;
            g.pset(x, y);
            if (!in.number(x2) || !in.number(y2)) return;
            g.line(x, y, x2, y2);
        }
    }
}

}  // namespace

void plotDrawingPreview() {
    Form1& f = form1();
    ui::PictureBox& pic = f.Picture4;
    ui::Graphics& g = pic.graphics;

    ui::setBusyPointer(true);
    g.setAutoRedraw(true);
    const double pw = pic.width();
    const double ph = pic.height();
    g.scale(0, 0, pw, ph);
    stmt([&] { fitExtents(g, pw, ph); });

    g.cls();
    // The texts have the size they have in the drawing, as the exported file gives it (the
    // height of their capitals), in the preview's scale: the title block's lines stand apart and
    // its texts stay inside the frame, whatever the size of the window.
    stmt([&] {
        ui::Font font = g.font;
        font.name = "Arial";
        font.bold = false;
        const double capitalPixels = kWrittenTextHeight * kDrawingTextHeight * std::abs(g.pixelsPerUnitY());
        font.size = toSingle(cdiv(capitalPixels / kCapitalHeight * pic.twipsPerPixelY(), 20));
        g.font = font;
    });
    g.drawWidth = 1;

    if (const std::optional<std::vector<std::string>> lines = ui::readLines(ui::programFolder() / "ritning.dxf")) {
        FieldReader in(*lines);
        plotRecords(g, in);
    }

    g.setAutoRedraw(false);
    ui::setBusyPointer(false);
}

void togglePreview() {
    Form1& f = form1();
    // The filter view has no drawing preview.
    if (f.Image25.borderStyle() == 1) {
        ui::host().beep();
        return;
    }

    if (drawing().drawingViewShown == -1) {
        f.Picture3.setVisible(true);
        f.Picture2.setVisible(true);
        f.Picture1.setVisible(true);
        ui::Graphics& g = f.Picture4.graphics;
        g.setAutoRedraw(true);
        g.cls();
        g.setAutoRedraw(false);
        g.scale(0, 0, f.Picture4.width(), f.Picture4.height());
        drawing().drawingViewShown = 0;
        redrawViews();
        drawResponseGraph();
        return;
    }

    f.Picture3.setVisible(false);
    f.Picture2.setVisible(false);
    f.Picture1.setVisible(false);
    // The build's failure ends the build only; the preview shows what the file holds.
    stmt([] { buildDrawingFile(); });
    plotDrawingPreview();
    drawing().drawingViewShown = -1;
}

}  // namespace q2k
