// The placement rules of the vent tubes (see port_layout.h).
#include "drawing/port_layout.h"

#include <cmath>

#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

constexpr float kTubeTurn = 1.57f;           // 3.14 x 0.5: the turn of a tube off the slope

double tanOf(double a) { return cfinite(std::tan(cfinite(a))); }

using Corners = std::array<double, 8>;

// Collects the shapes of one layout in drawing order. Every computation is checked: a failure
// throws StatementFailed, which ends the layout with the shapes collected so far.
class Builder {
public:
    explicit Builder(const PortInputs& in) : in_(in) {}

    PortLayout out;

    void quad(int set, const Corners& c, PortShape::Turn turn = PortShape::Turn::None, float angle = 0,
              PortShape::Outline outline = PortShape::Outline::Keep) {
        PortShape s;
        s.kind = PortShape::Kind::Quad;
        s.portSet = set;
        for (int i = 0; i < 4; ++i) s.corners[i] = {toInt32(c[2 * i]), toInt32(c[2 * i + 1])};
        s.turn = turn;
        s.turnAngle = angle;
        s.outline = outline;
        out.shapes.push_back(s);
    }

    void circle(int set, double x, double y, double r, double aspect = 1,
                PortShape::Outline outline = PortShape::Outline::Keep) {
        PortShape s;
        s.kind = PortShape::Kind::Circle;
        s.portSet = set;
        s.x = cfinite(x);
        s.y = cfinite(y);
        s.r = cfinite(r);
        s.aspect = cfinite(aspect);
        s.outline = outline;
        out.shapes.push_back(s);
    }

    // A vertical tube hanging from the top panel.
    void topTube(int set, double x, double r, double L) {
        const double H = in_.H;
        quad(set, {x - r, H, x + r, H, x + r, H - L, x - r, H - L});
    }

    // A horizontal tube entering the side view from the upright end panel at x = E + D.
    void endTube(int set, double y, double r, double L) {
        const double xe = in_.E + in_.D;
        quad(set, {xe, y + r, xe - L, y + r, xe - L, y - r, xe, y - r});
    }

    // A tube leaving the sloped panel, seen from the front: foreshortened body, an ellipse at
    // its mouth, the body again 2 mm in from each side in grey (it hides the lower half of the
    // mouth's outline) and the ellipse of its inner end.
    void slantedTube(int set, double x, double y, double r, double L) {
        const double a = in_.a;
        const double depth = L * ccos(a);
        const double squash = csin(a);
        quad(set, {x - r, y, x + r, y, x + r, y - depth, x - r, y - depth});
        circle(set, x, y, r, squash);
        quad(set, {x - r + 2, y, x + r - 2, y, x + r - 2, y - depth, x - r + 2, y - depth}, PortShape::Turn::None,
             0, PortShape::Outline::Grey);
        circle(set, x, y - depth, r, squash, PortShape::Outline::Black);
    }

    // Runs f(k) for the tubes of a spread of n.
    template <class F>
    void spread(double n, F f) {
        for (double k : spreadIndices(n, in_.maxTubes)) f(k);
    }

    // Position k of n along a length S that starts at S0.
    static double along(double S0, double k, double S, double n) { return S0 + cdiv(k * S, n + 1); }

private:
    const PortInputs& in_;
};

// The height of the horizontal partition of the series types 9 and 10: the smaller root of
// y^2 - 2 q tan(a) y + 2 A tan(a) = 0, where the section under it holds V1 litres.
double seriesPartitionHeight(const PortInputs& in) {
    const double a = in.a, t = in.t;
    const double tanA = tanOf(a);
    const double q = cfinite(in.E + in.D - t - cdiv(t, tanA) - cdiv(t, csin(a)));
    const double A = cdiv(kMm3PerLitre * in.V1, in.W - 2 * t);
    const double qt = cfinite(q * tanA);
    return cfinite(qt - csqrt(cfinite(qt * qt - 2 * A * tanA)));
}

}  // namespace

float portSlantAngle(double H, double E) {
    if (E == 0) return static_cast<float>(kRightAngle);
    return toSingle(catan(cdiv(H, E)));
}

