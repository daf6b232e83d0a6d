// The crossover graph's curves and markers, and the drawing routine that the screen graph and
// the filter sheet share: a sample is drawn only above -50 (the first as a point, then lines),
// markers take palette colour s, curves the colours after the sections; a section at 0 Hz or
// below draws no point and no marker that is not finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "crossover/graph.h"
#include "model/filter_type.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/types.h"
#include "tests/support/gui_app.h"

namespace q2k {
namespace {

double X(double f) { return 1025 * std::pow(f, 0.3); }

CrossoverGraphInputs inputsOf(FilterType type, int sections, std::initializer_list<float> freqs,
                              std::initializer_list<float> orders = {}) {
    CrossoverGraphInputs in;
    in.filterType = code(type);
    in.sectionCount = sections;
    in.sectionOrder.fill(1);
    int i = 1;
    for (float f : freqs) in.sectionFreq[static_cast<std::size_t>(i++)] = f;
    i = 1;
    for (float n : orders) in.sectionOrder[static_cast<std::size_t>(i++)] = n;
    return in;
}

// The y of the drawn sample at frequency f, or NaN when that sample is not drawn.
double yAt(const GraphCurve& c, double f) {
    for (const ui::PointF& p : c.points)
        if (std::abs(p.x - X(f)) < 1e-6) return p.y;
    return std::nan("");
}

TEST(CrossoverGraphModel, HighPassAt500HzOfEachOrder) {
    struct Case {
        float order;
        double firstDrawn;  // Hz
    };
    for (const Case& c : {Case{1, 121}, Case{2, 225}, Case{3, 324}}) {
        const CrossoverGraph g = crossoverGraph(inputsOf(FilterType::HighPass, 1, {500}, {c.order}));
        ASSERT_EQ(g.curves.size(), 1u);
        const GraphCurve& curve = g.curves[0];
        EXPECT_EQ(curve.colour, 2);
        ASSERT_FALSE(curve.points.empty());
        EXPECT_NEAR(curve.points.front().x, X(c.firstDrawn), 1e-6) << "order " << c.order;
        for (const ui::PointF& p : curve.points) EXPECT_GT(p.y, -50) << "order " << c.order;
    }
    const CrossoverGraph g = crossoverGraph(inputsOf(FilterType::HighPass, 1, {500}, {1}));
    const GraphCurve& curve = g.curves[0];
    EXPECT_NEAR(curve.points.front().y, -44.75, 0.005);
    EXPECT_TRUE(std::isnan(yAt(curve, 100))) << "-50.04 is not drawn";
    EXPECT_NEAR(yAt(curve, 484), -10.03, 0.005);
    EXPECT_NEAR(yAt(curve, 529), -8.67, 0.005);
    EXPECT_NEAR(curve.points.back().y, 0, 0.01) << "far in the pass band";
    ASSERT_EQ(g.markers.size(), 1u);
    EXPECT_NEAR(g.markers[0].x, X(500), 1e-6);
    EXPECT_EQ(g.markers[0].colour, 1);
}

TEST(CrossoverGraphModel, ATermAtItsCrossoverIsMinus951Units) {
    for (double n : {1.0, 2.0, 3.0}) {
        EXPECT_NEAR(highPassTerm(1000, 1000, n), -9.51, 0.005);
        EXPECT_NEAR(lowPassTerm(1000, 1000, n), -9.51, 0.005);
    }
    EXPECT_NEAR(lowPassTerm(20000, 100, 3), -90.51, 0.01) << "far in the stop band";
}

TEST(CrossoverGraphModel, CurvesAndColoursOfEveryFilterType) {
    struct Case {
        const char* name;
        CrossoverGraphInputs in;
        std::vector<int> curveColours;
        std::vector<int> markerColours;
    };
    const Case cases[] = {
        {"high-pass", inputsOf(FilterType::HighPass, 1, {500}), {2}, {1}},
        {"low-pass", inputsOf(FilterType::LowPass, 1, {500}), {2}, {1}},
        {"band-pass", inputsOf(FilterType::BandPass, 2, {500, 3000}), {3}, {1, 2}},
        {"two-way", inputsOf(FilterType::TwoWay, 2, {1000, 1000}), {3, 4}, {1, 2}},
        {"three-way", inputsOf(FilterType::ThreeWay, 4, {500, 500, 5000, 5000}), {5, 6, 7}, {1, 2, 3, 4}},
        {"four-way", inputsOf(FilterType::FourWay, 6, {250, 250, 1000, 1000, 5000, 5000}), {7, 8, 9, 10},
         {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        const CrossoverGraph g = crossoverGraph(c.in);
        std::vector<int> curves, markers;
        for (const GraphCurve& curve : g.curves) curves.push_back(curve.colour);
        for (const GraphMarker& m : g.markers) markers.push_back(m.colour);
        EXPECT_EQ(curves, c.curveColours) << c.name;
        EXPECT_EQ(markers, c.markerColours) << c.name;
    }
    // Two-way at 1000 and 1000: the markers coincide; the first curve is the high-pass of
    // section 2 (blocked at low frequencies), the second the low-pass of section 1.
    const CrossoverGraph g = crossoverGraph(inputsOf(FilterType::TwoWay, 2, {1000, 1000}));
    EXPECT_DOUBLE_EQ(g.markers[0].x, g.markers[1].x);
    EXPECT_TRUE(std::isnan(yAt(g.curves[0], 100)));
    EXPECT_NEAR(yAt(g.curves[0], 19600), 0, 0.01);
    EXPECT_NEAR(yAt(g.curves[1], 100), 0, 0.05);
    EXPECT_TRUE(std::isnan(yAt(g.curves[1], 19600)));
}

TEST(CrossoverGraphModel, BandPassIsTheSumOfItsEdges) {
    const CrossoverGraph g = crossoverGraph(inputsOf(FilterType::BandPass, 2, {500, 3000}, {1, 2}));
    const double f = 1225;  // 35²
    EXPECT_NEAR(yAt(g.curves[0], f), highPassTerm(f, 500, 1) + lowPassTerm(f, 3000, 2), 1e-9);
    // Edges the wrong way round: nothing of the sum stays above -50.
    EXPECT_TRUE(crossoverGraph(inputsOf(FilterType::BandPass, 2, {5000, 500}, {3, 3})).curves[0].points.empty());
}

TEST(CrossoverGraphModel, ZeroOrNegativeFrequenciesDrawNothingNotFinite) {
    struct Case {
        const char* name;
        CrossoverGraphInputs in;
        std::vector<int> markerSections;  // the markers drawn
        std::vector<int> points;  // drawn samples per curve (-1: not checked here)
    };
    const Case cases[] = {
        // Section 2 at 0 Hz: its high-pass passes everything (a flat line at 0), its marker
        // falls at x = 0, left of the graph.
        {"two-way, section 2 at 0 Hz", inputsOf(FilterType::TwoWay, 2, {1000, 0}), {1, 2}, {137, -1}},
        {"two-way, section 2 below 0 Hz", inputsOf(FilterType::TwoWay, 2, {1000, -500}), {1}, {137, -1}},
        {"low-pass below 0 Hz: blocked", inputsOf(FilterType::LowPass, 1, {-500}), {}, {0}},
        {"band-pass with its low-pass edge at 0 Hz: blocked", inputsOf(FilterType::BandPass, 2, {500, 0}), {1, 2}, {0}},
    };
    for (const Case& c : cases) {
        const CrossoverGraph g = crossoverGraph(c.in);
        std::vector<int> sections;
        for (const GraphMarker& m : g.markers) {
            sections.push_back(m.section);
            EXPECT_TRUE(std::isfinite(m.x)) << c.name;
        }
        EXPECT_EQ(sections, c.markerSections) << c.name;
        ASSERT_EQ(g.curves.size(), c.points.size()) << c.name;
        for (std::size_t i = 0; i < g.curves.size(); ++i) {
            if (c.points[i] >= 0) {
                EXPECT_EQ(g.curves[i].points.size(), static_cast<std::size_t>(c.points[i])) << c.name << ", curve " << i;
            }
            for (const ui::PointF& p : g.curves[i].points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
        }
    }
    const CrossoverGraph flat = crossoverGraph(inputsOf(FilterType::TwoWay, 2, {1000, 0}));
    for (const ui::PointF& p : flat.curves[0].points) EXPECT_EQ(p.y, 0);
    EXPECT_EQ(flat.markers[1].x, 0);
}

// ---------------------------------------------------------------------------------------
// The drawing on a recording surface.

class RecordingSurface : public ui::SurfaceTarget {
public:
    explicit RecordingSurface(int width = 935, int height = 325) : canvas(width, height) {}
    ui::Canvas& drawTarget(bool) override { return canvas; }
    void clearTarget(bool, ui::Color c) override { canvas.clear(c); }
    int pixelWidth() const override { return canvas.width(); }
    int pixelHeight() const override { return canvas.height(); }
    ui::RecordingCanvas canvas;
    ui::Graphics g{*this};
};

class CrossoverGraphDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureGuiApplication("crossover_graph_tests"); }
    RecordingSurface s;

    std::vector<const ui::RecordingCanvas::Op*> ops(const std::string& kind) const {
        std::vector<const ui::RecordingCanvas::Op*> out;
        for (const auto& op : s.canvas.ops)
            if (op.kind == kind) out.push_back(&op);
        return out;
    }
    std::vector<const ui::RecordingCanvas::Op*> linesOf(ui::Color c, double width) const {
        std::vector<const ui::RecordingCanvas::Op*> out;
        for (const auto* op : ops("line"))
            if (op->color == c && op->width == width) out.push_back(op);
        return out;
    }
    ui::PointF px(double x, double y) const { return s.g.toPixels(x, y); }
};

TEST_F(CrossoverGraphDrawing, ScreenGraphOfATwoWayFilter) {
    s.g.scale(1800, 10, 20500, -55);
    const CrossoverGraph graph = crossoverGraph(inputsOf(FilterType::TwoWay, 2, {500, 3000}, {2, 2}));
    const std::vector<GraphText> placed = drawCrossoverGraphOn(s.g, graph, screenLook());

    // The grid: 17 light grey lines across and 37 up (with the repeated 100, 1000 and 2000 Hz
    // lines), 20 grey ones at every 500 Hz; 6 + 20 + 2 lines in the fore colour.
    EXPECT_EQ(linesOf(ui::paletteColor(7), 1).size(), 17u + 37u);
    EXPECT_EQ(linesOf(ui::paletteColor(8), 1).size(), 20u);
    EXPECT_EQ(linesOf(s.g.foreColor, 1).size(), 28u);

    // Markers of pen width 3 in colours 1 and 2, from y -50 to 5.
    for (int sct = 1; sct <= 2; ++sct) {
        const auto markers = linesOf(ui::paletteColor(sct), 3);
        ASSERT_EQ(markers.size(), 1u) << sct;
        const double x = X(sct == 1 ? 500 : 3000);
        EXPECT_NEAR(markers[0]->points[0].x, px(x, 0).x, 1e-6);
        EXPECT_NEAR(markers[0]->points[0].y, px(0, -50).y, 1e-6);
        EXPECT_NEAR(markers[0]->points[1].y, px(0, 5).y, 1e-6);
    }
    // Each curve: its first drawn sample a point, then one line to each further sample.
    for (const GraphCurve& c : graph.curves) {
        const ui::Color colour = ui::paletteColor(c.colour);
        std::size_t points = 0;
        for (const auto* op : ops("point")) points += op->color == colour ? 1 : 0;
        EXPECT_EQ(points, 1u) << c.colour;
        const auto lines = linesOf(colour, 3);
        ASSERT_EQ(lines.size(), c.points.size() - 1) << c.colour;
        EXPECT_NEAR(lines.back()->points[1].x, px(c.points.back().x, 0).x, 1e-6);
        EXPECT_NEAR(lines.back()->points[1].y, px(0, c.points.back().y).y, 1e-6);
    }
    // The numbers: six dB values beside the grid on either side, eleven frequencies under it,
    // drawn where the layout put them.
    std::vector<std::string> texts;
    for (const auto* op : ops("text")) texts.push_back(op->text);
    const std::vector<std::string> expected = {"-15", "-12", "-9", "-6", "-3", "0",  "-15", "-12", "-9", "-6", "-3", "0",
                                               "20",  "100", "500", "1k", "2",  "3",  "4",   "5",   "10", "15", "20k"};
    EXPECT_EQ(texts, expected);
    const auto textOps = ops("text");
    ASSERT_EQ(placed.size(), textOps.size());
    for (std::size_t k = 0; k < placed.size(); ++k) {
        EXPECT_EQ(placed[k].text, textOps[k]->text);
        EXPECT_NEAR(textOps[k]->points[0].x, placed[k].left, 1e-6) << placed[k].text;
        EXPECT_NEAR(textOps[k]->points[0].y, placed[k].top, 1e-6) << placed[k].text;
    }
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_LE(placed[k].left + placed[k].width, px(X(20), 0).x) << "left of the grid: " << placed[k].text;
        EXPECT_GE(placed[k + 6].left, px(20000, 0).x) << "right of the grid: " << placed[k].text;
        EXPECT_LE(placed[k + 6].left + placed[k + 6].width, s.canvas.width()) << placed[k].text;
    }
    EXPECT_GE(placed[16].top, px(0, -50).y - 1) << "the row stands under the grid";
    EXPECT_EQ(s.g.drawWidth, 1);
}

TEST_F(CrossoverGraphDrawing, PaperGraphStandsUprightBelowTheValues) {
    s.g.scale(500, -100, 22000, 70);
    const CrossoverGraph graph = crossoverGraph(inputsOf(FilterType::HighPass, 1, {500}));
    drawCrossoverGraphOn(s.g, graph, printedLook());
    // Every screen y is drawn at 5 - y: the marker runs from y' 55 (screen -50) to 0 (screen 5).
    const auto markers = linesOf(ui::paletteColor(1), 6);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR(markers[0]->points[0].y, px(0, 55).y, 1e-6);
    EXPECT_NEAR(markers[0]->points[1].y, px(0, 0).y, 1e-6);
    const auto curve = linesOf(ui::paletteColor(2), 6);
    ASSERT_EQ(curve.size(), graph.curves[0].points.size() - 1);
    EXPECT_NEAR(curve.back()->points[1].y, px(0, 5 - graph.curves[0].points.back().y).y, 1e-6);
    // The dB numbers beside their lines (0 dB at y' 5, -15 dB at 55), the frequencies under y' 55.
    const auto textOps = ops("text");
    ASSERT_EQ(textOps.size(), 23u);
    for (std::size_t k : {0u, 6u}) {
        EXPECT_EQ(textOps[k]->text, "-15");
        const double middle = textOps[k]->points[0].y + s.canvas.textHeight(textOps[k]->font) / 2;
        EXPECT_NEAR(middle, px(0, 55).y, 0.35 * (px(0, 55).y - px(0, 45).y)) << k;
    }
    EXPECT_GE(textOps[12]->points[0].y, px(0, 55).y - 1);
    // The whole graph lies between y' 0 and 55 (its numbers beyond), and the page's margins hold
    // the numbers: the window stays as it was set.
    for (const auto& op : s.canvas.ops)
        for (const ui::PointF& p : op.points) {
            EXPECT_GE(p.y, px(0, -5).y);
            if (op.kind != "text") {
                EXPECT_LE(p.y, px(0, 56).y);
            }
        }
    EXPECT_DOUBLE_EQ(s.g.scaleLeft(), 500);
    EXPECT_DOUBLE_EQ(s.g.scaleTop(), -100);
    EXPECT_DOUBLE_EQ(s.g.scaleLeft() + s.g.scaleWidth(), 22000);
    EXPECT_DOUBLE_EQ(s.g.scaleTop() + s.g.scaleHeight(), 70);
}

TEST_F(CrossoverGraphDrawing, NoPointOfAnyDrawingIsNotFinite) {
    s.g.scale(1800, 10, 20500, -55);
    const CrossoverGraphInputs cases[] = {
        inputsOf(FilterType::TwoWay, 2, {1000, 0}),
        inputsOf(FilterType::TwoWay, 2, {1000, -500}),
        inputsOf(FilterType::BandPass, 2, {0, 0}, {3, 3}),
        inputsOf(FilterType::LowPass, 1, {3.0e30f}),
        inputsOf(FilterType::FourWay, 6, {1, 2, 3, 4, 5, 6}, {3, 3, 3, 3, 3, 3}),
        inputsOf(FilterType::HighPass, 10, {500}),
    };
    for (const CrossoverGraphInputs& in : cases) {
        s.canvas.reset();
        drawCrossoverGraphOn(s.g, crossoverGraph(in), screenLook());
        EXPECT_FALSE(s.canvas.ops.empty());
        for (const auto& op : s.canvas.ops)
            for (const ui::PointF& p : op.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << op.kind;
    }
}

// ---------------------------------------------------------------------------------------
// Where the numbers stand against the lines and the frame.

// A box in pixels.
struct Box {
    double left, top, right, bottom;
};

// The letters of a number: its width, and the height of its digits within its line.
Box lettersOf(const GraphText& t) {
    return {t.left, t.top + kInkTop * t.height, t.left + t.width, t.top + (kInkTop + kInkHeight) * t.height};
}

double distance(ui::PointF p, const Box& b) {
    const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
    const double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
    return std::hypot(dx, dy);
}

double distance(ui::PointF p, ui::PointF a, ui::PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The distance between the segment from a to b and the box (0 where they meet).
double distance(ui::PointF a, ui::PointF b, const Box& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    auto clip = [&](double p, double q) {  // keeps the part with p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (clip(-dx, a.x - box.left) && clip(dx, box.right - a.x) && clip(-dy, a.y - box.top) && clip(dy, box.bottom - a.y))
        return 0;
    double d = std::min(distance(a, box), distance(b, box));
    for (ui::PointF corner : {ui::PointF{box.left, box.top}, ui::PointF{box.right, box.top},
                              ui::PointF{box.left, box.bottom}, ui::PointF{box.right, box.bottom}})
        d = std::min(d, distance(corner, a, b));
    return d;
}

// The numbers of the graph in drawing order: the left column, the right one, the row.
const std::vector<std::string> kAllNumbers = {"-15", "-12", "-9", "-6", "-3", "0",  "-15", "-12",
                                              "-9",  "-6",  "-3", "0",  "20", "100", "500", "1k",
                                              "2",   "3",   "4",  "5",  "10", "15",  "20k"};

// Pixels of clear paper kept between a number's letters and the ink of any line.
constexpr double kClear = 1.5;

// Every number of every filter type, on the screen at the filter view's sizes (with the fonts
// they give) and on paper: each one present, no line or curve within a clear gap of its letters,
// the letters clear of the frame, the dB numbers as large as the frequency row, and the markers
// and curves within the grid's frequency range.
TEST_F(CrossoverGraphDrawing, NumbersStayClearOfTheLinesAndTheFrame) {
    struct Surface {
        const char* name;
        int width, height;  // pixels
        double points;
        bool printed;
    };
    const Surface surfaces[] = {
        {"design size", 340, 153, 6.5, false}, {"enlarged", 340, 311, 7.875, false},
        {"900x700", 698, 303, 7.675, false},   {"maximised", 1078, 453, 11.425, false},
        {"small", 236, 116, 6.5, false},       {"paper", 935, 325, 10, true},
    };
    struct Filter {
        const char* name;
        CrossoverGraphInputs in;
    };
    const Filter filters[] = {
        {"high-pass", inputsOf(FilterType::HighPass, 1, {500})},
        {"low-pass", inputsOf(FilterType::LowPass, 1, {500})},
        {"band-pass", inputsOf(FilterType::BandPass, 2, {200, 5000})},
        {"two-way on the grid's ends", inputsOf(FilterType::TwoWay, 2, {20, 20000})},
        {"two-way beyond the grid", inputsOf(FilterType::TwoWay, 2, {10, 30000})},
        {"three-way", inputsOf(FilterType::ThreeWay, 4, {300, 300, 3000, 3000}, {2, 2, 2, 2})},
        {"four-way", inputsOf(FilterType::FourWay, 6, {80, 250, 1000, 2500, 5000, 9000})},
    };
    for (const Surface& u : surfaces)
        for (const Filter& c : filters) {
            SCOPED_TRACE(std::string(u.name) + ", " + c.name);
            RecordingSurface r(u.width, u.height);
            r.g.font.name = "Tahoma";
            r.g.font.size = u.points;
            const CrossoverGraphLook look = u.printed ? printedLook() : screenLook();
            if (u.printed) r.g.scale(500, -100, 22000, 70);
            else r.g.scale(1800, 10, 20500, -55);
            const std::vector<GraphText> placed = drawCrossoverGraphOn(r.g, crossoverGraph(c.in), look);

            std::vector<std::string> texts;
            for (const GraphText& t : placed) texts.push_back(t.text);
            ASSERT_EQ(texts, kAllNumbers);
            std::vector<std::string> faults;
            for (const GraphText& t : placed) {
                const Box ink = lettersOf(t);
                if (ink.left < 1 || ink.top < 1 || ink.right > u.width - 1 || ink.bottom > u.height - 1)
                    faults.push_back(t.text + " at the frame");
                for (const auto& op : r.canvas.ops) {
                    if (op.kind != "line" && op.kind != "point") continue;
                    const ui::PointF a = op.points.front(), b = op.points.back();
                    if (distance(a, b, ink) < op.width / 2 + kClear)
                        faults.push_back(t.text + " by a " + op.kind + " of width " + std::to_string(op.width) +
                                         " from " + std::to_string(a.x) + "," + std::to_string(a.y));
                }
            }
            EXPECT_EQ(faults, std::vector<std::string>{});
            // Markers and curves within 20 Hz to 20 kHz.
            const double lo = r.g.toPixels(X(20), 0).x, hi = r.g.toPixels(X(20000), 0).x;
            for (const auto& op : r.canvas.ops)
                if (op.width == look.heavyPen)
                    for (const ui::PointF& pt : op.points) {
                        EXPECT_GE(pt.x, lo - 1e-6) << op.kind;
                        EXPECT_LE(pt.x, hi + 1e-6) << op.kind;
                    }
            for (std::size_t k = 0; k < 12; ++k) {
                EXPECT_GE(placed[k].font.size, placed[12].font.size - 1e-9) << k;
                EXPECT_GE(placed[k].height, placed[12].height) << k;
            }
        }
}

// A curve that leaves the grid's frequency range ends on its border, where it crosses it.
TEST_F(CrossoverGraphDrawing, ACurveEndsOnTheGridsBorder) {
    s.g.scale(1800, 10, 20500, -55);
    const CrossoverGraph graph = crossoverGraph(inputsOf(FilterType::LowPass, 1, {1000}));
    ASSERT_LT(graph.curves[0].points.front().x, X(20)) << "the low-pass begins at 16 Hz";
    drawCrossoverGraphOn(s.g, graph, screenLook());
    const ui::Color colour = ui::paletteColor(graph.curves[0].colour);
    std::vector<const ui::RecordingCanvas::Op*> curve;
    for (const auto& op : s.canvas.ops)
        if (op.color == colour && op.width == 3) curve.push_back(&op);
    ASSERT_GE(curve.size(), 2u);
    EXPECT_EQ(curve[0]->kind, "point");
    EXPECT_NEAR(curve[0]->points[0].x, px(X(20), 0).x, 1e-6);
    EXPECT_NEAR(curve[0]->points[0].y, px(0, 0).y, 0.5) << "the level at 20 Hz, nearly 0 dB";
    EXPECT_EQ(curve[1]->kind, "line");
    EXPECT_NEAR(curve[1]->points[0].x, px(X(20), 0).x, 1e-6);
    EXPECT_NEAR(curve[1]->points[1].x, px(X(25), 0).x, 1e-6) << "then on to the sample at 25 Hz";
}

// A marker beyond the grid's ends (typed at 10 Hz, or dragged past 20 kHz) stays in sight, on
// the end's line, with its full height.
TEST_F(CrossoverGraphDrawing, AMarkerBeyondAnEndIsDrawnOnThatEnd) {
    s.g.scale(1800, 10, 20500, -55);
    drawCrossoverGraphOn(s.g, crossoverGraph(inputsOf(FilterType::TwoWay, 2, {10, 30000})), screenLook());
    const double ends[] = {X(20), X(20000)};
    for (int sct = 1; sct <= 2; ++sct) {
        const auto markers = linesOf(ui::paletteColor(sct), 3);
        ASSERT_EQ(markers.size(), 1u) << sct;
        EXPECT_NEAR(markers[0]->points[0].x, px(ends[sct - 1], 0).x, 1e-6) << sct;
        EXPECT_NEAR(markers[0]->points[0].y, px(0, -50).y, 1e-6) << sct;
        EXPECT_NEAR(markers[0]->points[1].y, px(0, 5).y, 1e-6) << sct;
    }
}

// A layout kept from the drawing before draws what a fresh one draws: after a change of anything
// it depends on, the drawing is the one that a surface drawn so from the start gets.
TEST_F(CrossoverGraphDrawing, AKeptLayoutDrawsAsAFreshOne) {
    const CrossoverGraph graph = crossoverGraph(inputsOf(FilterType::FourWay, 6, {80, 250, 1000, 2500, 5000, 9000}));
    struct Setup {
        int width = 340, height = 153;
        double points = 6.5;
        std::string face = "Tahoma";
        double right = 20500;
        bool printed = false;
    };
    auto draw = [&](const Setup& u) {
        RecordingSurface r(u.width, u.height);
        r.g.font.name = u.face;
        r.g.font.size = u.points;
        if (u.printed) r.g.scale(500, -100, 22000, 70);
        else r.g.scale(1800, 10, u.right, -55);
        drawCrossoverGraphOn(r.g, graph, u.printed ? printedLook() : screenLook());
        return r.canvas.log;
    };
    const Setup base;
    Setup other;
    other.width = 600;
    other.height = 250;
    struct Change {
        const char* name;
        Setup setup;
    };
    std::vector<Change> changes;
    auto change = [&](const char* name, auto edit) {
        Setup u = base;
        edit(u);
        changes.push_back({name, u});
    };
    change("none", [](Setup&) {});
    change("width", [](Setup& u) { u.width = 700; });
    change("height", [](Setup& u) { u.height = 311; });
    change("font size", [](Setup& u) { u.points = 9; });
    change("face", [](Setup& u) { u.face = "Courier New"; });
    change("scale", [](Setup& u) { u.right = 25000; });
    change("paper", [](Setup& u) { u.printed = true; });
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        draw(base);
        const std::vector<std::string> kept = draw(c.setup);
        const std::vector<std::string> again = draw(c.setup);
        draw(other);
        const std::vector<std::string> fresh = draw(c.setup);
        EXPECT_EQ(kept, fresh);
        EXPECT_EQ(again, fresh);
    }
}

}  // namespace
}  // namespace q2k
