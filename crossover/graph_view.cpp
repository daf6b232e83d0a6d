// drawCrossoverGraph: the crossover graph in the graph box responseGraph of the filter view. It reads
// the section boxes back into the section frequencies, draws the graph anew and ends by writing
// the value panels.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "crossover/crossover.h"
#include "crossover/graph.h"
#include "design/response_graph.h"
#include "model/checked.h"
#include "model/filter_type.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "forms/main_view.h"

namespace q2k {

namespace {

// Below these sizes (points) the graph's numbers would no longer be readable; above them the
// sizes follow the picture's height.
constexpr double kMinNumberPoints = 6.5;

// The section boxes in section order.
std::array<ui::TextBox*, 6> sectionBoxes(MainWindow& w) {
    return {&w.depthBox, &w.widthBox, &w.heightBox, &w.extraLengthBox, &w.angleBox, &w.sixthSectionBox};
}

std::array<ui::Label*, 8> graphLabels(MainWindow& w) {
    return {&w.f3dBLabel,   &w.f3dBUnitLabel,  &w.lowFrequencyLabel, &w.highFrequencyLabel,
            &w.zeroDbLabel, &w.minus15DbLabel, &w.plus15DbLabel,     &w.dbUnitLabel};
}

}  // namespace

bool crossoverDrawingAllowed() {
    return shell().loadingDone == -1 && !mainWindow().sectionBoxesBusy;
}

void readSectionBoxes() {
    MainWindow& w = mainWindow();
    FilterDesign& fd = filter();
    const std::array<ui::TextBox*, 6> boxes = sectionBoxes(w);
    const int n = sectionCountOf(fd.filterType);
    for (int s = 1; s <= n; ++s)
        stmt([&] { fd.sectionFreq[static_cast<std::size_t>(s)] = toSingle(leadingNumber(boxes[static_cast<std::size_t>(s - 1)]->text())); });
    if (fd.sectionCount == 0) fd.sectionCount = 1;
    if (fd.sectionFreq[1] == 0) fd.sectionFreq[1] = 1000;
}

CrossoverGraphInputs readCrossoverGraphInputs() {
    const FilterDesign& fd = filter();
    CrossoverGraphInputs in;
    in.filterType = fd.filterType;
    in.sectionCount = fd.sectionCount;
    in.sectionFreq = fd.sectionFreq;
    in.sectionOrder = fd.sectionOrder;
    return in;
}

namespace {
// Where the last drawing put its numbers.
std::vector<GraphText> g_graphTexts;
}  // namespace

const std::vector<GraphText>& crossoverGraphTexts() { return g_graphTexts; }

void forgetCrossoverGraphTexts() { g_graphTexts.clear(); }

void placeCrossoverGraph() {
    MainWindow& w = mainWindow();
    const double W = w.workArea.width();
    const double H = w.workArea.height();
    const bool enlarged = graphEnlarged();
    stmt([&] {
        const auto size = [](double v) { return std::max(0, toInt32(v)); };
        if (enlarged)
            w.responseGraph.move(0, 0, size(W), size(H));
        else
            w.responseGraph.move(0, toInt32(H / 2), size(W), size(H / 2));
    });
    // The schematics and value panels lie over the upper half of the work area: they give way to
    // the enlarged graph, as the box views do in the box view.
    for (int k = 0; k < 4; ++k) {
        w.schematicSlots[k].setVisible(!enlarged);
        w.valuePanels[k].setVisible(!enlarged);
    }
}

namespace {

// Font, cleared, the graph's coordinates, persistent drawing off.
void prepareGraphPicture(ui::Graphics& g) {
    g.font.name = "Arial";
    g.font.name = "Tahoma";
    g.font.bold = false;
    g.font.italic = false;
    g.font.underline = false;
    g.setAutoRedraw(false);
    g.cls();
    g.scale(kCrossoverLeft, kCrossoverTop, kCrossoverRight, kCrossoverBottom);
}

// The box graph's labels hidden; their size follows the graph (f3dBLabel sizes itself to its
// text).
void hideBoxGraphLabels(MainWindow& w, double heightTwips, double enlarged) {
    ui::PictureBox& pic = w.responseGraph;
    const double labelPoints = heightTwips / 300 * (1 - 0.3001 * enlarged);
    for (ui::Label* label : graphLabels(w)) {
        label->setVisible(false);
        stmt([&] { label->setFontSize(cfinite(labelPoints)); });
    }
    stmt([&] {
        ui::ImageCanvas probe(1, 1);
        const double h = cfinite(probe.textHeight(w.f3dBLabel.font()));
        w.f3dBLabel.setHeight(toInt32(std::ceil(h) * pic.twipsPerPixelY()));
    });
}

}  // namespace

// The picture is prepared and the section frequencies read back from the boxes before the
// graph's inputs are read; the value panels follow the graph.
void drawCrossoverGraph() {
    MainWindow& w = mainWindow();
    // Nothing while loading or while the section boxes are being rewritten.
    if (!crossoverDrawingAllowed()) return;
    // A pending redraw may run here, to its end, before this call draws anything.
    ui::doEvents();

    ui::PictureBox& pic = w.responseGraph;
    ui::Graphics& g = pic.graphics;
    const double heightTwips = pic.height();
    const double enlarged = graphEnlarged() ? 1 : 0;

    prepareGraphPicture(g);
    readSectionBoxes();
    hideBoxGraphLabels(w, heightTwips, enlarged);

    // Persistent drawing on, cleared; the numbers' font.
    g.setAutoRedraw(true);
    g.cls();
    g.font.size = std::max(kMinNumberPoints, heightTwips / 600);

    // Grid, numbers, lines, markers and curves.
    const CrossoverGraph graph = crossoverGraph(readCrossoverGraphInputs());
    g_graphTexts = drawCrossoverGraphOn(g, graph, screenLook());
    g.setAutoRedraw(false);  // the drag lines are drawn over the graph without being kept

    // The value panels.
    showCrossoverValues();
}

}  // namespace q2k
