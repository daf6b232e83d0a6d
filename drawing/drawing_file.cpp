// The drawing file and its writers.
//
// A build opens one DrawingFileWriter; the eleven entity writers append their records to it, in
// the DXF form (group codes, layers, colours, solids and blocks) while the main window's request
// word is "dxf" and as the compact record list otherwise. The file stays in memory until the
// build finishes, so a build that fails part-way leaves the last good "ritning.dxf" whole.
//
// Number forms: coordinates of lines, polylines, circles and solids and the colours are written
// as print items (printNumberText: a blank before a number that is not negative, one after it,
// the regional decimal mark), text positions and heights as numberText (a blank before, none
// after, "."). The final copy turns every "," into "." .
#include "drawing/drawing_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <iterator>
#include <string_view>

#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "resources/dxf_template.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemplateName = "header.dll";
constexpr const char* kScratchName = "ritning.tmp";
constexpr const char* kDrawingName = "ritning.dxf";
// The template's first characters that open an exported drawing.
constexpr std::size_t kTemplateChars = 10001;
// The circle fill: wedges 0.2 wide, 0.4 apart, up to a full turn with pi taken as 3.1415.
constexpr double kWedgeStep = 0.4;
constexpr double kFullTurn = 2 * kPi;

DrawingFileWriter* g_open = nullptr;

bool dxf() { return drawingFileForm() == DrawingFileForm::Dxf; }

// One item on a line of its own.
void put(std::string& out, std::string_view item) {
    out += item;
    out += "\r\n";
}

template <class... Items>
void putAll(std::string& out, const Items&... items) {
    (put(out, items), ...);
}

// A text as one line of the file: line breaks and other control characters would break the
// file's pairs of lines, so they are written as blanks.
std::string fileText(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
    }
    return s;
}

// A number as given, in print-item form and in numberText form.
std::string printItem(const DrawingNumber& n) {
    switch (n.width()) {
        case DrawingNumber::Width::Integer:
            return printNumberTextInteger(static_cast<long long>(cfinite(n.value())));
        case DrawingNumber::Width::Single:
            return printNumberText(static_cast<float>(n.value()));
        case DrawingNumber::Width::Double:
            break;
    }
    return printNumberText(n.value());
}

std::string textItem(const DrawingNumber& n) {
    switch (n.width()) {
        case DrawingNumber::Width::Integer:
            return numberTextInteger(static_cast<long long>(cfinite(n.value())));
        case DrawingNumber::Width::Single:
            return numberText(static_cast<float>(n.value()));
        case DrawingNumber::Width::Double:
            break;
    }
    return numberText(n.value());
}

// The whole number floor(v + 0.5) (halves rounded up).
double halfUp(double v) { return cfinite(std::floor(cfinite(v) + 0.5)); }

// Widening the extents by one coordinate: a value beyond the stored one is stored, rounded half
// to even (a value that does not fit the 16-bit field fails).
void boundX(double x) {
    DrawingState& d = drawing();
    cfinite(x);
    if (x > d.drawingMaxX) d.drawingMaxX = drawingField(x);
    if (x < d.drawingMinX) d.drawingMinX = drawingField(x);
}

void boundY(double y) {
    DrawingState& d = drawing();
    cfinite(y);
    if (y > d.drawingMaxY) d.drawingMaxY = drawingField(y);
    if (y < d.drawingMinY) d.drawingMinY = drawingField(y);
}

void bound(double x, double y) {
    boundX(x);
    boundY(y);
}

// The shift of the side section: the box width, read anew (inches turned into millimetres), + 100.
double sideWidth() {
    double w = box().boxWidth.value();
    if (mainWindow().inchItem.checked()) w *= kMmPerInch;
    return cfinite(w);
}

double sideX(double x) { return cfinite(x + sideWidth() + 100); }

// The fixed lines that follow an entity's name in the DXF form: layer, line type, colour 7.
void putEntityHead(std::string& out) { putAll(out, "8", "SKIKT01", "6", "CONTINUOUS", "62", "7"); }

// A SOLID record of geometryPoints, the corners in the order 1, 2, 4, 3; `shifted` says whether the
// x values get the side section's shift.
void putSolid(std::string& out, std::int16_t colour, bool shifted) {
    const GeometryQuad& g = drawing().geometryPoints;
    const double w = shifted ? sideWidth() : 0.0;
    auto xItem = [&](int k) {
        return shifted ? printNumberText(cfinite(g[k].x + w + 100)) : printNumberTextInteger(g[k].x);
    };
    auto yItem = [&](int k) { return printNumberTextInteger(g[k].y); };
    std::string record;
    putAll(record, "SOLID", "8", "SKIKT01", "6", "CONTINUOUS", "62", printNumberTextInteger(colour));
    putAll(record, "10", xItem(1), "20", yItem(1), "11", xItem(2), "21", yItem(2));
    putAll(record, "12", xItem(4), "22", yItem(4), "13", xItem(3), "23", yItem(3), "0");
    out += record;
}

