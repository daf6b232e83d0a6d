// Finishing a calculation: the partition boards of the multi-chamber boxes, Qtc, the design
// summary in the status bar and the sound-pressure estimate appended to it.
//
// Every statement runs with errors ignored: a division, root or conversion that fails skips
// its statement (stmt + the checked helpers) and the routine goes on.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "model/family_scope.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k {
namespace {

// Partitions and summaries treat some types as their geometric sibling.
BoxType partitionSibling(BoxType type) {
    using enum BoxType;
    switch (type) {
        case ThreeChamberIsobaricSeriesVented: return ThreeChamberIsobaric;
        case FifthOrderIsobaric: return TwoChamberIsobaric;
        case FifthOrderThreeChamberIsobaric: return ThreeChamberIsobaric;
        case FifthOrderThreeChamber: return ThreeChamber;
        case SmallSealed: return Sealed;
        default: return type;
    }
}

// Adds a board volume (litres) to the single-precision total.
void addBoard(double litres) { results().totalVolume = toSingle(results().totalVolume + litres); }

// The horizontal partition of a two-chamber box, computed in geometryPoints (x along the
// depth, y up); adds its volume to the total. Dimensions in mm.
void addHorizontalPartition(double t, double D, double E, double W, double A) {
    GeometryQuad& g = drawing().geometryPoints;
    bool ok = true;
    if (E == 0) {
        double h = 0;
        ok = stmt([&] { h = cdiv(A, D - 2 * t); });
        if (!ok) return;  // a zero inner depth: no board
        ok = stmt([&] { g[1] = {toInt32(t), toInt32(t + h)}; }) && ok;
        ok = stmt([&] { g[2] = {toInt32(t), toInt32(2 * t + h)}; }) && ok;
        ok = stmt([&] { g[3] = {toInt32(D - t), toInt32(2 * t + h)}; }) && ok;
        ok = stmt([&] { g[4] = {toInt32(D - t), toInt32(t + h)}; }) && ok;
    } else {
        const double a = results().slantAngle;
        const double tanA = std::tan(a);
        double c = 0;
        double h = 0;
        ok = stmt([&] { c = cfinite(E + D - t - cdiv(t, tanA) - cdiv(t, csin(a))); });
        // The smaller root of h^2 + b h + k = 0: the chamber fits under the slope only when
        // the root is real; otherwise no board is added.
        ok = ok && stmt([&] {
            const double b = -2 * c * tanA;
            const double k = 2 * A * tanA;
            h = cfinite(-b / 2 - csqrt(cfinite(b * b / 4 - k)));
        });
        if (!ok) return;
        ok = stmt([&] {
            g[1] = {toInt32(cdiv(h, tanA) + cdiv(t, tanA) + cdiv(t, csin(a))), toInt32(t + h)};
        }) && ok;
        ok = stmt([&] { g[2] = {toInt32(g[1].x + cdiv(t, tanA)), toInt32(g[1].y + t)}; }) && ok;
        ok = stmt([&] { g[3] = {toInt32(D - t + E), g[2].y}; }) && ok;
        ok = stmt([&] { g[4] = {toInt32(D - t + E), g[1].y}; }) && ok;
    }
    if (!ok) return;  // no board from a half-computed section
    stmt([&] {
        const double sum = (static_cast<double>(g[3].x) - g[2].x) + (static_cast<double>(g[4].x) - g[1].x);
        addBoard(sum * t / 2 * (W - 2 * t) / kMm3PerLitre);
    });
}

struct PortTexts {
    std::string count;     // Cs: the count as stored
    std::string diameter;  // Ds: the diameter as stored
    std::string lengthMm;  // Ls: the length in mm
    std::string lengthIn;  // Li: the length in inches, one decimal
    std::string diameterIn;       // Di: the diameter in inches, one decimal
    std::string diameterWholeIn;  // Dw: the diameter in whole inches, rounded down
};

PortTexts portTexts(const TextOrNumber& count, const TextOrNumber& diameter, std::int16_t lengthCm) {
    PortTexts p;
    p.count = count.text();
    p.diameter = diameter.text();
    p.lengthMm = numberText(std::floor(lengthCm + 0.5) * 10);
    p.lengthIn = numberText(std::floor(lengthCm / 2.54 * 10 + 0.5) / 10);
    const double d = diameter.value();
    p.diameterIn = numberText(std::floor(d / 2.54 + 0.5) / 10);
    p.diameterWholeIn = numberText(std::floor(d / kMmPerInch) / 1);
    return p;
}

// The pieces of the summaries: the volume, Qtc and the two port sets in each language and unit.
struct SummaryParts {
    std::string V, Q, F;  // litres, Qtc, cubic feet
    PortTexts p1, p2;
    std::string set1Swedish, set2Swedish;
    std::string set1Mm, set2Mm;
    std::string set1Inch, set2Inch;
    std::string set1WholeInch;  // port set 1 with its diameter in whole inches
};

using SummaryText = std::string (*)(const SummaryParts&);

// The summary texts of a group of types: Swedish, English in millimetres, English in inches.
struct SummaryRow {
    std::vector<BoxType> types;
    SummaryText swedish, englishMm, englishInch;
};

// The summaries of the boxes with both port sets, by the number of chambers.
template <int Chambers>
std::string twoPortsSwedish(const SummaryParts& p) {
    return std::to_string(Chambers) + "-kammarlåda " + p.set2Swedish + " i stora kammaren och " + p.set1Swedish +
           " i lilla.";
}
template <int Chambers>
std::string twoPortsMm(const SummaryParts& p) {
    return std::to_string(Chambers) + " chamber box " + p.set2Mm + " in the large chamber & " + p.set1Mm +
           " in the small one.";
}
template <int Chambers>
std::string twoPortsInch(const SummaryParts& p) {
    return std::to_string(Chambers) + " chamber box " + p.set2Inch + " in the large chamber & " + p.set1WholeInch +
           " in the small one.";
}

const std::vector<SummaryRow>& summaryRows() {
    using enum BoxType;
    using P = SummaryParts;
    static const std::vector<SummaryRow> rows{
        {{SmallSealed, Sealed},
         [](const P& p) { return "Sluten låda totalvolym" + p.V + "l, Qtc=" + p.Q; },
         [](const P& p) { return "Sealed box volume" + p.V + "l, Qtc=" + p.Q; },
         [](const P& p) { return "Sealed box volume" + p.F + " f³, Qtc=" + p.Q; }},
        {{Vented},
         [](const P& p) { return "Basreflex totalvolym" + p.V + "l," + p.set1Swedish + "."; },
         [](const P& p) { return "Vented box volume" + p.V + "l," + p.set1Mm + "."; },
         [](const P& p) { return "Vented box volume" + p.F + " f³," + p.set1Inch + "."; }},
        {{IsobaricVented},
         [](const P& p) { return "Isobarik Basreflex totalvolym" + p.V + "l," + p.set1Swedish + "."; },
         [](const P& p) { return "Isobaric Vented box volume" + p.V + "l," + p.set1Mm + "."; },
         [](const P& p) { return "Isobaric vented box volume" + p.F + " f³," + p.set1Inch + "."; }},
        {{IsobaricSealed},
         [](const P& p) { return "Sluten isobarik totalvolym" + p.V + "l, Qtc=" + p.Q; },
         [](const P& p) { return "Isobaric sealed box volume" + p.V + "l, Qtc=" + p.Q; },
         [](const P& p) { return "Isobaric sealed box volume" + p.V + "l, Qtc=" + p.Q; }},
        {{ThreeChamber, ThreeChamberSeriesVented, ThreeChamberIsobaric, ThreeChamberIsobaricSeriesVented},
         twoPortsSwedish<3>, twoPortsMm<3>, twoPortsInch<3>},
        {{TwoChamberIsobaric, TwoChamberIsobaricSeriesVented, TwoChamber, TwoChamberSeriesVented},
         twoPortsSwedish<2>, twoPortsMm<2>, twoPortsInch<2>},
        {{FifthOrder, FifthOrderIsobaric},
         [](const P& p) { return "2-kammarlåda " + p.set1Swedish + " i lilla kammaren."; },
         [](const P& p) { return "2 chamber box " + p.set1Mm + " in the small chamber."; },
         [](const P& p) { return "2 chamber box " + p.set1Inch + " in the small chamber."; }},
        {{FifthOrderThreeChamberIsobaric, FifthOrderThreeChamber},
         [](const P& p) { return "3-kammarlåda " + p.set2Swedish + " i lilla kammaren."; },
         [](const P& p) { return "3 chamber box " + p.set2Mm + " in the small chamber."; },
         [](const P& p) { return "3 chamber box " + p.set2Inch + " in the small chamber."; }},
        // The Hifi types get the inch form of their millimetre text, so that every type has
        // a summary and the SPL suffix never piles up on an old text.
        {{FifthOrderHifi, FifthOrderHifiIsobaric},
         [](const P& p) { return "2-kammarlåda " + p.set2Swedish + " i stora kammaren"; },
         [](const P& p) {
             return "2 chamber box " + p.p2.count + " port(s)" + p.p2.lengthMm + "x ø" + p.p2.diameter +
                    " mm in the large chamber";
         },
         [](const P& p) {
             return "2 chamber box " + p.p2.count + " port(s)" + p.p2.lengthIn + "x" + p.p2.diameterIn +
                    " in in the large chamber";
         }},
    };
    return rows;
}

// The summary of the given row (the user's type), or nothing for a type without one.
std::optional<std::string> summaryText(BoxType row, bool english, bool inch, double qtc) {
    const double vb = results().totalVolume;
    SummaryParts p;
    p.V = numberText(std::floor(vb + 0.5));
    p.Q = numberText(std::floor(100 * qtc + 0.5) / 100);
    p.F = numberText(std::floor(vb / kLitresPerCubicFoot * 100 + 0.5) / 100);
    p.p1 = portTexts(box().port1Count, box().port1Diameter, results().port1Length);
    p.p2 = portTexts(box().port2Count, box().port2Diameter, results().port2Length);
    p.set1Swedish = p.p1.count + " rör" + p.p1.lengthMm + "x ø" + p.p1.diameter + " mm";
    p.set2Swedish = p.p2.count + " rör" + p.p2.lengthMm + "x ø" + p.p2.diameter + " mm";
    p.set1Mm = p.p1.count + " port" + p.p1.lengthMm + "x ø" + p.p1.diameter + " mm";
    p.set2Mm = p.p2.count + " port" + p.p2.lengthMm + "x ø" + p.p2.diameter + " mm";
    p.set1Inch = p.p1.count + " port" + p.p1.lengthIn + "x" + p.p1.diameterIn + " in";
    p.set2Inch = p.p2.count + " port" + p.p2.lengthIn + "x" + p.p2.diameterIn + " in";
    p.set1WholeInch = p.p1.count + " port" + p.p1.lengthIn + "x" + p.p1.diameterWholeIn + " in";

    for (const SummaryRow& r : summaryRows())
        for (const BoxType type : r.types)
            if (type == row) return (!english ? r.swedish : !inch ? r.englishMm : r.englishInch)(p);
    return std::nullopt;
}

// The SPL estimate in dB for the user's type, driver and listening choices.
double splEstimate(const MainWindow& f) {
    const int size = driver().driverSizeInch;
    const double n = driver().driverCount;
    // Power (W) and sensitivity (dB) by size; other sizes leave both at 0.
    double power = 0;
    double sens = 0;
    auto rate = [&](double wattsPerDriver, double db) {
        power = wattsPerDriver * n;
        sens = db;
    };
    if (size <= 6) rate(50, 88);
    else if (size == 8) rate(100, 90);
    else if (size == 10) rate(150, 92);
    else if (size == 12) rate(200, 94);
    else if (size == 15) rate(300, 96);
    else if (size >= 18) rate(450, 98);
    double spl = 0;
    stmt([&] {
        spl = cfinite(sens + 3 * (cpow(driver().driverUnits, 0.9) - 1) + 10 * cpow(power, 0.16) + 8);
    });
    switch (box().type()) {
        case BoxType::SmallSealed: spl -= 5; break;
        case BoxType::Sealed: spl -= 3; break;
        case BoxType::TwoChamber: spl += 2; break;
        case BoxType::ThreeChamber: spl += 5; break;
        case BoxType::TwoChamberIsobaric: spl += 7; break;
        case BoxType::ThreeChamberIsobaric: spl += 10; break;
        case BoxType::IsobaricVented: spl += 3; break;
        case BoxType::FifthOrder: spl += 3; break;
        case BoxType::TwoChamberIsobaricSeriesVented: spl += 3; break;
        case BoxType::ThreeChamberSeriesVented: spl += 5; break;
        case BoxType::ThreeChamberIsobaricSeriesVented: spl += 8; break;
        case BoxType::FifthOrderIsobaric: spl += 7; break;
        case BoxType::FifthOrderThreeChamberIsobaric: spl += 10; break;
        case BoxType::FifthOrderThreeChamber: spl += 9; break;
        default: break;  // Vented, IsobaricSealed, TwoChamberSeriesVented and the Hifi boxes
    }
    if (f.hardRockItem.checked()) spl -= 2;
    if (f.discoItem.checked()) spl -= 1;
    if (f.deepBassItem.checked()) spl += 1;
    if (f.smallCarItem.checked()) spl += 1;
    if (f.sedanCarItem.checked()) spl += 1;
    if (f.stationWagonItem.checked()) spl -= 1;
    if (f.vanItem.checked()) spl -= 3;
    if (spl > 140) stmt([&] { spl = cfinite(100 * cpow((spl - 30) / 100, 0.6) + 34.2); });
    return spl;
}

}  // namespace

