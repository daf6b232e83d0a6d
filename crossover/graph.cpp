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
#include <utility>

#include "model/checked.h"
#include "model/filter_type.h"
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
// The dB numbers stand in two columns, right-aligned before the grid's left border and
// left-aligned after its right end, each centred on its line; the frequencies stand in the row
// under the grid, each centred under its line. Every number is printed whole, keeps a clear gap
// from the frame and from everything drawn in the grid (whose heavy lines reach half a pen
// beyond it), and no line crosses it. Where the surface's margins beside or under the grid are
// too narrow for them, its window is widened on that side, the grid giving up the pixels; only
// when the grid would keep less than kMinGridShare of the surface do the columns get narrower
// letters, then smaller ones. The row keeps clear of the columns' lowest numbers (where they
// reach down into it), and when it has no room so the columns' lowest numbers are lifted out
// of its height.

// The smallest size the numbers shrink to (never more than the size they were given).
constexpr double kMinNumberPoints = 6.5;
// Between the ink of the grid and the letters of a number: this share of its size in pixels,
// and never less than kMinGridGap pixels.
constexpr double kGridGap = 0.2, kMinGridGap = 2;
// Between the frame and the letters of a number: this share of its size, at least kTextGap.
constexpr double kFrameGap = 0.12;
// The share of the surface's width and height that the grid keeps when the window widens.
constexpr double kMinGridShare = 2.0 / 3;
// Side by side, numbers keep about the width of a blank apart.
constexpr double kWordGap = 0.25;
// How far a dB number may leave its line, as a share of the distance between two lines.
constexpr double kNumberSlack = 0.35;
// How far a frequency may leave its line, as a share of the distance to the nearest other line.
constexpr double kRowSlack = 0.45;

// The grid's frequency range, in x.
double gridLeft() { return X(20); }
double gridRight() { return std::max(20000.0, X(20000)); }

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

// The dB numbers from the foot of the grid up, with their levels in dB.
std::vector<std::pair<std::string, int>> dbNumbers() {
    std::vector<std::pair<std::string, int>> out;
    for (int v = -15; v <= 0; v += 3) {
        std::string text = numberText(v);
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        out.emplace_back(std::move(text), v);
    }
    return out;
}

// The surface's window, as Graphics::scale takes it.
struct Window {
    double left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Window&, const Window&) = default;
};

Window windowOf(const ui::Graphics& g) {
    return {g.scaleLeft(), g.scaleTop(), g.scaleLeft() + g.scaleWidth(), g.scaleTop() + g.scaleHeight()};
}

// One axis of a window: its ends a and b (a at pixel 0, b at pixel n) and the grid's ends g0 and
// g1 between them, in the same order.
struct Axis {
    double a, b;
    double share;  // the part of the n pixels that the grid takes
};

// The axis widened as little as gives `before` pixels between a and g0 and `after` pixels
// between g1 and b (a margin that is wide enough keeps its units).
Axis widenAxis(double n, double a, double b, double g0, double g1, double before, double after) {
    const double grid = std::abs(g1 - g0), span = std::abs(b - a);
    if (!(n > 0) || !(grid > 0) || !(span > 0)) return {a, b, 1};
    const double sign = b > a ? 1 : -1, unitsBefore = std::abs(g0 - a), unitsAfter = std::abs(b - g1);
    // Pixels a unit; the margins only grow from round to round, and a few rounds settle them.
    double perUnit = n / span, marginBefore = 0, marginAfter = 0;
    for (int round = 0; round < 12; ++round) {
        marginBefore = std::max(before, unitsBefore * perUnit);
        marginAfter = std::max(after, unitsAfter * perUnit);
        perUnit = (n - marginBefore - marginAfter) / grid;
        if (!(perUnit > 0)) return {a, b, 0};
    }
    return {g0 - sign * marginBefore / perUnit, g1 + sign * marginAfter / perUnit, grid * perUnit / n};
}

// Where the numbers go and the window that makes room for them.
struct NumberPlan {
    Window window;
    std::vector<GraphText> texts;  // the left column, the right column, the row
};

class NumberLayout {
public:
    NumberLayout(const ui::Canvas& probe, double width, double height, const ui::Font& base,
                 const CrossoverGraphLook& look, const Window& window)
        : probe_(probe), base_(base), W_(width), H_(height), reach_(look.heavyPen / 2.0 + 0.5),
          printed_(look.printed), w_(window) {}