PortInputs readPortInputs() {
    MainWindow& f = mainWindow();
    const BoxDesign& b = box();
    const BoxResults& r = results();
    const DriverParameters& d = driver();
    PortInputs in;
    in.W = b.boxWidth.value();
    in.H = b.boxHeight.value();
    in.D = leadingNumber(f.depthBox.text());
    in.E = b.extraLength.value();
    if (f.inchItem.checked()) {
        in.W = cfinite(in.W * kMmPerInch);
        in.H = cfinite(in.H * kMmPerInch);
        in.D = cfinite(in.D * kMmPerInch);
        in.E = cfinite(in.E * kMmPerInch);
    }
    in.t = leadingNumber(b.materialThickness);
    in.N1 = b.port1Count.value();
    in.N2 = b.port2Count.value();
    in.D1 = b.port1Diameter.value();
    in.D2 = b.port2Diameter.value();
    in.L1 = 10.0 * r.port1Length;
    in.L2 = 10.0 * r.port2Length;
    in.U = d.driverUnits;
    in.T1 = d.subT1;
    in.V1 = r.chamber1Volume;
    in.V2 = r.chamber2Volume;
    in.Vt = r.totalVolume;
    in.baffle1 = b.baffleType1 != 0;
    in.baffle2 = b.baffleType2 != 0;
    in.baffle3 = b.baffleType3 != 0;
    in.userType = b.type();
    in.a = portSlantAngle(in.H, in.E);
    return in;
}

std::optional<BoxType> portFamily(BoxType userType, PortPicture picture) {
    using enum BoxType;
    switch (userType) {
        case Vented: case TwoChamber: case ThreeChamber: case TwoChamberIsobaric: case ThreeChamberIsobaric:
        case IsobaricVented: case FifthOrder: case TwoChamberSeriesVented: case TwoChamberIsobaricSeriesVented:
        case ThreeChamberSeriesVented:
            return userType;
        case ThreeChamberIsobaricSeriesVented: case FifthOrderThreeChamberIsobaric: case FifthOrderThreeChamber:
            return ThreeChamberSeriesVented;
        case FifthOrderIsobaric:
            return FifthOrder;
        case FifthOrderHifi:
            return TwoChamber;
        case FifthOrderHifiIsobaric:
            // The screen's side view draws it as the isobaric two-chamber box; the families
            // place their tubes alike.
            return picture == PortPicture::SideView ? TwoChamberIsobaric : TwoChamber;
        default:
            return std::nullopt;  // the sealed types and codes that do not occur: no ports
    }
}

std::vector<double> spreadIndices(double n, int cap) {
    std::vector<double> ks;
    if (!(n >= 1)) return ks;  // a count below 1 (or not a number) draws nothing
    const double count = std::floor(n);
    if (cap < 1) cap = 1;
    if (count <= cap) {
        for (double k = 1; k <= count; ++k) ks.push_back(k);
        return ks;
    }
    // An even choice from 1 to count, the ends included.
    ks.reserve(static_cast<std::size_t>(cap));
    if (cap == 1) {
        ks.push_back(1);
        return ks;
    }
    for (int j = 0; j < cap; ++j) ks.push_back(1 + std::round(j * (count - 1) / (cap - 1)));
    return ks;
}

