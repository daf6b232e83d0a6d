// The filter sheet on the printer: the title naming the filter type, then for every driver of
// the filter its schematic and the lines of its value panel, then the crossover graph on the
// lower part of the page. The values are recomputed from the state of the moment with the
// panels' own formulas and texts; the sheet is Swedish only.
#include "crossover/filter_sheet.h"

#include <array>
#include <cstddef>
#include <string>

#include "crossover/crossover.h"
#include "crossover/graph.h"
#include "crossover/panels.h"
#include "crossover/values.h"
#include "model/checked.h"
#include "model/filter_type.h"
#include "model/state.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

// The sheet's page coordinates: x 0 to 100 across the printable page, y 0 to 200 down it.
constexpr double kPageWidth = 100, kPageHeight = 200;
constexpr double kTitleX = 10, kTitleY = 10;
constexpr double kTitlePoints = 24, kValuePoints = 8;
// Slot k's column: the schematic at (10 + 20 k, 20), 18 wide and 40 high; the value lines below.
constexpr double kColumnLeft = 10, kColumnPitch = 20;
// A value line ends this far before the next column.
constexpr double kColumnGap = 1;
constexpr double kSchematicTop = 20, kSchematicWidth = 18, kSchematicHeight = 40;
// The graph's page coordinates: x 500 to 22000, y' -100 at the top to 70 at the bottom.
constexpr double kGraphLeft = 500, kGraphTop = -100, kGraphRight = 22000, kGraphBottom = 70;
constexpr double kGraphFontDivisor = 1500;

void arialThenTahoma(ui::Graphics& g, double points) {
    g.font.name = "Arial";
    g.font.name = "Tahoma";
    g.font.size = points;
    g.font.bold = false;
    g.font.italic = false;
    g.font.underline = false;
}

}  // namespace

ui::Picture sheetSchematic(int slot) {
    MainWindow& w = mainWindow();
    return w.schematicSlots.has(slot) ? w.schematicSlots[slot].picture() : ui::Picture();
}

void printCrossoverGraph() {
    // The same guard and the same single yield as the graph on screen.
    if (!crossoverDrawingAllowed()) return;
    ui::doEvents();

    ui::Printer& printer = ui::Printer::instance();
    ui::Graphics& g = printer.graphics;
    arialThenTahoma(g, printer.pageHeightTwips() / kGraphFontDivisor);
    g.scale(kGraphLeft, kGraphTop, kGraphRight, kGraphBottom);

    readSectionBoxes();
    const CrossoverGraph graph = crossoverGraph(readCrossoverGraphInputs());
    drawCrossoverGraphOn(g, graph, printedLook());
    g.drawWidth = 1;
}

void printFilterSheet() {
    ui::Printer& printer = ui::Printer::instance();
    ui::Graphics& g = printer.graphics;
    const CrossoverInputs in = readCrossoverInputs();

    // The page's coordinates; the title, its "2000" in light grey on the same line.
    g.scale(0, 0, kPageWidth, kPageHeight);
    g.drawWidth = 1;
    g.drawMode = ui::DrawMode::CopyPen;
    g.foreColor = ui::paletteColor(0);
    g.currentX = kTitleX;
    g.currentY = kTitleY;
    arialThenTahoma(g, kTitlePoints);
    g.print(std::string(sheetTitleOf(in.filterType)), false);
    g.foreColor = ui::paletteColor(7);
    g.print("2000");
    g.foreColor = ui::paletteColor(0);

    // Every driver: its schematic and the lines of its value panel.
    g.font.size = kValuePoints;
    const std::array<PanelLines, 4> panels = crossoverPanelLines(in);
    for (int k = 0; k < slotCountOf(in.filterType); ++k) {
        const double left = kColumnLeft + kColumnPitch * k;
        stmt([&] { g.paintPicture(sheetSchematic(k), left, kSchematicTop, kSchematicWidth, kSchematicHeight); });
        writePanelLines(g, panels[static_cast<std::size_t>(k)], left, left + kColumnPitch - kColumnGap);
    }

    printCrossoverGraph();
    printer.endDoc();
}

}  // namespace q2k
