// The parts list of the construction drawing: every board the builder has to cut, drawn as a
// dimensioned piece, one under the other below the front section.
//
// emitPartsList fills geometryPoints with each board's profile in the box's side-section
// coordinates (x along the depth, the slope from 0 to E; y up the height), turns the upright
// boards with rotateQuad, and hands the piece to emitBoardPiece, which moves corner 1 to the
// origin, lowers the piece by 250 mm from the one before and writes it with its width
// dimension. The first piece, the side panel, also gets its height dimension and the number of
// such panels (emitPieceHeightAndCount); the others carry their third dimension as a depth text
// and the slant angle at their bevelled ends.
//
// No error handling of its own: a computation or write that fails ends the routine (the pieces
// written so far stay in the file) and the failure goes on to the builder. The user's box type
// is back in `boxType` on every way out.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/family_scope.h"
#include "drawing/port_layout.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"

namespace q2k {

namespace {

constexpr int kDrawingFile = 1;
constexpr float kRightAngleSingle = static_cast<float>(kRightAngle);  // the pieces turn in single precision
constexpr std::int16_t kTextHeight = kDrawingTextHeight;
constexpr std::int16_t kBoardColour = 2;
constexpr int kPieceStep = 250;  // mm between the pieces

// The family whose boards a box type has (the user's type stays in savedBoxType).
BoxType partsFamily(BoxType type) {
    using enum BoxType;
    switch (type) {
        case FifthOrder: case TwoChamberIsobaricSeriesVented: case FifthOrderIsobaric: case FifthOrderHifi:
            return TwoChamber;
        case FifthOrderThreeChamberIsobaric: return ThreeChamberIsobaric;
        case IsobaricVented: return Vented;
        case FifthOrderThreeChamber: return ThreeChamber;
        case IsobaricSealed: return IsobaricVented;
        case FifthOrderHifiIsobaric: return TwoChamberIsobaric;
        default: return type;
    }
}

void storeCorners(const std::array<double, 8>& c) {
    GeometryQuad& g = drawing().geometryPoints;
    for (int k = 1; k <= 4; ++k) {
        g[k].x = toInt32(c[2 * (k - 1)]);
        g[k].y = toInt32(c[2 * (k - 1) + 1]);
    }
}

void turnPiece(float cx, float cy, float angle) {
    GeometryQuad& g = drawing().geometryPoints;
    rotateQuad(cx, cy, angle, g[1].x, g[1].y, g[2].x, g[2].y, g[3].x, g[3].y, g[4].x, g[4].y);
}

// ---- The piece's own records (its y values are shifted by pieceOffsetY - H, which has a
// fraction when H has one, so they are written here rather than through emitPolygon).

void putItem(std::string& out, std::string_view item) {
    out.append(item);
    out.append("\r\n");
}

// Widens the drawing's extents by one written point, as the writers do.
void widenDrawingExtents(double x, double y) {
    DrawingState& d = drawing();
    if (x > d.drawingMaxX) d.drawingMaxX = roundHalfEven16(x);
    if (x < d.drawingMinX) d.drawingMinX = roundHalfEven16(x);
    if (y > d.drawingMaxY) d.drawingMaxY = roundHalfEven16(y);
    if (y < d.drawingMinY) d.drawingMinY = roundHalfEven16(y);
}

// The piece as a DXF solid of the board colour (corners in the order 1, 2, 4, 3).
void writePieceSolid(int file, double shift) {
    const GeometryQuad& g = drawing().geometryPoints;
    std::string& out = openDrawingFileText(file);
    for (std::string_view item : {"SOLID", "8", "SKIKT01", "6", "CONTINUOUS", "62"}) putItem(out, item);
    putItem(out, printNumberText(kBoardColour));
    static constexpr std::array<int, 4> order{1, 2, 4, 3};
    for (int i = 0; i < 4; ++i) {
        const GeometryPoint& p = g[order[i]];
        putItem(out, std::to_string(10 + i));
        putItem(out, printNumberText(p.x));
        putItem(out, std::to_string(20 + i));
        putItem(out, printNumberText(cfinite(p.y + shift)));
    }
    putItem(out, "0");
}

// The piece as a closed polyline; every vertex widens the drawing's extents.
void writePiecePolyline(int file, double shift, bool dxf) {
    const GeometryQuad& g = drawing().geometryPoints;
    std::string& out = openDrawingFileText(file);
    putItem(out, "POLYLINE");
    if (dxf)
        for (std::string_view item : {"8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "66", "1", "70", "1", "0"})
            putItem(out, item);
    for (int k = 1; k <= 4; ++k) {
        const double y = cfinite(g[k].y + shift);
        putItem(out, "VERTEX");
        if (dxf) {
            putItem(out, "8");
            putItem(out, "SKIKT01");
            putItem(out, "10");
        }
        putItem(out, printNumberText(g[k].x));
        if (dxf) putItem(out, "20");
        putItem(out, printNumberText(y));
        if (dxf) putItem(out, "0");
        widenDrawingExtents(g[k].x, y);
    }
    if (dxf)
        for (std::string_view item : {"SEQEND", "8", "SKIKT01", "0"}) putItem(out, item);
}

// The largest and smallest x and y of the piece's corners as written.
struct PieceExtents {
    double maxX = -10000, minX = 10000, maxY = -10000, minY = 10000;
};

PieceExtents pieceExtents(double shift) {
    const GeometryQuad& g = drawing().geometryPoints;
    PieceExtents e;
    for (int k = 1; k <= 4; ++k) {
        const double x = g[k].x, y = g[k].y + shift;
        if (x > e.maxX) e.maxX = x;
        if (x < e.minX) e.minX = x;
        if (y > e.maxY) e.maxY = y;
        if (y < e.minY) e.minY = y;
    }
    return e;
}

// The angle of an edge in whole degrees, without its sign.
double edgeDegrees(const GeometryPoint& p, const GeometryPoint& q) {
    const double slope = cdiv(static_cast<double>(q.y) - p.y, static_cast<double>(q.x) - p.x + 0.00001);
    return std::abs(std::floor(180 * catan(slope) / kPi + 0.5));
}

// The horizontal partition's height in a sloped box: the smaller root of
// y^2 - 2 q tan(a) y + 2 A tan(a) = 0, where the section below it holds chamber 1.
double slopedPartitionHeight(double D, double E, double t, double c, double s, double tanA, double A) {
    const double q = cfinite(E + D - t - c - s);
    const double qt = cfinite(q * tanA);
    return cfinite(qt - csqrt(cfinite(qt * qt - 2 * A * tanA)));
}

}  // namespace

void emitBoardPiece(int file) {
    const double H = readDrawingMeasures().H;
    DrawingState& d = drawing();
    d.pieceOffsetY = drawingField(d.pieceOffsetY - kPieceStep);
    GeometryQuad& g = d.geometryPoints;
    for (int k = 2; k <= 4; ++k) {
        g[k].x = toInt32(static_cast<double>(g[k].x) - g[1].x);
        g[k].y = toInt32(static_cast<double>(g[k].y) - g[1].y);
    }
    g[1] = {0, 0};

    const double shift = cfinite(d.pieceOffsetY - H);
    const bool dxf = drawingFileForm() == DrawingFileForm::Dxf;
    if (dxf) writePieceSolid(file, shift);
    writePiecePolyline(file, shift, dxf);
    const PieceExtents e = pieceExtents(shift);

    // Width dimension, below the piece.
    emitHorizontalDimension(e.minX, e.maxX, e.minY, 80, drawingLengthText(e.maxX - e.minX));

    if (d.pieceOffsetY == -kPieceStep) {
        emitPieceHeightAndCount(file);
        return;
    }

    // The slant angle at an end cut at a bevel (an end edge not square to the piece's length).
    const std::string slant = numberText(std::floor(results().slantAngle / kPi * 180 + 0.5)) + "°";
    if (numberText(edgeDegrees(g[1], g[2])) != " 90") emitText(file, e.minX - 100, e.minY, slant, kTextHeight);
    if (numberText(edgeDegrees(g[3], g[4])) != " 90") emitText(file, e.maxX + 25, e.minY, slant, kTextHeight);
}

void emitPieceHeightAndCount(int file) {
    const DrawingMeasures m = readDrawingMeasures();
    const double E = m.E, t = m.t, H = m.H;
    BoxType family = box().type();
    if (family == BoxType::TwoChamberSeriesVented) family = BoxType::TwoChamber;
    else if (family == BoxType::ThreeChamberSeriesVented) family = BoxType::ThreeChamber;
    else if (family == BoxType::ThreeChamberIsobaricSeriesVented) family = BoxType::ThreeChamberIsobaric;

    const DrawingState& d = drawing();
    const GeometryQuad& g = d.geometryPoints;
    const double shift = cfinite(d.pieceOffsetY - H);
    const PieceExtents e = pieceExtents(shift);

    // Height dimension, left of the piece; on a sloped box its top line reaches the slope.
    const double xTop = E == 0 ? e.minX - 10 : e.minX - 10 + E - t;
    emitLine(file, e.minX - 80, e.minY, e.minX - 80, e.maxY);
    emitLine(file, e.minX - 100, e.minY, e.minX - 10, e.minY);
    emitLine(file, e.minX - 100, e.maxY, xTop, e.maxY);
    emitLine(file, e.minX - 90, e.minY - 10, e.minX - 70, e.minY + 10);
    emitLine(file, e.minX - 90, e.maxY - 10, e.minX - 70, e.maxY + 10);
    emitTextVertical(file, e.minX - 85, (e.maxY + e.minY) / 2 - 50, drawingLengthText(e.maxY - e.minY), kTextHeight);

    // How many boards of the side panel's shape: the two sides, an upright partition parallel
    // to them, and the two partitions of a three-chamber box.
    const bool english = q2k::english();
    int count = 0;
    switch (family) {
        case BoxType::SmallSealed: case BoxType::Sealed: case BoxType::Vented: case BoxType::IsobaricVented:
            count = 2;
            break;
        case BoxType::TwoChamber: case BoxType::TwoChamberIsobaric: count = box().baffleType2 != 0 ? 3 : 2; break;
        case BoxType::ThreeChamber: case BoxType::ThreeChamberIsobaric: count = 4; break;
        default: break;
    }
    if (count != 0) {
        const std::string text = std::to_string(count) + (english ? " pcs" : " st");
        emitText(file, (e.maxX + e.minX) / 2 - 50, (e.maxY + e.minY) / 2 - 50, text, kTextHeight);
    }

    // A sloped box: the length of the top edge, above the piece.
    if (E != 0) {
        const double x2 = g[2].x, x3 = g[3].x;
        const double yT = g[2].y + shift;
        emitLine(file, x2, yT + 80, x3, yT + 80);
        emitLine(file, x2, yT + 100, x2, yT + 10);
        emitLine(file, x3, yT + 100, x3, yT + 10);
        emitLine(file, x2 - 10, yT + 90, x2 + 10, yT + 70);
        emitLine(file, x3 - 10, yT + 90, x3 + 10, yT + 70);
        emitText(file, (x3 + x2) / 2 - 50, yT + 85, drawingLengthText(x3 - x2), kTextHeight);
    }
}

void emitPartsList() {
    BoxTypeFamilyScope family;  // puts the user's type back however the routine ends
    const DrawingMeasures m = readDrawingMeasures();
    const double D = m.D, E = m.E, W = m.W, H = m.H, t = m.t;
    const double V1 = results().chamber1Volume;
    const bool baffle1 = box().baffleType1 != 0;
    const bool baffle3 = box().baffleType3 != 0;
    const bool english = q2k::english();

    DrawingState& d = drawing();
    GeometryQuad& g = d.geometryPoints;
    d.pieceOffsetY = 0;
    const float a = portSlantAngle(H, E);
    results().slantAngle = a;

    family.drawAs(partsFamily(family.userType()));
    const BoxType mapped = box().type();
    const bool partitioned =
        isOneOf(mapped, {BoxType::TwoChamber, BoxType::TwoChamberIsobaric, BoxType::TwoChamberSeriesVented});
    // The cross-section area (mm²) that holds chamber 1 over the inner width.
    auto chamberArea = [&] { return cdiv(kMm3PerLitre * V1, W - 2 * t); };

    // One board as one drawing block: `place` puts its corners into geometryPoints, then the
    // piece is written, and every board but the side panel gets its third dimension.
    auto piece = [&](auto&& place, std::optional<double> depth) {
        emitBlockStart();
        place();
        emitBoardPiece(kDrawingFile);
        if (depth) {
            const std::string text = (english ? "Depth" : "") + drawingLengthText(*depth);
            emitText(kDrawingFile, (static_cast<double>(g[1].x) + g[4].x) / 2 - 100, d.pieceOffsetY - H + 30, text,
                     kTextHeight);
        }
        emitBlockEnd();
    };
    auto at = [](std::array<double, 8> c) { return [c] { storeCorners(c); }; };
    auto turned = [](std::array<double, 8> c, float cx, float cy, float angle) {
        return [c, cx, cy, angle] {
            storeCorners(c);
            turnPiece(cx, cy, angle);
        };
    };

    const double outer = W;
    const double inner = cfinite(W - 2 * t);

    if (E == 0) {
        piece(at({t, t, t, H - t, D - t, H - t, D - t, t}), std::nullopt);                           // side panel
        piece(at({t, 0, t, t, D - t, t, D - t, 0}), outer);                                           // bottom
        piece(turned({100, 100, t + 100, 100, t + 100, H + 100, 100, H + 100}, 10, 10, kRightAngleSingle), outer);  // front
        piece(at({t, H - t, t, H, D - t, H, D - t, H - t}), outer);                                   // top
        piece(turned({D - t + 100, H + 100, D + 100, H + 100, D + 100, 100, D - t + 100, 100}, 10, 10, -kRightAngleSingle),
              outer);                                                                                 // back
        if (partitioned && baffle1) {  // horizontal partition
            const double h1 = cdiv(chamberArea(), D - 2 * t);
            piece(at({t, t + h1, t, 2 * t + h1, D - t, 2 * t + h1, D - t, t + h1}), inner);
        }
        if (partitioned && baffle3) {  // upright partition across the box
            const double x = D - cdiv(chamberArea(), H - 2 * t) - t + 100;
            piece(turned({x, t + 100, x - t, t + 100, x - t, H - t + 100, x, H - t + 100}, 10, 10, kRightAngleSingle), inner);
        }
        return;
    }

    const double tanA = cfinite(std::tan(static_cast<double>(a)));
    const double s = cdiv(t, csin(a));
    const double c = cdiv(t, tanA);
    const double back = D - t + E;
    piece(at({c + s, t, E - c + s, H - t, back, H - t, back, t}), std::nullopt);                         // side panel
    piece(at({s, 0, c + s, t, back, t, back, 0}), outer);                                                 // bottom
    piece(turned({100, 100, s + 100, 100, E + s + 100, H + 100, E + 100, H + 100}, 10, 10, a), outer);  // front
    piece(at({E - c + s, H - t, E + s, H, back, H, back, H - t}), outer);                                 // top
    piece(
        [&] {  // back, turned about its own corner 1
            storeCorners({back, H, D + E, H, D + E, 0, back, 0});
            turnPiece(static_cast<float>(g[1].x), static_cast<float>(g[1].y), kRightAngleSingle);
        },
        outer);
    if (partitioned && baffle1) {  // horizontal partition, bevelled where it meets the slope
        const double yP = slopedPartitionHeight(D, E, t, c, s, tanA, chamberArea());
        piece(
            [&] {
                g[1] = {toInt32(cdiv(yP, tanA) + c + s), toInt32(t + yP)};
                g[2] = {toInt32(g[1].x + c), toInt32(g[1].y + t)};
                g[3] = {toInt32(back), g[2].y};
                g[4] = {toInt32(back), g[1].y};
            },
            inner);
    }
    if (partitioned && baffle3) {  // partition parallel to the slope
        const double h = H - 2 * t;
        const double X = D + E - cdiv(cdiv(h * h, 2 * tanA) + chamberArea(), h) - t;
        const double run = cdiv(h, tanA);
        piece(turned({X + 100, t + 100, X - s + 100, t + 100, X - s + run + 100, H - t + 100, X + run + 100,
                      H - t + 100},
                     10, 10, a),
              inner);
    }
}

}  // namespace q2k