PortLayout frontPortLayout(const PortInputs& in, BoxType f, PortPicture picture) {
    Builder b(in);
    const bool section = picture == PortPicture::FrontSection;
    const double W = in.W, H = in.H, t = in.t;
    const double N1 = in.userType == BoxType::FifthOrderHifi ? 0.0 : in.N1;  // the Hifi box has no port-1 tubes
    const double N2 = in.N2;
    const double r1 = in.D1 / 2, r2 = in.D2 / 2;
    const double L1 = in.L1, L2 = in.L2;
    const std::int16_t U = in.U;
    const bool hifi = isHifi(in.userType);
    try {
        const bool singleChamber = isOneOf(f, {BoxType::Vented, BoxType::IsobaricVented});
        const bool twoChamber = isOneOf(f, {BoxType::TwoChamber, BoxType::TwoChamberIsobaric, BoxType::FifthOrder});
        const bool series = isOneOf(f, {BoxType::TwoChamberSeriesVented, BoxType::TwoChamberIsobaricSeriesVented});
        // Beside a single driver unit.
        auto xs = [&] { return cfinite(W - (W - 2 * t - in.T1 - in.D1) / 3 - r1 - t); };

        // Vented, drivers on the top panel: tubes hang from the top.
        if (singleChamber && in.baffle3)
            b.spread(N1, [&](double k) {
                const double x = U <= 1 ? xs() : U == 2 ? W / 2 : Builder::along(0, k, W, N1);
                b.topTube(1, x, r1, L1);
            });
        // Vented, drivers on the end panel: openings in the front.
        if (singleChamber && in.baffle1)
            b.spread(N1, [&](double k) {
                if (U <= 1) b.circle(1, xs(), Builder::along(0, k, H, N1), r1);
                else if (U == 2) b.circle(1, W / 2, Builder::along(0, k, H, N1), r1);
                else b.circle(1, Builder::along(0, k, W, N1), H / 2, r1);
            });
        // Vented, drivers on the sloped panel: tubes leave the slope.
        if (singleChamber && in.baffle2)
            b.spread(N1, [&](double k) {
                const double y = U <= 2 ? Builder::along(0, k, H, N1) : H / 2;
                const double x = U <= 1 ? xs() : U == 2 ? W / 2 : Builder::along(0, k, W, N1);
                if (section) b.circle(1, x, y, r1);
                else b.slantedTube(1, x, y, r1, L1);
            });
        // Two-chamber, upright partition across the box.
        if (twoChamber && in.baffle3) {
            if (f != BoxType::FifthOrder)
                b.spread(N2, [&](double k) { b.topTube(2, Builder::along(0, k, W, N2), r2, L2); });
            b.spread(N1, [&](double k) { b.topTube(1, Builder::along(0, k, W, N1), r1, L1); });
        }
        // Two-chamber, partition parallel to the sides: one tube in each chamber.
        if (twoChamber && in.baffle2) {
            if (f != BoxType::FifthOrder) b.topTube(2, W - 2 * t - r2, r2, L2);
            if (!hifi) b.topTube(1, 2 * t + r1, r1, L1);
        }
        // Two-chamber, horizontal partition: port 1 under the top, port 2 over the bottom.
        if (twoChamber && in.baffle1) {
            if (!hifi) b.spread(N1, [&](double k) { b.circle(1, Builder::along(0, k, W, N1), H - r1 - 1.5 * t, r1); });
            if (f != BoxType::FifthOrder)
                b.spread(N2, [&](double k) { b.circle(2, Builder::along(0, k, W, N2), r2 + 1.5 * t, r2); });
        }
        // Three-chamber: the middle chamber's tube and one in each outer chamber.
        if (isOneOf(f, {BoxType::ThreeChamber, BoxType::ThreeChamberIsobaric})) {
            b.topTube(2, W / 2, r2, L2);
            b.topTube(1, 2 * t + r1, r1, L1);
            b.topTube(1, W - 2 * t - r1, r1, L1);
        }
        // Series vented, partition across the box: port 2 leaves the sloped partition.
        if (series && in.baffle3) {
            b.spread(N2, [&](double k) {
                const double x = Builder::along(0, k, W, N2);
                if (section) b.circle(2, x, H / 2, r2);
                else b.slantedTube(2, x, H / 2, r2, L2);
            });
            b.spread(N1, [&](double k) { b.topTube(1, Builder::along(0, k, W, N1), r1, L1); });
        }
        // Series vented, partition parallel to the sides: port 2 runs from the partition.
        if (series && in.baffle2) {
            std::optional<double> xP2;
            b.spread(N2, [&](double k) {
                if (!xP2) xP2 = cfinite(cdiv(W * in.V2, static_cast<double>(in.V1) + in.V2) - t);
                const double y = Builder::along(0, k, H, N2);
                b.quad(2, {*xP2, y + r2, *xP2 + L2, y + r2, *xP2 + L2, y - r2, *xP2, y - r2});
            });
            b.topTube(1, 2 * t + r1, r1, L1);
        }
        // Series vented, horizontal partition: port 2 through it, centred 1.2 t above it.
        if (series && in.baffle1) {
            b.spread(N1, [&](double k) { b.circle(1, Builder::along(0, k, W, N1), H - r1 - 1.5 * t, r1); });
            const double yP = seriesPartitionHeight(in);
            const double yc = yP + 1.2 * t;
            b.spread(N2, [&](double k) {
                const double x = Builder::along(0, k, W, N2);
                b.quad(2, {x - r2, yc - L2 / 2, x + r2, yc - L2 / 2, x + r2, yc + L2 / 2, x - r2, yc + L2 / 2});
            });
        }
        // Three-chamber series: tubes from both partitions outwards, one in the middle.
        if (f == BoxType::ThreeChamberSeriesVented) {
            if (!isOneOf(in.userType, {BoxType::FifthOrderThreeChamberIsobaric, BoxType::FifthOrderThreeChamber})) {
                std::optional<double> x3;
                b.spread(N1, [&](double k) {
                    if (!x3) x3 = cdiv(W * in.V2, static_cast<double>(in.V1) + 2.0 * in.V2);
                    const double xL = *x3 + t, xR = W - *x3 - t;
                    const double y = Builder::along(0, k, H, N1);
                    b.quad(1, {xL, y + r1, xL - L1, y + r1, xL - L1, y - r1, xL, y - r1});
                    b.quad(1, {xR, y + r1, xR + L1, y + r1, xR + L1, y - r1, xR, y - r1});
                });
            }
            b.topTube(2, W / 2, r2, L2);
        }
    } catch (const StatementFailed&) {
        b.out.complete = false;
    }
    return std::move(b.out);
}

