// The side section of the construction drawing: the box cut along its depth and seen from the
// side, with its boards, the partition of a two-chamber box and the drivers, then the depth
// dimension. Its own x runs from 0 at the front (the sloped board, when the box has one) to
// D + E at the back; the side writers shift every x by W + 100, the dimension lines (plain
// writers) add the shift themselves.
//
// No error handling of its own: a failing computation or write ends the section, and with it
// the build. The box type is drawn as its family sibling and is put back whichever way the
// section ends.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/family_scope.h"
#include "drawing/units_drawn.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/state.h"

namespace q2k {

namespace {

constexpr int kFile = 1;
constexpr std::int16_t kCavityColour = 51;
constexpr std::int16_t kBoardColour = 2;

// The side family of a box type (the types left: Sealed to IsobaricVented and the series-vented
// two-chamber boxes).
BoxType sideFamily(BoxType type) {
    using enum BoxType;
    switch (type) {
        case ThreeChamberSeriesVented: case ThreeChamberIsobaricSeriesVented: case FifthOrderThreeChamberIsobaric:
        case FifthOrderThreeChamber:
            return ThreeChamberIsobaric;
        case FifthOrderIsobaric: return TwoChamberIsobaric;
        case FifthOrder: return TwoChamber;
        case SmallSealed: return Sealed;
        case IsobaricSealed: return IsobaricVented;
        case FifthOrderHifi: return TwoChamber;
        case FifthOrderHifiIsobaric: return TwoChamberIsobaric;
        default: return type;
    }
}

class SideSection {
public:
    explicit SideSection(const DrawingMeasures& m) : D(m.D), E(m.E), W(m.W), H(m.H), t(m.t) {}

    void bodyAndFamilies();
    void depthDimension() {
        emitBlockStart();
        emitHorizontalDimension(W + 100, W + 100 + E + D, 0, 80, drawingLengthText(E + D));
        emitBlockEnd();
    }

private:
    // ---- steps

    // Four points into geometryPoints, each rounded half to even to a whole millimetre.
    static void setQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
        const std::int32_t v[8] = {toInt32(x1), toInt32(y1), toInt32(x2), toInt32(y2),
                                   toInt32(x3), toInt32(y3), toInt32(x4), toInt32(y4)};
        GeometryQuad& g = drawing().geometryPoints;
        for (int k = 1; k <= 4; ++k) g[k] = {v[2 * k - 2], v[2 * k - 1]};
    }
    static void writeQuad(std::int16_t colour) {
        emitSideSolid(kFile, colour);
        emitSidePolygon(kFile);
    }
    static void panel(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
        setQuad(x1, y1, x2, y2, x3, y3, x4, y4);
        writeQuad(kBoardColour);
    }
    static void panelBlock(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
        emitBlockStart();
        panel(x1, y1, x2, y2, x3, y3, x4, y4);
        emitBlockEnd();
    }
    // A side driver section in a block of its own.
    static void driverSection(double x, double y, double angle) {
        const float sx = toSingle(x), sy = toSingle(y), sa = toSingle(angle);
        emitBlockStart();
        emitSideDriverSection(kFile, sx, sy, sa);
        emitBlockEnd();
    }
    // Per unit drawn (at most the box views' number of them): a block with a ring set at
    // (x_i, H / 2).
    void ringsPerUnit(RingSet set) {
        const std::int16_t n = driver().driverUnits;
        for (int i : unitsDrawn(n)) {
            const double x = E == 0 ? cdiv((i - 0.5) * D, n) : cdiv((i - 0.5) * (D - E / 2), n) + E;
            emitBlockStart();
            emitRingSet(set, x, H / 2, true);
            emitBlockEnd();
        }
    }

    // ---- derived values

    double area() const { return cdiv(kMm3PerLitre * results().chamber1Volume, W - 2 * t); }
    // Chamber-1 height of a horizontal partition.
    double chamberHeight() const {
        const double A = area();
        if (E == 0) return cdiv(A, D - 2 * t);
        const double L = (E + D - t) - cdiv(t, T()) - cdiv(t, S());
        return cfinite(L * T() - csqrt(L * L * T() * T() - 2 * A * T()));
    }
    // Chamber-1 depth of an upright partition across the box, at the back.
    double chamberDepth() const {
        const double A = area();
        if (E == 0) return cdiv(A, H - 2 * t);
        return cdiv(cdiv((H - 2 * t) * (H - 2 * t), 2 * T()) + A, H - 2 * t);
    }
    double T() const { return cfinite(std::tan(static_cast<double>(results().slantAngle))); }
    double S() const { return csin(results().slantAngle); }
    double C() const { return ccos(results().slantAngle); }