    NumberPlan run() {
        widenUnderTheGrid();
        const Squeeze columns = widenBesideTheGrid();
        std::vector<PlacedText> left, right, row;
        const PlacedText probeRow = measured("20", font(kSqueezes.front()));
        const double rowInkTop = rowTopFor(probeRow) + kInkTop * probeRow.text.height;
        for (bool lifted : {false, true}) {
            const double inkBottom = lifted ? rowInkTop - kTextGap : H_;
            layOutColumn(left, columns, inkBottom, false);
            layOutColumn(right, columns, inkBottom, true);
            bool fits = false;
            for (const Squeeze& q : kSqueezes)
                if ((fits = layOutRow(row, q, left, right))) break;
            if (fits) break;
        }
        NumberPlan plan;
        plan.window = w_;
        for (std::vector<PlacedText>* band : {&left, &right, &row})
            for (PlacedText& t : *band) plan.texts.push_back(std::move(t.text));
        return plan;
    }

private:
    double drawnY(double screenY) const { return printed_ ? 5 - screenY : screenY; }
    double px(double x) const { return (clampCoordinate(x) - w_.left) * W_ / (w_.right - w_.left); }
    double py(double screenY) const { return (drawnY(screenY) - w_.top) * H_ / (w_.bottom - w_.top); }
    static double pixels(const ui::Font& f) { return f.size * 96 / 72; }
    double devicePixels(const ui::Font& f) const { return pixels(f) * probe_.dpi() / 96; }
    double gridGap(const ui::Font& f) const { return reach_ + std::max(kMinGridGap, kGridGap * devicePixels(f)); }
    double frameGap(const ui::Font& f) const { return std::max(kTextGap, kFrameGap * devicePixels(f)); }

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

    // The row's letters start a clear gap under the grid.
    double rowTopFor(const PlacedText& t) const {
        const double top = py(kCrossoverFloor) + gridGap(t.text.font) - kInkTop * t.text.height;
        return std::clamp(top, 0.0, std::max(0.0, H_ - t.text.height));
    }

    // The window made tall enough under the grid for the row in its own size, its letters clear
    // of the frame and its whole line inside.
    void widenUnderTheGrid() {
        const PlacedText t = measured("20", font(kSqueezes.front()));
        const double letters = gridGap(t.text.font) + kInkHeight * t.text.height + frameGap(t.text.font);
        const double need = std::max(letters, gridGap(t.text.font) + (1 - kInkTop) * t.text.height);
        const Axis y = widenAxis(H_, w_.top, w_.bottom, drawnY(kCrossoverCeiling), drawnY(kCrossoverFloor), 0, need);
        if (y.share >= kMinGridShare) {
            w_.top = y.a;
            w_.bottom = y.b;
        }
    }

    // The window made wide enough beside the grid for the columns, in the loosest squeeze that
    // leaves the grid its share. Returns that squeeze.
    Squeeze widenBesideTheGrid() {
        for (const Squeeze& q : kSqueezes) {
            const ui::Font f = font(q);
            double widest = 0;
            for (const auto& [text, v] : dbNumbers()) widest = std::max(widest, measured(text, f).text.width);
            const double need = frameGap(f) + widest + gridGap(f);
            const Axis x = widenAxis(W_, w_.left, w_.right, gridLeft(), gridRight(), need, need);
            if (x.share >= kMinGridShare || &q == &kSqueezes.back()) {
                if (x.share > 0) {
                    w_.left = x.a;
                    w_.right = x.b;
                }
                return q;
            }
        }
        return kSqueezes.back();
    }

    // One column of dB numbers; with `after` the one after the grid's right end.
    // inkBottom: the lowest the letters may go.
    void layOutColumn(std::vector<PlacedText>& texts, const Squeeze& q, double inkBottom, bool after) const {
        const double border = px(after ? gridRight() : gridLeft());
        const double pitch = std::abs(py(3.33 * 3) - py(0));
        const ui::Font f = font(q);
        texts.clear();
        for (const auto& [text, v] : dbNumbers()) {
            PlacedText t = measured(text, f);
            const double gap = gridGap(f);
            t.text.left = after ? border + gap : border - gap - t.text.width;
            // Wider than the margin even so: the number stays whole, reaching towards the grid.
            const double frame = frameGap(f);
            t.text.left = std::clamp(t.text.left, frame, std::max(frame, W_ - frame - t.text.width));
            t.want = py(3.33 * v);
            t.slack = kNumberSlack * pitch;
            texts.push_back(std::move(t));
        }
        std::vector<PlacedText*> band;
        double hi = H_;
        for (PlacedText& t : texts) {
            band.push_back(&t);
            hi = std::min(hi, inkBottom + (1 - kInkTop - kInkHeight) * t.text.height);
        }
        fitBand(band, 0, hi, false);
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
        const double top = rowTopFor(texts.front());
        for (PlacedText& t : texts) t.text.top = top;
        const double inkTop = texts.front().inkTop(), inkBottom = texts.front().inkBottom();
        const double gap = std::max(kTextGap, kWordGap * devicePixels(f));
        double lo = frameGap(f), hi = W_ - frameGap(f);
        for (const PlacedText& t : left)
            if (t.inkTop() < inkBottom && inkTop < t.inkBottom()) lo = std::max(lo, t.text.left + t.text.width + gap);
        for (const PlacedText& t : right)
            if (t.inkTop() < inkBottom && inkTop < t.inkBottom()) hi = std::min(hi, t.text.left - gap);
        std::vector<PlacedText*> band;
        for (PlacedText& t : texts) band.push_back(&t);
        return fitBand(band, lo, hi, true);
    }

