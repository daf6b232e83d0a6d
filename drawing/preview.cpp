// The drawing preview: the work area workArea shows the whole construction drawing instead of the
// box views and the graph, plotted from the compact drawing file record by record.
//
// The plot runs with errors ignored: a failing statement is skipped and the plot goes on.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "drawing/drawing.h"
#include "drawing/drawing_reader.h"
#include "drawing/drawing_file.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "forms/main_view.h"

namespace q2k {

namespace {

// The capitals of Arial are this share of its size.
constexpr double kCapitalHeight = 0.716;
// A text's top left corner lies this far above its insertion point.
constexpr double kTextRaise = 50;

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

// Plots the records of the compact form (drawing_reader.h).
void plotRecords(ui::Graphics& g, const std::vector<DrawingRecord>& records) {
    using Kind = DrawingRecord::Kind;
    for (const DrawingRecord& record : records) {
        const std::vector<DrawingPoint>& p = record.points;
        switch (record.kind) {
            case Kind::Text:
                if (record.text == "90" && p[0].x == 0) break;
                stmt([&] {
                    g.currentX = p[0].x;
                    g.currentY = cfinite(static_cast<double>(p[0].y) + kTextRaise);
                    g.print(record.text);
                });
                break;
            case Kind::Polyline:
                for (std::size_t k = 0; k < p.size(); ++k) {
                    if (k == 0) g.pset(p[k].x, p[k].y);
                    g.lineTo(p[k].x, p[k].y);
                }
                if (record.closed) g.lineTo(p[0].x, p[0].y);
                break;
            case Kind::Circle: g.circle(p[0].x, p[0].y, record.radius); break;
            case Kind::Line:
                g.pset(p[0].x, p[0].y);
                g.line(p[0].x, p[0].y, p[1].x, p[1].y);
                break;
            case Kind::Point: g.pset(p[0].x, p[0].y); break;  // a line cut off by the file's end
        }
    }
}

// The plot of the drawing file's text (its bytes as stored); nullopt when it could not be read.
void plotPreview(std::optional<std::string_view> fileBytes) {
    MainWindow& f = mainWindow();
    ui::PictureBox& pic = f.workArea;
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
        font.size = drawingTextPoints(g.pixelsPerUnitY(), pic.twipsPerPixelY());
        g.font = font;
    });
    g.drawWidth = 1;

    if (fileBytes) {
        plotRecords(g, readDrawingRecords(ui::splitLines(ui::cp1252ToUtf8(*fileBytes))));
    }

    g.setAutoRedraw(false);
    ui::setBusyPointer(false);
}

}  // namespace

float drawingTextPoints(double pixelsPerUnit, double twipsPerPixel) {
    const double capitalPixels = kWrittenTextHeight * kDrawingTextHeight * std::abs(pixelsPerUnit);
    return toSingle(cdiv(capitalPixels / kCapitalHeight * twipsPerPixel, 20));
}

void plotDrawingPreview() {
    const std::optional<std::string> bytes = ui::readFileBytes(ui::programFolder() / "ritning.dxf");
    plotPreview(bytes ? std::optional<std::string_view>(*bytes) : std::nullopt);
}

void plotDrawingPreviewText(std::string_view fileBytes) { plotPreview(fileBytes); }

void togglePreview() {
    MainWindow& f = mainWindow();
    // The filter view has no drawing preview.
    if (mainView() == MainView::FilterView) {
        ui::host().beep();
        return;
    }

    if (mainView() == MainView::DrawingPreview) {
        f.responseGraph.setVisible(true);
        f.sideView.setVisible(true);
        f.frontView.setVisible(true);
        ui::Graphics& g = f.workArea.graphics;
        g.setAutoRedraw(true);
        g.cls();
        g.setAutoRedraw(false);
        g.scale(0, 0, f.workArea.width(), f.workArea.height());
        setMainView(graphEnlarged() ? MainView::EnlargedGraph : MainView::BoxView);
        redrawViews();
        drawResponseGraph();
        return;
    }

    f.responseGraph.setVisible(false);
    f.sideView.setVisible(false);
    f.frontView.setVisible(false);
    // The build's failure ends the build only; the preview shows what the file holds.
    stmt([] { buildDrawingFile(); });
    plotDrawingPreview();
    setMainView(MainView::DrawingPreview);
}

}  // namespace q2k