PortLayout sidePortLayout(const PortInputs& in, BoxType f, PortPicture picture) {
    Builder b(in);
    const bool section = picture == PortPicture::SideSection;
    const double H = in.H, D = in.D, E = in.E, t = in.t;
    const double N1 = in.userType == BoxType::FifthOrderHifi ? 0.0 : in.N1;  // the Hifi box has no port-1 tubes
    const double N2 = in.N2;
    const double r1 = in.D1 / 2, r2 = in.D2 / 2;
    const double L1 = in.L1, L2 = in.L2;
    const std::int16_t U = in.U;
    // The section draws a port-1 tube of blocks 4 and 6 when there are tubes; the view leaves
    // it out for the Hifi box only.
    const bool port1Single = section ? N1 != 0 : in.userType != BoxType::FifthOrderHifi;
    try {
        const bool singleChamber = isOneOf(f, {BoxType::Vented, BoxType::IsobaricVented});
        const bool twoChamber = isOneOf(f, {BoxType::TwoChamber, BoxType::TwoChamberIsobaric, BoxType::FifthOrder});
        const bool series = isOneOf(f, {BoxType::TwoChamberSeriesVented, BoxType::TwoChamberIsobaricSeriesVented});
        // The port-1 tube under the top panel, from the end panel inwards.
        auto underTop = [&] {
            const double y = H - 1.5 * t;
            b.quad(1, {E + D, y, E + D, y - in.D1, E + D - L1, y - in.D1, E + D - L1, y});
        };

        // Vented, drivers on the top panel: tubes along the depth.
        if (singleChamber && in.baffle3) {
            if (U <= 2) b.spread(N1, [&](double k) { b.topTube(1, Builder::along(E, k, D, N1), r1, L1); });
            else b.topTube(1, E + D / 2, r1, L1);
        }
        // Vented, drivers on the end panel: tubes from the end panel.
        if (singleChamber && in.baffle1) {
            if (U <= 2) b.spread(N1, [&](double k) { b.endTube(1, Builder::along(0, k, H, N1), r1, L1); });
            else b.endTube(1, H / 2, r1, L1);
        }
        // Vented, drivers on the sloped panel: tubes at right angles to the slope.
        if (singleChamber && in.baffle2)
            b.spread(N1, [&](double k) {
                double x0 = E / 2, y0 = H / 2;
                if (U <= 2) {
                    x0 = Builder::along(0, k, E, N1);
                    y0 = Builder::along(0, k, H, N1);
                }
                b.quad(1, {x0, y0 + r1, x0 + L1, y0 + r1, x0 + L1, y0 - r1, x0, y0 - r1},
                       PortShape::Turn::Millimetres, toSingle(in.a - kTubeTurn));
            });
        // Two-chamber, partition across the box: a tube at each end of the top.
        if (twoChamber && in.baffle3) {
            if (f != BoxType::FifthOrder) b.topTube(2, E + D - 1.5 * t - r2, r2, L2);
            if (port1Single) b.topTube(1, E + 1.5 * t + r1, r1, L1);
        }
        // Three-chamber, or two-chamber with the partition parallel to the sides.
        if (isOneOf(f, {BoxType::ThreeChamber, BoxType::ThreeChamberIsobaric}) || (twoChamber && in.baffle2)) {
            if (f != BoxType::FifthOrder)
                b.spread(N2, [&](double k) { b.topTube(2, Builder::along(E, k, D, N2), r2, L2); });
            b.spread(N1, [&](double k) { b.topTube(1, Builder::along(E, k, D, N1), r1, L1); });
        }
        // Two-chamber, horizontal partition: port 1 under the top, port 2 over the bottom.
        if (twoChamber && in.baffle1) {
            if (port1Single) underTop();
            if (f != BoxType::FifthOrder) {
                const double y = 1.5 * t;
                b.quad(2, {E + D, y, E + D, y + in.D2, E + D - L2, y + in.D2, E + D - L2, y});
            }
        }
        // Series vented, partition across the box: port 2 through the sloped partition.
        if (series && in.baffle3) {
            const double xm = 0.25 * toSingle(cdiv(in.Vt, in.V1)) * (1.4 * E + D);
            const Corners c{xm - L2 / 2, H / 2 - r2, xm + L2 / 2, H / 2 - r2,
                            xm + L2 / 2, H / 2 + r2, xm - L2 / 2, H / 2 + r2};
            if (section) b.quad(2, c, PortShape::Turn::Millimetres, toSingle(in.a - kThreeQuarterTurn));
            else b.quad(2, c, PortShape::Turn::Pixels, toSingle(kTubeTurn - in.a));
            b.topTube(1, E + 1.5 * t + r1, r1, L1);
        }
        // Series vented, partition parallel to the sides: port 2 seen end-on.
        if (series && in.baffle2) {
            b.spread(N2, [&](double k) { b.circle(2, E + D / 2, Builder::along(0, k, H, N2), r2); });
            b.spread(N1, [&](double k) { b.topTube(1, Builder::along(E, k, D, N1), r1, L1); });
        }
        // Series vented, horizontal partition: port 1 under the top, port 2 through the partition.
        if (series && in.baffle1) {
            underTop();
            const double yc = seriesPartitionHeight(in) + 1.2 * t;
            const double xc = E + D / 2;
            b.quad(2, {xc - r2, yc - L2 / 2, xc + r2, yc - L2 / 2, xc + r2, yc + L2 / 2, xc - r2, yc + L2 / 2});
        }
        // Three-chamber series: port 2 along the depth, port 1 seen end-on.
        if (f == BoxType::ThreeChamberSeriesVented) {
            b.spread(N2, [&](double k) { b.topTube(2, Builder::along(E, k, D, N2), r2, L2); });
            if (!isOneOf(in.userType, {BoxType::FifthOrderThreeChamberIsobaric, BoxType::FifthOrderThreeChamber}))
                b.spread(N1, [&](double k) { b.circle(1, E + D / 2, Builder::along(0, k, H, N1), r1); });
        }
    } catch (const StatementFailed&) {
        b.out.complete = false;
    }
    return std::move(b.out);
}

}  // namespace q2k