    const ui::Canvas& probe_;
    const ui::Font base_;
    const double W_, H_;
    const double reach_;  // how far the heavy lines' ink reaches beyond the grid, in pixels
    const bool printed_;
    Window w_;
};

// What the numbers' layout depends on. The measures of a sample text stand for the surface's way
// of measuring (a printer page and a recording canvas measure unlike a picture).
struct PlanKey {
    double width, height, dpi, sampleWidth, sampleHeight;
    ui::Font font;
    bool printed;
    int heavyPen;
    Window window;
    friend bool operator==(const PlanKey&, const PlanKey&) = default;
};

// The layout of the last drawing, made again only when something it depends on has changed:
// every drawing would otherwise measure and push the same numbers into the same places again.
const NumberPlan& numberPlan(ui::Graphics& g, const CrossoverGraphLook& look) {
    static std::optional<std::pair<PlanKey, NumberPlan>> last;
    const ui::Canvas& probe = g.target().measureTarget(g.autoRedraw());
    PlanKey key{static_cast<double>(g.pixelWidth()),
                static_cast<double>(g.pixelHeight()),
                probe.dpi(),
                probe.textWidth("-15", g.font),
                probe.textHeight(g.font),
                g.font,
                look.printed,
                look.heavyPen,
                windowOf(g)};
    if (!last || !(last->first == key)) {
        NumberPlan plan = NumberLayout(probe, key.width, key.height, g.font, look, key.window).run();
        last.emplace(std::move(key), std::move(plan));
    }
    return last->second;
}

// Prints the numbers where the layout put them, each in its own font; the graph's font stays.
void drawNumbers(ui::Graphics& g, const std::vector<GraphText>& texts) {
    const ui::Font font = g.font;
    printGraphNumbers(g, texts);
    g.font = font;
}

// The pieces of a curve within the grid's frequency range: its drawn samples in order, where it
// crosses the grid's border a piece ending (or starting) on the border.
std::vector<std::vector<ui::PointF>> piecesInTheGrid(const std::vector<ui::PointF>& points) {
    const double lo = gridLeft(), hi = gridRight();
    auto inside = [&](const ui::PointF& pt) { return pt.x >= lo && pt.x <= hi; };
    auto onEdge = [](const ui::PointF& a, const ui::PointF& b, double x) {
        return ui::PointF{x, a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y)};
    };
    std::vector<std::vector<ui::PointF>> pieces;
    bool open = false;  // the last piece goes on
    for (std::size_t k = 0; k < points.size(); ++k) {
        const ui::PointF& pt = points[k];
        if (k > 0) {
            const ui::PointF& from = points[k - 1];
            // The borders this step crosses, in the order it crosses them.
            std::vector<double> edges;
            for (double edge : {lo, hi})
                if ((from.x - edge) * (pt.x - edge) < 0) edges.push_back(edge);
            if (edges.size() == 2 && from.x > pt.x) std::swap(edges[0], edges[1]);
            for (double edge : edges) {
                if (!open) pieces.emplace_back();
                pieces.back().push_back(onEdge(from, pt, edge));
                open = !open;
            }
        }
        if (inside(pt)) {
            if (!open) pieces.emplace_back();
            pieces.back().push_back(pt);
            open = true;
        } else {
            open = false;
        }
    }
    return pieces;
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
    for (const CurveTerms& curveTerms : graphCurvesOf(in.filterType)) {
        GraphCurve curve;
        curve.colour = colour++;
        for (int k = kFirstSample; k <= kLastSample; ++k) {
            const double f = static_cast<double>(k) * k;
            double y = 0;
            for (const CurveTerm& t : curveTerms.used()) {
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
    // The numbers first: their room beside and under the grid may widen the window.
    std::vector<GraphText> numbers;
    stmt([&] {
        const NumberPlan& plan = numberPlan(g, look);
        const Window& w = plan.window;
        if (!(w == windowOf(g))) g.scale(w.left, w.top, w.right, w.bottom);
        numbers = plan.texts;
    });
    stmt([&] { drawGrid(p); });
    drawNumbers(g, numbers);
    stmt([&] { drawForeLines(p); });

    // Markers and curves stay within the grid's frequency range. A marker beyond an end (typed
    // below 20 Hz, or dragged to the edge) is drawn on that end's line, so it never vanishes
    // from under the mouse and never reaches the numbers.
    g.drawWidth = look.heavyPen;
    for (const GraphMarker& m : graph.markers) {
        const double x = std::clamp(m.x, gridLeft(), gridRight());
        p.line(x, kCrossoverFloor, x, kCrossoverCeiling, ui::paletteColor(m.colour));
    }
    for (const GraphCurve& c : graph.curves) {
        const ui::Color colour = ui::paletteColor(c.colour);
        for (const std::vector<ui::PointF>& piece : piecesInTheGrid(c.points)) {
            g.pset(piece.front().x, p.y(piece.front().y), colour);
            for (std::size_t k = 1; k < piece.size(); ++k) g.lineTo(piece[k].x, p.y(piece[k].y), colour);
        }
    }
    g.drawWidth = 1;
    return numbers;
}

}  // namespace q2k