// The POLYLINE record of geometryPoints, widening the extents vertex by vertex.
void putPolygon(int file, bool shifted) {
    std::string& out = openDrawingFileText(file);
    const bool d = dxf();
    put(out, "POLYLINE");
    if (d) {
        putEntityHead(out);
        putAll(out, "66", "1", "70", "1", "0");
    }
    const GeometryQuad g = drawing().geometryPoints;
    for (int k = 1; k <= 4; ++k) {
        const double x = shifted ? sideX(g[k].x) : static_cast<double>(g[k].x);
        const std::string xItem = shifted ? printNumberText(x) : printNumberTextInteger(g[k].x);
        put(out, "VERTEX");
        if (d) putAll(out, "8", "SKIKT01", "10");
        put(out, xItem);
        if (d) put(out, "20");
        put(out, printNumberTextInteger(g[k].y));
        if (d) put(out, "0");
        bound(x, g[k].y);
    }
    if (d) putAll(out, "SEQEND", "8", "SKIKT01", "0");
}

// A text record; the vertical one writes its position and height rounded and turned 90 degrees.
void putText(int file, const DrawingNumber& x, const DrawingNumber& y, const std::string& text,
             std::int16_t height, bool vertical) {
    std::string& out = openDrawingFileText(file);
    const std::string xItem = vertical ? numberText(halfUp(x.value())) : textItem(x);
    const std::string yItem = vertical ? numberText(halfUp(y.value())) : textItem(y);
    const std::string hItem = vertical ? numberText(halfUp(kWrittenTextHeight * height))
                                    : numberText(kWrittenTextHeight * height);
    const bool d = dxf();
    std::string record;
    put(record, "TEXT");
    if (d) {
        putEntityHead(record);
        putAll(record, "50", vertical ? "90" : "0", "1");
    }
    put(record, fileText(text));
    if (d) putAll(record, "7", "MONOTXT", "72", "0", "10");
    put(record, xItem);
    if (d) put(record, "20");
    put(record, yItem);
    if (d) putAll(record, "40", hItem, "0");
    out += record;
    bound(x.value(), y.value());
}

