// The construction drawing: the whole drawing of the current design written into "ritning.dxf"
// in the program folder, as a DXF file while the main window's request word is "dxf" (the
// export command) and as the compact record list otherwise (the preview and the printout).
//
// In this order: the front section of the box with its width and height dimensions, the side
// section, the port tubes of both sections, the parts list, the title block with the owner
// details, and a frame around everything. The build never recalculates: it draws the stored
// design as the last calculation left it.
//
// A failure anywhere (a computation without a result, a chamber that does not fit the sloped
// box, a failing write, a missing template) ends the build at once; the caller goes on after the
// call and the last complete "ritning.dxf" stays. The box type is drawn as its family sibling
// only while the front section is written, and is the user's again whichever way the build ends.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/family_scope.h"
#include "drawing/units_drawn.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/system.h"
#include "resources/file_messages.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"

namespace q2k {

namespace {

constexpr int kFile = kDrawingFileNumber;
constexpr std::int16_t kCavityColour = 51;
constexpr std::int16_t kBoardColour = 2;
constexpr std::int16_t kTextHeight = kDrawingTextHeight;

bool inchMode() { return mainWindow().inchItem.checked(); }

// ---------------------------------------------------------------------------------------
// Shapes of the front section.

void setQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    const std::int32_t v[8] = {toInt32(x1), toInt32(y1), toInt32(x2), toInt32(y2),
                               toInt32(x3), toInt32(y3), toInt32(x4), toInt32(y4)};
    GeometryQuad& g = drawing().geometryPoints;
    for (int k = 1; k <= 4; ++k) g[k] = {v[2 * k - 2], v[2 * k - 1]};
}

void panel(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    setQuad(x1, y1, x2, y2, x3, y3, x4, y4);
    emitSolid(kFile, kBoardColour);
    emitPolygon(kFile);
}

void panelBlock(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    emitBlockStart();
    panel(x1, y1, x2, y2, x3, y3, x4, y4);
    emitBlockEnd();
}

void driverSection(double x, double y, double angle) {
    const float sx = toSingle(x), sy = toSingle(y), sa = toSingle(angle);
    emitBlockStart();
    emitDriverSection(kFile, sx, sy, sa);
    emitBlockEnd();
}

class FrontSection {
public:
    FrontSection(const DrawingMeasures& m) : D(m.D), E(m.E), W(m.W), H(m.H), t(m.t) {}

    void body() {
        emitBlockStart();
        setQuad(0, 0, W, 0, W, H, 0, H);
        emitSolid(kFile, kCavityColour);
        emitPolygon(kFile);
        panel(0, 0, W, 0, W, t, 0, t);                      // bottom
        panel(0, t, t, t, t, H - t, 0, H - t);              // left
        panel(0, H - t, W, H - t, W, H, 0, H);              // top
        panel(W - t, t, W, t, W, H - t, W - t, H - t);      // right
        emitBlockEnd();
    }

    void families();

    void outerDimensions() {
        emitBlockStart();
        emitHorizontalDimension(0, W, 0, 80, drawingLengthText(W));
        emitBlockEnd();
        // The height is written as read, not rounded.
        const std::string heightText =
            inchMode() ? numberText(std::floor(H / kMmPerInch * 10 + 0.5) / 10) + "in" : numberText(H);
        emitBlockStart();
        emitVerticalDimension(0, 0, H, heightText);
        emitBlockEnd();
    }

private:
    // x_i of unit i of n across the width; a single unit of a closed or vented box at W / 3.
    double unitX(int i, int n, BoxType family) const {
        if ((family == BoxType::Sealed || family == BoxType::Vented) && n == 1) return W / 3;
        return cdiv((i - 0.5) * W, n);
    }
    // Each unit drawn (at most the box views' number of them, spread over all of them).
    template <class F>
    void perUnit(BoxType family, F f) const {
        const std::int16_t n = driver().driverUnits;
        for (int i : unitsDrawn(n)) f(unitX(i, n, family));
    }
    void ringsPerUnit(BoxType family, RingSet set) const {
        perUnit(family, [&](double x) {
            emitBlockStart();
            emitRingSet(set, x, H / 2, false);
            emitBlockEnd();
        });
    }

