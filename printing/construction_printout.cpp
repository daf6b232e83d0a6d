// The construction drawing printout: the compact drawing file just built is turned (every y
// becomes 10000 - y, so that y grows downwards as on paper), read back and printed on one page,
// upright as the screen preview shows it. The drawing keeps its proportions, so that boards and
// driver circles are drawn true to shape, and is centred on the page within its margins; its
// texts are sized with it, and a text too long for its room inside the frame is fitted into it.
//
// The printout runs with errors ignored: a failing statement is skipped and the page goes on;
// a drawing file that cannot be read gives an empty page.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "drawing/drawing.h"
#include "drawing/drawing_reader.h"
#include "printing/compact_drawing.h"
#include "printing/page_support.h"
#include "printing/printing.h"

namespace q2k {

namespace {

// The most characters of the drawing file that are printed (one more than this is copied).
constexpr std::size_t kCopyLimit = 200000;
// White paper around the drawing on each side, millimetres.
constexpr double kMarginMm = 10;
constexpr double kTwipsPerMm = 1440 / 25.4;
// A text's top left corner lies this far right of and above its insertion point (drawing mm).
constexpr double kTextRight = 20, kTextUp = 45;
// A text ends at least this far inside the frame (drawing mm).
constexpr double kFrameClearance = 20;
// A text too long for its room gets smaller down to this share of the drawing's text size.
constexpr double kLeastTextShare = 0.4;
// The texts are sized with the drawing, as the exported file and the preview give them; a very
// large drawing keeps them at this size at least, so that they can still be read.
constexpr float kLeastFontPoints = 2;

std::filesystem::path drawingFilePath() { return ui::programFolder() / "ritning.dxf"; }
std::filesystem::path scratchFilePath() { return ui::programFolder() / "ritning.tmp"; }

// The first `limit` + 1 characters of the text (all of it when shorter), "," turned into ".".
std::string repairedCopy(const std::string& text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) {
            if (characters == limit + 1) break;
            ++characters;
        }
        out.push_back(c == ',' ? '.' : static_cast<char>(c));
    }
    return out;
}

// The page's user window that shows the turned extents whole, centred, at one scale on both
// axes; nullopt when the extents span no width or no height.
struct Window {
    double left, top, right, bottom;
};
std::optional<Window> fitWindow(double minX, double maxX, double topY, double bottomY, double pageW, double pageH) {
    const double spanX = maxX - minX, spanY = bottomY - topY;
    if (!(spanX > 0) || !(spanY > 0) || !(pageW > 0) || !(pageH > 0)) return std::nullopt;
    const double margin = kMarginMm * kTwipsPerMm;
    const double usableW = std::max(pageW - 2 * margin, pageW / 2);
    const double usableH = std::max(pageH - 2 * margin, pageH / 2);
    const double s = std::min(usableW / spanX, usableH / spanY);  // page twips a drawing millimetre
    const double cx = (minX + maxX) / 2, cy = (topY + bottomY) / 2;
    const double halfW = pageW / s / 2, halfH = pageH / s / 2;
    return Window{cx - halfW, cy - halfH, cx + halfW, cy + halfH};
}

// The height of the room of a text at its turned insertion point, inside the frame: down to the
// next text of its column (as the title block's lines stand) or to the frame's bottom edge.
double roomBelow(const DrawingRecord& t, const std::vector<DrawingRecord>& records, double frameBottom) {
    const double x = t.points[0].x, y = t.points[0].y;
    double below = frameBottom - kFrameClearance - (y - kTextUp);
    for (const DrawingRecord& r : records) {
        if (r.kind != DrawingRecord::Kind::Text || &r == &t) continue;
        const DrawingPoint& p = r.points[0];
        if (std::abs(p.x - x) < 0.5 && p.y > y) below = std::min(below, static_cast<double>(p.y) - y);
    }
    return below;
}

}  // namespace

void flipDrawingFile() {
    const std::optional<std::vector<std::string>> lines = ui::readLines(drawingFilePath());
    if (!lines) failStatement();
    const std::vector<std::string> turned = turnCompactDrawing(*lines);
    if (!ui::writeLinesAtomic(scratchFilePath(), turned)) failStatement();
    if (!ui::writeLinesAtomic(drawingFilePath(), turned)) failStatement();
}

