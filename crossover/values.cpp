// The lines of the value panels: the formulas of every filter section with the program's own
// constants (157000 beside 159 for the first order, 106123 and 318370 for the third-order
// high-pass, 212246 for the third-order low-pass), written with the panel texts, which are
// Swedish in both languages.
#include "crossover/values.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "model/checked.h"
#include "model/numbers.h"

namespace q2k {

namespace {

// The values are written with a point whatever the regional mark is, so that the parts list
// reads the same on every machine.
constexpr char kValueMark = '.';

std::string withValueMark(std::string s) {
    const char mark = regionalDecimalMark();
    if (mark != kValueMark)
        for (char& c : s)
            if (c == mark) c = kValueMark;
    return s;
}

// A part's value in the pattern "0.00", halves away from zero.
std::string valueText(double x) { return withValueMark(formatPattern(x, "0.00")); }
// The slope of a filter order in dB per octave: " 6", " 12" or " 18".
std::string slopeText(float order) { return numberText(static_cast<float>(6.0f * order)); }
// A frequency without a blank, up to 7 digits.
std::string freqText(float f) { return withValueMark(plainNumberText(f)); }
// The impedance with numberText's blank (and no "0" before the point of a value below 1).
std::string impedanceText(float z) { return withValueMark(numberText(z)); }

enum class Kind { Capacitor, Inductor };
// Which frequency a part depends on: the low-pass edge fl or the high-pass edge fh (they differ
// only in a band-pass).
enum class Edge { Low, High };

struct PartFormula {
    const char* name;
    Kind kind;
    double constant;
    Edge edge = Edge::High;
};

// The value of one part; empty when it cannot be computed. A capacitor divides by the frequency
// and the impedance, an inductor by the frequency; a frequency or an impedance below 0 gives no
// value at all, one of 0 gives what the division gives (an inductor of a 0-ohm driver is 0).
std::optional<double> partValue(const PartFormula& p, float f, float z) {
    if (f < 0 || z < 0) return std::nullopt;
    double v = 0;
    const bool ok = stmt([&] {
        if (p.kind == Kind::Capacitor) {
            v = cdiv(p.constant, static_cast<double>(f) * static_cast<double>(z));
        } else {
            // Rounded to single precision before it is formatted.
            v = toSingle(cdiv(p.constant * static_cast<double>(z), static_cast<double>(f)));
        }
    });
    if (!ok) return std::nullopt;
    return v;
}

std::string partLine(const PartFormula& p, double value) {
    return std::string(p.name) + "=" + valueText(value) + (p.kind == Kind::Capacitor ? "µF" : "mH");
}

// The order of a section as the tables know it.
int orderOf(float order) {
    if (order == 2) return 2;
    if (order == 3) return 3;
    return 1;
}

constexpr PartFormula kHighPass1[] = {{"C1", Kind::Capacitor, 157000}};
constexpr PartFormula kHighPass2[] = {{"C1", Kind::Capacitor, 112000}, {"L1", Kind::Inductor, 225}};
constexpr PartFormula kHighPass3[] = {
    {"C1", Kind::Capacitor, 106123}, {"L1", Kind::Inductor, 120}, {"C2", Kind::Capacitor, 318370}};

constexpr PartFormula kLowPass1[] = {{"L1", Kind::Inductor, 159}};
constexpr PartFormula kLowPass2[] = {{"L1", Kind::Inductor, 225}, {"C1", Kind::Capacitor, 112000}};
constexpr PartFormula kLowPass3[] = {
    {"L1", Kind::Inductor, 239}, {"C1", Kind::Capacitor, 212246}, {"L2", Kind::Inductor, 80}};

constexpr Edge H = Edge::High, L = Edge::Low;
constexpr Kind C = Kind::Capacitor, I = Kind::Inductor;

// Band-pass parts by (lower order a, upper order b), in the order they are listed.
constexpr PartFormula kBand11[] = {{"C1", C, 157000, H}, {"L1", I, 159, L}};
constexpr PartFormula kBand21[] = {{"C1", C, 112000, H}, {"L1", I, 159, L}, {"L2", I, 225, H}};
constexpr PartFormula kBand31[] = {{"C1", C, 106123, H}, {"L1", I, 159, L}, {"L2", I, 120, H}, {"C2", C, 318370, H}};
constexpr PartFormula kBand12[] = {{"C1", C, 157000, H}, {"L1", I, 225, L}, {"C2", C, 112000, L}};
constexpr PartFormula kBand22[] = {{"C1", C, 112000, H}, {"L1", I, 225, L}, {"C2", C, 112000, L}, {"L2", I, 225, H}};
constexpr PartFormula kBand32[] = {{"C1", C, 106123, H}, {"L1", I, 225, L}, {"C2", C, 318370, H},
                                   {"L2", I, 120, H},    {"C3", C, 112000, L}};
constexpr PartFormula kBand13[] = {{"C1", C, 157000, H}, {"L1", I, 239, L}, {"C2", C, 212246, L}, {"L2", I, 80, L}};
constexpr PartFormula kBand23[] = {{"C1", C, 112000, H}, {"L1", I, 239, L}, {"C2", C, 212246, L},
                                   {"L2", I, 80, L},     {"L3", I, 225, H}};
constexpr PartFormula kBand33[] = {{"C1", C, 106123, H}, {"L1", I, 239, L}, {"C2", C, 318370, H},
                                   {"L2", I, 80, L},     {"C3", C, 212246, L}, {"L3", I, 120, H}};

std::span<const PartFormula> highPassParts(int n) {
    switch (n) {
    case 2: return kHighPass2;
    case 3: return kHighPass3;
    default: return kHighPass1;
    }
}

std::span<const PartFormula> lowPassParts(int n) {
    switch (n) {
    case 2: return kLowPass2;
    case 3: return kLowPass3;
    default: return kLowPass1;
    }
}

std::span<const PartFormula> bandPassParts(int a, int b) {
    static constexpr std::span<const PartFormula> table[3][3] = {
        {kBand11, kBand12, kBand13}, {kBand21, kBand22, kBand23}, {kBand31, kBand32, kBand33}};
    return table[a - 1][b - 1];
}

// The component lines from `y`, one every 3 units; a part without a value leaves its place
// empty. Returns the y after the last place.
double writeParts(PanelLines& out, double y, std::span<const PartFormula> parts, float fLow, float fHigh, float z) {
    for (const PartFormula& p : parts) {
        if (const auto v = partValue(p, p.edge == Edge::Low ? fLow : fHigh, z)) out.push_back({y, partLine(p, *v)});
        y += 3;
    }
    return y;
}

void writeImpedance(PanelLines& out, double y, float z) {
    stmt([&] { out.push_back({y, "Impedans" + impedanceText(z) + "Ohm"}); });
}

void writeLpad(PanelLines& out, float z, int db) {
    const double a = std::pow(10.0, 0.05 * db);
    const double zd = z;
    if (z >= 0) {
        stmt([&] { out.push_back({75, "R1=" + valueText(cdiv(zd * (a - 1), a)) + "Ohm"}); });
        stmt([&] { out.push_back({78, "R2=" + valueText(cdiv(zd, a - 1)) + "Ohm"}); });
    }
    out.push_back({81, "Dämpning=" + std::to_string(db) + " dB"});
}

void writeConjugate(PanelLines& out, float z, FilterDriverSize size) {
    if (z >= 0) stmt([&] { out.push_back({75, "R1=" + valueText(cfinite(1.25 * static_cast<double>(z))) + "Ohm"}); });
    out.push_back({78, "C2=" + valueText(conjugateCapacitor(size)) + "µF"});
}

float at(const std::array<float, 11>& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(i)] : 0.0f;
}

PanelLines slotLines(const CrossoverInputs& in, int slot) {
    PanelLines out;
    const SlotRole role = slotRole(in.filterType, slot);
    const float z = at(in.driverImpedance, slot + 1);
    switch (role.filter) {
    case SlotFilter::None: break;
    case SlotFilter::HighPass: {
        const float f = at(in.sectionFreq, role.section);
        const float order = at(in.sectionOrder, role.section);
        stmt([&] { out.push_back({60, "Högpass filter" + slopeText(order) + "dB " + freqText(f) + "Hz"}); });
        writeImpedance(out, writeParts(out, 63, highPassParts(orderOf(order)), f, f, z), z);
        if (role.lpad && in.lpadOn) writeLpad(out, z, in.lpadDb);
        break;
    }
    case SlotFilter::LowPass: {
        const float f = at(in.sectionFreq, role.section);
        const float order = at(in.sectionOrder, role.section);
        stmt([&] { out.push_back({60, "Lågpass filter" + slopeText(order) + "dB " + freqText(f) + "Hz"}); });
        writeImpedance(out, writeParts(out, 63, lowPassParts(orderOf(order)), f, f, z), z);
        if (role.conjugate && in.conjugateOn) writeConjugate(out, z, in.driverSize);
        break;
    }
    case SlotFilter::BandPass: {
        const float fh = at(in.sectionFreq, role.section);
        const float fl = at(in.sectionFreq, role.upperSection);
        const float a = at(in.sectionOrder, role.section);
        const float b = at(in.sectionOrder, role.upperSection);
        stmt([&] { out.push_back({60, "Bandpass filter" + slopeText(a) + "dB, " + slopeText(b) + "dB "}); });
        stmt([&] { out.push_back({63, freqText(fh) + "Hz, " + freqText(fl) + "Hz"}); });
        writeImpedance(out, writeParts(out, 66, bandPassParts(orderOf(a), orderOf(b)), fl, fh, z), z);
        break;
    }
    }
    return out;
}

}  // namespace

int conjugateCapacitor(FilterDriverSize size) {
    switch (size) {
    case FilterDriverSize::Size5: return 22;
    case FilterDriverSize::Size6Half:
    case FilterDriverSize::Size8:
    case FilterDriverSize::Size10: return 33;
    case FilterDriverSize::Size12:
    case FilterDriverSize::Size15: return 47;
    }
    return 33;
}

std::array<PanelLines, 4> crossoverPanelLines(const CrossoverInputs& in) {
    std::array<PanelLines, 4> panels;
    for (int k = 0; k < 4; ++k) panels[static_cast<std::size_t>(k)] = slotLines(in, k);
    return panels;
}

}  // namespace q2k