void computePartitionsAndStatus() {
    MainWindow& f = mainWindow();
    BoxDesign& b = box();
    BoxResults& r = results();

    // Family mapping: compute as the geometric sibling, keep the user's code.
    // The user's type goes back into boxType when the routine leaves, whichever way it leaves.
    BoxTypeFamilyScope family(BoxTypeFamilyScope::Saved::Clear);
    family.drawAs(partitionSibling(family.userType()));
    const BoxType userType = family.userType();

    // Inputs in millimetres.
    const bool inch = f.inchItem.checked();
    double t = 0, D = 0, E = 0, W = 0, H = 0;
    stmt([&] { t = leadingNumber(b.materialThickness); });
    stmt([&] { D = leadingNumber(f.depthBox.text()); });
    stmt([&] { E = leadingNumber(f.extraLengthBox.text()); });
    stmt([&] { W = leadingNumber(f.widthBox.text()); });
    stmt([&] { H = leadingNumber(f.heightBox.text()); });
    if (inch) {
        stmt([&] { D = cfinite(D * kMmPerInch); });
        stmt([&] { E = cfinite(E * kMmPerInch); });
        stmt([&] { W = cfinite(W * kMmPerInch); });
        stmt([&] { H = cfinite(H * kMmPerInch); });
    }
    if (E != 0) stmt([&] { r.slantAngle = toSingle(catan(cdiv(H, E))); });

    // Partition boards. A: the side-section area (mm²) that chamber 1 needs.
    const BoxType type = b.type();
    double A = 0;
    stmt([&] { A = cdiv(kMm3PerLitre * r.chamber1Volume, W - 2 * t); });
    const bool twoChamber = isOneOf(type, {BoxType::TwoChamber, BoxType::TwoChamberSeriesVented, BoxType::FifthOrder,
                                           BoxType::TwoChamberIsobaric});
    if (twoChamber && b.baffleType1 != 0) addHorizontalPartition(t, D, E, W, A);
    if (twoChamber && b.baffleType3 != 0) {
        if (E == 0) {
            stmt([&] { addBoard((H - 2 * t) * t * (W - 2 * t) / kMm3PerLitre); });
        } else {
            stmt([&] {
                const double a = r.slantAngle;
                addBoard((cdiv(t, csin(a)) + cdiv(t, csin(a))) * (H - 2 * t) / 2 * (W - 2 * t) / kMm3PerLitre);
            });
        }
    }
    if (twoChamber && b.baffleType2 != 0) stmt([&] { addBoard(cdiv(t * r.totalVolume, W - 2 * t)); });
    if (isOneOf(type, {BoxType::ThreeChamber, BoxType::ThreeChamberIsobaric}))
        stmt([&] { addBoard(cdiv(2 * t * r.totalVolume, W - 2 * t)); });

    // Qtc: the driver count (not the units) shares the volume.
    double vq = 0, fs = 0, qtc = 0;
    stmt([&] { vq = driver().vas.value(); });
    if (b.type() == BoxType::IsobaricSealed) vq = vq / 2;
    stmt([&] { fs = driver().fs.value(); });
    stmt([&] {
        const double perDriver = cdiv(r.totalVolume, driver().driverCount);
        qtc = cdiv(driver().qts * (csqrt(cdiv(vq, perDriver) + 1) * fs), fs);
    });

    // The fifth-order isobaric types take their own codes back before the summary.
    if (isOneOf(b.savedType(), {BoxType::FifthOrderIsobaric, BoxType::FifthOrderThreeChamberIsobaric}))
        b.boxType = b.savedBoxType;

    const bool english = q2k::english();
    stmt([&] {
        if (const auto text = summaryText(userType, english, inch, qtc)) f.statusBar.setText(*text);
    });

    family.restore();

    stmt([&] {
        const double spl = splEstimate(f);
        f.statusBar.setText(f.statusBar.text() + " Spl:" + numberText(std::floor(spl + 0.5)) + "dB");
    });
}

}  // namespace q2k
