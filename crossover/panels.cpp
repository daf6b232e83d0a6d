// showCrossoverValues and showFourWayValues: the four value panels valuePanels(0..3) of the filter
// view, cleared and written afresh from the design state and the filter palette at every call.
#include "crossover/panels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "crossover/crossover.h"
#include "model/checked.h"
#include "model/filter_type.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

// The panels' user coordinates: (8, 60) at the top left, (50, 90) at the bottom right.
constexpr double kPanelLeft = 8, kPanelTop = 60, kPanelRight = 50, kPanelBottom = 90;
// Where the lines begin, and their pitch.
constexpr double kLineLeft = 10;
constexpr double kLinePitch = 3;
// The font follows the width of the panels.
constexpr double kTwipsPerPoint = 350;
// A line is written up to this far from the panel's right edge.
constexpr double kLineRight = kPanelRight - 0.5;
// A line too long for its column shrinks to no less than this share of the font size.
constexpr double kSmallestLineShare = 0.6;

// The panel font: its size follows the width of panel 0, and is made smaller where a line of
// text would not fit in the pitch of the lines (a short panel), so that the lines never overlap.
double panelFontPoints(ui::PictureBox& panel, double widthTwips) {
    ui::Graphics& g = panel.graphics;
    double points = widthTwips / kTwipsPerPoint;
    // Font heights do not follow the size exactly (whole pixels), so a few steps down may be needed.
    for (int step = 0; step < 8; ++step) {
        bool fits = true;
        stmt([&] {
            g.font.size = points;
            const double lineUnits = cfinite(g.textHeight());
            if (lineUnits > kLinePitch) {
                fits = false;
                points = points * kLinePitch / lineUnits * 0.97;
            }
        });
        if (fits) break;
    }
    return points;
}

void preparePanel(ui::PictureBox& panel, double widthTwips) {
    ui::Graphics& g = panel.graphics;
    g.font.name = "Arial";
    g.font.name = "Tahoma";  // Tahoma where the system has it
    g.font.bold = false;
    g.font.italic = false;
    g.font.underline = false;
    g.scale(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
    g.font.size = panelFontPoints(panel, widthTwips);
    g.setAutoRedraw(true);
    g.cls();
}

// Writes the lines of every slot of the filter type into its panel.
void writeSlots(MainWindow& w, const CrossoverInputs& in) {
    const std::array<PanelLines, 4> panels = crossoverPanelLines(in);
    for (int k = 0; k < 4; ++k) {
        if (!w.valuePanels.has(k)) continue;
        const PanelLines& lines = panels[static_cast<std::size_t>(k)];
        writePanelLines(w.valuePanels[k].graphics, lines, kLineLeft, kLineRight);
        // The same lines for a screen reader.
        std::string text;
        for (const PanelLine& line : lines) text += (text.empty() ? "" : "\n") + line.text;
        w.valuePanels[k].setAccessibleText(text);
    }
}

FilterDriverSize chosenDriverSize(MainWindow& w) {
    for (const int size : {5, 6, 8, 10, 12, 15})
        if (w.filterDriverSizeOptions.has(size) && w.filterDriverSizeOptions[size].value())
            return static_cast<FilterDriverSize>(size);
    return kDefaultFilterDriverSize;
}

}  // namespace

FittedLine fitLineToColumn(ui::Graphics& m, const std::string& text, double room) {
    const ui::Font font = m.font;
    FittedLine out{text, font.size};
    auto width = [&](const std::string& t, double size) {
        m.font.size = size;
        const double w = m.textWidth(t);
        return std::isfinite(w) ? w : 0.0;
    };
    // Smaller letters first, down to a size that still reads.
    for (double size = font.size; size >= font.size * kSmallestLineShare - 1e-9; size *= 0.9) {
        out.size = size;
        if (width(text, size) <= room) {
            m.font = font;
            return out;
        }
    }
    // Then as many whole characters as fit.
    std::size_t end = text.size();
    while (end > 0 && width(text.substr(0, end), out.size) > room) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    out.text = text.substr(0, end);
    m.font = font;
    return out;
}

void writePanelLines(ui::Graphics& g, const PanelLines& lines, double left, double right) {
    const ui::Font font = g.font;
    for (const PanelLine& line : lines)
        stmt([&] {
            const FittedLine fitted = fitLineToColumn(g, line.text, right - left);
            g.font.size = fitted.size;
            g.currentX = left;
            g.currentY = line.y;
            g.print(fitted.text);
            g.font = font;
        });
}

CrossoverInputs readCrossoverInputs() {
    MainWindow& w = mainWindow();
    const FilterDesign& fd = filter();
    CrossoverInputs in;
    in.filterType = fd.filterType;
    in.sectionFreq = fd.sectionFreq;
    in.sectionOrder = fd.sectionOrder;
    in.driverImpedance = fd.driverImpedance;
    in.lpadOn = w.lpadCheck.value() == 1;
    in.lpadDb = w.lpadScroll.value();
    in.conjugateOn = w.conjugateCheck.value() == 1;
    in.driverSize = chosenDriverSize(w);
    return in;
}

void showCrossoverValues() {
    MainWindow& w = mainWindow();
    // The four panels: font, coordinates, retained drawing on, cleared.
    const double widthTwips = w.valuePanels.has(0) ? w.valuePanels[0].width() : 0;
    for (int k = 0; k < 4; ++k)
        if (w.valuePanels.has(k)) {
            preparePanel(w.valuePanels[k], widthTwips);
            w.valuePanels[k].setAccessibleText({});
        }

    // Every filter type but the four-way one.
    const CrossoverInputs in = readCrossoverInputs();
    if (filterTypeInfo(in.filterType) && !isFilterType(in.filterType, FilterType::FourWay)) writeSlots(w, in);

    // The four-way filter.
    showFourWayValues();

    // What was written stays as each panel's picture.
    for (int k = 0; k < 4; ++k)
        if (w.valuePanels.has(k)) w.valuePanels[k].graphics.setAutoRedraw(false);
}

void showFourWayValues() {
    MainWindow& w = mainWindow();
    const CrossoverInputs in = readCrossoverInputs();
    if (!isFilterType(in.filterType, FilterType::FourWay)) return;
    writeSlots(w, in);
}

}  // namespace q2k
