// The crossover graph's curves and markers, and the one routine that draws the graph on a
// surface (the graph box on screen and the filter sheet on paper share it).
#include "crossover/graph.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "model/checked.h"
#include "model/numbers.h"

namespace q2k {

namespace {

constexpr int kFineGridColour = 7;
constexpr int kCoarseGridColour = 8;

// Coordinates handed to the drawing stay within this range, so that a wild (yet finite)
// frequency gives a line that leaves the picture instead of an absurd pixel.
constexpr double kCoordinateLimit = 100000;
double clampCoordinate(double v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

// The samples: f = k² for k = 4 to 140 (16 Hz to 19600 Hz).
constexpr int kFirstSample = 4, kLastSample = 140;

// The level of a section term with the ratio r (r >= 0): -(2 / sqrt(1 + r^n))^6.5.
double termOfRatio(double r, double order) {
    const double a = cdiv(2, csqrt(1 + cpow(r, order)));
    return -cpow(a, 6.5);
}

float at(const std::array<float, 11>& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(i)] : 0.0f;
}

// One section edge of a curve.
struct Term {
    bool highPass = true;
    int section = 0;
};

// The curves of a filter type in drawing order, each the sum of its terms.
std::vector<std::vector<Term>> curvesOf(int filterType) {
    const Term hp1{true, 1}, lp1{false, 1}, hp2{true, 2}, lp2{false, 2}, lp3{false, 3}, hp4{true, 4}, lp5{false, 5},
        hp6{true, 6};
    switch (filterType) {
    case 1: return {{hp1}};
    case 2: return {{lp1}};
    case 3: return {{hp1, lp2}};
    case 4: return {{hp2}, {lp1}};
    case 5: return {{lp1}, {hp2, lp3}, {hp4}};
    case 6: return {{lp1}, {hp2, lp3}, {hp4, lp5}, {hp6}};
    default: return {};
    }
}

// A line between two points of the screen graph, drawn where the look puts them.
struct Plotter {
    ui::Graphics& g;
    const CrossoverGraphLook& look;
    double y(double v) const { return look.printed ? 5 - v : v; }
    void line(double x1, double y1, double x2, double y2, std::optional<ui::Color> colour = {}) const {
        g.line(clampCoordinate(x1), y(y1), clampCoordinate(x2), y(y2), colour);
    }
    // Text with its top left corner at (x, top), top given on the surface's own scale.
    void text(const std::string& s, double x, double top) const {
        g.currentX = clampCoordinate(x);
        g.currentY = top;
        g.print(s);
    }
};

double X(double f) { return crossoverX(f); }

void drawGrid(const Plotter& p) {
    const ui::Color fine = ui::paletteColor(kFineGridColour);
    const ui::Color coarse = ui::paletteColor(kCoarseGridColour);
    for (int i = 0; i <= 16; ++i) {
        const double y = kCrossoverFloor + 3.3333 * i;
        p.line(X(20), y, 20000, y, fine);
    }
    auto vertical = [&](double f, ui::Color c) { p.line(X(f), kCrossoverFloor, X(f), kCrossoverCeiling, c); };
    for (int f = 20; f <= 100; f += 10) vertical(f, fine);
    for (int f = 100; f <= 1000; f += 100) vertical(f, fine);
    for (int f = 1000; f <= 2000; f += 250) vertical(f, fine);
    for (int f = 2000; f <= 5000; f += 250) vertical(f, fine);
    for (int f = 500; f <= 10000; f += 500) vertical(f, coarse);
}

void drawNumbers(const Plotter& p) {
    const CrossoverGraphLook& look = p.look;
    for (int v = -15; v <= 0; v += 3) {
        const double top = look.printed ? 2 - 3.33 * v + look.labelHeight / 3 : 3.33 * v + look.labelHeight / 3;
        stmt([&] {
            const std::string s = numberText(v);
            p.text(s, look.dbRightX, top);
            p.text(s, look.dbLeftX, top);
        });
    }
    const double top = p.y(kCrossoverFloor);
    p.text("20", X(20) - 300, top);
    p.text("20k", X(20000) - 500, top);
    p.text("100", X(100) - 400, top);
    p.text("500", X(500) - 400, top);
    p.text("1k", X(1000) - 200, top);
    for (int f = 2000; f <= 5000; f += 1000) p.text(numberText(f / 1000), X(f) - 300, top);
    p.text(numberText(10), X(10000) - 400, top);
    p.text(numberText(15), X(15000) - 400, top);
}

void drawForeLines(const Plotter& p) {
    for (int y = -50; y <= 0; y += 10) p.line(X(20), y, 20000, y);
    for (int f = 1000; f <= 20000; f += 1000) p.line(X(f), kCrossoverFloor, X(f), kCrossoverCeiling);
    p.line(X(20), kCrossoverFloor, X(20), kCrossoverCeiling);
    p.line(X(20), kCrossoverCeiling, X(20000), kCrossoverCeiling);
}

}  // namespace

double crossoverX(double f) { return kCrossoverScale * cpow(f, kCrossoverPower); }

double highPassTerm(double f, double fc, double order) {
    if (!(fc > 0)) return 0;  // the division by the frequency fails: the term passes everything
    double term = 0;
    stmt([&] { term = termOfRatio(cdiv(f, fc), order); });
    return term;
}

double lowPassTerm(double f, double fc, double order) {
    double term = 0;
    stmt([&] { term = termOfRatio(fc > 0 ? cdiv(fc, f) : 0.0, order); });
    return term;
}

CrossoverGraph crossoverGraph(const CrossoverGraphInputs& in) {
    CrossoverGraph out;
    const int sections = std::clamp(in.sectionCount, 0, 10);
    for (int s = 1; s <= sections; ++s)
        stmt([&] { out.markers.push_back({s, cfinite(crossoverX(at(in.sectionFreq, s))), s}); });

    int colour = sections + 1;
    for (const std::vector<Term>& terms : curvesOf(in.filterType)) {
        GraphCurve curve;
        curve.colour = colour++;
        for (int k = kFirstSample; k <= kLastSample; ++k) {
            const double f = static_cast<double>(k) * k;
            double y = 0;
            for (const Term& t : terms) {
                const double fc = at(in.sectionFreq, t.section);
                const double n = at(in.sectionOrder, t.section);
                y += t.highPass ? highPassTerm(f, fc, n) : lowPassTerm(f, fc, n);
            }
            if (!(y > kCrossoverFloor)) continue;
            stmt([&] { curve.points.push_back({cfinite(crossoverX(f)), cfinite(y)}); });
        }
        out.curves.push_back(std::move(curve));
    }
    return out;
}

CrossoverGraphLook screenLook(double labelHeight) {
    CrossoverGraphLook look;
    look.labelHeight = labelHeight;
    return look;
}

CrossoverGraphLook printedLook(double labelHeight) {
    CrossoverGraphLook look;
    look.printed = true;
    look.dbLeftX = 2000;
    look.dbRightX = 20100;
    look.labelHeight = labelHeight;
    look.heavyPen = 6;
    return look;
}

void drawCrossoverGraphOn(ui::Graphics& g, const CrossoverGraph& graph, const CrossoverGraphLook& look) {
    const Plotter p{g, look};
    g.drawWidth = 1;
    g.drawMode = ui::DrawMode::CopyPen;
    stmt([&] { drawGrid(p); });
    stmt([&] { drawNumbers(p); });
    stmt([&] { drawForeLines(p); });

    g.drawWidth = look.heavyPen;
    for (const GraphMarker& m : graph.markers)
        p.line(m.x, kCrossoverFloor, m.x, kCrossoverCeiling, ui::paletteColor(m.colour));
    for (const GraphCurve& c : graph.curves) {
        const ui::Color colour = ui::paletteColor(c.colour);
        bool first = true;
        for (const ui::PointF& pt : c.points) {
            const double x = clampCoordinate(pt.x), y = p.y(pt.y);
            if (first) {
                g.pset(x, y, colour);
            } else {
                g.lineTo(x, y, colour);
            }
            first = false;
        }
    }
    g.drawWidth = 1;
}

}  // namespace q2k