    // Chamber-1 height above the inner bottom (horizontal partition).
    double chamberHeight() const {
        const double A = cdiv(kMm3PerLitre * results().chamber1Volume, W - 2 * t);
        if (E == 0) return cdiv(A, D - 2 * t);
        const double a = results().slantAngle;
        const double T = cfinite(std::tan(a));
        const double L = (E + D - t) - cdiv(t, T) - cdiv(t, csin(a));
        return cfinite(L * T - csqrt(L * L * T * T - 2 * A * T));
    }
    // Chamber-1 width of the upright partition across the width.
    double chamberWidth() const {
        const BoxResults& r = results();
        return cdiv(r.chamber2Volume * (W - 3 * t), toInt16(static_cast<double>(r.chamber1Volume) + r.chamber2Volume));
    }
    // Width of each outer chamber of the three-chamber families.
    double outerChamberWidth() const {
        const BoxResults& r = results();
        return cdiv(r.chamber2Volume * (W - 4 * t), static_cast<double>(r.chamber1Volume) + 2.0 * r.chamber2Volume);
    }

    void horizontalPartition(double h) { panelBlock(t, t + h, t, 2 * t + h, W - t, 2 * t + h, W - t, t + h); }
    void heightOfChamber(double h) {
        emitBlockStart();
        emitVerticalDimension(W / 3, t, t + h, drawingLengthText(h));
        emitBlockEnd();
    }
    void uprightPartition(double w2) { panel(t + w2, t, 2 * t + w2, t, 2 * t + w2, H - t, t + w2, H - t); }
    void widthOfChamber(double w2) { emitHorizontalDimension(t, t + w2, H - t, 80, drawingLengthText(w2)); }
    void threeChamberPartitions(double w3) {
        panelBlock(t + w3, t, 2 * t + w3, t, 2 * t + w3, H - t, t + w3, H - t);
        panelBlock(W - t - w3, t, W - 2 * t - w3, t, W - 2 * t - w3, H - t, W - t - w3, H - t);
        emitBlockStart();
        emitHorizontalDimension(t, t + w3, H - t, 80, drawingLengthText(w3));
        emitBlockEnd();
    }

