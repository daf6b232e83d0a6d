// The redraw of the main window's work area, and the front view of the box (frontView).
//
// By the work area's mode the redraw hands over to the crossover graph or to the drawing
// preview, or it draws the box views: the front view here, then the front view's ports, then
// the side view, which ends with the mesh file. It never recalculates the design.
//
// The front view shows the box W wide and H high with its lower left corner at (0, 0) and the
// y axis up: the cavity, the four boards, the partitions of the multi-chamber types and the
// drivers, as the cross-section symbol where the view sees their board edge-on, as a stack of
// foreshortened ellipses on the sloped panel or a partition parallel to the front, and face-on
// on the upright front panel.
//
// The routine runs with errors ignored: a statement that fails is skipped and the drawing goes
// on; a shape whose corners cannot be computed is left out.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/view_colours.h"
#include "model/family_scope.h"
#include "drawing/units_drawn.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "forms/main_window.h"
#include "forms/main_view.h"

namespace q2k {

std::vector<int> unitsDrawn(int U) {
    std::vector<int> units;
    if (U < 1) return units;
    if (U <= kMaxUnitsDrawn) {
        for (int i = 1; i <= U; ++i) units.push_back(i);
        return units;
    }
    for (int j = 0; j < kMaxUnitsDrawn; ++j)
        units.push_back(1 + static_cast<int>(std::lround(double(j) * (U - 1) / (kMaxUnitsDrawn - 1))));
    return units;
}

namespace {

constexpr std::int16_t kFrontPicture = 1;  // DriverSectionMode FrontPicture


// A stored dimension as it enters arithmetic directly (the regional decimal mark); a text that
// conversion cannot read keeps the value read before with leadingNumber.
void readStored(const TextOrNumber& stored, double factor, double& out) {
    stmt([&] { out = cfinite((stored.isNumber() ? stored.number() : textToNumber(stored.text())) * factor); });
}

class FrontView {
public:
    FrontView() : f_(mainWindow()), pic_(f_.frontView), g_(pic_.graphics) {}

    // The front view in the drawing family of the box type, from the coordinate window to the
    // drivers; false when the box is too small to draw (the picture stays cleared).
    bool draw(BoxTypeFamilyScope& family);

private:
    void setWindow(double left, double top, double right, double bottom);
    void readDimensions();
    void drivers();

    // ---- shapes

    // A quadrilateral in millimetres: rounded to whole millimetres into geometryPoints, mapped
    // to pixels and filled.
    void quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
        stmt([&] {
            const double c[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
            std::int32_t v[8];
            for (int i = 0; i < 8; ++i) v[i] = toInt32(c[i]);
            GeometryQuad& g = drawing().geometryPoints;
            for (int k = 1; k <= 4; ++k) g[k] = {v[2 * k - 2], v[2 * k - 1]};
            mapQuadToPixels();
            std::vector<ui::PointF> points;
            for (int k = 1; k <= 4; ++k) points.push_back({double(g[k].x), double(g[k].y)});
            g_.polygonPixels(points);
        });
    }

    void symbol(double x, double y, double angle) {
        stmt([&] { drawDriverSection(kFrontPicture, toSingle(x), toSingle(y), toSingle(angle)); });
    }

    void fill(ui::Color c) { g_.fillColor = c; }

    // A circle in millimetres; aspect = vertical radius / horizontal radius.
    void circle(double x, double y, double r, double aspect = 1.0) {
        stmt([&] {
            g_.circle(cfinite(x), cfinite(y), cfinite(r), std::nullopt, std::nullopt, std::nullopt, cfinite(aspect));
        });
    }

    double cosS() const { return std::cos(s_); }
    double sinS() const { return std::sin(s_); }

    // A driver on the sloped panel: frame, magnet front and back, foreshortened by the slope.
    void slopedStack(double x) {
        const double t1 = driver().subT1, d1 = driver().subD1, m1 = driver().subM1;
        fill(kLightGrey);
        circle(x, H_ / 2 - T_ * cosS(), 0.45 * t1, sinS());
        fill(kGrey);
        circle(x, H_ / 2 - 0.7 * d1 * cosS(), m1 / 2, sinS());
        circle(x, H_ / 2 - 0.7 * (d1 + d1 / 3) * cosS(), m1 / 2, sinS());
    }

