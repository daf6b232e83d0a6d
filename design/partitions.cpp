// Finishing a calculation: the partition boards of the multi-chamber boxes, Qtc, the design
// summary in the status bar and the sound-pressure estimate appended to it.
//
// Every statement runs with errors ignored: a division, root or conversion that fails skips
// its statement (stmt + the checked helpers) and the routine goes on.
#include <cmath>
#include <optional>
#include <string>

#include "design/design.h"
#include "model/family_scope.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"
#include "forms/form1.h"

namespace q2k {
namespace {

// Partitions and summaries treat some types as their geometric sibling.
std::int16_t partitionSibling(std::int16_t type) {
    switch (type) {
        case 12: return 5;
        case 13: return 4;
        case 14: return 5;
        case 15: return 3;
        case -1: return 0;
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

// The summary of the given row (the user's type), or nothing for a type without one.
std::optional<std::string> summaryText(std::int16_t row, bool english, bool inch, double qtc) {
    const double vb = results().totalVolume;
    const std::string V = numberText(std::floor(vb + 0.5));
    const std::string Q = numberText(std::floor(100 * qtc + 0.5) / 100);
    const std::string F = numberText(std::floor(vb / kLitresPerCubicFoot * 100 + 0.5) / 100);
    const PortTexts p1 = portTexts(box().port1Count, box().port1Diameter, results().port1Length);
    const PortTexts p2 = portTexts(box().port2Count, box().port2Diameter, results().port2Length);
    if (row == -1) row = 0;

    if (!english) {
        const std::string set1 = p1.count + " rör" + p1.lengthMm + "x ø" + p1.diameter + " mm";
        const std::string set2 = p2.count + " rör" + p2.lengthMm + "x ø" + p2.diameter + " mm";
        switch (row) {
            case 0: return "Sluten låda totalvolym" + V + "l, Qtc=" + Q;
            case 1: return "Basreflex totalvolym" + V + "l," + set1 + ".";
            case 6: return "Isobarik Basreflex totalvolym" + V + "l," + set1 + ".";
            case 8: return "Sluten isobarik totalvolym" + V + "l, Qtc=" + Q;
            case 3: case 11: case 5: case 12:
                return "3-kammarlåda " + set2 + " i stora kammaren och " + set1 + " i lilla.";
            case 4: case 10: case 2: case 9:
                return "2-kammarlåda " + set2 + " i stora kammaren och " + set1 + " i lilla.";
            case 7: case 13: return "2-kammarlåda " + set1 + " i lilla kammaren.";
            case 14: case 15: return "3-kammarlåda " + set2 + " i lilla kammaren.";
            case 20: case 22: return "2-kammarlåda " + set2 + " i stora kammaren";
            default: return std::nullopt;
        }
    }
    if (!inch) {
        const std::string set1 = p1.count + " port" + p1.lengthMm + "x ø" + p1.diameter + " mm";
        const std::string set2 = p2.count + " port" + p2.lengthMm + "x ø" + p2.diameter + " mm";
        switch (row) {
            case 0: return "Sealed box volume" + V + "l, Qtc=" + Q;
            case 1: return "Vented box volume" + V + "l," + set1 + ".";
            case 6: return "Isobaric Vented box volume" + V + "l," + set1 + ".";
            case 8: return "Isobaric sealed box volume" + V + "l, Qtc=" + Q;
            case 3: case 11: case 5: case 12:
                return "3 chamber box " + set2 + " in the large chamber & " + set1 + " in the small one.";
            case 4: case 10: case 2: case 9:
                return "2 chamber box " + set2 + " in the large chamber & " + set1 + " in the small one.";
            case 7: case 13: return "2 chamber box " + set1 + " in the small chamber.";
            case 14: case 15: return "3 chamber box " + set2 + " in the small chamber.";
            case 20: case 22:
                return "2 chamber box " + p2.count + " port(s)" + p2.lengthMm + "x ø" + p2.diameter +
                       " mm in the large chamber";
            default: return std::nullopt;
        }
    }
    const std::string set1 = p1.count + " port" + p1.lengthIn + "x" + p1.diameterIn + " in";
    const std::string set2 = p2.count + " port" + p2.lengthIn + "x" + p2.diameterIn + " in";
    // In the two-port texts port set 1 is given in whole inches.
    const std::string set1Whole = p1.count + " port" + p1.lengthIn + "x" + p1.diameterWholeIn + " in";
    switch (row) {
        case 0: return "Sealed box volume" + F + " f³, Qtc=" + Q;
        case 1: return "Vented box volume" + F + " f³," + set1 + ".";
        case 6: return "Isobaric vented box volume" + F + " f³," + set1 + ".";
        case 8: return "Isobaric sealed box volume" + V + "l, Qtc=" + Q;
        case 3: case 11: case 5: case 12:
            return "3 chamber box " + set2 + " in the large chamber & " + set1Whole + " in the small one.";
        case 4: case 10: case 2: case 9:
            return "2 chamber box " + set2 + " in the large chamber & " + set1Whole + " in the small one.";
        case 7: case 13: return "2 chamber box " + set1 + " in the small chamber.";
        case 14: case 15: return "3 chamber box " + set2 + " in the small chamber.";
        // The Hifi types get the inch form of their millimetre text, so that every type has
        // a summary and the SPL suffix never piles up on an old text.
        case 20: case 22:
            return "2 chamber box " + p2.count + " port(s)" + p2.lengthIn + "x" + p2.diameterIn +
                   " in in the large chamber";
        default: return std::nullopt;
    }
}

// The SPL estimate in dB for the user's type, driver and listening choices.
double splEstimate(const Form1& f) {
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
    switch (box().boxType) {
        case -1: spl -= 5; break;
        case 0: spl -= 3; break;
        case 2: spl += 2; break;
        case 3: spl += 5; break;
        case 4: spl += 7; break;
        case 5: spl += 10; break;
        case 6: spl += 3; break;
        case 7: spl += 3; break;
        case 10: spl += 3; break;
        case 11: spl += 5; break;
        case 12: spl += 8; break;
        case 13: spl += 7; break;
        case 14: spl += 10; break;
        case 15: spl += 9; break;
        default: break;  // 1, 8, 9, 20, 22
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
    Form1& f = form1();
    BoxDesign& b = box();
    BoxResults& r = results();

    // Family mapping: compute as the geometric sibling, keep the user's code.
    // The user's type goes back into boxType when the routine leaves, whichever way it leaves.
    BoxTypeFamilyScope family(BoxTypeFamilyScope::Saved::Clear);
    family.drawAs(partitionSibling(family.userType()));
    const std::int16_t userType = family.userType();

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
    const std::int16_t type = b.boxType;
    double A = 0;
    stmt([&] { A = cdiv(kMm3PerLitre * r.chamber1Volume, W - 2 * t); });
    const bool twoChamber = type == 2 || type == 9 || type == 7 || type == 4;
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
    if (type == 3 || type == 5) stmt([&] { addBoard(cdiv(2 * t * r.totalVolume, W - 2 * t)); });

    // Qtc: the driver count (not the units) shares the volume.
    double vq = 0, fs = 0, qtc = 0;
    stmt([&] { vq = driver().vas.value(); });
    if (b.boxType == 8) vq = vq / 2;
    stmt([&] { fs = driver().fs.value(); });
    stmt([&] {
        const double perDriver = cdiv(r.totalVolume, driver().driverCount);
        qtc = cdiv(driver().qts * (csqrt(cdiv(vq, perDriver) + 1) * fs), fs);
    });

    // The fifth-order isobaric types take their own codes back before the summary.
    if (b.savedBoxType == 13 || b.savedBoxType == 14) b.boxType = b.savedBoxType;

    const bool english = shell().englishUi != 0;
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