    double D, E, W, H, t;
};

void FrontSection::families() {
    using enum BoxType;
    const BoxDesign& b = box();
    const BoxType fam = b.type();
    const std::optional<BafflePlacement> placement = b.placement();
    const double t2 = driver().subT2;

    switch (fam) {
        case Sealed: case Vented:
            if (placement == BafflePlacement::Type1) ringsPerUnit(fam, RingSet::DriverFace);
            if (placement == BafflePlacement::Type2) ringsPerUnit(fam, RingSet::Slanted);
            if (placement == BafflePlacement::Type3) perUnit(fam, [&](double x) { driverSection(x, H + t2, 0); });
            break;
        case IsobaricVented:
            if (placement == BafflePlacement::Type1) ringsPerUnit(fam, RingSet::PairFace);
            if (placement == BafflePlacement::Type2) ringsPerUnit(fam, RingSet::Slanted);
            if (placement == BafflePlacement::Type3) perUnit(fam, [&](double x) {
                driverSection(x, H - t, 0);
                driverSection(x, H, kPi);
            });
            break;
        case TwoChamber: case FifthOrder: case TwoChamberSeriesVented:
            if (placement == BafflePlacement::Type1) {
                const double h = chamberHeight();
                perUnit(fam, [&](double x) {
                    driverSection(x, h + 2 * t + t2, 0);
                    horizontalPartition(h);
                    heightOfChamber(h);
                });
            }
            if (placement == BafflePlacement::Type2) {
                const double w2 = chamberWidth();
                driverSection(w2 + t - t2, H / 2, kRightAngle);
                emitBlockStart();
                uprightPartition(w2);
                emitBlockEnd();
                emitBlockStart();
                widthOfChamber(w2);
                emitBlockEnd();
            }
            if (placement == BafflePlacement::Type3) ringsPerUnit(fam, RingSet::Slanted);
            break;
        case TwoChamberIsobaric: case TwoChamberIsobaricSeriesVented:
            if (placement == BafflePlacement::Type1) {
                const double h = chamberHeight();
                const auto pair = [&](double x) {
                    driverSection(x, h + t, 0);
                    driverSection(x, h + 2 * t, kPi);
                };
                if (E == 0) {
                    horizontalPartition(h);
                    heightOfChamber(h);
                    perUnit(fam, pair);
                } else {
                    perUnit(fam, pair);
                    horizontalPartition(h);
                    heightOfChamber(h);
                }
            }
            if (placement == BafflePlacement::Type2) {
                const double w2 = chamberWidth();
                driverSection(w2 + 2 * t, H / 2, kRightAngle);
                driverSection(w2 + t, H / 2, -kRightAngle);
                emitBlockStart();
                uprightPartition(w2);
                widthOfChamber(w2);
                emitBlockEnd();
            }
            if (placement == BafflePlacement::Type3) ringsPerUnit(fam, RingSet::SlantedPair);
            break;
        case ThreeChamber: {
            const double w3 = outerChamberWidth();
            driverSection(w3 + t - t2, H / 2, kRightAngle);
            driverSection(W - w3 - t + t2, H / 2, -kRightAngle);
            threeChamberPartitions(w3);
            break;
        }
        case ThreeChamberSeriesVented: {
            const double w3 = outerChamberWidth();
            driverSection(w3 + 2 * t + t2, H / 2, -kRightAngle);
            driverSection(W - w3 - 2 * t - t2, H / 2, kRightAngle);
            threeChamberPartitions(w3);
            break;
        }
        case ThreeChamberIsobaric: {
            const double w3 = outerChamberWidth();
            driverSection(w3 + t, H / 2, -kRightAngle);
            driverSection(w3 + 2 * t, H / 2, kRightAngle);
            driverSection(W - w3 - 2 * t, H / 2, -kRightAngle);
            driverSection(W - w3 - t, H / 2, kRightAngle);
            threeChamberPartitions(w3);
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------------------------------
// Title block.

// The status-bar summary split in two lines at the first blank from a little past its middle
// (a little later for the single-chamber types, whose summary is shorter). Positions count the
// file's single-byte characters.
struct SummaryLines {
    std::string first, second;
};

SummaryLines splitSummary(const std::string& summaryUtf8, BoxType userType) {
    const std::string s = ui::utf8ToCp1252(summaryUtf8);
    const double n = static_cast<double>(s.size());
    const bool single =
        isOneOf(userType, {BoxType::SmallSealed, BoxType::Sealed, BoxType::Vented, BoxType::IsobaricVented});
    std::size_t start = static_cast<std::size_t>(std::floor(n / (single ? 1.6 : 1.9) + 0.5));
    if (start < 1) start = 1;
    SummaryLines lines;
    const std::size_t p = start <= s.size() ? s.find(' ', start - 1) : std::string::npos;
    if (p == std::string::npos) {
        lines.second = summaryUtf8;
        return lines;
    }
    lines.first = ui::cp1252ToUtf8(s.substr(0, p + 1));
    lines.second = ui::cp1252ToUtf8(s.substr(p + 1));
    return lines;
}

std::string thicknessLine(double t) {
    const bool english = q2k::english();
    std::string line = english ? "F-3dB at " : "F-3dB vid ";
    line += box().f3dB.text();
    line += "Hz";
    line += english ? " material thickness" : " materialtjocklek";
    if (inchMode()) {
        // Cut, not rounded, to hundredths of an inch.
        line += numberText(std::floor(t / kMmPerInch * 100) / 100);
        line += english ? "in" : "tum";
    } else {
        line += numberText(t);
        line += "mm";
    }
    return line;
}

std::string speakerLine() {
    const DriverParameters& d = driver();
    const std::string s = ui::utf8ToCp1252(d.speakerFileTitle);
    const std::string model = s.size() > 4 ? ui::cp1252ToUtf8(s.substr(0, s.size() - 4)) : std::string();
    return (english() ? "Speaker " : "Högtalare ") + d.speakerBrand + " " + model;
}

std::string ownerLine() {
    const OwnerDetails& o = owner();
    if (o.userCompany == "Privat") return o.userName;
    return o.userCompany + ", " + o.userName;
}

std::string todayText() {
    const ui::Date d = ui::today();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
    return buf;
}

void titleBlock(double t) {
    const DrawingState& d = drawing();
    const std::int16_t X0 = drawingField(static_cast<double>(d.drawingMaxX) + 70);
    const std::int16_t Y0 = drawingField(static_cast<double>(d.drawingMinY) + 160);
    const bool english = q2k::english();
    const SummaryLines summary = splitSummary(mainWindow().statusBar.text(), box().type());
    const OwnerDetails& o = owner();

    const std::string texts[10] = {
        english ? "Drawing made with Quarnel 2000 from" : "Ritningen gjord med Quarnel 2000 från",
        english ? "Tregolt. Sweden Programed" : "Tregolt. Programmering",
        summary.first,
        summary.second,
        thicknessLine(t),
        speakerLine(),
        ownerLine(),
        o.userStreet,
        o.userPostal,
        todayText(),
    };
    const int dy[10] = {0, 40, 160, 200, 240, 280, 320, 360, 400, 440};

    emitBlockStart();
    for (int k = 0; k < 10; ++k) emitText(kFile, X0, drawingField(static_cast<double>(Y0) - dy[k]), texts[k], kTextHeight);
    emitBlockEnd();
}

// The frame 70 outside everything drawn; the extents end 140 outside.
void frame() {
    DrawingState& d = drawing();
    const double minX = d.drawingMinX, maxX = d.drawingMaxX, minY = d.drawingMinY, maxY = d.drawingMaxY;
    constexpr double k = kDrawingFrameGap;
    emitBlockStart();
    setQuad(minX - k, maxY + k, maxX + k, maxY + k, maxX + k, minY - k, minX - k, minY - k);
    emitPolygon(kFile);
    d.drawingMinX = drawingField(static_cast<double>(d.drawingMinX) - k);
    d.drawingMinY = drawingField(static_cast<double>(d.drawingMinY) - k);
    d.drawingMaxX = drawingField(static_cast<double>(d.drawingMaxX) + k);
    d.drawingMaxY = drawingField(static_cast<double>(d.drawingMaxY) + k);
    emitBlockEnd();
}

// The build itself; a failure throws out of it.
void build() {
    DrawingState& d = drawing();
    d.drawingMaxX = -10000;
    d.drawingMinX = 10000;
    d.drawingMaxY = -10000;
    d.drawingMinY = 10000;

    // Opens the drawing file (in the DXF form with the template's text); a missing template
    // fails here, before anything is written.
    DrawingFileWriter file;

    const DrawingMeasures m = readDrawingMeasures();
    {
        // The front section draws the family sibling; the user's type is back in boxType when
        // restore() runs or the scope ends, whichever comes first.
        BoxTypeFamilyScope family(BoxTypeFamilyScope::Saved::Clear);
        family.drawAs(frontFamily(family.userType()));
        d.pieceOffsetY = 0;
        d.drawingBlockCount = 0;
        results().slantAngle = m.E == 0 ? static_cast<float>(kRightAngle) : toSingle(catan(cdiv(m.H, m.E)));
        FrontSection front(m);
        front.body();
        front.families();
        family.restore();
        front.outerDimensions();
    }

    emitSideSection();
    emitFrontPortTubes();
    emitSidePortTubes();

    // The parts list alone sets the right edge that the title block starts from.
    const std::int16_t keptMaxX = d.drawingMaxX;
    d.drawingMaxX = -1000;
    emitPartsList();
    titleBlock(m.t);
    // The title block's texts count by their insertion points only; 1000 stands for their length.
    const std::int16_t titleEdge = drawingField(static_cast<double>(d.drawingMaxX) + 1000);
    d.drawingMaxX = keptMaxX > titleEdge ? keptMaxX : titleEdge;

    frame();
    emitDxfTail(kFile);
    file.finish();
}

// A whole build. When it fails part-way, or another build is running, the last complete drawing
// file stays.
DrawingOutcome buildWhole() {
    // One build at a time: a redraw served while a solid yields must not start another.
    if (drawingFileBusy()) return DrawingOutcome::NotWritten;
    try {
        build();
        return DrawingOutcome::Written;
    } catch (const DrawingTooLarge&) {
        return DrawingOutcome::TooLarge;
    } catch (const StatementFailed&) {
    } catch (const std::exception&) {
    }
    return DrawingOutcome::NotWritten;
}

// The export command: the DXF form while it runs. An export that writes no file says why.
void exportDxf() {
    MainWindow& f = mainWindow();
    // A redraw the window had asked for stays asked for: it is served once the export is over.
    const bool redrawPending = redrawRequested(RedrawRequest::Views);
    struct Restore {
        bool redrawPending;
        ~Restore() {
            if (redrawPending)
                requestRedraw(RedrawRequest::Views);
            else
                clearRedrawRequest(RedrawRequest::Views);
            ui::setBusyPointer(false);
        }
    } restore{redrawPending};
    f.tag = std::string(MainWindowTag::DxfExport);
    ui::setBusyPointer(true);
    const DrawingOutcome built = buildWhole();
    if (built == DrawingOutcome::Written) return;
    ui::setBusyPointer(false);
    const std::string path = (ui::programFolder() / "ritning.dxf").string();
    const FileMessage kind = built == DrawingOutcome::TooLarge ? FileMessage::DrawingTooLarge : FileMessage::NotSaved;
    ui::host().messageBox(fileMessage(kind, path, english()), kMessageTitle, ui::MsgButtons::Ok,
                          ui::MsgIcon::Exclamation);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Measures, dimension lines and ring sets shared with the side section.

DrawingMeasures readDrawingMeasures() {
    const double k = inchMode() ? kMmPerInch : 1.0;
    const BoxDesign& b = box();
    DrawingMeasures m;
    m.D = cfinite(leadingNumber(mainWindow().depthBox.text()) * k);
    m.E = cfinite(b.extraLength.value() * k);
    m.W = cfinite(b.boxWidth.value() * k);
    m.H = cfinite(b.boxHeight.value() * k);
    m.t = cfinite(leadingNumber(b.materialThickness));
    return m;
}

std::string drawingLengthText(double v) {
    const double mm = std::floor(cfinite(v) + 0.5);
    if (!inchMode()) return numberText(mm);
    return numberText(std::floor(mm / kMmPerInch * 10 + 0.5) / 10) + "in";
}

void emitHorizontalDimension(double a, double b, double r, double k, const std::string& text) {
    emitLine(kFile, a, r - k, b, r - k);
    emitLine(kFile, a, r - k - 20, a, r - 10);
    emitLine(kFile, b, r - k - 20, b, r - 10);
    emitLine(kFile, a - 10, r - k - 10, a + 10, r - k + 10);
    emitLine(kFile, b - 10, r - k - 10, b + 10, r - k + 10);
    emitText(kFile, (a + b) / 2 - 50, r - k + 5, text, kTextHeight);
}

void emitVerticalDimension(double s, double a, double b, const std::string& text) {
    emitLine(kFile, s - 80, a, s - 80, b);
    emitLine(kFile, s - 100, a, s - 10, a);
    emitLine(kFile, s - 100, b, s - 10, b);
    emitLine(kFile, s - 90, a - 10, s - 70, a + 10);
    emitLine(kFile, s - 90, b - 10, s - 70, b + 10);
    emitTextVertical(kFile, s - 85, (a + b) / 2 - 50, text, kTextHeight);
}

void emitRingSet(RingSet set, double x, double y0, bool side) {
    const auto circle = [side](double cx, double cy, DrawingNumber r, std::int16_t colour) {
        if (side)
            emitSideCircle(kFile, cx, cy, r, colour);
        else
            emitCircle(kFile, cx, cy, r, colour);
    };
    const DriverParameters& drv = driver();
    const float halfT1 = drv.subT1 / 2, halfM1 = drv.subM1 / 2;  // single precision, as stored
    const double t1 = drv.subT1, d1 = drv.subD1, t2 = drv.subT2;
    const double s = drv.driverSizeInch;
    const double t = readDrawingMeasures().t;
    const double c = ccos(results().slantAngle);
    switch (set) {
        case RingSet::Slanted:
            circle(x, y0 - t * c, 0.9 * t1 / 2, 250);
            circle(x, y0 - 0.75 * d1 * c, halfM1, 9);
            circle(x, y0 - d1 * c, halfM1, 8);
            break;
        case RingSet::SlantedPair:
            circle(x, y0 + t2 * c, halfT1, 250);
            circle(x, y0, halfT1, 250);
            circle(x, y0 - t * c, 0.9 * t1 / 2, 9);
            circle(x, y0 - 0.75 * d1 * c, halfM1, 8);
            circle(x, y0 - d1 * c, halfM1, 8);
            break;
        case RingSet::DriverFace:
            circle(x, y0, halfT1, 9);
            circle(x, y0, 0.9 * t1 / 2, 8);
            circle(x, y0, 0.8 * t1 / 2, 7);
            circle(x, y0, 5 * s, 250);
            circle(x + 0.95 * t1 / 2, y0, 0.25 * s, 7);
            circle(x - 0.95 * t1 / 2, y0, 0.25 * s, 7);
            circle(x, y0 + 0.95 * t1 / 2, 0.25 * s, 7);
            circle(x, y0 - 0.95 * t1 / 2, 0.25 * s, 7);
            break;
        case RingSet::PairFace:
            circle(x, y0, halfT1, 250);
            circle(x, y0, 0.9 * t1 / 2, 9);
            circle(x, y0, halfM1, 8);
            break;
    }
}

// ---------------------------------------------------------------------------------------

DrawingOutcome buildDrawingFile() { return buildWhole(); }

void bindDrawingHandlers() {
    mainWindow().exportDxfItem.onClick = [] { exportDxf(); };
}

}  // namespace q2k