    // An isobaric pair seen through a panel parallel to the front (slope s).
    void pairStack(double x, double s) {
        const double t1 = driver().subT1, t2 = driver().subT2;
        const double c = std::cos(s), a = std::sin(s);
        fill(kDarkGrey);
        circle(x, H_ / 2 + t2 * c, t1 / 2, a);
        fill(kDarkGrey);
        circle(x, H_ / 2, t1 / 2, a);
        partitionStack(x, s);
    }

    // A driver on an upright partition parallel to the front: the last three of the pair.
    void partitionStack(double x, double s) {
        const double t1 = driver().subT1, d1 = driver().subD1, m1 = driver().subM1;
        const double c = std::cos(s), a = std::sin(s);
        fill(kLightGrey);
        circle(x, H_ / 2 - T_ * c, 0.45 * t1, a);
        fill(kGrey);
        circle(x, H_ / 2 - 0.75 * d1 * c, m1 / 2, a);
        circle(x, H_ / 2 - d1 * c, m1 / 2, a);
        fill(kLightGrey);
    }

    // A driver on the upright front panel: frame, surround, cone, dust cap and screw holes.
    void faceOnDriver(double x, double y) {
        const double t1 = driver().subT1, S = driver().driverSizeInch;
        fill(kLightGrey);
        circle(x, y, t1 / 2);
        fill(kGrey);
        circle(x, y, 0.45 * t1);
        fill(kBlack);
        circle(x, y, 0.4 * t1);
        fill(kDarkGrey);
        circle(x, y, 5 * S);
        fill(kBlack);
        circle(x + 0.475 * t1, y, 0.25 * S);
        circle(x - 0.475 * t1, y, 0.25 * S);
        circle(x, y + 0.475 * t1, 0.25 * S);
        circle(x, y - 0.475 * t1, 0.25 * S);
    }

    void horizontalPartition(double h) { quad(T_, T_ + h, T_, 2 * T_ + h, W_ - T_, 2 * T_ + h, W_ - T_, T_ + h); }

    void uprightPartition(double a) { quad(T_ + a, T_, 2 * T_ + a, T_, 2 * T_ + a, H_ - T_, T_ + a, H_ - T_); }

    void mirroredPartition(double a) {
        quad(W_ - T_ - a, T_, W_ - 2 * T_ - a, T_, W_ - 2 * T_ - a, H_ - T_, W_ - T_ - a, H_ - T_);
    }

    void boards() {
        fill(kBoard);
        quad(0, 0, W_, 0, W_, T_, 0, T_);
        quad(0, T_, T_, T_, T_, H_ - T_, 0, H_ - T_);
        quad(0, H_ - T_, W_, H_ - T_, W_, H_, 0, H_);
        quad(W_ - T_, T_, W_, T_, W_, H_ - T_, W_ - T_, H_ - T_);
    }

    // Runs f(x_i) for the driver units across the width; a single unit of a closed or vented
    // box sits at a third of the width.
    template <class F>
    void forEachUnit(F f) {
        const std::int16_t U = driver().driverUnits;
        for (int i : unitsDrawn(U)) {
            double x = 0;
            const bool closedOrVented = family_ == BoxType::Sealed || family_ == BoxType::Vented;
            if (!stmt([&] { x = (closedOrVented && U == 1) ? W_ / 3 : cdiv((i - 0.5) * W_, U); })) continue;
            f(x);
        }
    }

    // The height of the horizontal partition above the bottom board: chamber 1 holds V1.
    void partitionHeight() {
        const double V1 = results().chamber1Volume;
        if (E_ == 0) {
            stmt([&] { h1_ = cdiv(cdiv(kMm3PerLitre * V1, W_ - 2 * T_), D_ - 2 * T_); });
            return;
        }
        // The section narrows with the slope: the smaller root of
        // h^2 - 2 L tan(s) h + 2 A tan(s) = 0.
        const double tanS = std::tan(s_);
        stmt([&] { L_ = cfinite(E_ + D_ - T_ - cdiv(T_, tanS) - cdiv(T_, csin(s_))); });
        stmt([&] { A_ = cdiv(kMm3PerLitre * V1, W_ - 2 * T_); });
        stmt([&] {
            const double a = 1, b = -2 * L_ * tanS, c = 2 * A_ * tanS;
            h1_ = cfinite(-b / (2 * a) - csqrt(cdiv(b * b, 4 * a * a) - c / a));
        });
    }

