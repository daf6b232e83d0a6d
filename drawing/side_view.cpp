// The side view of the box (sideView): the cavity, the boards, the partitions that the view
// sees edge-on and the drivers, then the side view's ports; its first quad, the cavity, becomes
// the mesh of the box that is written at the end.
//
// x runs along the depth and y up the height, with the box's lower left corner at (0, 0): the
// bottom from 0 to D + E, the upright end board at D + E, the top from E to D + E and the sloped
// board from (0, 0) to (E, H) (upright when E is 0).
//
// The routine runs with errors ignored: a statement that fails is skipped and the drawing goes
// on. A partition that does not fit keeps the height or offset computed before in this call.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "drawing/drawing.h"
#include "drawing/view_colours.h"
#include "model/family_scope.h"
#include "drawing/port_layout.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

constexpr std::int16_t kSidePicture = 2;  // DriverSectionMode SidePicture


using Corners = std::array<double, 8>;

double tanOf(double a) { return cfinite(std::tan(cfinite(a))); }

// The family a type's side view is drawn as.
BoxType sideFamily(BoxType type) {
    using enum BoxType;
    switch (type) {
        case FifthOrderThreeChamberIsobaric: case FifthOrderThreeChamber: case ThreeChamberSeriesVented:
        case ThreeChamberIsobaricSeriesVented:
            return ThreeChamberIsobaric;
        case FifthOrderIsobaric: return TwoChamberIsobaric;
        case SmallSealed: return Sealed;
        case IsobaricSealed: return IsobaricVented;
        case FifthOrderHifi: return TwoChamber;
        case FifthOrderHifiIsobaric: return TwoChamberIsobaric;
        default: return type;
    }
}

struct Window {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class SideView {
public:
    SideView() : f_(mainWindow()), pic_(f_.sideView), g_(pic_.graphics) {}

    void draw();

private:
    // ---- shapes

    // Stores four corners in geometryPoints, rounded to whole millimetres; false (and the
    // buffer untouched) when a corner cannot be computed.
    bool store(const std::function<Corners()>& corners) {
        std::array<GeometryPoint, 4> p{};
        const bool ok = stmt([&] {
            const Corners c = corners();
            for (int i = 0; i < 4; ++i) p[i] = {toInt32(c[2 * i]), toInt32(c[2 * i + 1])};
        });
        if (!ok) return false;
        GeometryQuad& g = drawing().geometryPoints;
        for (int i = 0; i < 4; ++i) g[i + 1] = p[i];
        return true;
    }

    // Hands the stored quad to the mesh, maps it to pixels and fills it.
    void drawStored() {
        const GeometryQuad& g = drawing().geometryPoints;
        stmt([&] { addMeshBox(g[1].x, g[1].y, g[2].x, g[2].y, g[3].x, g[3].y, g[4].x, g[4].y, toInt16(W_)); });
        stmt([&] { mapQuadToPixels(); });
        stmt([&] { fillGeometryQuad(pic_); });
    }

    void quad(const std::function<Corners()>& corners) {
        if (store(corners)) drawStored();
    }

    void symbol(double x, double y, double angle) {
        stmt([&] { drawDriverSection(kSidePicture, toSingle(x), toSingle(y), toSingle(angle)); });
    }

    void circle(ui::Color fill, double x, double y, double r) {
        g_.fillColor = fill;
        g_.circle(x, y, r);
    }

    // A driver seen face-on: frame, surround, cone, dust cap and four screw holes.
    void faceOnDriver(double x, double y) {
        const double t1 = driver().subT1, S = driver().driverSizeInch;
        circle(kLightGrey, x, y, t1 / 2);
        circle(kGrey, x, y, 0.45 * t1);
        circle(kBlack, x, y, 0.4 * t1);
        circle(kDarkGrey, x, y, 5 * S);
        g_.fillColor = kBlack;
        for (const auto& [dx, dy] : {std::pair{0.475 * t1, 0.0}, std::pair{-0.475 * t1, 0.0},
                                     std::pair{0.0, 0.475 * t1}, std::pair{0.0, -0.475 * t1}})
            g_.circle(x + dx, y + dy, 0.25 * S);
    }

    // The back of an isobaric pair: the rear driver's frame, basket and magnet.
    void backOfPair(double x, double y) {
        const double t1 = driver().subT1, m1 = driver().subM1;
        circle(kDarkGrey, x, y, t1 / 2);
        circle(kLightGrey, x, y, 0.45 * t1);
        circle(kGrey, x, y, m1 / 2);
        g_.fillColor = kLightGrey;
    }

    // Runs f(x_i) for the driver units along the inner depth.
    template <class F>
    void forEachUnit(F f) {
        const std::int16_t U = driver().driverUnits;
        for (double i : spreadIndices(U, kMaxTubesPerSpread)) {
            double x = 0;
            if (!stmt([&] {
                    x = E_ == 0 ? cdiv((i - 0.5) * D_, U) : cfinite(cdiv((i - 0.5) * (D_ - E_ / 2), U) + E_);
                }))
                continue;
            f(x);
        }
    }

