// The lines of the value panels for every filter type and order, with the L-pad and the
// conjugate link, as worked out by hand from the formulas: C = k / (f Z) in µF, L = k Z / f in
// mH, "0.00" with halves away from zero and "." as the mark; a line whose value cannot be
// computed (a frequency or an impedance of 0 or below) is left out and the lines below keep
// their places.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "crossover/values.h"
#include "model/filter_type.h"
#include "model/numbers.h"

namespace q2k {
namespace {

// A filter state: the type, the sections' frequencies and orders, the drivers' impedances.
CrossoverInputs filterOf(FilterType type, std::initializer_list<float> freqs, std::initializer_list<float> orders,
                         std::initializer_list<float> impedances) {
    // Starts from order 1 and impedance 4 at every index, then fills indices 1, 2, … from each
    // list in turn; index 0 keeps what fill gave it. An empty list keeps those defaults, as
    // UnusedSlotsAndNoFilterTypeStayEmpty uses. The L-pad and conjugate fields keep what
    // CrossoverInputs starts with.
    CrossoverInputs in;
    in.filterType = code(type);
    in.sectionOrder.fill(1);
    in.driverImpedance.fill(4);
    int i = 1;
    for (float f : freqs) in.sectionFreq[static_cast<std::size_t>(i++)] = f;
    i = 1;
    for (float n : orders) in.sectionOrder[static_cast<std::size_t>(i++)] = n;
    i = 1;
    for (float z : impedances) in.driverImpedance[static_cast<std::size_t>(i++)] = z;
    return in;
}

// Takes the inputs by value and returns the changed copy, so one base filter serves both with and
// without the L-pad.
CrossoverInputs withLpad(CrossoverInputs in, int db) {
    in.lpadOn = true;
    in.lpadDb = db;
    return in;
}

// Like withLpad, a changed copy; the driver size chooses the conjugate capacitor, as
// LpadAndConjugateLinkOnTheirSlotsOnly shows.
CrossoverInputs withConjugate(CrossoverInputs in, FilterDriverSize size) {
    in.conjugateOn = true;
    in.driverSize = size;
    return in;
}

using Panels = std::array<PanelLines, 4>;

// Writes each computed line with its y as a whole number, so a failure message shows what the
// panel really held.
std::string describe(const PanelLines& lines) {
    std::string s;
    for (const PanelLine& l : lines) s += "  " + std::to_string(static_cast<int>(l.y)) + " \"" + l.text + "\"\n";
    return s;
}

// Panels left out of a case's braces are value-initialised, so they are empty. check then requires
// those slots to be empty too.
struct Case {
    const char* name;
    CrossoverInputs in;
    Panels expected;
};

// Compares all four slots, used or not, each as a whole: the texts, the y values and the order of
// the lines.
void check(const Case& c) {
    const Panels got = crossoverPanelLines(c.in);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(got[k], c.expected[k]) << c.name << ", slot " << k << ":\n" << describe(got[k]);
}

TEST(CrossoverValues, TwoWayTwelveDecibelsAt3000HzOnEightOhms) {
    // The high-pass lists its capacitor first and the low-pass its inductor first, with the same
    // values at the same frequency and impedance.
    check({"two-way 12 dB", filterOf(FilterType::TwoWay, {3000, 3000}, {2, 2}, {8, 8}),
           {PanelLines{{60, "Lågpass filter 12dB 3000Hz"}, {63, "L1=0.60mH"}, {66, "C1=4.67µF"}, {69, "Impedans 8Ohm"}},
            PanelLines{{60, "Högpass filter 12dB 3000Hz"}, {63, "C1=4.67µF"}, {66, "L1=0.60mH"}, {69, "Impedans 8Ohm"}},
            {},
            {}}});
}

TEST(CrossoverValues, HighPassAndLowPassOfEveryOrder) {
    const Case cases[] = {
        {"high-pass 6 dB at 1000 Hz, 8 ohm (19.625 rounds away from zero)",
         filterOf(FilterType::HighPass, {1000}, {1}, {8}),
         {PanelLines{{60, "Högpass filter 6dB 1000Hz"}, {63, "C1=19.63µF"}, {66, "Impedans 8Ohm"}}}},
        {"high-pass 12 dB at 2500 Hz, 4 ohm", filterOf(FilterType::HighPass, {2500}, {2}, {4}),
         {PanelLines{{60, "Högpass filter 12dB 2500Hz"}, {63, "C1=11.20µF"}, {66, "L1=0.36mH"}, {69, "Impedans 4Ohm"}}}},
        {"high-pass 18 dB at 5000 Hz, 8 ohm", filterOf(FilterType::HighPass, {5000}, {3}, {8}),
         {PanelLines{{60, "Högpass filter 18dB 5000Hz"},
                     {63, "C1=2.65µF"},
                     {66, "L1=0.19mH"},
                     {69, "C2=7.96µF"},
                     {72, "Impedans 8Ohm"}}}},
        {"low-pass 6 dB at 500 Hz, 8 ohm", filterOf(FilterType::LowPass, {500}, {1}, {8}),
         {PanelLines{{60, "Lågpass filter 6dB 500Hz"}, {63, "L1=2.54mH"}, {66, "Impedans 8Ohm"}}}},
        {"low-pass 12 dB at 200 Hz, 6 ohm", filterOf(FilterType::LowPass, {200}, {2}, {6}),
         {PanelLines{{60, "Lågpass filter 12dB 200Hz"}, {63, "L1=6.75mH"}, {66, "C1=93.33µF"}, {69, "Impedans 6Ohm"}}}},
        {"low-pass 18 dB at 500 Hz, 4 ohm", filterOf(FilterType::LowPass, {500}, {3}, {4}),
         {PanelLines{{60, "Lågpass filter 18dB 500Hz"},
                     {63, "L1=1.91mH"},
                     {66, "C1=106.12µF"},
                     {69, "L2=0.64mH"},
                     {72, "Impedans 4Ohm"}}}},
        {"an impedance below 1 keeps numberText's form", filterOf(FilterType::HighPass, {1000}, {1}, {0.5f}),
         {PanelLines{{60, "Högpass filter 6dB 1000Hz"}, {63, "C1=314.00µF"}, {66, "Impedans .5Ohm"}}}},
    };
    for (const Case& c : cases) check(c);
}

TEST(CrossoverValues, BandPassOfEveryPairOfOrders) {
    // 500 Hz and 3000 Hz on 8 ohm; the impedance line follows the component lines.
    auto band = [](float a, float b) { return filterOf(FilterType::BandPass, {500, 3000}, {a, b}, {8}); };
    const Case cases[] = {
        {"6 and 6", band(1, 1),
         {PanelLines{{60, "Bandpass filter 6dB,  6dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=39.25µF"},
                     {69, "L1=0.42mH"},
                     {72, "Impedans 8Ohm"}}}},
        {"12 and 6", band(2, 1),
         {PanelLines{{60, "Bandpass filter 12dB,  6dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=28.00µF"},
                     {69, "L1=0.42mH"},
                     {72, "L2=3.60mH"},
                     {75, "Impedans 8Ohm"}}}},
        {"18 and 6", band(3, 1),
         {PanelLines{{60, "Bandpass filter 18dB,  6dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=26.53µF"},
                     {69, "L1=0.42mH"},
                     {72, "L2=1.92mH"},
                     {75, "C2=79.59µF"},
                     {78, "Impedans 8Ohm"}}}},
        {"6 and 12", band(1, 2),
         {PanelLines{{60, "Bandpass filter 6dB,  12dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=39.25µF"},
                     {69, "L1=0.60mH"},
                     {72, "C2=4.67µF"},
                     {75, "Impedans 8Ohm"}}}},
        {"12 and 12", band(2, 2),
         {PanelLines{{60, "Bandpass filter 12dB,  12dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=28.00µF"},
                     {69, "L1=0.60mH"},
                     {72, "C2=4.67µF"},
                     {75, "L2=3.60mH"},
                     {78, "Impedans 8Ohm"}}}},
        {"18 and 12", band(3, 2),
         {PanelLines{{60, "Bandpass filter 18dB,  12dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=26.53µF"},
                     {69, "L1=0.60mH"},
                     {72, "C2=79.59µF"},
                     {75, "L2=1.92mH"},
                     {78, "C3=4.67µF"},
                     {81, "Impedans 8Ohm"}}}},
        {"6 and 18", band(1, 3),
         {PanelLines{{60, "Bandpass filter 6dB,  18dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=39.25µF"},
                     {69, "L1=0.64mH"},
                     {72, "C2=8.84µF"},
                     {75, "L2=0.21mH"},
                     {78, "Impedans 8Ohm"}}}},
        {"12 and 18", band(2, 3),
         {PanelLines{{60, "Bandpass filter 12dB,  18dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=28.00µF"},
                     {69, "L1=0.64mH"},
                     {72, "C2=8.84µF"},
                     {75, "L2=0.21mH"},
                     {78, "L3=3.60mH"},
                     {81, "Impedans 8Ohm"}}}},
        {"18 and 18: the lowest line of any panel", band(3, 3),
         {PanelLines{{60, "Bandpass filter 18dB,  18dB "},
                     {63, "500Hz, 3000Hz"},
                     {66, "C1=26.53µF"},
                     {69, "L1=0.64mH"},
                     {72, "C2=79.59µF"},
                     {75, "L2=0.21mH"},
                     {78, "C3=8.84µF"},
                     {81, "L3=1.92mH"},
                     {84, "Impedans 8Ohm"}}}},
    };
    for (const Case& c : cases) check(c);
}

TEST(CrossoverValues, LpadAndConjugateLinkOnTheirSlotsOnly) {
    const CrossoverInputs highPass = filterOf(FilterType::HighPass, {2500}, {2}, {4});
    // The L-pad's R1, R2 and Dämpning lines sit at 75, 78 and 81 whatever the panel's length, as
    // do the conjugate link's R1 and C2 at 75 and 78.
    const PanelLines highPassLines{
        {60, "Högpass filter 12dB 2500Hz"}, {63, "C1=11.20µF"}, {66, "L1=0.36mH"}, {69, "Impedans 4Ohm"}};
    // Copies the base lines and appends the extra ones after them.
    auto plus = [](PanelLines lines, std::initializer_list<PanelLine> more) {
        lines.insert(lines.end(), more);
        return lines;
    };
    const PanelLines lowPass8{{60, "Lågpass filter 6dB 500Hz"}, {63, "L1=2.54mH"}, {66, "Impedans 8Ohm"}};
    const PanelLines lowPass4{{60, "Lågpass filter 6dB 500Hz"}, {63, "L1=1.27mH"}, {66, "Impedans 4Ohm"}};
    const PanelLines band{{60, "Bandpass filter 6dB,  6dB "},
                          {63, "500Hz, 3000Hz"},
                          {66, "C1=39.25µF"},
                          {69, "L1=0.42mH"},
                          {72, "Impedans 8Ohm"}};
    // The expected resistances agree with R1 = Z (1 − a) and R2 = Z a / (1 − a), where a =
    // 10^(−dB/20). For 3 dB on 4 ohms, a ≈ 0.708 gives 1.17 and 9.70; for 24 dB on 8 ohms, a ≈
    // 0.063 gives 7.50 and 0.54. The conjugate R1 is 1.25 × Z, and C2 depends on the driver size
    // alone.
    const Case cases[] = {
        {"L-pad of 3 dB on the high-pass", withLpad(highPass, 3),
         {plus(highPassLines, {{75, "R1=1.17Ohm"}, {78, "R2=9.70Ohm"}, {81, "Dämpning=3 dB"}})}},
        {"L-pad of 24 dB on an 8-ohm high-pass", withLpad(filterOf(FilterType::HighPass, {1000}, {1}, {8}), 24),
         {PanelLines{{60, "Högpass filter 6dB 1000Hz"},
                     {63, "C1=19.63µF"},
                     {66, "Impedans 8Ohm"},
                     {75, "R1=7.50Ohm"},
                     {78, "R2=0.54Ohm"},
                     {81, "Dämpning=24 dB"}}}},
        {"the conjugate link changes nothing on a high-pass", withConjugate(highPass, FilterDriverSize::Size15),
         {highPassLines}},
        {"the L-pad changes nothing on a low-pass",
         withLpad(filterOf(FilterType::LowPass, {500}, {1}, {8}), 3), {lowPass8}},
        {"conjugate link, 6.5 inch",
         withConjugate(filterOf(FilterType::LowPass, {500}, {1}, {4}), FilterDriverSize::Size6Half),
         {plus(lowPass4, {{75, "R1=5.00Ohm"}, {78, "C2=33.00µF"}})}},
        {"conjugate link, 15 inch",
         withConjugate(filterOf(FilterType::LowPass, {500}, {1}, {4}), FilterDriverSize::Size15),
         {plus(lowPass4, {{75, "R1=5.00Ohm"}, {78, "C2=47.00µF"}})}},
        {"conjugate link, 5 inch",
         withConjugate(filterOf(FilterType::LowPass, {500}, {1}, {4}), FilterDriverSize::Size5),
         {plus(lowPass4, {{75, "R1=5.00Ohm"}, {78, "C2=22.00µF"}})}},
        {"a band-pass takes neither",
         withConjugate(withLpad(filterOf(FilterType::BandPass, {500, 3000}, {1, 1}, {8}), 6), FilterDriverSize::Size12),
         {band}},
    };
    for (const Case& c : cases) check(c);
}

// In a multi-way filter the lowest slot alone takes the conjugate link and the highest alone the
// L-pad. Each slot reads its own driver impedance, here 4, 6 and 8 ohms. At 6 dB on 8 ohms, a ≈
// 0.501 gives R1 = 3.99 and R2 = 8.04.
TEST(CrossoverValues, ThreeAndFourWayFilters) {
    // The three-way's middle band-pass takes sections 2 and 3, of orders 2 and 1, so its title
    // reads 12dB, 6dB. In the four-way, at 4 ohms, the 250 Hz low-pass values come to about twice
    // those of the 500 Hz case above.
    const Case cases[] = {
        {"three-way with the L-pad (6 dB) and the conjugate link (5 inch)",
         withConjugate(withLpad(filterOf(FilterType::ThreeWay, {500, 500, 5000, 5000}, {3, 2, 1, 3}, {4, 6, 8}), 6),
                       FilterDriverSize::Size5),
         {PanelLines{{60, "Lågpass filter 18dB 500Hz"},
                     {63, "L1=1.91mH"},
                     {66, "C1=106.12µF"},
                     {69, "L2=0.64mH"},
                     {72, "Impedans 4Ohm"},
                     {75, "R1=5.00Ohm"},
                     {78, "C2=22.00µF"}},
          PanelLines{{60, "Bandpass filter 12dB,  6dB "},
                     {63, "500Hz, 5000Hz"},
                     {66, "C1=37.33µF"},
                     {69, "L1=0.19mH"},
                     {72, "L2=2.70mH"},
                     {75, "Impedans 6Ohm"}},
          PanelLines{{60, "Högpass filter 18dB 5000Hz"},
                     {63, "C1=2.65µF"},
                     {66, "L1=0.19mH"},
                     {69, "C2=7.96µF"},
                     {72, "Impedans 8Ohm"},
                     {75, "R1=3.99Ohm"},
                     {78, "R2=8.04Ohm"},
                     {81, "Dämpning=6 dB"}},
          {}}},
        {"four-way with orders 3, 2, 1, 3, 2, 2 on 4 ohm",
         filterOf(FilterType::FourWay, {250, 250, 1000, 1000, 5000, 5000}, {3, 2, 1, 3, 2, 2}, {4, 4, 4, 4}),
         {PanelLines{{60, "Lågpass filter 18dB 250Hz"},
                     {63, "L1=3.82mH"},
                     {66, "C1=212.25µF"},
                     {69, "L2=1.28mH"},
                     {72, "Impedans 4Ohm"}},
          PanelLines{{60, "Bandpass filter 12dB,  6dB "},
                     {63, "250Hz, 1000Hz"},
                     {66, "C1=112.00µF"},
                     {69, "L1=0.64mH"},
                     {72, "L2=3.60mH"},
                     {75, "Impedans 4Ohm"}},
          PanelLines{{60, "Bandpass filter 18dB,  12dB "},
                     {63, "1000Hz, 5000Hz"},
                     {66, "C1=26.53µF"},
                     {69, "L1=0.18mH"},
                     {72, "C2=79.59µF"},
                     {75, "L2=0.48mH"},
                     {78, "C3=5.60µF"},
                     {81, "Impedans 4Ohm"}},
          PanelLines{{60, "Högpass filter 12dB 5000Hz"}, {63, "C1=5.60µF"}, {66, "L1=0.18mH"}, {69, "Impedans 4Ohm"}}}},
    };
    for (const Case& c : cases) check(c);
}

TEST(CrossoverValues, ZeroAndNegativeInputsLeaveTheirLinesOut) {
    // A value that cannot be computed drops its line, while the lines below keep their y. At 0
    // ohms the 18 dB high-pass loses C1 and C2 at 63 and 69 but keeps L1 as 0.00 mH, and its
    // impedance line stays at 72. A negative impedance drops the L-pad and conjugate resistors but
    // keeps Dämpning and C2. The minus sign stands where non-negative numbers have a space.
    const Case cases[] = {
        {"a 0-ohm driver: no capacitors, inductors and resistors 0.00",
         withLpad(filterOf(FilterType::HighPass, {1000}, {3}, {0}), 3),
         {PanelLines{{60, "Högpass filter 18dB 1000Hz"},
                     {66, "L1=0.00mH"},
                     {72, "Impedans 0Ohm"},
                     {75, "R1=0.00Ohm"},
                     {78, "R2=0.00Ohm"},
                     {81, "Dämpning=3 dB"}}}},
        {"a 0-ohm driver keeps the conjugate capacitor",
         withConjugate(filterOf(FilterType::LowPass, {500}, {2}, {0}), FilterDriverSize::Size6Half),
         {PanelLines{{60, "Lågpass filter 12dB 500Hz"},
                     {63, "L1=0.00mH"},
                     {69, "Impedans 0Ohm"},
                     {75, "R1=0.00Ohm"},
                     {78, "C2=33.00µF"}}}},
        {"a section at 0 Hz: no component line", filterOf(FilterType::TwoWay, {3000, 0}, {2, 2}, {8, 8}),
         {PanelLines{{60, "Lågpass filter 12dB 3000Hz"}, {63, "L1=0.60mH"}, {66, "C1=4.67µF"}, {69, "Impedans 8Ohm"}},
          PanelLines{{60, "Högpass filter 12dB 0Hz"}, {69, "Impedans 8Ohm"}}}},
        {"a band-pass edge at 0 Hz leaves out the parts that depend on it",
         filterOf(FilterType::BandPass, {500, 0}, {1, 2}, {8}),
         {PanelLines{{60, "Bandpass filter 6dB,  12dB "},
                     {63, "500Hz, 0Hz"},
                     {66, "C1=39.25µF"},
                     {75, "Impedans 8Ohm"}}}},
        {"a negative frequency gives no value", filterOf(FilterType::HighPass, {-500}, {2}, {8}),
         {PanelLines{{60, "Högpass filter 12dB -500Hz"}, {69, "Impedans 8Ohm"}}}},
        {"a negative impedance gives no value",
         withConjugate(withLpad(filterOf(FilterType::TwoWay, {500, 500}, {1, 1}, {-4, -4}), 3),
                       FilterDriverSize::Size8),
         {PanelLines{{60, "Lågpass filter 6dB 500Hz"}, {66, "Impedans-4Ohm"}, {78, "C2=33.00µF"}},
          PanelLines{{60, "Högpass filter 6dB 500Hz"}, {66, "Impedans-4Ohm"}, {81, "Dämpning=3 dB"}}}},
    };
    for (const Case& c : cases) check(c);
    // Whatever the inputs, no line shows a non-finite value.
    for (const Case& c : cases)
        for (const PanelLines& lines : crossoverPanelLines(c.in))
            for (const PanelLine& l : lines) {
                EXPECT_EQ(l.text.find("inf"), std::string::npos) << c.name << ": " << l.text;
                EXPECT_EQ(l.text.find("nan"), std::string::npos) << c.name << ": " << l.text;
            }
}

TEST(CrossoverValues, UnusedSlotsAndNoFilterTypeStayEmpty) {
    // Codes 0, 7 and −1 are no filter type, so every slot stays empty even with six sections set.
    for (int stored : {0, 7, -1}) {
        CrossoverInputs in = filterOf(FilterType::HighPass, {500, 500, 500, 500, 500, 500}, {}, {});
        in.filterType = stored;  // a stored code that is no filter type
        const Panels got = crossoverPanelLines(in);
        for (const PanelLines& lines : got) EXPECT_TRUE(lines.empty()) << "type " << stored;
    }
    struct Case {
        FilterType type;
        int used;  // slots 0 .. used - 1 have lines
    };
    for (const Case& c : {Case{FilterType::HighPass, 1}, Case{FilterType::LowPass, 1}, Case{FilterType::BandPass, 1},
                          Case{FilterType::TwoWay, 2}, Case{FilterType::ThreeWay, 3}, Case{FilterType::FourWay, 4}}) {
        // Orders and impedances keep their defaults; only the number of used slots is checked,
        // from 1 for the single filters to 4 for the four-way.
        const Panels got = crossoverPanelLines(filterOf(c.type, {500, 500, 5000, 5000, 8000, 8000}, {}, {}));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got[static_cast<std::size_t>(k)].empty(), k >= c.used)
                << "type " << code(c.type) << " slot " << k;
    }
}

TEST(CrossoverValues, ThePointIsTheMarkWhateverTheRegion) {
    // The decimal mark is ',' only around the call and is put back before the check, so later
    // tests see '.' again. L1 = 1.80 and C1 = 13.99 are the 1000 Hz values (1.80 and 14.00) scaled
    // by 1000 / 1000.5.
    setRegionalDecimalMark(',');
    const Panels got = crossoverPanelLines(filterOf(FilterType::LowPass, {1000.5f}, {2}, {8}));
    setRegionalDecimalMark('.');
    EXPECT_EQ(got[0], (PanelLines{{60, "Lågpass filter 12dB 1000.5Hz"},
                                  {63, "L1=1.80mH"},
                                  {66, "C1=13.99µF"},
                                  {69, "Impedans 8Ohm"}}));
}

}  // namespace
}  // namespace q2k