    MainWindow& f_;
    ui::PictureBox& pic_;
    ui::Graphics& g_;
    BoxType family_ = BoxType::Sealed;
    double D_ = 0, E_ = 0, W_ = 0, H_ = 0, T_ = 0;
    double s_ = kRightAngle;
    double h1_ = 0, L_ = 0, A_ = 0, a2_ = 0, a3_ = 0;  // kept through the call when one fails
};

void FrontView::setWindow(double left, double top, double right, double bottom) {
    setBoxViewWindow(pic_, left, top, right, bottom);
}

void FrontView::readDimensions() {
    const bool inch = f_.inchItem.checked();
    const double k = inch ? kMmPerInch : 1.0;
    const BoxDesign& b = box();
    stmt([&] { D_ = cfinite(leadingNumber(f_.depthBox.text()) * k); });
    stmt([&] { W_ = cfinite(b.boxWidth.value() * k); });
    stmt([&] { H_ = cfinite(b.boxHeight.value() * k); });
    stmt([&] { E_ = cfinite(b.extraLength.value() * k); });
    readStored(b.boxWidth, k, W_);
    readStored(b.extraLength, k, E_);
    if (inch) readStored(b.boxHeight, k, H_);
    stmt([&] { T_ = leadingNumber(b.materialThickness); });
}

bool FrontView::draw(BoxTypeFamilyScope& family) {
    const BoxDesign& b = box();
    const DriverParameters& drv = driver();

    // Drawing family.
    family.drawAs(frontFamily(b.type()));
    family_ = box().type();

    // Coordinate window: the box with a margin of the flange thickness, and 10 mm more at the
    // right and at the bottom; the outer driver of an isobaric vented pair on the top board
    // adds its mounting depth to the height.
    readDimensions();
    const double d1 = drv.subD1, t2 = drv.subT2;
    const double Hx = (family_ == BoxType::IsobaricVented && b.baffleType3 != 0) ? H_ + d1 : H_;
    // (When the ratios cannot be compared, the box with its margins is the window.)
    double top = Hx + t2, right = W_ + 10 + t2;
    stmt([&] {
        const double Wp = pic_.width(), Hp = pic_.height();
        if (cdiv(W_, Hx) > cdiv(Wp, Hp)) {
            top = cfinite(cdiv(W_ * Hp, Wp) + t2);
        } else {
            right = cfinite(cdiv(Hx * Wp, Hp) + t2);
        }
    });
    setWindow(-t2, top, right, -10 - t2);
    g_.fillStyle = ui::FillStyle::Solid;

    // Size test: a box too small to draw leaves the picture cleared.
    if (D_ < 10 || E_ < 0 || W_ < 100 || H_ < 100) return false;

    s_ = static_cast<float>(kRightAngle);
    if (E_ != 0) stmt([&] { s_ = toSingle(catan(cdiv(H_, E_))); });
    results().slantAngle = static_cast<float>(s_);

    // The whole box is the cavity; boards, partitions and drivers go over it.
    fill(kCavity);
    quad(0, 0, W_, 0, W_, H_, 0, H_);
    drivers();

    family.restore();
    return true;
}

void FrontView::drivers() {
    const BoxDesign& b = box();
    const DriverParameters& drv = driver();
    const bool baffle1 = b.baffleType1 != 0, baffle2 = b.baffleType2 != 0, baffle3 = b.baffleType3 != 0;
    const BoxType fam = family_;
    const bool single = fam == BoxType::Sealed || fam == BoxType::Vented;
    const bool twoChamber = isOneOf(fam, {BoxType::TwoChamber, BoxType::FifthOrder, BoxType::TwoChamberSeriesVented});
    const bool isoTwoChamber = isOneOf(fam, {BoxType::TwoChamberIsobaric, BoxType::TwoChamberIsobaricSeriesVented});
    const double t2 = drv.subT2;
    const double V1 = results().chamber1Volume, V2 = results().chamber2Volume;
    const double W = W_, H = H_, T = T_;

    // Drivers seen through or standing on the boards, drawn before the boards.
    if (single && baffle2) forEachUnit([&](double x) { slopedStack(x); });
    if (single && baffle3) forEachUnit([&](double x) { symbol(x, H + t2, 0); });
    if (fam == BoxType::IsobaricVented && baffle2) forEachUnit([&](double x) { pairStack(x, s_); });
    if (fam == BoxType::IsobaricVented && baffle3) forEachUnit([&](double x) {
        symbol(x, H - T, 0);
        symbol(x, H, kPi);
    });

    boards();

    if (twoChamber && baffle3) forEachUnit([&](double x) { partitionStack(x, s_); });
    if (isoTwoChamber && baffle3) forEachUnit([&](double x) { pairStack(x, s_); });
    if (twoChamber && baffle1) forEachUnit([&](double x) {
        partitionHeight();
        symbol(x, h1_ + 2 * T + t2, 0);
        fill(kBoard);
        horizontalPartition(h1_);
    });
    if (twoChamber && baffle2) {
        stmt([&] { a2_ = cdiv(V2 * (W - 3 * T), toInt16(V1 + V2)); });
        symbol(a2_ + T - t2, H / 2, kRightAngle);
        fill(kBoard);
        uprightPartition(a2_);
    }
    if (isoTwoChamber && baffle2) {
        stmt([&] { a2_ = cdiv(V2 * (W - 3 * T), toInt16(V1 + V2)); });
        symbol(a2_ + 2 * T, H / 2, kRightAngle);
        symbol(a2_ + T, H / 2, -kRightAngle);
        fill(kBoard);
        uprightPartition(a2_);
    }
    if (isoTwoChamber && baffle1) {
        partitionHeight();
        const auto pair = [&](double x) {
            symbol(x, h1_ + T, 0);
            symbol(x, h1_ + 2 * T, kPi);
        };
        if (E_ == 0) {
            fill(kBoard);
            horizontalPartition(h1_);
            forEachUnit(pair);
        } else {
            forEachUnit(pair);
            fill(kBoard);
            horizontalPartition(h1_);
        }
    }
    if (fam == BoxType::ThreeChamber) {
        stmt([&] { a3_ = cfinite(cdiv(V2, toInt16(V1 + 2 * V2)) * (W - 4 * T)); });
        symbol(a3_ + T - t2, H / 2, kRightAngle);
        symbol(W - a3_ - T + t2, H / 2, -kRightAngle);
        fill(kBoard);
        uprightPartition(a3_);
        mirroredPartition(a3_);
    }
    if (fam == BoxType::ThreeChamberSeriesVented) {
        stmt([&] { a3_ = cfinite(cdiv(V2, toInt16(V1 + 2 * V2)) * (W - 4 * T)); });
        symbol(a3_ + 2 * T + t2, H / 2, -kRightAngle);
        symbol(W - a3_ - 2 * T - t2, H / 2, kRightAngle);
        fill(kBoard);
        uprightPartition(a3_);
        mirroredPartition(a3_);
    }
    if (fam == BoxType::ThreeChamberIsobaric) {
        stmt([&] { a3_ = cdiv(V2 * (W - 4 * T), toInt16(V1 + 2 * V2)); });
        symbol(a3_ + T, H / 2, -kRightAngle);
        symbol(a3_ + 2 * T, H / 2, kRightAngle);
        symbol(W - a3_ - 2 * T, H / 2, -kRightAngle);
        symbol(W - a3_ - T, H / 2, kRightAngle);
        fill(kBoard);
        uprightPartition(a3_);
        mirroredPartition(a3_);
    }

    // Drivers on the upright front panel, drawn face-on over the boards.
    if (single && baffle1) forEachUnit([&](double x) { faceOnDriver(x, H / 2); });
    if (fam == BoxType::IsobaricVented && baffle1) forEachUnit([&](double x) { pairStack(x, kRightAngle); });
}

// The two zero values that the views need.
void repairViewValues() {
    DriverParameters& drv = driver();
    BoxResults& r = results();
    if (drv.qts == 0) drv.qts = 0.35f;
    if (r.baseFb1 == 0) {
        stmt([&] { r.baseFb1 = toInt16(cpow(cdiv(drv.vas.value(), r.totalVolume), 0.32) * drv.fs.value()); });
    }
}

}  // namespace

void redrawViews() {
    MainWindow& f = mainWindow();
    if (mainView() == MainView::FilterView) {
        callUp(upcalls().drawCrossoverGraph);
        return;
    }
    if (!f.isVisible() || shell().loadingDone == 0) return;
    if (mainView() == MainView::DrawingPreview) {
        buildDrawingFile();
        plotDrawingPreview();
        return;
    }

    repairViewValues();

    // Draws the type as its family sibling and puts the user's type back whichever way the redraw
    // leaves (the size test's stop, a failure, an exception).
    BoxTypeFamilyScope family(BoxTypeFamilyScope::Saved::Clear);
    FrontView front;
    if (!front.draw(family)) return;  // the size test: the other views stay as they were

    stmt([] { drawFrontPorts(); });
    f.frontView.graphics.setAutoRedraw(false);
    stmt([] { drawSideView(); });
}

}  // namespace q2k