    // ---- steps

    void readDimensions();
    Window window(BoxType family) const;
    void cavity();
    void singleChamberDrivers(BoxType family);
    void rectangular(BoxType family);
    void sloped(BoxType family);

    MainWindow& f_;
    ui::PictureBox& pic_;
    ui::Graphics& g_;
    double D_ = 0, E_ = 0, W_ = 0, H_ = 0, T_ = 0;
    double s_ = kRightAngle;
    double h1_ = 0, a_ = 0;  // partition height and offset, kept through the call
};

void SideView::readDimensions() {
    const bool inch = f_.inchItem.checked();
    stmt([&] { D_ = leadingNumber(f_.depthBox.text()); });
    stmt([&] { E_ = box().extraLength.value(); });
    stmt([&] { W_ = box().boxWidth.value(); });
    stmt([&] { H_ = box().boxHeight.value(); });
    if (inch) {
        stmt([&] { D_ = cfinite(D_ * kMmPerInch); });
        stmt([&] { E_ = cfinite(E_ * kMmPerInch); });
        stmt([&] { W_ = cfinite(W_ * kMmPerInch); });
        stmt([&] { H_ = cfinite(H_ * kMmPerInch); });
    }
    stmt([&] { T_ = leadingNumber(box().materialThickness); });
}

Window SideView::window(BoxType family) const {
    const double D = D_, E = E_, H = H_;
    const double d1 = driver().subD1, t2 = driver().subT2;
    const double Wp = pic_.pixelWidth(), Hp = pic_.pixelHeight();
    const BoxDesign& b = box();
    Window w;
    stmt([&] {
        const double ratio = cdiv(Wp, Hp);
        // The extent to fit: its length along the depth, its height and the left margin.
        double length = D + E, height = H, left = -t2, top = t2;
        if (family == BoxType::IsobaricVented && b.baffleType3 != 0) {
            height = H + d1;  // the outer driver of the pair stands on the top board
        } else if (family == BoxType::IsobaricVented && b.baffleType2 != 0) {
            left = -d1;  // the outer driver stands outside the sloped board
        } else if (family == BoxType::IsobaricVented && b.baffleType1 != 0) {
            length = D + d1 + E;  // the outer driver stands outside the end board
        }
        if (cdiv(length, height) > ratio) {
            w = {left, cfinite(cdiv(length * Hp, Wp) + top), length + 10 + t2, -10 - t2};
        } else {
            w = {left, height + top, cfinite(height * ratio + 10 + t2), -10 - t2};
        }
    });
    return w;
}

void SideView::cavity() {
    g_.fillColor = kCavity;
    const double D = D_, E = E_, H = H_, T = T_, s = s_;
    if (E == 0) {
        quad([&] { return Corners{T, T, T, H - T, D - T, H - T, D - T, T}; });
    } else {
        quad([&] {
            const double inner = cdiv(T, tanOf(s)) + cdiv(T, csin(s));
            const double offset = cdiv(T, csin(s)) - cdiv(T, tanOf(s));
            return Corners{inner, T, E + offset, H - T, D - T + E, H - T, D - T + E, T};
        });
    }
}

void SideView::singleChamberDrivers(BoxType family) {
    const BoxDesign& b = box();
    const double D = D_, E = E_, H = H_, T = T_, s = s_;
    const double t2 = driver().subT2;
    const double sinS = std::sin(s), cosS = std::cos(s);
    if (family == BoxType::Sealed || family == BoxType::Vented) {
        if (b.baffleType1 != 0) symbol(D + E + t2, H / 2, kThreeQuarterTurn);  // on the end board's face
        if (b.baffleType2 != 0) {
            if (E == 0) symbol(-t2, H / 2, s);
            else symbol(E / 2 - t2 * sinS, H / 2 + t2 * cosS, s);  // outside the middle of the slope
        }
        if (b.baffleType3 != 0) symbol(D / 2 + E, H + t2, 0);  // on top of the top board
    }
    if (family == BoxType::IsobaricVented) {
        if (b.baffleType1 != 0) {
            symbol(D + E - T, H / 2, kThreeQuarterTurn);
            symbol(D + E, H / 2, kRightAngle);
        }
        if (b.baffleType2 != 0) {
            if (E == 0) {
                symbol(T, H / 2, s);
                symbol(0, H / 2, kPi + s);
            } else {
                symbol(E / 2 + T * sinS, H / 2 - T * cosS, s);
                symbol(E / 2, H / 2, kPi + s);
            }
        }
        if (b.baffleType3 != 0) {
            symbol(D / 2 + E, H - T, 0);
            symbol(D / 2 + E, H, kPi);
        }
    }
}

void SideView::rectangular(BoxType f) {
    const BoxDesign& b = box();
    const double D = D_, W = W_, H = H_, T = T_;
    const double t2 = driver().subT2;
    // Boards: bottom, left, top, right.
    quad([&] { return Corners{T, 0, T, T, D - T, T, D - T, 0}; });
    quad([&] { return Corners{0, 0, T, 0, T, H, 0, H}; });
    quad([&] { return Corners{T, H - T, T, H, D - T, H, D - T, H - T}; });
    quad([&] { return Corners{D - T, H, D, H, D, 0, D - T, 0}; });

    double A = 0;
    stmt([&] { A = cdiv(kMm3PerLitre * results().chamber1Volume, W - 2 * T); });
    const bool twoChamber = isOneOf(f, {BoxType::TwoChamber, BoxType::FifthOrder, BoxType::TwoChamberSeriesVented});
    const bool isoTwoChamber = isOneOf(f, {BoxType::TwoChamberIsobaric, BoxType::TwoChamberIsobaricSeriesVented});
    auto horizontal = [&] {
        g_.fillColor = kBoard;
        quad([&] { return Corners{T, T + h1_, T, 2 * T + h1_, D - T, 2 * T + h1_, D - T, T + h1_}; });
    };
    auto upright = [&] {
        g_.fillColor = kBoard;
        quad([&] { return Corners{D - a_ - T, T, D - a_ - 2 * T, T, D - a_ - 2 * T, H - T, D - a_ - T, H - T}; });
    };

    if (twoChamber && b.baffleType1 != 0) {
        stmt([&] { h1_ = cdiv(A, D - 2 * T); });
        symbol(D / 2, h1_ + 2 * T + t2, 0);
        horizontal();
    }
    if (twoChamber && b.baffleType2 != 0) forEachUnit([&](double x) { faceOnDriver(x, H / 2); });
    if (isoTwoChamber && b.baffleType1 != 0) {
        stmt([&] { h1_ = cdiv(A, D - 2 * T); });
        symbol(D / 2, h1_ + T, 0);
        symbol(D / 2, h1_ + 2 * T, kPi);
        horizontal();
    }
    if (twoChamber && b.baffleType3 != 0) {
        stmt([&] { a_ = cdiv(A, H - 2 * T); });
        symbol(D - a_ - 2 * T - t2, H / 2, kRightAngle);
        upright();
    }
    if (isoTwoChamber && b.baffleType2 != 0) forEachUnit([&](double x) { backOfPair(x, H / 2); });
    if (isoTwoChamber && b.baffleType3 != 0) {
        stmt([&] { a_ = cdiv(A, H - 2 * T); });
        symbol(D - a_ - T, H / 2, kRightAngle);
        symbol(D - a_ - 2 * T, H / 2, -kRightAngle);
        upright();
    }
    if (f == BoxType::ThreeChamber) forEachUnit([&](double x) { faceOnDriver(x, H / 2); });
    if (f == BoxType::ThreeChamberIsobaric) forEachUnit([&](double x) { backOfPair(x, H / 2); });
}

void SideView::sloped(BoxType f) {
    const BoxDesign& b = box();
    const double D = D_, E = E_, W = W_, H = H_, T = T_, s = s_;
    const double t2 = driver().subT2;
    const double sinS = std::sin(s), cosS = std::cos(s);
    // Boards: bottom, sloped board, top, end board.
    quad([&] {
        return Corners{cdiv(T, csin(s)), 0, cdiv(T, tanOf(s)) + cdiv(T, csin(s)), T, D - T + E, T, D - T + E, 0};
    });
    quad([&] { return Corners{0, 0, cdiv(T, csin(s)), 0, E + cdiv(T, csin(s)), H, E, H}; });
    quad([&] {
        return Corners{E - cdiv(T, tanOf(s)) + cdiv(T, csin(s)), H - T, E + cdiv(T, csin(s)), H, D - T + E, H,
                       D - T + E, H - T};
    });
    quad([&] { return Corners{D - T + E, H, D + E, H, D + E, 0, D - T + E, 0}; });

    double A = 0;
    stmt([&] { A = cdiv(kMm3PerLitre * results().chamber1Volume, W - 2 * T); });
    const double Hi = H - 2 * T;
    const bool twoChamber = isOneOf(f, {BoxType::TwoChamber, BoxType::FifthOrder, BoxType::TwoChamberSeriesVented});
    const bool isoTwoChamber = isOneOf(f, {BoxType::TwoChamberIsobaric, BoxType::TwoChamberIsobaricSeriesVented});

    // The height of the horizontal partition: the section under it narrows with the slope.
    auto computeH1 = [&] {
        stmt([&] {
            const double tanS = tanOf(s);
            const double L = cfinite(E + D - T - cdiv(T, tanS) - cdiv(T, csin(s)));
            const double Lt = cfinite(L * tanS);
            h1_ = cfinite(Lt - csqrt(cfinite(Lt * Lt - 2 * A * tanS)));
        });
    };
    auto horizontal = [&] {
        g_.fillColor = kBoard;
        // P2 follows from the rounded P1.
        std::array<GeometryPoint, 4> p{};
        const bool ok = stmt([&] {
            const double tanS = tanOf(s);
            p[0] = {toInt32(cdiv(h1_, tanS) + cdiv(T, tanS) + cdiv(T, csin(s))), toInt32(T + h1_)};
            p[1] = {toInt32(p[0].x + cdiv(T, tanS)), toInt32(p[0].y + T)};
            p[2] = {toInt32(D - T + E), p[1].y};
            p[3] = {toInt32(D - T + E), p[0].y};
        });
        if (!ok) return;
        GeometryQuad& g = drawing().geometryPoints;
        for (int i = 0; i < 4; ++i) g[i + 1] = p[i];
        drawStored();
    };
    // The partition along the slope (parallel to the sloped board), stored but not yet drawn;
    // M is the middle of its face towards the sloped board, from the rounded corners.
    double Mx = 0, My = 0;
    auto storeAlongSlope = [&] {
        stmt([&] {
            const double tanS = tanOf(s);
            a_ = cdiv(cdiv(Hi * Hi, 2 * tanS) + A, Hi);
        });
        const bool ok = store([&] {
            const double tanS = tanOf(s), sin = csin(s);
            const double x1 = D + E - a_ - T;
            const double x2 = x1 - cdiv(T, sin);
            return Corners{x1, T, x2, T, x2 + cdiv(Hi, tanS), H - T, x1 + cdiv(Hi, tanS), H - T};
        });
        const GeometryQuad& g = drawing().geometryPoints;
        Mx = (static_cast<double>(g[2].x) + g[3].x) / 2;
        My = (static_cast<double>(g[2].y) + g[3].y) / 2;
        return ok;
    };

    if (twoChamber && b.baffleType1 != 0) {
        computeH1();
        symbol(3 * E / 4 + D / 2, h1_ + 2 * T + t2, 0);
        horizontal();
    }
    if (twoChamber && b.baffleType2 != 0) forEachUnit([&](double x) { faceOnDriver(x, H / 2); });
    // A partition whose corners cannot be computed is left out with its drivers.
    if (twoChamber && b.baffleType3 != 0 && storeAlongSlope()) {
        const GeometryQuad kept = drawing().geometryPoints;
        symbol(Mx - t2 * sinS, My + t2 * cosS, s);
        drawing().geometryPoints = kept;
        g_.fillColor = kBoard;
        drawStored();
    }
    if (isoTwoChamber && b.baffleType1 != 0) {
        computeH1();
        symbol(3 * E / 4 + D / 2, h1_ + 2 * T, kPi);
        symbol(3 * E / 4 + D / 2, h1_ + T, 0);
        horizontal();
    }
    if (isoTwoChamber && b.baffleType2 != 0) forEachUnit([&](double x) { backOfPair(x, H / 2); });
    if (isoTwoChamber && b.baffleType3 != 0 && storeAlongSlope()) {
        const GeometryQuad kept = drawing().geometryPoints;
        symbol(Mx + T * sinS, My - T * cosS, s);
        drawing().geometryPoints = kept;
        symbol(Mx, My, s + kPi);
        drawing().geometryPoints = kept;
        g_.fillColor = kBoard;
        drawStored();
    }
    if (f == BoxType::ThreeChamber) forEachUnit([&](double x) { faceOnDriver(x, H / 2); });
    if (f == BoxType::ThreeChamberIsobaric) forEachUnit([&](double x) { backOfPair(x, H / 2); });
}

void SideView::draw() {
    readDimensions();
    drawing().meshCount = 0;
    stmt([&] { results().slantAngle = portSlantAngle(H_, E_); });
    s_ = results().slantAngle;

    {
        BoxTypeFamilyScope family;
        family.drawAs(sideFamily(box().type()));
        const BoxType f = box().type();

        const Window w = window(f);
        g_.fillColor = kBoard;
        g_.fillStyle = ui::FillStyle::Solid;
        setBoxViewWindow(pic_, w.left, w.top, w.right, w.bottom);

        cavity();  // the first quad of this call: the one the mesh keeps
        singleChamberDrivers(f);
        g_.fillColor = kBoard;
        if (E_ == 0) rectangular(f);
        else sloped(f);
    }  // the user's box type is back

    drawSidePorts();
    g_.setAutoRedraw(false);
    writeMeshFile();
}

}  // namespace

void drawSideView() {
    SideView view;
    view.draw();
}

}  // namespace q2k
