// The crossover graph's curves and markers, and the one routine that draws the graph on a
// surface (the graph box on screen and the filter sheet on paper share it).
#include "crossover/graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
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

// ---------------------------------------------------------------------------------------
// Where the numbers go.
//
// The dB numbers stand in two columns, right-aligned against the grid's left border and
// left-aligned after its right end, each centred on its line; the frequencies stand in the row
// under the grid, each centred under its line. Every number is printed whole and inside the
// surface: a column wider than its margin gets narrower letters, then smaller ones; the row keeps
// clear of the columns' lowest numbers (where they reach down into it), and when it has no room
// so the columns' lowest numbers are lifted out of its height.

// The smallest size the numbers shrink to (never more than the size they were given).
constexpr double kMinNumberPoints = 6.5;
// The dB numbers keep this share of their size in pixels from the grid's border.
constexpr double kAxisGap = 0.15;
// Side by side, numbers keep about the width of a blank apart.
constexpr double kWordGap = 0.25;
// How far a dB number may leave its line, as a share of the distance between two lines.
constexpr double kNumberSlack = 0.35;
// How far a frequency may leave its line, as a share of the distance to the nearest other line.
constexpr double kRowSlack = 0.45;

struct RowNumber {
    const char* text;
    int f;
};
constexpr std::array<RowNumber, 11> kRowNumbers = {{{"20", 20},
                                                    {"100", 100},
                                                    {"500", 500},
                                                    {"1k", 1000},
                                                    {"2", 2000},
                                                    {"3", 3000},
                                                    {"4", 4000},
                                                    {"5", 5000},
                                                    {"10", 10000},
                                                    {"15", 15000},
                                                    {"20k", 20000}}};

class NumberLayout {
public:
    NumberLayout(ui::Graphics& g, const CrossoverGraphLook& look)
        : g_(g), look_(look), probe_(g.target().measureTarget(g.autoRedraw())), base_(g.font),
          W_(g.pixelWidth()), H_(g.pixelHeight()) {}

    std::vector<GraphText> run() {
        std::vector<PlacedText> left, right, row;
        const double rowTop = rowTopFor(measured("20", font(kSqueezes.front())).text.height);
        const double rowInkTop = rowTop + kInkTop * measured("20", font(kSqueezes.front())).text.height;
        bool fits = false;
        for (bool lifted : {false, true}) {
            const double inkBottom = lifted ? rowInkTop - kTextGap : H_;
            for (const Squeeze& q : kSqueezes)
                if (layOutColumn(left, q, inkBottom, false) && layOutColumn(right, q, inkBottom, true)) break;
            for (const Squeeze& q : kSqueezes)
                if ((fits = layOutRow(row, q, left, right))) break;
            if (fits) break;
        }
        std::vector<GraphText> out;
        for (std::vector<PlacedText>* band : {&left, &right, &row})
            for (PlacedText& t : *band) out.push_back(std::move(t.text));
        return out;
    }

private:
    double px(double x) const { return g_.toPixels(clampCoordinate(x), 0).x; }
    double py(double screenY) const { return g_.toPixels(0, look_.printed ? 5 - screenY : screenY).y; }
    static double pixels(const ui::Font& f) { return f.size * 96 / 72; }
    double devicePixels(const ui::Font& f) const { return pixels(f) * probe_.dpi() / 96; }

    ui::Font font(const Squeeze& q) const {
        ui::Font f = base_;
        f.size = std::max(std::min(base_.size, kMinNumberPoints), base_.size * q.size);
        f.stretch = q.stretch;
        return f;
    }
    PlacedText measured(const std::string& text, const ui::Font& f) const {
        PlacedText t;
        t.text.text = text;
        t.text.font = f;
        const double w = probe_.textWidth(text, f), h = probe_.textHeight(f);
        t.text.width = std::isfinite(w) ? w : 0;
        t.text.height = std::isfinite(h) ? std::ceil(h) : 0;
        return t;
    }
    double rowTopFor(double height) const { return std::clamp(py(kCrossoverFloor), 0.0, std::max(0.0, H_ - height)); }