void printConstructionDrawing() {
    ui::Printer& printer = ui::Printer::instance();
    ui::Graphics& g = printPage();

    // The page in its own units.
    const double pageW = printer.pageWidthTwips(), pageH = printer.pageHeightTwips();
    g.scale(0, 0, pageW, pageH);

    // The file turned; a failure leaves it as the builder wrote it.
    const bool turned = stmt([] { flipDrawingFile(); });

    // The extents turned the same way.
    DrawingState& d = drawing();
    if (turned) {
        stmt([&] { d.drawingMinY = toInt16(10000.0 - d.drawingMinY); });
        stmt([&] { d.drawingMaxY = toInt16(10000.0 - d.drawingMaxY); });
    }

    // The drawing's window on the page: drawingMaxY holds the top, drawingMinY the bottom.
    if (const std::optional<Window> w =
            fitWindow(d.drawingMinX, d.drawingMaxX, d.drawingMaxY, d.drawingMinY, pageW, pageH))
        g.scale(w->left, w->top, w->right, w->bottom);

    g.font.name = "Arial";
    g.font.bold = false;
    g.font.italic = false;
    g.font.underline = false;
    g.font.size = kLeastFontPoints;
    stmt([&] {
        g.font.size = std::max(kLeastFontPoints, drawingTextPoints(g.pixelsPerUnitY(), printer.twipsPerPixelY()));
    });
    g.foreColor = ui::paletteColor(0);
    g.drawWidth = penWidthForMm(g, 0.2);

    // The repaired copy of at most 200000 + 1 characters.
    std::string text;
    stmt([&] {
        const std::optional<std::string> whole = ui::readTextFile(drawingFilePath());
        if (!whole) failStatement();
        text = repairedCopy(*whole, kCopyLimit);
        ui::writeTextFileAtomic(scratchFilePath(), text);
    });

    // The records. A text too long for its room inside the frame (a long owner line in the title
    // block) gets smaller and, where that is not enough, goes on over a further line within the
    // room down to the next line, so that none of it leaves the frame or runs into its neighbours.
    const ui::Color black = ui::paletteColor(0);
    const std::vector<DrawingRecord> records = readDrawingRecords(ui::splitLines(text));
    const double frameRight = d.drawingMaxX - kDrawingFrameGap, frameBottom = d.drawingMinY - kDrawingFrameGap;
    using Kind = DrawingRecord::Kind;
    for (const DrawingRecord& r : records) {
        const std::vector<DrawingPoint>& p = r.points;
        switch (r.kind) {
        case Kind::Text:
            if (r.text == "90" && p[0].x == 0) break;
            stmt([&] {
                const double x = cfinite(static_cast<double>(p[0].x) + kTextRight);
                const double y = cfinite(static_cast<double>(p[0].y) - kTextUp);
                // Its room reaches to the frame's right edge.
                const double room = frameRight - kFrameClearance - x;
                if (turned && room > 0 && cfinite(g.textWidth(r.text)) > room) {
                    printInBox(g, x, y, r.text, room, roomBelow(r, records, frameBottom),
                               kLeastTextShare * g.font.size);
                    return;
                }
                g.currentX = x;
                g.currentY = y;
                g.print(r.text);
            });
            break;
        case Kind::Polyline:
            stmt([&] {
                g.pset(p[0].x, p[0].y, black);
                for (const DrawingPoint& v : p) g.lineTo(v.x, v.y, black);
                if (r.closed) g.lineTo(p[0].x, p[0].y, black);
            });
            break;
        case Kind::Circle:
            stmt([&] {
                if (r.radius > 0) g.circle(p[0].x, p[0].y, r.radius, black);
            });
            break;
        case Kind::Line:
            stmt([&] {
                g.pset(p[0].x, p[0].y, black);
                g.line(p[0].x, p[0].y, p[1].x, p[1].y, black);
            });
            break;
        case Kind::Point: stmt([&] { g.pset(p[0].x, p[0].y, black); }); break;  // a line cut off by the file's end
        }
    }

    g.drawWidth = 1;
    printer.newPage();
}

}  // namespace q2k
