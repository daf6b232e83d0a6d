// The crossover graph: the predicted response of the filter on a power-law frequency axis from
// 20 Hz to 20 kHz, with a dB grid, one marker per section and one curve per driver. The curves
// and markers are computed as plain data; one drawing routine puts them with the grid and the
// numbers on any surface: the graph box of the filter view, or the lower part of the filter
// sheet on a printer page.
#pragma once

#include <array>
#include <vector>

#include "design/crossover_axis.h"
#include "design/text_bands.h"
#include "platform/graphics.h"
#include "platform/types.h"

namespace q2k {

// x of a frequency: 1025 f^0.3 (fails the statement for a negative frequency).
double crossoverX(double f);

// What the curves and markers depend on.
struct CrossoverGraphInputs {
    int filterType = 0;
    int sectionCount = 1;
    std::array<float, 11> sectionFreq{};   // Hz
    std::array<float, 11> sectionOrder{};  // 1, 2, 3
};

struct GraphMarker {
    int section = 0;
    double x = 0;
    int colour = 0;  // palette index
};

// The drawn samples of one curve, in screen graph units (only samples above -50 are drawn: the
// first is set as a point, each further one joined to the one drawn before it).
struct GraphCurve {
    int colour = 0;  // palette index
    std::vector<ui::PointF> points;
};

struct CrossoverGraph {
    std::vector<GraphMarker> markers;
    std::vector<GraphCurve> curves;
};

// The level of one section term at f: -(2 / sqrt(1 + r^n))^6.5 with r = f / fc for a high-pass
// and fc / f for a low-pass. A section at 0 Hz (or below) passes everything as a high-pass
// (term 0) and blocks everything as a low-pass.
double highPassTerm(double f, double fc, double order);
double lowPassTerm(double f, double fc, double order);

// Markers and curves. A marker or a sample that cannot be computed is left out; every point
// is finite.
CrossoverGraph crossoverGraph(const CrossoverGraphInputs& in);

// How the graph is put on a surface.
struct CrossoverGraphLook {
    bool printed = false;  // on paper every screen y is drawn at 5 - y
    int heavyPen = 3;      // pen width of markers and curves
};
CrossoverGraphLook screenLook();
CrossoverGraphLook printedLook();

// Grid, numbers, fore-colour lines, markers and curves on a surface whose scale is already set
// (screen: 1800, 10 to 20500, -55; paper: 500, -100 to 22000, 70) and whose font is chosen. Lines
// without a colour take the surface's fore colour; markers and curves stay within the grid's
// frequency range (20 Hz to 20 kHz). Every number is printed whole, with its sign, inside the
// surface and apart from the others: the dB numbers in a column on either side of the grid, each
// beside its line, and the frequencies in a row under it, each under its line, all clear of the
// frame and of whatever is drawn in the grid. Where the margins beside or under the grid are too
// narrow for them, the surface's window is widened on that side and kept so (the grid keeps its
// units); where even that leaves too little of the grid, the dB numbers get narrower, then
// smaller, and where the row is crowded its numbers get smaller and narrower. The layout is kept
// from one drawing to the next while the surface, its scale, its font and the look stay the same.
// Returns where the numbers went (in the surface's pixels) and leaves the pen width at 1 and the
// font as it found it.
std::vector<GraphText> drawCrossoverGraphOn(ui::Graphics& g, const CrossoverGraph& graph, const CrossoverGraphLook& look);

// The numbers of the last drawing of the graph in the filter view.
const std::vector<GraphText>& crossoverGraphTexts();
// Forgets them, as before the first drawing (a test starting on a fresh program).
void forgetCrossoverGraphTexts();

// True when the crossover drawings may draw: the window has loaded and the section boxes are not
// being rewritten (sectionBoxesBusy of the main window).
bool crossoverDrawingAllowed();

// The section boxes read back into sectionFreq by filter type, a zero sectionCount made 1 and a
// zero section 1 frequency made 1000 Hz (both stored), as the screen and the printed graph do.
void readSectionBoxes();
// The inputs of the graph from the design state.
CrossoverGraphInputs readCrossoverGraphInputs();

}  // namespace q2k
