// The component values of the crossover: for every driver slot the lines of its value panel (a
// heading, the capacitors and inductors, the driver impedance and, where asked for, the L-pad or
// the conjugate link), computed afresh from the filter type, the sections and the impedances.
// The panels on screen (showCrossoverValues) and the filter sheet print the same lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/filter_type.h"

namespace q2k {

// Everything the values depend on.
struct CrossoverInputs {
    int filterType = 0;                   // FilterType; 0 = not chosen
    std::array<float, 11> sectionFreq{};  // Hz, sections 1..6
    std::array<float, 11> sectionOrder{};  // 1, 2, 3 (6, 12, 18 dB per octave)
    std::array<float, 11> driverImpedance{};  // ohm, drivers 1..4 (slot k has driver k + 1)
    bool lpadOn = false;       // lpadCheck ticked
    int lpadDb = 1;            // lpadScroll, 1..24
    bool conjugateOn = false;  // conjugateCheck ticked
    FilterDriverSize driverSize = kDefaultFilterDriverSize;  // filterDriverSizeOptions
};

// One line of a value panel: its y in the panel's coordinates (60 at the top) and its text.
struct PanelLine {
    double y = 0;
    std::string text;
    friend bool operator==(const PanelLine&, const PanelLine&) = default;
};
using PanelLines = std::vector<PanelLine>;

// The lines of the four value panels. A slot the filter type does not use has none; a line
// whose value cannot be computed (a frequency or an impedance of 0, or one below 0) is left
// out while the lines below it keep their places. The decimal mark of the values is ".".
std::array<PanelLines, 4> crossoverPanelLines(const CrossoverInputs& in);

// The inputs as the design state and the filter palette of the main window hold them.
CrossoverInputs readCrossoverInputs();

// The capacitor of the conjugate link (µF) for a driver size.
int conjugateCapacitor(FilterDriverSize size);

}  // namespace q2k