    // One column of dB numbers; with `after` the one after the grid's right end.
    // inkBottom: the lowest the letters may go.
    bool layOutColumn(std::vector<PlacedText>& texts, const Squeeze& q, double inkBottom, bool after) const {
        const double border = after ? px(std::max(20000.0, X(20000))) : px(X(20));
        const double pitch = std::abs(py(3.33 * 3) - py(0));
        bool inside = false;
        // The widest letters (up to the squeeze's) with which every number fits the margin.
        for (const Squeeze& narrower : kSqueezes) {
            if (narrower.stretch > q.stretch) continue;
            texts.clear();
            inside = true;
            for (int v = -15; v <= 0; v += 3) {
                std::string text = numberText(v);
                if (!text.empty() && text.front() == ' ') text.erase(0, 1);
                PlacedText t = measured(text, font(Squeeze{q.size, narrower.stretch}));
                const double gap = std::max(kTextGap, kAxisGap * devicePixels(t.text.font));
                t.text.left = after ? border + gap : border - gap - t.text.width;
                inside = inside && t.text.left >= 0 && t.text.left + t.text.width <= W_;
                t.want = py(3.33 * v);
                t.slack = kNumberSlack * pitch;
                texts.push_back(std::move(t));
            }
            if (inside) break;
        }
        // Wider than the margin even so: the number stays whole, reaching over the grid's end.
        for (PlacedText& t : texts) t.text.left = std::clamp(t.text.left, 0.0, std::max(0.0, W_ - t.text.width));
        std::vector<PlacedText*> band;
        double hi = H_;
        for (PlacedText& t : texts) {
            band.push_back(&t);
            hi = std::min(hi, inkBottom + (1 - kInkTop - kInkHeight) * t.text.height);
        }
        return fitBand(band, 0, hi, false) && inside;
    }

    // The frequencies under their lines, between the columns' numbers that reach into the row.
    bool layOutRow(std::vector<PlacedText>& texts, const Squeeze& q, const std::vector<PlacedText>& left,
                   const std::vector<PlacedText>& right) const {
        texts.clear();
        const ui::Font f = font(q);
        std::vector<double> at;
        for (const RowNumber& n : kRowNumbers) at.push_back(px(X(n.f)));
        for (std::size_t k = 0; k < kRowNumbers.size(); ++k) {
            PlacedText t = measured(kRowNumbers[k].text, f);
            t.want = at[k];
            double nearest = std::numeric_limits<double>::infinity();
            if (k > 0) nearest = std::min(nearest, at[k] - at[k - 1]);
            if (k + 1 < at.size()) nearest = std::min(nearest, at[k + 1] - at[k]);
            t.slack = kRowSlack * nearest;
            texts.push_back(std::move(t));
        }
        const double top = rowTopFor(texts.front().text.height);
        for (PlacedText& t : texts) t.text.top = top;
        const double inkTop = texts.front().inkTop(), inkBottom = texts.front().inkBottom();
        const double gap = std::max(kTextGap, kWordGap * devicePixels(f));
        double lo = 0, hi = W_;
        for (const PlacedText& t : left)
            if (t.inkTop() < inkBottom && inkTop < t.inkBottom()) lo = std::max(lo, t.text.left + t.text.width + gap);
        for (const PlacedText& t : right)
            if (t.inkTop() < inkBottom && inkTop < t.inkBottom()) hi = std::min(hi, t.text.left - gap);
        std::vector<PlacedText*> band;
        for (PlacedText& t : texts) band.push_back(&t);
        return fitBand(band, lo, hi, true);
    }

    ui::Graphics& g_;
    const CrossoverGraphLook& look_;
    const ui::Canvas& probe_;
    const ui::Font base_;
    const double W_, H_;
};

// Prints the numbers where the layout put them, each in its own font.
void drawNumbers(ui::Graphics& g, const std::vector<GraphText>& texts) {
    const ui::Font font = g.font;
    for (const GraphText& t : texts)
        stmt([&] {
            g.font = t.font;
            const ui::PointF at = g.fromPixels(t.left, t.top);
            g.currentX = at.x;
            g.currentY = at.y;
            g.print(t.text, false);
        });
    g.font = font;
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

CrossoverGraphLook screenLook() { return {}; }

CrossoverGraphLook printedLook() {
    CrossoverGraphLook look;
    look.printed = true;
    look.heavyPen = 6;
    return look;
}

std::vector<GraphText> drawCrossoverGraphOn(ui::Graphics& g, const CrossoverGraph& graph, const CrossoverGraphLook& look) {
    const Plotter p{g, look};
    g.drawWidth = 1;
    g.drawMode = ui::DrawMode::CopyPen;
    stmt([&] { drawGrid(p); });
    std::vector<GraphText> numbers;
    stmt([&] { numbers = NumberLayout(g, look).run(); });
    drawNumbers(g, numbers);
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
    return numbers;
}

}  // namespace q2k