    // The parts of a placement that follow the shape of the box (rectangular or sloped front).
    struct ShapeParts {
        std::function<void()> frontDriver;  // one driver on the front board
        std::function<void()> frontPair;    // an isobaric pair on the front board
        // A two-chamber box: the drivers on its horizontal partition, then the board.
        std::function<void(bool iso)> horizontalPartition;
        // A two-chamber box: the drivers on its upright partition, then the board and its depth.
        std::function<void(bool iso)> uprightPartition;
    };
    void placementDrivers(BoxType fam, std::optional<BafflePlacement> placement, const ShapeParts& shape);
    void rectangular(BoxType fam, std::optional<BafflePlacement> placement);
    void sloped(BoxType fam, std::optional<BafflePlacement> placement);
    void slopedPartitionPanel(double h);

    double D, E, W, H, t;
};

void SideSection::bodyAndFamilies() {
    const BoxDesign& b = box();
    const std::optional<BafflePlacement> placement = b.placement();
    if (E == 0)
        rectangular(b.type(), placement);
    else
        sloped(b.type(), placement);
}

// What the placement draws the same in both shapes, with the parts that follow the shape
// (the front board and the partition of a two-chamber box) drawn by the shape's own routines.
void SideSection::placementDrivers(BoxType fam, std::optional<BafflePlacement> placement, const ShapeParts& shape) {
    using enum BoxType;
    const double t2 = driver().subT2;

    switch (fam) {
        case Sealed: case Vented:
            if (placement == BafflePlacement::Type1) driverSection(D + E + t2, H / 2, kThreeQuarterTurn);
            if (placement == BafflePlacement::Type2) shape.frontDriver();
            if (placement == BafflePlacement::Type3) driverSection(D / 2 + E, H + t2, 0);
            break;
        case IsobaricVented:
            if (placement == BafflePlacement::Type1) {
                driverSection(D + E - t, H / 2, kThreeQuarterTurn);
                driverSection(D + E, H / 2, kRightAngle);
            }
            if (placement == BafflePlacement::Type2) shape.frontPair();
            if (placement == BafflePlacement::Type3) {
                driverSection(D / 2 + E, H - t, 0);
                driverSection(D / 2 + E, H, kPi);
            }
            break;
        case TwoChamber: case TwoChamberSeriesVented: case TwoChamberIsobaric: case TwoChamberIsobaricSeriesVented: {
            const bool iso = isIsobaric(fam);
            if (placement == BafflePlacement::Type1) shape.horizontalPartition(iso);
            if (placement == BafflePlacement::Type2) ringsPerUnit(iso ? RingSet::PairFace : RingSet::DriverFace);
            if (placement == BafflePlacement::Type3) shape.uprightPartition(iso);
            break;
        }
        case ThreeChamber: ringsPerUnit(RingSet::DriverFace); break;
        case ThreeChamberIsobaric: ringsPerUnit(RingSet::PairFace); break;
        default: break;
    }
}

void SideSection::rectangular(BoxType fam, std::optional<BafflePlacement> placement) {
    const double t2 = driver().subT2;
    const double a = results().slantAngle;

    emitBlockStart();
    setQuad(t, t, t, H - t, D - t, H - t, D - t, t);
    writeQuad(kCavityColour);
    panel(t, 0, t, t, D - t, t, D - t, 0);              // bottom
    panel(0, 0, t, 0, t, H, 0, H);                      // front
    panel(t, H - t, t, H, D - t, H, D - t, H - t);      // top
    panel(D - t, H, D, H, D, 0, D - t, 0);              // back
    emitBlockEnd();

    placementDrivers(fam, placement, {
        .frontDriver = [&] { driverSection(-t2, H / 2, a); },
        .frontPair = [&] {
            driverSection(E / 2 + t, H / 2, a);
            driverSection(E / 2, H / 2, kPi + a);
        },
        .horizontalPartition = [&](bool iso) {
            const double h = chamberHeight();
            if (iso) {
                driverSection(D / 2, h + t, 0);
                driverSection(D / 2, h + 2 * t, kPi);
            } else {
                driverSection(D / 2, h + 2 * t + t2, 0);
            }
            panelBlock(t, t + h, t, 2 * t + h, D - t, 2 * t + h, D - t, t + h);
        },
        .uprightPartition = [&](bool iso) {
            const double d = chamberDepth();
            if (iso) {
                driverSection(D - d - t, H / 2, kRightAngle);
                driverSection(D - d - t - 2 * t2, H / 2, -kRightAngle);
            } else {
                driverSection(D - d - 2 * t - t2, H / 2, kRightAngle);
            }
            panelBlock(D + E - d - t, t, D + E - d - 2 * t, t, D + E - d - 2 * t, H - t, D + E - d - t, H - t);
            emitBlockStart();
            emitHorizontalDimension(W + 100 + D - d - t, W + 100 + D - t, H - t, 80, drawingLengthText(d));
            emitBlockEnd();
        },
    });
}

// The horizontal partition in the sloped box: its front end follows the slope.
void SideSection::slopedPartitionPanel(double h) {
    const double Tn = T(), Sn = S();
    const std::int32_t x1 = toInt32(cdiv(h, Tn) + cdiv(t, Tn) + cdiv(t, Sn)), y1 = toInt32(t + h);
    const std::int32_t x2 = toInt32(x1 + cdiv(t, Tn)), y2 = toInt32(y1 + t);
    panelBlock(x1, y1, x2, y2, D - t + E, y2, D - t + E, y1);
}

void SideSection::sloped(BoxType fam, std::optional<BafflePlacement> placement) {
    const double t2 = driver().subT2;
    const double a = results().slantAngle;
    const double Tn = T(), Sn = S(), Cn = C();
    const double tT = cdiv(t, Tn), tS = cdiv(t, Sn);

    emitBlockStart();
    setQuad(tT + tS, t, E - tT + tS, H - t, D - t + E, H - t, D - t + E, t);
    writeQuad(kCavityColour);
    panel(tS, 0, tT + tS, t, D - t + E, t, D - t + E, 0);                    // bottom
    panel(0, 0, tS, 0, E + tS, H, E, H);                                      // sloped front
    panel(E - tT + tS, H - t, E + tS, H, D - t + E, H, D - t + E, H - t);    // top
    panel(D - t + E, H, D + E, H, D + E, 0, D - t + E, 0);                    // back
    emitBlockEnd();

    placementDrivers(fam, placement, {
        .frontDriver = [&] { driverSection(E / 2 - t2 * Sn, H / 2 + t2 * Cn, a); },
        .frontPair = [&] {
            driverSection(E / 2 + t * Sn, H / 2 + t2 * Cn, a);
            driverSection(E / 2, H / 2, kPi + a);
        },
        .horizontalPartition = [&](bool iso) {
            const double h = chamberHeight();
            if (iso) {
                driverSection(3 * E / 4 + D / 2, h + 2 * t, kPi);
                driverSection(3 * E / 4 + D / 2, h + t, 0);
            } else {
                driverSection(3 * E / 4 + D / 2, h + 2 * t + t2, 0);
            }
            slopedPartitionPanel(h);
        },
        .uprightPartition = [&](bool iso) {
            // The upright partition parallel to the sloped front, d from the back board.
            const double d = chamberDepth();
            const double X = D + E - d - t;
            const double rise = cdiv(H - 2 * t, Tn);
            const std::int32_t p[8] = {toInt32(X), toInt32(t), toInt32(X - tS), toInt32(t),
                                       toInt32(X - tS + rise), toInt32(H - t), toInt32(X + rise), toInt32(H - t)};
            const double mx = (static_cast<double>(p[2]) + p[4]) / 2;
            const double my = (static_cast<double>(p[3]) + p[5]) / 2;
            const auto partition = [&] { panel(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]); };
            const auto dimension = [&] {
                emitHorizontalDimension(W + 100 + D - d - t + E, W + 100 + D - t + E, t, 60, drawingLengthText(d));
            };
            if (iso) {
                driverSection(mx + t * Sn, my - t * Cn, a);
                driverSection(mx, my, a + kPi);
                emitBlockStart();
                partition();
                dimension();
                emitBlockEnd();
            } else {
                driverSection(mx - t2 * Sn, my + t2 * Cn, a);
                emitBlockStart();
                partition();
                emitBlockEnd();
                emitBlockStart();
                dimension();
                emitBlockEnd();
            }
        },
    });
}

}  // namespace

void emitSideSection() {
    const DrawingMeasures m = readDrawingMeasures();
    drawing().pieceOffsetY = 0;
    results().slantAngle = m.E == 0 ? static_cast<float>(kRightAngle) : toSingle(catan(cdiv(m.H, m.E)));

    SideSection section(m);
    {
        // The type the section came with goes back into boxType on every way out; savedBoxType
        // is kept as the builder left it unless a mapping applies (then it holds the user's type).
        BoxTypeFamilyScope family(BoxTypeFamilyScope::Saved::Keep, BoxTypeFamilyScope::Restore::Always);
        family.drawAs(sideFamily(family.userType()));
        section.bodyAndFamilies();
    }
    section.depthDimension();
}

}  // namespace q2k
