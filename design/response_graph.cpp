// The response graph in responseGraph: grids, numbers, markers, the eight caption labels and the
// predicted response of the box with the cabin or room gain; the enlarged graph and the
// cabin-gain check box.
#include "design/response_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <string>

#include "design/design.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "platform/types.h"
#include "forms/main_window.h"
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
constexpr double kMinLabelPoints = 7;
constexpr double kMinNumberPoints = 6;
// Below this many pixels the face "Courier New" shows its zero so that 90 reads 98: smaller
// numbers are printed in the labels' face.
constexpr double kMonospaceMinPixels = 12;

// Coordinates handed to the drawing are kept within this many graph units of the origin, so that
// a wild (yet finite) value gives a line that leaves the picture instead of an absurd pixel.
constexpr double kCoordinateLimit = 10000;

// The port-loss factor of the vented expression.
constexpr double kPortLoss = 7;

double mul(double a, double b) { return cfinite(a * b); }
double add(double a, double b) { return cfinite(a + b); }
double sq(double a) { return mul(a, a); }

double clampCoordinate(double v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }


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

double computeCabinGain(BoxType type, double f, double v) {
    // Each step is a statement of its own; a step that fails (the powers and the root of a
    // negative volume) leaves its value as it was, so a negative volume gives no gain at all.
    double a = 0, s = 0, g = 0, result = 0;
    const bool smallBoxCurve = isOneOf(type, {BoxType::Vented, BoxType::Sealed, BoxType::SmallSealed});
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

ResponseFamily responseFamily(BoxType type) {
    if (isSingleChamberVented(type)) return ResponseFamily::Vented;
    if (isClosed(type)) return ResponseFamily::Closed;
    if (chamberCount(type) > 1) return ResponseFamily::Chambered;
    return ResponseFamily::None;
}

double listeningSpaceConstant() {
    MainWindow& w = mainWindow();
    if (checked(w.smallCarItem)) return 2;
    if (checked(w.sedanCarItem)) return 1.8;
    if (checked(w.combiCoupeItem)) return 2.5;
    if (checked(w.stationWagonItem)) return 3;
    if (checked(w.vanItem)) return 4;
    if (checked(w.givenF3dBItem)) return 5;
    if (checked(w.smallRoomItem)) return 12;
    if (checked(w.largeRoomItem)) return 100;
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
    in.boxType = box().type();
    in.driverUnits = driver().driverUnits;
    in.totalVolume = results().totalVolume;
    in.fb1 = results().fb1;
    in.fb2 = results().fb2;
    stmt([&] { in.cabinVolume = add(listeningSpaceConstant(), -cdiv(in.totalVolume, 1000)); });
    in.cabinGain = mainWindow().gainCheck.value() == 1;
    return in;
}

namespace {

bool namesType(const ChamberFactor& row, BoxType boxType) {
    return std::find(row.types.begin(), row.types.end(), boxType) != row.types.end();
}

// The screen's chamber volumes of the chambered types: V1 = 1.5 Vu times the first rows that name
// the type, in order; V2 = V1 times the second rows that name it, then 3 times.
const CurveRecipe& screenRecipe() {
    using enum BoxType;
    static const CurveRecipe recipe{
        {
            {{FifthOrderThreeChamber, ThreeChamber, ThreeChamberIsobaric, ThreeChamberIsobaricSeriesVented,
              FifthOrderThreeChamberIsobaric},
             0.65},
            {{TwoChamber, ThreeChamber}, 2},
            {{TwoChamberSeriesVented, ThreeChamberSeriesVented}, 1},
            {{TwoChamberIsobaric, ThreeChamberIsobaric}, 2.5 / 0.65},
            {{FifthOrder, FifthOrderThreeChamber}, 0.8},
            {{FifthOrderIsobaric, FifthOrderThreeChamberIsobaric}, 1.3},
            {{TwoChamberIsobaricSeriesVented, ThreeChamberIsobaricSeriesVented}, 2 / 0.65}},
        {
            {{TwoChamber, ThreeChamber}, 0.2},
            {{TwoChamberSeriesVented, ThreeChamberSeriesVented}, 0.5},
            {{TwoChamberIsobaric, ThreeChamberIsobaric}, 0.1},
            {{FifthOrder, FifthOrderThreeChamber}, 0.9},
            {{FifthOrderIsobaric, FifthOrderThreeChamberIsobaric}, 1.2},
            {{TwoChamberIsobaricSeriesVented, ThreeChamberIsobaricSeriesVented}, 0.1}},
        true,
        true,
        false};
    return recipe;
}

}  // namespace

std::vector<CurvePoint> responseCurve(const ResponseInputs& in) { return responseCurve(in, screenRecipe()); }

std::vector<CurvePoint> responseCurve(const ResponseInputs& in, const CurveRecipe& recipe) {
    std::vector<CurvePoint> points;
    const ResponseFamily family = responseFamily(in.boxType);
    if (family == ResponseFamily::None) return points;

    using enum BoxType;
    const BoxType t = in.boxType;
    const double vasPrime = isSingleChamber(t) && isIsobaric(t) ? in.vas / 2 : in.vas;
    const int units = in.driverUnits == 0 ? 1 : in.driverUnits;
    double vu = 0;
    stmt([&] { vu = toSingle(cdiv(in.totalVolume, units)); });

    // Closed types.
    double fc = 0, qtc = 0;
    if (family == ResponseFamily::Closed) {
        stmt([&] { fc = mul(in.fs, csqrt(add(cdiv(vasPrime, vu), 1))); });
        stmt([&] { qtc = cdiv(mul(in.qts, fc), in.fs); });
    }

    // Chambered types: the chamber volumes from the recipe's factors, and the two tunings.
    double v1 = 0, v2 = 0, fc1 = 0, q1 = 0, fc2 = 0, q2 = 0;
    if (family == ResponseFamily::Chambered) {
        stmt([&] { v1 = mul(1.5, vu); });
        for (const ChamberFactor& row : recipe.firstChamber)
            if (namesType(row, t)) stmt([&] { v1 = mul(v1, row.factor); });
        v2 = v1;
        for (const ChamberFactor& row : recipe.secondChamber)
            if (namesType(row, t)) stmt([&] { v2 = mul(v2, row.factor); });
        stmt([&] { v2 = mul(v2, 3); });
        stmt([&] { fc1 = mul(in.fs, cpow(cdiv(vasPrime, v1), 0.32)); });
        stmt([&] { q1 = cdiv(mul(in.qts, fc1), in.fs); });
        stmt([&] { fc2 = mul(in.fs, cpow(cdiv(vasPrime, v2), 0.32)); });
        stmt([&] { q2 = cdiv(mul(in.qts, fc2), in.fs); });
    }

    // The vented expression, each step a statement of its own or the whole expression one step.
    VentedVars vented1, vented2;
    auto vented = [&](VentedVars& vars, double f, double fb, double vx, double k) {
        return recipe.keepEachVentedStep ? ventedSteps(vars, Lenient{}, f, in.fs, in.qts, vasPrime, fb, vx, k)
                                         : ventedSteps(vars, Strict{}, f, in.fs, in.qts, vasPrime, fb, vx, k);
    };

    // Values that fail keep their last good value, from point to point.
    double r = 0, first = 0, gain = 0;
    double y = recipe.levelBelowTen ? 10 : 0;
    for (int f = 20; f <= 120; f += 2) {
        switch (family) {
        case ResponseFamily::Vented:
            stmt([&] { r = vented(vented1, f, in.fb1, vu, 40); });
            break;
        case ResponseFamily::Closed:
            stmt([&] { r = closedResponse(cdiv(f, fc), qtc, 40); });
            break;
        case ResponseFamily::Chambered:
            // The first pass, then the second over it; both closed terms at f / fb1.
            stmt([&] {
                const double vent = vented(vented1, f, in.fb1, v1, 20);
                double level = add(vent, -closedResponse(cdiv(f, in.fb1), q1, 20));
                if (recipe.firstPassFalls) level = add(level, -f / 15.0);
                first = level;
            });
            stmt([&] {
                const double vent = vented(vented2, f, in.fb2, v2, 20);
                r = add(add(vent, -closedResponse(cdiv(f, in.fb1), q2, 20)), first);
            });
            break;
        case ResponseFamily::None:
            break;
        }
        gain = 0;
        if (in.cabinGain) stmt([&] { gain = computeCabinGain(box().type(), f, in.cabinVolume); });
        // The driver units raise the curve.
        stmt([&] {
            const double level = add(add(r, gain), units);
            y = recipe.levelBelowTen ? add(10, -level) : level;
        });
        points.push_back({static_cast<double>(f), y});
    }
    return points;
}

// ---------------------------------------------------------------------------------------
// Drawing.

namespace {

// Converts between graph units and the twips in which the labels inside responseGraph are placed.
struct LabelPlacer {
    ui::PictureBox& picture;

    double tppX() const { return picture.twipsPerPixelX(); }
    double tppY() const { return picture.twipsPerPixelY(); }
};

std::array<ui::Label*, 8> graphLabels(MainWindow& w) {
    return {&w.f3dBLabel,   &w.f3dBUnitLabel,  &w.lowFrequencyLabel, &w.highFrequencyLabel,
            &w.zeroDbLabel, &w.minus15DbLabel, &w.plus15DbLabel,     &w.dbUnitLabel};
}

void verticalMarker(ui::Graphics& g, double x, int colour) {
    const double cx = clampCoordinate(x);
    g.line(cx, kPlotBottom, cx, kPlotTop, ui::paletteColor(colour));
}

// ---------------------------------------------------------------------------------------
// Where the numbers and the labels go.
//
// The numbers and the caption labels share three narrow bands around the plotting area: the
// left column (the dB numbers between "15", "0" and "-15"), the row below (the Hz numbers
// between "20Hz" and "120Hz") and the row above ("dB" and "F-3dB"). Every number is printed,
// whole and inside the picture: each text goes as near its own place as its neighbours allow,
// and when a band is too crowded its texts get smaller (never below a legible size) and then
// narrower, until the band holds them all. The F-3dB value leaves the row of Hz numbers for the
// foot of the plotting area, beside its marker, when it would cover one of them.

// The dB numbers keep a little less than a blank's width from the plotting area's edge.
constexpr double kAxisGap = 0.15;
// Pixels a label is wider than its caption.
constexpr double kLabelPadding = 2;
// How far a number may leave its grid line, as a share of the distance between two numbers.
constexpr double kNumberSlack = 0.35;

ui::Font squeezedLabelFont(ui::Font font, double labelPoints, const Squeeze& q) {
    font.size = std::max(kMinLabelPoints, labelPoints * q.size);
    font.stretch = q.stretch;
    return font;
}

// The numbers are printed in "Courier New" where that reads well, otherwise in "Arial".
ui::Font squeezedNumberFont(double numberPoints, const Squeeze& q) {
    ui::Font font;
    font.size = std::max(kMinNumberPoints, numberPoints * q.size);
    font.name = font.size * 96 / 72 >= kMonospaceMinPixels ? "Courier New" : "Arial";
    font.stretch = q.stretch;
    return font;
}

struct GraphLayoutInput {
    double pixelWidth = 0, pixelHeight = 0;
    // Graph units to pixels, as the picture maps them: (x - left) × unitX, (y - top) × unitY.
    double left = 0, top = 0, unitX = 0, unitY = 0;
    double f3 = 0;
    bool enlarged = false;
    double labelPoints = 0, numberPoints = 0;
    // f3dBLabel, f3dBUnitLabel, lowFrequencyLabel, highFrequencyLabel, zeroDbLabel, minus15DbLabel,
    // plus15DbLabel, dbUnitLabel, in this order.
    std::array<ui::Font, 8> labelFonts;
    std::array<std::string, 8> captions;
};

constexpr std::array<const char*, 8> kLabelNames = {"Label14", "Label19", "Label22", "Label23",
                                                    "Label24", "Label7",  "Label9",  "Label11"};
enum LabelSlot { F3Caption, F3Value, Hz20, Hz120, Db0, DbMinus15, Db15, DbUnit };

class GraphLayout {
public:
    GraphLayout(const GraphLayoutInput& in, const ui::Canvas& probe) : in_(in), probe_(probe) {}

    // The whole layout of the last drawing, made again only when its input has changed (a
    // recalculation draws the same graph twice, and a redraw often draws it unchanged).
    std::vector<GraphText> run() const {
        struct Key {
            OuterKey outer;
            double f3;
            bool enlarged;
            std::string f3Value;
            bool operator==(const Key&) const = default;
        };
        static std::optional<std::pair<Key, std::vector<GraphText>>> last;
        Key key{outerKey(), in_.f3, in_.enlarged, in_.captions[F3Value]};
        if (!last || !(last->first == key)) last.emplace(std::move(key), layOut());
        return last->second;
    }

private:
    // The left column and the row below: the costly part, which depends on the picture's size,
    // scale and fonts and on the captions of their labels, but not on the F-3dB point.
    struct OuterBands {
        std::vector<PlacedText> column, below;
    };
    OuterBands layOutOuterBands() const {
        OuterBands bands;
        std::vector<PlacedText>& column = bands.column;
        std::vector<PlacedText>& below = bands.below;
        // The row below is tried with the left column as placed, then with "-15" lifted out of
        // the row's height; "120Hz" stands under its line while the row holds it, otherwise at
        // the foot of the plotting area. Letters narrower than legible are the last resort.
        const double rowInkTop = rowTop() + kInkTop * rowHeight();
        bool rowFits = false;
        for (bool tight : {false, true})
            for (bool lifted : {false, true}) {
                if (rowFits) break;
                for (const Squeeze& q : kSqueezes)
                    if (layOutColumn(column, q, lifted ? rowInkTop - kTextGap : in_.pixelHeight)) break;
                for (bool with120 : {true, false})
                    for (const Squeeze& q : kSqueezes)
                        if (!rowFits && (tight || q.stretch >= kLegibleStretch))
                            rowFits = layOutRowBelow(below, column, q, with120);
            }
        return bands;
    }

    // What the outer bands depend on. The labels' sizes and letter widths are set by the layout
    // itself, so the fonts count without them (a drawing hands back the fonts it gave).
    struct OuterKey {
        double pixelWidth, pixelHeight, left, top, unitX, unitY, labelPoints, numberPoints;
        std::array<ui::Font, 8> fonts;
        std::array<std::string, 8> captions;
        friend bool operator==(const OuterKey&, const OuterKey&) = default;
    };
    OuterKey outerKey() const {
        OuterKey key{in_.pixelWidth, in_.pixelHeight, in_.left,        in_.top,          in_.unitX,
                     in_.unitY,      in_.labelPoints, in_.numberPoints, in_.labelFonts, in_.captions};
        for (ui::Font& font : key.fonts) {
            font.size = 0;
            font.stretch = 0;
        }
        key.captions[F3Value].clear();  // the F-3dB value is placed with the row above and the foot
        return key;
    }

    // The outer bands of the last drawing, laid out again only when something they depend on
    // has changed: every drawing of the graph would otherwise push the same texts into the same
    // places once more.
    const OuterBands& outerBands() const {
        static std::optional<std::pair<OuterKey, OuterBands>> last;
        OuterKey key = outerKey();
        if (!last || !(last->first == key)) last.emplace(std::move(key), layOutOuterBands());
        return last->second;
    }

    std::vector<GraphText> layOut() const {
        const OuterBands& outer = outerBands();
        const std::vector<PlacedText>& column = outer.column;
        const std::vector<PlacedText>& below = outer.below;
        std::vector<PlacedText> above, foot;
        for (const Squeeze& q : kSqueezes)
            if (layOutRowAbove(above, column, q)) break;
        if (std::none_of(below.begin(), below.end(), [](const PlacedText& t) { return t.text.name == kLabelNames[Hz120]; }))
            foot.push_back(layOutHz120AtFoot(below));
        foot.push_back(layOutF3Value(below, foot));

        std::vector<GraphText> out;
        for (const std::vector<PlacedText>* band : std::array<const std::vector<PlacedText>*, 4>{&above, &column, &below, &foot})
            for (const PlacedText& t : *band) out.push_back(t.text);
        return out;
    }

    double px(double x) const { return (x - in_.left) * in_.unitX; }
    double py(double y) const { return (y - in_.top) * in_.unitY; }

    PlacedText measured(const std::string& text, const ui::Font& font, const std::string& name) const {
        PlacedText t;
        t.text.text = text;
        t.text.font = font;
        t.text.name = name;
        const double w = probe_.textWidth(text, font), h = probe_.textHeight(font);
        // A label is a little wider than its caption (the caption starts at its left edge).
        t.text.width = std::isfinite(w) ? w + (name.empty() ? 0 : kLabelPadding) : 0;
        t.text.height = std::isfinite(h) ? std::ceil(h) : 0;
        return t;
    }
    PlacedText label(LabelSlot slot, const Squeeze& q) const {
        const auto k = static_cast<std::size_t>(slot);
        return measured(in_.captions[k], squeezedLabelFont(in_.labelFonts[k], in_.labelPoints, q), kLabelNames[k]);
    }

    // The dB numbers and "15", "0", "-15", right-aligned against the plotting area (the numbers
    // a little off it), each centred on its height. A text wider than the margin at the
    // narrowest letters starts at the picture's edge and reaches into the plotting area, left of
    // the curve's first point.
    // inkBottom: the lowest the letters may go.
    bool layOutColumn(std::vector<PlacedText>& texts, const Squeeze& q, double inkBottom) const {
        const double plotLeft = px(kPlotLeft);
        const double pitch = std::abs(py(3.4 * 3) - py(0));
        // The labels take the widest letters (up to the band's) with which all three fit the
        // margin, and so do the numbers.
        bool ok = true;
        auto fitted = [&](auto make, std::size_t count, auto right) {
            std::vector<PlacedText> made;
            for (const Squeeze& narrower : kSqueezes) {
                if (narrower.stretch > q.stretch) continue;
                made.clear();
                bool all = true;
                for (std::size_t k = 0; k < count; ++k) {
                    made.push_back(make(k, Squeeze{q.size, narrower.stretch}));
                    made.back().text.left = right(made.back()) - made.back().text.width;
                    all = all && made.back().text.left >= 0;
                }
                if (all) return made;
            }
            ok = false;
            for (PlacedText& t : made) t.text.left = std::max(0.0, t.text.left);
            return made;
        };
        const std::array<LabelSlot, 3> slots = {Db15, Db0, DbMinus15};
        const std::array<double, 3> heights = {51, 0, -50};
        // These labels hold their captions right-aligned and need no room beside them.
        texts = fitted(
            [&](std::size_t k, const Squeeze& s) {
                PlacedText t = label(slots[k], s);
                t.text.width -= kLabelPadding;
                t.text.alignRight = true;
                return t;
            },
            slots.size(), [&](const PlacedText&) { return plotLeft; });
        for (std::size_t k = 0; k < slots.size(); ++k) texts[k].want = py(heights[k]);
        // The blank before a number that is not negative is not printed: each number is placed
        // where its digits go.
        std::vector<int> values;
        for (int i = -12; i <= 12; i += 3)
            if (i != 0) values.push_back(i);
        std::vector<PlacedText> numbers = fitted(
            [&](std::size_t k, const Squeeze& s) {
                std::string text = numberText(values[k]);
                if (!text.empty() && text.front() == ' ') text.erase(0, 1);
                return measured(text, squeezedNumberFont(in_.numberPoints, s), "");
            },
            values.size(),
            [&](const PlacedText& t) { return plotLeft - std::max(kTextGap, kAxisGap * t.text.font.size * 96 / 72); });
        for (std::size_t k = 0; k < values.size(); ++k) {
            numbers[k].want = py(3.4 * values[k]);
            numbers[k].slack = kNumberSlack * pitch;
            texts.push_back(std::move(numbers[k]));
        }
        std::vector<PlacedText*> band;
        double hi = in_.pixelHeight;
        for (PlacedText& t : texts) {
            band.push_back(&t);
            hi = std::min(hi, inkBottom + (1 - kInkTop - kInkHeight) * t.text.height);
        }
        return fitBand(band, 0, hi, false) && ok;
    }

    // The height and top of the row below: under the plotting area, inside the picture.
    double rowHeight() const { return label(Hz120, kSqueezes.front()).text.height; }
    double rowTop() const { return std::max(0.0, std::min(py(kPlotBottom), in_.pixelHeight - rowHeight())); }

    // How far right of the picture's edge a row may begin: clear of the left column's texts whose
    // letters reach into the row's height.
    static double clearOfColumn(const std::vector<PlacedText>& column, double inkTop, double inkBottom) {
        double lo = 0;
        for (const PlacedText& t : column)
            if (t.inkTop() < inkBottom && inkTop < t.inkBottom()) lo = std::max(lo, t.text.left + t.text.width + kTextGap);
        return lo;
    }

    // The Hz numbers centred under their lines, "20Hz" (and "120Hz") at the ends.
    bool layOutRowBelow(std::vector<PlacedText>& texts, const std::vector<PlacedText>& column, const Squeeze& q,
                        bool with120) const {
        const ui::Font numberFont = squeezedNumberFont(in_.numberPoints, q);
        const double pitch = std::abs(px(10) - px(0));
        texts.clear();
        texts.push_back(label(Hz20, q));
        texts.back().want = px(20);
        if (with120) {
            texts.push_back(label(Hz120, q));
            texts.back().want = px(120);
        }
        for (int i = 30; i <= 110; i += 10) {
            PlacedText t = measured(std::to_string(i), numberFont, "");
            t.want = px(i);
            t.slack = kNumberSlack * pitch;
            texts.push_back(std::move(t));
        }
        const double height = rowHeight();
        const double top = rowTop();
        for (PlacedText& t : texts) t.text.top = top;
        const double lo = clearOfColumn(column, top + kInkTop * height, top + (kInkTop + kInkHeight) * height);
        std::vector<PlacedText*> band;
        for (PlacedText& t : texts) band.push_back(&t);
        return fitBand(band, lo, in_.pixelWidth, true);
    }

    // "dB" from the plotting area's left edge and "F-3dB" centred on its marker, both standing on
    // the plot's top edge.
    bool layOutRowAbove(std::vector<PlacedText>& texts, const std::vector<PlacedText>& column, const Squeeze& q) const {
        // Both are made before either is referred to: a second push could move the first.
        texts.clear();
        texts.push_back(label(DbUnit, q));
        texts.push_back(label(F3Caption, q));
        PlacedText& unit = texts[0];
        PlacedText& caption = texts[1];
        unit.text.top = std::max(0.0, py(kPlotTop) - unit.text.height);
        unit.want = px(kPlotLeft) + unit.text.width / 2;
        caption.text.top = std::max(0.0, py(51) - caption.text.height);
        caption.want = px(in_.f3);
        const double lo = clearOfColumn(column, std::min(unit.inkTop(), caption.inkTop()),
                                        std::max(unit.inkBottom(), caption.inkBottom()));
        return fitBand({&texts[0], &texts[1]}, lo, in_.pixelWidth, true);
    }

    // The size of the row below, for the labels that leave it.
    ui::Font rowLabelFont(const std::vector<PlacedText>& row, LabelSlot slot) const {
        for (const PlacedText& t : row)
            if (!t.text.name.empty()) return t.text.font;
        return squeezedLabelFont(in_.labelFonts[slot], in_.labelPoints, kSqueezes.back());
    }

    // A label standing on the foot of the plotting area, on the picture's background.
    PlacedText atFoot(LabelSlot slot, const ui::Font& font) const {
        PlacedText t = measured(in_.captions[slot], font, kLabelNames[slot]);
        t.text.opaque = true;
        t.text.top = std::max(0.0, py(kPlotBottom) - t.text.height - kTextGap);
        return t;
    }

    // "120Hz" against the right end of the plotting area (the curve stands high there).
    PlacedText layOutHz120AtFoot(const std::vector<PlacedText>& row) const {
        PlacedText t = atFoot(Hz120, rowLabelFont(row, Hz120));
        t.text.left = std::max(px(kPlotLeft) + kTextGap, px(kPlotRight) - kTextGap - t.text.width);
        return t;
    }

    // The F-3dB value centred under its marker (lower in the enlarged graph), in the size of the
    // row below; when it would cover a text of that row, it stands on the foot of the plotting
    // area beside the marker: right of it (the curve stands above -3 dB there), or left of it or
    // of "120Hz" where the right side is taken.
    PlacedText layOutF3Value(const std::vector<PlacedText>& row, const std::vector<PlacedText>& foot) const {
        const ui::Font font = rowLabelFont(row, F3Value);
        PlacedText t = measured(in_.captions[F3Value], font, kLabelNames[F3Value]);
        const double W = in_.pixelWidth, H = in_.pixelHeight;
        const double marker = px(in_.f3);
        t.text.top = std::clamp(py(kPlotBottom - 3 * (in_.enlarged ? 1 : 0)), 0.0, std::max(0.0, H - t.text.height));
        t.text.left = std::clamp(marker - t.text.width / 2, 0.0, std::max(0.0, W - t.text.width));
        auto coversAny = [&](const std::vector<PlacedText>& others) {
            return std::any_of(others.begin(), others.end(), [&](const PlacedText& o) { return lettersOverlap(t, o); });
        };
        if (!coversAny(row)) return t;
        t = atFoot(F3Value, font);
        const double lo = px(kPlotLeft) + kTextGap, hi = px(kPlotRight) - kTextGap;
        std::vector<double> lefts = {marker + 2 + kTextGap, marker - 2 - kTextGap - t.text.width};
        for (const PlacedText& o : foot) lefts.push_back(o.text.left - kTextGap - t.text.width);
        for (double left : lefts) {
            t.text.left = left;
            if (left >= lo && left + t.text.width <= hi && !coversAny(foot)) return t;
        }
        // No room beside the marker on the foot: a line higher.
        t.text.left = std::clamp(marker + 2 + kTextGap, lo, std::max(lo, hi - t.text.width));
        t.text.top = std::max(0.0, t.text.top - t.text.height);
        return t;
    }

    const GraphLayoutInput& in_;
    const ui::Canvas& probe_;
};

// What the last drawing placed.
std::vector<GraphText> g_graphTexts;

// The graph's scale; its labels are hidden while it is drawn.
void startGraphDrawing(MainWindow& w, ui::Graphics& g) {
    g.scale(kGraphLeft, kGraphTop, kGraphRight, kGraphBottom);
    g.setAutoRedraw(false);
    for (ui::Label* label : graphLabels(w)) label->setVisible(false);
}

// The sizes follow the picture's height (the labels 30 % smaller in the enlarged graph); the
// numbers and the eight labels are laid out together, so that every number is printed whole and
// no label covers one. The labels are moved where the layout put them; the numbers are kept in
// g_graphTexts for printGraphNumbers.
void layOutGraphTexts(MainWindow& w, const ResponseInputs& in, double heightTwips, bool enlarged,
                      const ui::Canvas& probe) {
    ui::PictureBox& pic = w.responseGraph;
    const ui::Graphics& g = pic.graphics;
    const LabelPlacer placer{pic};
    w.f3dBLabel.setCaption("F-3dB");
    stmt([&] { w.f3dBUnitLabel.setCaption(numberText(in.f3) + "Hz"); });
    GraphLayoutInput layout;
    layout.pixelWidth = pic.pixelWidth();
    layout.pixelHeight = pic.pixelHeight();
    layout.left = g.scaleLeft();
    layout.top = g.scaleTop();
    layout.unitX = g.pixelsPerUnitX();
    layout.unitY = g.pixelsPerUnitY();
    layout.f3 = std::isfinite(in.f3) ? std::clamp(in.f3, -kCoordinateLimit, kCoordinateLimit) : 0;
    layout.enlarged = enlarged;
    layout.labelPoints = heightTwips / 300 * (1 - 0.3001 * (enlarged ? 1 : 0));
    layout.numberPoints = heightTwips / 600;
    const std::array<ui::Label*, 8> labels = graphLabels(w);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        layout.labelFonts[k] = labels[k]->font();
        layout.captions[k] = labels[k]->caption();
    }
    g_graphTexts = GraphLayout(layout, probe).run();
    for (const GraphText& t : g_graphTexts) {
        if (t.name.empty()) continue;
        for (ui::Label* label : labels) {
            if (label->name() != t.name) continue;
            stmt([&] {
                label->setFont(t.font);
                label->setTransparent(!t.opaque);
                label->setAlignment(t.alignRight ? ui::Label::Align::Right : ui::Label::Align::Left);
                if (t.opaque) label->setBackColor(pic.backColor());
                label->move(toInt32(t.left * placer.tppX()), toInt32(t.top * placer.tppY()),
                            toInt32(t.width * placer.tppX()), toInt32(t.height * placer.tppY()));
            });
        }
    }
}

// Drawing goes into the retained image: the first drawing clears the picture, the next one
// draws over it in the overlay colour. Returns the colour of this drawing's curve.
int startRetainedDrawing(ui::Graphics& g) {
    g.setAutoRedraw(true);
    int curveColour = kFirstCurveColour;
    if (shell().curveOverlay != 0) {
        shell().curveOverlay = 0;
        curveColour = kOverlayCurveColour;
    } else {
        g.cls();
        shell().curveOverlay = 1;
    }
    return curveColour;
}

// Fine grid. A line that a later grid line covers exactly (same ends, same width) is left out:
// the later one sets the same pixels. So the fine vertical lines skip every 5 Hz, the coarse ones
// every 10 Hz and the fine horizontal lines the bottom edge (the main grid's).
void drawFineGrid(ui::Graphics& g) {
    g.drawWidth = 1;
    for (int k = 1; k <= 30; ++k) {
        const double y = kPlotBottom + k * 3.3333;
        g.line(kPlotLeft, y, kPlotRight, y, ui::paletteColor(kFineGridColour));
    }
    for (int k = 1; k <= 44; k += 2) {
        const double x = kPlotLeft + k * 2.5;
        g.line(x, kPlotBottom, x, kPlotTop, ui::paletteColor(kFineGridColour));
    }
    for (int k = 1; k <= 22; k += 2) {
        const double x = kPlotLeft + k * 5;
        g.line(x, kPlotBottom, x, kPlotTop, ui::paletteColor(kCoarseGridColour));
    }
}

// Main grid in the picture's foreground colour.
void drawMainGrid(ui::Graphics& g) {
    for (int k = 0; k <= 10; ++k) {
        const double y = kPlotBottom + k * 10;
        g.line(kPlotLeft, y, kPlotRight, y);
    }
    for (int k = 0; k <= 11; ++k) {
        const double x = kPlotLeft + k * 10;
        g.line(x, kPlotBottom, x, kPlotTop);
    }
}

// The F-3dB marker, the markers of the box type, then its curve over them.
void drawMarkersAndCurve(ui::Graphics& g, const ResponseInputs& in, int curveColour) {
    g.drawWidth = 2;
    verticalMarker(g, in.f3, kF3Colour);
    switch (responseFamily(in.boxType)) {
    case ResponseFamily::Vented:
        verticalMarker(g, in.fb1, kFb1Colour);
        break;
    case ResponseFamily::Chambered:
        if (!isPlainFifthOrder(in.boxType)) verticalMarker(g, in.fb1, kFb1Colour);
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
}

// Back to normal; the labels come back over the new drawing.
void endGraphDrawing(MainWindow& w, ui::Graphics& g) {
    g.drawWidth = 1;
    g.setAutoRedraw(false);
    for (ui::Label* label : graphLabels(w)) label->setVisible(true);
}

}  // namespace

// The labels are laid out before anything is drawn (the numbers' places come from the same
// layout), and the curve is drawn last, over the grids and markers.
void drawResponseGraph() {
    MainWindow& w = mainWindow();
    // Nothing in the filter view or while the window loads or a box file is read.
    if (mainView() == MainView::FilterView || shell().loadingDone == 0) return;

    // A pending redraw request may be served here, before the inputs are read.
    ui::doEvents();

    // The inputs with their repairs (driverUnits 0 and qts 0).
    const ResponseInputs in = readResponseInputs();

    ui::Graphics& g = w.responseGraph.graphics;
    const double heightTwips = w.responseGraph.height();
    const bool enlarged = graphEnlarged();
    ui::ImageCanvas probe(1, 1);

    startGraphDrawing(w, g);
    layOutGraphTexts(w, in, heightTwips, enlarged, probe);
    const int curveColour = startRetainedDrawing(g);
    // The picture's own text (its font comes with each number below).
    g.font.bold = false;
    g.font.italic = false;
    g.font.underline = false;
    drawFineGrid(g);
    // The dB numbers beside their lines (the 0 is zeroDbLabel) and the Hz numbers under theirs.
    printGraphNumbers(g, g_graphTexts);
    drawMainGrid(g);
    drawMarkersAndCurve(g, in, curveColour);
    endGraphDrawing(w, g);
}

const std::vector<GraphText>& responseGraphTexts() { return g_graphTexts; }

void forgetResponseGraphTexts() { g_graphTexts.clear(); }

// ---------------------------------------------------------------------------------------
// Handlers.

namespace {

// Double-click on responseGraph: the enlarged graph on and off.
void toggleEnlargedGraph() {
    MainWindow& w = mainWindow();
    ui::PictureBox& graph = w.responseGraph;
    const int workWidth = w.workArea.width();
    const int workHeight = w.workArea.height();
    if (mainView() == MainView::FilterView) {
        // Filter view: the crossover graph takes the whole work area, the driver slots giving
        // way, or its lower half again below the slots.
        setGraphEnlarged(!graphEnlarged());
        callUp(upcalls().placeCrossoverGraph);
    } else {
        const bool enlarge = !graphEnlarged();
        setMainView(enlarge ? MainView::EnlargedGraph : MainView::BoxView);
        graph.graphics.setAutoRedraw(true);
        graph.graphics.cls();
        graph.graphics.setAutoRedraw(false);
        graph.move(workWidth / 2 + 300, w.sideView.top(), w.sideView.width() - w.sideView.left(),
                   w.sideView.height());
        if (enlarge) graph.move(100, 100, workWidth - 200, workHeight - 200);
        // The front and side views give way to the enlarged graph and come back with the normal
        // one (a resize while enlarged hides them).
        w.frontView.setVisible(!enlarge);
        w.sideView.setVisible(!enlarge);
    }
    callUp(upcalls().redrawViews);
    drawResponseGraph();
}

}  // namespace

void bindResponseGraphHandlers() {
    MainWindow& w = mainWindow();
    w.responseGraph.onDblClick = [] { toggleEnlargedGraph(); };
    w.gainCheck.onClick = [] { drawResponseGraph(); };
}

}  // namespace q2k