// A circle record about (cx, cy) with the centre's x written as xItem; in the DXF form one of
// radius over 5 is filled with wedge solids of the colour.
void putCircle(int file, double cx, const std::string& xItem, const DrawingNumber& y, const DrawingNumber& r,
               std::int16_t colour) {
    std::string& out = openDrawingFileText(file);
    const bool d = dxf();
    std::string record;
    put(record, "CIRCLE");
    if (d) {
        putEntityHead(record);
        put(record, "10");
    }
    put(record, xItem);
    if (d) put(record, "20");
    put(record, printItem(y));
    if (d) put(record, "40");
    put(record, printItem(r));
    if (d) put(record, "0");
    out += record;
    if (!d || !(r.value() > 5)) return;

    const double cy = y.value();
    const double rr = r.value();
    GeometryQuad& g = drawing().geometryPoints;
    for (double a = 0; a <= kFullTurn; a += kWedgeStep) {
        g[1] = {toInt32(cx), toInt32(cy)};
        g[2] = {toInt32(cx + rr * ccos(a)), toInt32(cy + rr * csin(a))};
        g[3] = {toInt32(cx + rr * ccos(a + 0.2)), toInt32(cy + rr * csin(a + 0.2))};
        g[4] = {toInt32(cx + rr * ccos(a + 0.4)), toInt32(cy + rr * csin(a + 0.4))};
        emitSolid(file, colour);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The open file.

DrawingFileForm drawingFileForm() {
    return mainWindow().tag == MainWindowTag::DxfExport ? DrawingFileForm::Dxf : DrawingFileForm::Compact;
}

DrawingFileWriter::DrawingFileWriter() : form_(drawingFileForm()) {
    if (g_open != nullptr) failStatement();
    if (form_ == DrawingFileForm::Dxf) {
        // At most its first characters, and only from a regular file (a pipe never holds it up).
        const std::optional<std::string> bytes = ui::readFileBytes(ui::programFolder() / kTemplateName, kTemplateChars);
        if (!bytes) failStatement();
        text_ = ui::cp1252ToUtf8(*bytes);
    }
    g_open = this;
}

DrawingFileWriter::~DrawingFileWriter() {
    if (g_open == this) g_open = nullptr;
}

void DrawingFileWriter::finish() {
    if (g_open == this) g_open = nullptr;
    if (!open_) failStatement();
    open_ = false;
    const fs::path folder = ui::programFolder();

    // The text is encoded once; "," is the same byte in both forms.
    std::string bytes = ui::utf8ToCp1252(text_);
    // The scratch file, as written. Written as every file is: a pipe or a device of its name is
    // not waited on, and fails the build.
    if (!ui::writeBytesFileAtomic(folder / kScratchName, bytes)) failStatement();
    // The drawing file, every "," turned into ".".
    std::replace(bytes.begin(), bytes.end(), ',', '.');
    if (!ui::writeBytesFileAtomic(folder / kDrawingName, bytes)) failStatement();
}

std::string& openDrawingFileText(int file) {
    if (file != kDrawingFileNumber || g_open == nullptr || !g_open->open_) failStatement();
    return g_open->text_;
}

bool drawingFileBusy() { return g_open != nullptr; }

void emitDxfTail(int file) {
    std::string& out = openDrawingFileText(file);
    if (!dxf()) return;
    std::string tail;
    putAll(tail, "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0");
    for (int k = 1; k <= drawing().drawingBlockCount; ++k)
        putAll(tail, "INSERT", "8", "SKIKT01", "2", "HEADER-G" + std::to_string(k), "10", "0.0", "20", "0.0", "0");
    putAll(tail, "ENDSEC", "0", "EOF");
    out += tail;
}

void ensureDrawingTemplate() {
    std::error_code ec;
    const fs::path path = ui::programFolder() / kTemplateName;
    if (fs::exists(path, ec) || ec) return;
    ui::writeTextFileAtomic(path, dxfTemplateText());
}

// ---------------------------------------------------------------------------------------
// The writers.

std::int16_t drawingField(double v) {
    cfinite(v);
    try {
        return toInt16(v);
    } catch (const StatementFailed&) {
        throw DrawingTooLarge();  // finite, so only out of range
    }
}

void emitBlockStart() {
    std::string& out = openDrawingFileText(kDrawingFileNumber);
    if (!dxf()) return;
    DrawingState& d = drawing();
    const std::int16_t n = drawingField(static_cast<double>(d.drawingBlockCount) + 1);
    std::string record;
    putAll(record, "BLOCK", "8", "0", "2", "HEADER-G" + std::to_string(n), "70", "0", "10", "0.0", "20", "0.0", "0");
    out += record;
    d.drawingBlockCount = n;
}

void emitBlockEnd() {
    std::string& out = openDrawingFileText(kDrawingFileNumber);
    if (!dxf()) return;
    putAll(out, "ENDBLK", "8", "0", "0");
}

void emitSolid(int file, std::int16_t colour) {
    // Pending events are served first. Whatever they run, the quadrilateral to write and the
    // drawing's extents and block count are the build's: they are kept across the yield.
    {
        DrawingState& d = drawing();
        const GeometryQuad quad = d.geometryPoints;
        const std::int16_t maxX = d.drawingMaxX, minX = d.drawingMinX;
        const std::int16_t maxY = d.drawingMaxY, minY = d.drawingMinY;
        const std::int16_t blocks = d.drawingBlockCount;
        ui::doEvents();
        d.geometryPoints = quad;
        d.drawingMaxX = maxX;
        d.drawingMinX = minX;
        d.drawingMaxY = maxY;
        d.drawingMinY = minY;
        d.drawingBlockCount = blocks;
    }
    std::string& out = openDrawingFileText(file);
    if (dxf()) putSolid(out, colour, false);
}

void emitSideSolid(int file, std::int16_t colour) {
    std::string& out = openDrawingFileText(file);
    if (dxf()) putSolid(out, colour, true);
}

void emitLine(int file, DrawingNumber x1, DrawingNumber y1, DrawingNumber x2, DrawingNumber y2) {
    std::string& out = openDrawingFileText(file);
    bound(x1.value(), y1.value());
    bound(x2.value(), y2.value());
    const bool d = dxf();
    std::string record;
    put(record, "LINE");
    if (d) {
        putEntityHead(record);
        put(record, "10");
    }
    put(record, printNumberText(halfUp(x1.value())));
    if (d) put(record, "20");
    put(record, printNumberText(halfUp(y1.value())));
    if (d) put(record, "11");
    put(record, printNumberText(halfUp(x2.value())));
    if (d) put(record, "21");
    put(record, printNumberText(halfUp(y2.value())));
    if (d) put(record, "0");
    out += record;
}

void emitText(int file, DrawingNumber x, DrawingNumber y, const std::string& text, std::int16_t height) {
    putText(file, x, y, text, height, false);
}

void emitTextVertical(int file, DrawingNumber x, DrawingNumber y, const std::string& text, std::int16_t height) {
    putText(file, x, y, text, height, true);
}

void emitPolygon(int file) { putPolygon(file, false); }

void emitSidePolygon(int file) { putPolygon(file, true); }

void emitCircle(int file, DrawingNumber x, DrawingNumber y, DrawingNumber r, std::int16_t colour) {
    openDrawingFileText(file);
    const double cx = cfinite(x.value());
    boundX(cx + r.value());
    boundX(cx - r.value());
    boundY(y.value() + r.value());
    boundY(y.value() - r.value());
    putCircle(file, cx, printItem(x), y, r, colour);
}

void emitSideCircle(int file, DrawingNumber x, DrawingNumber y, DrawingNumber r, std::int16_t colour) {
    openDrawingFileText(file);
    const double cx = sideX(x.value());
    boundX(cx + r.value());
    boundX(cx - r.value());
    boundY(y.value() + r.value());
    boundY(y.value() - r.value());
    putCircle(file, cx, printNumberText(cx), y, r, colour);
}

}  // namespace q2k
