// The response graph in Picture3: grids, numbers, markers, the eight caption labels and the
// predicted response of the box with the cabin or room gain; the enlarged graph and the
// cabin-gain check box.
#include "design/response_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "design/design.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "platform/types.h"
#include "forms/form1.h"
#include "forms/main_view.h"

namespace q2k {

namespace {

// Palette colours of the graph.
constexpr int kFineGridColour = 7;
constexpr int kCoarseGridColour = 8;
constexpr int kF3Colour = 2;
constexpr int kFb1Colour = 6;
constexpr int kFb2Colour = 5;
constexpr int kFirstCurveColour = 12;
constexpr int kOverlayCurveColour = 13;

// Smallest font sizes (points) that stay readable when the graph is small; above them the
// sizes follow the picture's height.
constexpr double kMinLabelPoints = 7.5;
constexpr double kMinNumberPoints = 6.5;

// Coordinates handed to the drawing are kept within this many graph units of the origin, so that
// a wild (yet finite) value gives a line that leaves the picture instead of an absurd pixel.
constexpr double kCoordinateLimit = 10000;

// The port-loss factor of the vented expression.
constexpr double kPortLoss = 7;

double mul(double a, double b) { return cfinite(a * b); }
double add(double a, double b) { return cfinite(a + b); }
double sq(double a) { return mul(a, a); }

double clampCoordinate(double v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

bool isOneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Runs a step and lets a failure through (the caller's statement fails).
struct Strict {
    template <class F>
    void operator()(F&& f) const { f(); }
};
// Runs a step as a statement of its own: a failure keeps the step's previous value.
struct Lenient {
    template <class F>
    void operator()(F&& f) const { stmt(f); }
};

// The quantities of the vented expression; they keep their last good values from point to point.
struct VentedVars {
    double a = 0, b1 = 0, b2 = 0, b3 = 0, re = 0, im = 0, value = 0;
};

template <class Run>
double ventedSteps(VentedVars& v, Run run, double f, double fs, double qts, double vasPrime, double fb, double vx,
                   double k) {
    run([&] { v.a = cdiv(sq(fb), sq(fs)); });
    run([&] { v.b1 = add(cdiv(v.a, qts), cdiv(fb, mul(kPortLoss, fs))); });
    run([&] {
        v.b2 = add(add(add(1, v.a), cdiv(fb, mul(mul(qts, kPortLoss), fs))), cdiv(vasPrime, vx));
    });
    run([&] { v.b3 = add(cdiv(1, qts), cdiv(fb, mul(kPortLoss, fs))); });
    run([&] { v.re = add(add(1, cdiv(mul(sq(fs), sq(fb)), sq(sq(f)))), -cdiv(mul(sq(fs), v.b2), sq(f))); });
    run([&] { v.im = add(cdiv(mul(mul(sq(fs), fs), v.b1), mul(sq(f), f)), -cdiv(mul(fs, v.b3), f)); });
    run([&] { v.value = mul(k, log10(cdiv(1, csqrt(add(sq(v.re), sq(v.im)))))); });
    return v.value;
}

bool checked(ui::MenuItem& item) { return item.checked(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Pure helpers.

double log10(double x) {
    return cdiv(clog(cfinite(x)), std::log(10.0));
}

double computeCabinGain(double f, double v) {
    // Each step is a statement of its own; a step that fails (the powers and the root of a
    // negative volume) leaves its value as it was, so a negative volume gives no gain at all.
    double a = 0, s = 0, g = 0, result = 0;
    const bool smallBoxCurve = isOneOf(box().boxType, {1, 0, -1});
    stmt([&] { a = smallBoxCurve ? mul(9, cpow(0.9, f - 15)) : mul(9, cpow(0.88, f - 10)); });
    stmt([&] {
        const double sine = csin(add(cdiv(mul(cpow(v, 0.3), cpow(f, 1.6)), 400), 0.5));
        s = smallBoxCurve ? sine : mul(1.5, sine);
    });
    stmt([&] { g = mul(0.75, add(15, mul(8, add(add(a, s), -cdiv(mul(csqrt(v), f), 70))))); });
    stmt([&] { result = add(4, mul(cpow(0.97, cpow(v, 1.5)), g)); });
    return result;
}

double ventedResponse(double f, double fs, double qts, double vasPrime, double fb, double vx, double k) {
    VentedVars v;
    return ventedSteps(v, Strict{}, f, fs, qts, vasPrime, fb, vx, k);
}

double closedResponse(double x, double q, double k) {
    const double x2 = sq(x);
    return mul(k, log10(cdiv(x2, csqrt(add(sq(x2 - 1), sq(cdiv(x, q)))))));
}

ResponseFamily responseFamily(int boxType) {
    if (isOneOf(boxType, {1, 6})) return ResponseFamily::Vented;
    if (isOneOf(boxType, {0, -1, 8})) return ResponseFamily::Closed;
    if (isOneOf(boxType, {2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 20, 22})) return ResponseFamily::Chambered;
    return ResponseFamily::None;
}

double listeningSpaceConstant() {
    Form1& w = form1();
    if (checked(w.hög)) return 2;
    if (checked(w.stand)) return 1.8;
    if (checked(w.halvbil)) return 2.5;
    if (checked(w.låg)) return 3;
    if (checked(w.storvan)) return 4;
    if (checked(w.ange)) return 5;
    if (checked(w.litetrum)) return 12;
    if (checked(w.stortrum)) return 100;
    return 10;  // "Lås liter"
}

ResponseInputs readResponseInputs() {
    ResponseInputs in;
    stmt([&] { in.f3 = cfinite(box().f3dB.value()); });
    stmt([&] { in.fs = cfinite(driver().fs.value()); });
    stmt([&] { in.vas = cfinite(driver().vas.value()); });
    if (driver().driverUnits == 0) driver().driverUnits = 1;
    if (driver().qts == 0) driver().qts = 0.35f;
    in.qts = driver().qts;
    in.boxType = box().boxType;
    in.driverUnits = driver().driverUnits;
    in.totalVolume = results().totalVolume;
    in.fb1 = results().fb1;
    in.fb2 = results().fb2;
    stmt([&] { in.cabinVolume = add(listeningSpaceConstant(), -cdiv(in.totalVolume, 1000)); });
    in.cabinGain = form1().Check3d1.value() == 1;
    return in;
}

std::vector<CurvePoint> responseCurve(const ResponseInputs& in) {
    std::vector<CurvePoint> points;
    const ResponseFamily family = responseFamily(in.boxType);
    if (family == ResponseFamily::None) return points;

    const int t = in.boxType;
    const double vasPrime = isOneOf(t, {6, 8}) ? in.vas / 2 : in.vas;
    double vu = 0;
    stmt([&] { vu = toSingle(cdiv(in.totalVolume, in.driverUnits)); });

    // Values that fail keep their last good value, from point to point.
    double r = 0, gain = 0, y = 0;
    VentedVars vented1, vented2;

    // Closed types.
    double fc = 0, qtc = 0;
    if (family == ResponseFamily::Closed) {
        stmt([&] { fc = mul(in.fs, csqrt(add(cdiv(vasPrime, vu), 1))); });
        stmt([&] { qtc = cdiv(mul(in.qts, fc), in.fs); });
    }

    // Chambered types: the volumes and the first pass, kept per frequency.
    std::array<double, 131> firstPass{};
    double v1 = 0, v2 = 0;
    if (family == ResponseFamily::Chambered) {
        stmt([&] { v1 = mul(1.5, vu); });
        if (isOneOf(t, {15, 3, 5, 12, 14})) stmt([&] { v1 = mul(v1, 0.65); });
        if (isOneOf(t, {2, 3})) stmt([&] { v1 = mul(v1, 2); });
        if (isOneOf(t, {9, 11})) stmt([&] { v1 = mul(v1, 1); });
        if (isOneOf(t, {4, 5})) stmt([&] { v1 = mul(v1, 2.5 / 0.65); });
        if (isOneOf(t, {7, 15})) stmt([&] { v1 = mul(v1, 0.8); });
        if (isOneOf(t, {13, 14})) stmt([&] { v1 = mul(v1, 1.3); });
        if (isOneOf(t, {10, 12})) stmt([&] { v1 = mul(v1, 2 / 0.65); });

        double fc1 = 0, q1 = 0, s = 0;
        for (int f = 20; f <= 120; f += 2) {
            stmt([&] { fc1 = mul(in.fs, cpow(cdiv(vasPrime, v1), 0.32)); });
            stmt([&] { q1 = cdiv(mul(in.qts, fc1), in.fs); });
            const double vent = ventedSteps(vented1, Lenient{}, f, in.fs, in.qts, vasPrime, in.fb1, v1, 20);
            stmt([&] { s = add(add(vent, -closedResponse(cdiv(f, in.fb1), q1, 20)), -f / 15.0); });
            firstPass[static_cast<std::size_t>(f)] = s;
        }

        v2 = v1;
        if (isOneOf(t, {2, 3})) stmt([&] { v2 = mul(v2, 0.2); });
        if (isOneOf(t, {9, 11})) stmt([&] { v2 = mul(v2, 0.5); });
        if (isOneOf(t, {4, 5})) stmt([&] { v2 = mul(v2, 0.1); });
        if (isOneOf(t, {7, 15})) stmt([&] { v2 = mul(v2, 0.9); });
        if (isOneOf(t, {13, 14})) stmt([&] { v2 = mul(v2, 1.2); });
        if (isOneOf(t, {10, 12})) stmt([&] { v2 = mul(v2, 0.1); });
        stmt([&] { v2 = mul(v2, 3); });
    }

    double fc2 = 0, q2 = 0;
    for (int f = 20; f <= 120; f += 2) {
        switch (family) {
        case ResponseFamily::Vented:
            r = ventedSteps(vented1, Lenient{}, f, in.fs, in.qts, vasPrime, in.fb1, vu, 40);
            break;
        case ResponseFamily::Closed:
            stmt([&] { r = closedResponse(cdiv(f, fc), qtc, 40); });
            break;
        case ResponseFamily::Chambered: {
            stmt([&] { fc2 = mul(in.fs, cpow(cdiv(vasPrime, v2), 0.32)); });
            stmt([&] { q2 = cdiv(mul(in.qts, fc2), in.fs); });
            const double vent = ventedSteps(vented2, Lenient{}, f, in.fs, in.qts, vasPrime, in.fb2, v2, 20);
            stmt([&] {
                r = add(add(vent, -closedResponse(cdiv(f, in.fb1), q2, 20)), firstPass[static_cast<std::size_t>(f)]);
            });
            break;
        }
        case ResponseFamily::None:
            break;
        }
        // The gain is computed for every point, ticked or not.
        stmt([&] { gain = computeCabinGain(f, in.cabinVolume); });
        stmt([&] { y = add(add(r, in.cabinGain ? gain : 0.0), in.driverUnits); });
        points.push_back({static_cast<double>(f), y});
    }
    return points;
}

// ---------------------------------------------------------------------------------------
// Drawing.

namespace {

// A rectangle in graph units (bottom below top).
struct GraphRect {
    double left = 0, right = 0, bottom = 0, top = 0;
    bool overlaps(const GraphRect& o, double gapX, double gapY) const {
        return left < o.right + gapX && o.left < right + gapX && bottom < o.top + gapY && o.bottom < top + gapY;
    }
};

// Converts between graph units and the twips in which the labels inside Picture3 are placed.
struct LabelPlacer {
    ui::PictureBox& picture;

    double tppX() const { return picture.twipsPerPixelX(); }
    double tppY() const { return picture.twipsPerPixelY(); }
    // A control's width and height in graph units (positive).
    double widthUnits(const ui::Control& c) const {
        return cdiv(c.width() / tppX(), std::abs(picture.graphics.pixelsPerUnitX()));
    }
    double heightUnits(const ui::Control& c) const {
        return cdiv(c.height() / tppY(), std::abs(picture.graphics.pixelsPerUnitY()));
    }
    // Puts a control's top-left corner at (x, y) in graph units, kept inside the picture so that
    // a label of a small graph is not cut off at the edge. A position that cannot be computed
    // leaves the control where it was.
    void place(ui::Control& c, double x, double y) const {
        stmt([&] {
            const ui::PointF p = picture.graphics.toPixels(clampCoordinate(x), clampCoordinate(y));
            const double maxLeft = std::max(0.0, picture.pixelWidth() * tppX() - c.width());
            const double maxTop = std::max(0.0, picture.pixelHeight() * tppY() - c.height());
            const double left = std::clamp(mul(cfinite(p.x), tppX()), 0.0, maxLeft);
            const double top = std::clamp(mul(cfinite(p.y), tppY()), 0.0, maxTop);
            c.setLeft(toInt32(left));
            c.setTop(toInt32(top));
        });
    }
    // Where a control sits, in graph units.
    GraphRect rect(const ui::Control& c) const {
        const ui::Graphics& g = picture.graphics;
        const ui::PointF a = g.fromPixels(c.left() / tppX(), c.top() / tppY());
        const ui::PointF b = g.fromPixels((c.left() + c.width()) / tppX(), (c.top() + c.height()) / tppY());
        return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    }
};

// Sizes a label to its caption in its own font (the graph's labels grow and shrink with the
// picture).
void fitLabel(ui::Label& label, const ui::Canvas& probe, double tppX, double tppY) {
    const double w = probe.textWidth(label.caption(), label.font());
    const double h = probe.textHeight(label.font());
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    label.setWidth(static_cast<int>(std::ceil(w + 2) * tppX));
    label.setHeight(static_cast<int>(std::ceil(h) * tppY));
}

std::array<ui::Label*, 8> graphLabels(Form1& w) {
    return {&w.Label14, &w.Label19, &w.Label22, &w.Label23, &w.Label24, &w.Label7, &w.Label9, &w.Label11};
}

void verticalMarker(ui::Graphics& g, double x, int colour) {
    const double cx = clampCoordinate(x);
    g.line(cx, kPlotBottom, cx, kPlotTop, ui::paletteColor(colour));
}

bool overlapsAny(const GraphRect& r, const std::vector<GraphRect>& others, double gapX, double gapY) {
    for (const GraphRect& o : others)
        if (r.overlaps(o, gapX, gapY)) return true;
    return false;
}

// How many steps of `pitch` graph units the numbers of a scale need between them so that
// neighbours of size `extent` do not touch (1: every number; at most `limit`).
int numberStride(double pitch, double extent, int limit) {
    int k = 1;
    while (k < limit && k * pitch < extent) ++k;
    return k;
}

}  // namespace

void drawResponseGraph() {
    Form1& w = form1();
    // 1. Nothing in the filter view or while the window loads or a box file is read.
    if (mainView() == MainView::FilterView || shell().loadingDone == 0) return;

    // 3. A pending redraw request may be served here.
    ui::doEvents();

    // 4, 5, 13. The inputs with their repairs (driverUnits 0 and qts 0).
    const ResponseInputs in = readResponseInputs();

    ui::PictureBox& pic = w.Picture3;
    ui::Graphics& g = pic.graphics;
    const LabelPlacer placer{pic};
    const double heightTwips = pic.height();
    const double enlarged = graphEnlarged() ? 1 : 0;
    ui::ImageCanvas probe(1, 1);

    // 6. Scale; the labels hidden and sized to the picture (30 % smaller in the enlarged graph).
    g.scale(kGraphLeft, kGraphTop, kGraphRight, kGraphBottom);
    g.setAutoRedraw(false);
    const double labelPoints = std::max(kMinLabelPoints, heightTwips / 300 * (1 - 0.3001 * enlarged));
    for (ui::Label* label : graphLabels(w)) {
        label->setVisible(false);
        label->setFontSize(labelPoints);
    }

    // 15. The eight labels around the plotting area (placed first, so that the numbers below
    // can keep clear of them).
    w.Label14.setCaption("F-3dB");
    stmt([&] { w.Label19.setCaption(numberText(in.f3) + "Hz"); });
    for (ui::Label* label : graphLabels(w)) fitLabel(*label, probe, placer.tppX(), placer.tppY());
    auto W = [&](ui::Control& c) { return placer.widthUnits(c); };
    auto Hl = [&](ui::Control& c) { return placer.heightUnits(c); };
    stmt([&] { placer.place(w.Label14, in.f3 - W(w.Label14) / 2, 51 + Hl(w.Label14)); });
    stmt([&] { placer.place(w.Label19, in.f3 - W(w.Label19) / 2, -50 - 3 * enlarged); });
    stmt([&] { placer.place(w.Label22, 20 - W(w.Label22) / 2, -50); });
    stmt([&] { placer.place(w.Label23, 120 - W(w.Label23) / 2, -50); });
    stmt([&] { placer.place(w.Label24, 10 - W(w.Label24), Hl(w.Label24) / 2); });
    stmt([&] { placer.place(w.Label7, 10 - W(w.Label7), Hl(w.Label7) / 2 - 50); });
    stmt([&] { placer.place(w.Label9, 10 - W(w.Label9), 51 + Hl(w.Label9) / 2); });
    stmt([&] { placer.place(w.Label11, 10, 50 + Hl(w.Label9)); });

    // 7. Into the retained image: the first drawing clears the picture, the next one draws over it.
    g.setAutoRedraw(true);
    int curveColour = kFirstCurveColour;
    if (shell().curveOverlay != 0) {
        shell().curveOverlay = 0;
        curveColour = kOverlayCurveColour;
    } else {
        g.cls();
        shell().curveOverlay = 1;
    }

    // 8. The picture's own text.
    g.font.name = "Courier New";
    g.font.size = std::max(kMinNumberPoints, heightTwips / 600);
    g.font.bold = false;
    g.font.italic = false;
    g.font.underline = false;

    // 9. Fine grid.
    g.drawWidth = 1;
    for (int k = 0; k <= 30; ++k) {
        const double y = kPlotBottom + k * 3.3333;
        g.line(kPlotLeft, y, kPlotRight, y, ui::paletteColor(kFineGridColour));
    }
    for (int k = 0; k <= 44; ++k) {
        const double x = kPlotLeft + k * 2.5;
        g.line(x, kPlotBottom, x, kPlotTop, ui::paletteColor(kFineGridColour));
    }
    for (int k = 0; k <= 22; ++k) {
        const double x = kPlotLeft + k * 5;
        g.line(x, kPlotBottom, x, kPlotTop, ui::paletteColor(kCoarseGridColour));
    }

    // The numbers keep clear of the labels and of each other: on a small graph every second
    // (or third) number is printed.
    const double digitWidth = g.textWidth("0");
    const double textHeight = g.textHeight();
    std::vector<GraphRect> sideLabels, bottomLabels;
    for (ui::Label* l : {&w.Label24, &w.Label7, &w.Label9, &w.Label11}) sideLabels.push_back(placer.rect(*l));
    for (ui::Label* l : {&w.Label19, &w.Label22, &w.Label23}) bottomLabels.push_back(placer.rect(*l));

    // 10. dB numbers beside their lines, right-aligned against the plotting area (the 0 is Label24).
    double labelLift = 0;
    stmt([&] { labelLift = placer.heightUnits(w.Label14) / 4; });
    const int dbStride = numberStride(3.4 * 3, textHeight * 1.1, 4);
    for (int i = -12; i <= 12; i += 3) {
        if (i == 0 || (i / 3) % dbStride != 0) continue;
        stmt([&] {
            const std::string text = numberText(i);
            const double width = g.textWidth(text);
            const double x = kPlotLeft - digitWidth / 2 - width;
            const double y = 3.4 * i + labelLift;
            if (overlapsAny({x, x + width, y - textHeight, y}, sideLabels, 0, 0)) return;
            g.currentX = x;
            g.currentY = y;
            g.print(text, false);
        });
    }

    // 11. Hz numbers, centred under their grid lines.
    const int hzStride = numberStride(10, g.textWidth("110") + digitWidth, 4);
    for (int i = 30; i <= 110; i += 10) {
        if ((i - 30) / 10 % hzStride != 0) continue;
        stmt([&] {
            const std::string text = std::to_string(i);
            const double width = g.textWidth(text);
            const double x = i - width / 2;
            if (overlapsAny({x, x + width, kPlotBottom - textHeight, kPlotBottom}, bottomLabels, digitWidth / 2, 0))
                return;
            g.currentX = x;
            g.currentY = kPlotBottom;
            g.print(text, false);
        });
    }

    // 12. Main grid in the picture's foreground colour.
    for (int k = 0; k <= 10; ++k) {
        const double y = kPlotBottom + k * 10;
        g.line(kPlotLeft, y, kPlotRight, y);
    }
    for (int k = 0; k <= 11; ++k) {
        const double x = kPlotLeft + k * 10;
        g.line(x, kPlotBottom, x, kPlotTop);
    }

    // 13, 14. The F-3dB marker.
    g.drawWidth = 2;
    verticalMarker(g, in.f3, kF3Colour);

    // 16, 17. The markers of the box type, then its curve.
    switch (responseFamily(in.boxType)) {
    case ResponseFamily::Vented:
        verticalMarker(g, in.fb1, kFb1Colour);
        break;
    case ResponseFamily::Chambered:
        if (!isOneOf(in.boxType, {7, 13, 14, 15})) verticalMarker(g, in.fb1, kFb1Colour);
        verticalMarker(g, in.fb2, kFb2Colour);
        break;
    case ResponseFamily::Closed:
    case ResponseFamily::None:
        break;
    }
    const std::vector<CurvePoint> curve = responseCurve(in);
    for (const CurvePoint& p : curve) {
        const double y = clampCoordinate(p.y);
        if (p.f == 20) g.pset(p.f, y);
        g.lineTo(p.f, y, ui::paletteColor(curveColour));
    }

    // 18. Back to normal; the labels come back over the new drawing.
    g.drawWidth = 1;
    g.setAutoRedraw(false);
    for (ui::Label* label : graphLabels(w)) label->setVisible(true);
}

// ---------------------------------------------------------------------------------------
// Handlers.

namespace {

// Double-click on Picture3: the enlarged graph on and off.
void toggleEnlargedGraph() {
    Form1& w = form1();
    ui::PictureBox& graph = w.Picture3;
    const int workWidth = w.Picture4.width();
    const int workHeight = w.Picture4.height();
    if (mainView() == MainView::FilterView) {
        // Filter view: the crossover graph takes the whole work area or its lower half.
        if (!graphEnlarged()) {
            setGraphEnlarged(true);
            graph.move(0, 0, workWidth, workHeight);
        } else {
            setGraphEnlarged(false);
            graph.move(0, workHeight / 2, workWidth, workHeight / 2);
        }
    } else {
        const bool enlarge = !graphEnlarged();
        setMainView(enlarge ? MainView::EnlargedGraph : MainView::BoxView);
        graph.graphics.setAutoRedraw(true);
        graph.graphics.cls();
        graph.graphics.setAutoRedraw(false);
        graph.move(workWidth / 2 + 300, w.Picture2.top(), w.Picture2.width() - w.Picture2.left(),
                   w.Picture2.height());
        if (enlarge) graph.move(100, 100, workWidth - 200, workHeight - 200);
        // The front and side views give way to the enlarged graph and come back with the normal
        // one (a resize while enlarged hides them).
        w.Picture1.setVisible(!enlarge);
        w.Picture2.setVisible(!enlarge);
    }
    callUp(upcalls().redrawViews);
    drawResponseGraph();
}

}  // namespace

void bindResponseGraphHandlers() {
    Form1& w = form1();
    w.Picture3.onDblClick = [] { toggleEnlargedGraph(); };
    w.Check3d1.onClick = [] { drawResponseGraph(); };
}

}  // namespace q2k
