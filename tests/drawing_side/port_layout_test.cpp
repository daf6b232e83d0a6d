// The placement rules of the vent tubes, against positions worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/port_layout.h"
#include "model/enums.h"

namespace q2k {
namespace {

using Kind = PortShape::Kind;
using Turn = PortShape::Turn;

// A 600 x 400 box, 500 deep, rectangular, 19 mm boards, one 70 mm tube 100 mm long per set.
PortInputs baseInputs() {
    PortInputs in;
    in.W = 600;
    in.H = 400;
    in.D = 500;
    in.E = 0;
    in.t = 19;
    in.N1 = 1;
    in.N2 = 1;
    in.D1 = 70;
    in.D2 = 70;
    in.L1 = 100;
    in.L2 = 100;
    in.U = 1;
    // T1 is the driver measure that the end-panel column is placed from: (600 - 38 - 306 - 70) / 3
    // = 62 is cut off the inner width in the vented front-view case.
    in.T1 = 306;
    // V1 and V2 are the chamber volumes that the series-vented cases divide the box by; setting
    // both to zero leaves no partition to place.
    in.V1 = 40;
    in.V2 = 20;
    in.Vt = 70;
    in.a = portSlantAngle(in.H, in.E);
    return in;
}

// Exactly one of the three baffle flags is set, matching the placement asked for, so each case
// switches placement without flags left over from the last.
PortInputs withType(PortInputs in, BoxType type, BafflePlacement baffle) {
    in.userType = type;
    in.baffle1 = baffle == BafflePlacement::Type1;
    in.baffle2 = baffle == BafflePlacement::Type2;
    in.baffle3 = baffle == BafflePlacement::Type3;
    return in;
}

// The optional from portFamily is dereferenced, so these helpers only suit a type that has a
// drawing family for the picture; the sealed types have none.
PortLayout front(const PortInputs& in, PortPicture p = PortPicture::FrontView) {
    return frontPortLayout(in, *portFamily(in.userType, p), p);
}
PortLayout side(const PortInputs& in, PortPicture p = PortPicture::SideView) {
    return sidePortLayout(in, *portFamily(in.userType, p), p);
}

using Quad = std::array<GeometryPoint, 4>;
// Corners are listed in drawing order and compared as a whole array, so the same four points in
// another order fail.
Quad quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return {{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}};
}
// A vertical tube hanging from the top (y = 400) between x0 and x1, `length` long.
Quad topTube(int x0, int x1, int length) { return quad(x0, 400, x1, 400, x1, 400 - length, x0, 400 - length); }

// ASSERT_EQ in a void helper returns from the helper only: a circle never has its corners read,
// but the calling test goes on.
void expectQuad(const PortShape& s, int set, const Quad& q) {
    ASSERT_EQ(s.kind, Kind::Quad);
    EXPECT_EQ(s.portSet, set);
    EXPECT_EQ(s.corners, q);
}

void expectCircle(const PortShape& s, int set, double x, double y, double r) {
    ASSERT_EQ(s.kind, Kind::Circle);
    EXPECT_EQ(s.portSet, set);
    EXPECT_NEAR(s.x, x, 1e-9);
    EXPECT_NEAR(s.y, y, 1e-9);
    EXPECT_DOUBLE_EQ(s.r, r);
    EXPECT_DOUBLE_EQ(s.aspect, 1.0);
}

// ---------------------------------------------------------------------------------------
// Families

TEST(PortFamily, TypesMapToTheirDrawingFamilyPerPicture) {
    struct Row {
        std::int16_t type;
        int frontView, sideView, frontSection, sideSection;  // -99: no ports
    };
    // Several types share a family: 12, 14 and 15 draw as 11, 13 as 7, and 20 as 2. Type 22 draws
    // as 4 in the side view only. Types -1, 0, 8, 16 and 21 have no ports.
    const Row rows[] = {
        {-1, -99, -99, -99, -99}, {0, -99, -99, -99, -99}, {8, -99, -99, -99, -99}, {1, 1, 1, 1, 1},
        {2, 2, 2, 2, 2},          {3, 3, 3, 3, 3},          {5, 5, 5, 5, 5},          {6, 6, 6, 6, 6},
        {7, 7, 7, 7, 7},          {9, 9, 9, 9, 9},          {10, 10, 10, 10, 10},     {11, 11, 11, 11, 11},
        {12, 11, 11, 11, 11},     {14, 11, 11, 11, 11},     {15, 11, 11, 11, 11},     {13, 7, 7, 7, 7},
        {20, 2, 2, 2, 2},         {22, 2, 4, 2, 2},         {16, -99, -99, -99, -99}, {21, -99, -99, -99, -99},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type));
        // An empty optional maps to -99, so that a type without ports can sit in the same integer
        // table as the family codes.
        auto code = [](std::optional<BoxType> f) { return f ? static_cast<int>(*f) : -99; };
        EXPECT_EQ(code(portFamily(boxTypeOf(r.type), PortPicture::FrontView)), r.frontView);
        EXPECT_EQ(code(portFamily(boxTypeOf(r.type), PortPicture::SideView)), r.sideView);
        EXPECT_EQ(code(portFamily(boxTypeOf(r.type), PortPicture::FrontSection)), r.frontSection);
        EXPECT_EQ(code(portFamily(boxTypeOf(r.type), PortPicture::SideSection)), r.sideSection);
    }
}

TEST(PortFamily, SlantAngleIsTheArctangentOrTheRightAngle) {
    // With E = 0 the angle is the fixed right angle 1.57075, not a computed arctangent.
    EXPECT_FLOAT_EQ(portSlantAngle(400, 0), 1.57075f);
    // The arctangent of H / E: atan(400 / 150) = 1.2120256.
    EXPECT_NEAR(portSlantAngle(400, 150), 1.2120256, 1e-6);
}

// ---------------------------------------------------------------------------------------
// Spreads and the cap

TEST(PortSpread, CountsWithAFractionAndBelowOne) {
    // Indices start at 1 and stop at the floor of the count, so 2.7 gives 1 and 2. Any count below
    // one gives no tubes, negatives included.
    EXPECT_EQ(spreadIndices(2.7, 100), (std::vector<double>{1, 2}));
    EXPECT_EQ(spreadIndices(3, 100), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(spreadIndices(0.9, 100).empty());
    EXPECT_TRUE(spreadIndices(0, 100).empty());
    EXPECT_TRUE(spreadIndices(-4, 100).empty());
}

TEST(PortSpread, AHugeCountIsCappedEvenlyKeepingBothEnds) {
    for (double n : {101.0, 5000.0, 1e15}) {
        // For 1e15 the last index is the floor of the count itself. This shows that the cap thins
        // the indices evenly between the two ends rather than cutting them at the cap.
        const std::vector<double> ks = spreadIndices(n, kMaxTubesPerSpread);
        ASSERT_EQ(ks.size(), static_cast<std::size_t>(kMaxTubesPerSpread));
        EXPECT_EQ(ks.front(), 1);
        EXPECT_EQ(ks.back(), std::floor(n));
        for (std::size_t i = 1; i < ks.size(); ++i) EXPECT_LT(ks[i - 1], ks[i]);
    }
}

// With U = 3 the port-1 tubes spread across the width at k * W / (N1 + 1): the first is at 600 /
// 5001 and the last at 5000 * 600 / 5001, although only the capped number is drawn.
TEST(PortSpread, FiveThousandTubesDrawAtMostTheCapAtTheirTruePositions) {
    PortInputs in = withType(baseInputs(), BoxType::Vented, BafflePlacement::Type1);
    in.U = 3;  // spread across the width
    in.N1 = 5000;
    const PortLayout l = front(in);
    ASSERT_EQ(l.shapes.size(), static_cast<std::size_t>(kMaxTubesPerSpread));
    EXPECT_NEAR(l.shapes.front().x, 600.0 / 5001, 1e-9);
    EXPECT_NEAR(l.shapes.back().x, 5000 * 600.0 / 5001, 1e-9);

    // two tubes per k, and port 2 along the depth
    in = withType(baseInputs(), BoxType::ThreeChamberSeriesVented, BafflePlacement::Type1);
    // In the front view each port-1 index gives two tubes, plus the single port-2 tube, making 2 *
    // cap + 1. The side view spreads port 2 along the depth, two per index.
    in.N1 = 1e12;
    in.N2 = 5000;
    EXPECT_EQ(front(in).shapes.size(), 2u * kMaxTubesPerSpread + 1);
    EXPECT_EQ(side(in).shapes.size(), 2u * kMaxTubesPerSpread);
}

// ---------------------------------------------------------------------------------------
// Front view

TEST(FrontPorts, VentedWithDriversOnTheEndPanelByDriverUnits) {
    PortInputs in = withType(baseInputs(), BoxType::Vented, BafflePlacement::Type1);
    // With U = 1 the tubes share one column and are spread in height at k * H / (N1 + 1): 133.3
    // and 266.7.
    in.N1 = 2;
    // xs = 600 - (600 - 38 - 306 - 70) / 3 - 35 - 19 = 484
    PortLayout l = front(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectCircle(l.shapes[0], 1, 484, 400.0 / 3, 35);
    expectCircle(l.shapes[1], 1, 484, 800.0 / 3, 35);

    // With two units the column moves to the middle of the width, x = 300.
    in.U = 2;
    l = front(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectCircle(l.shapes[0], 1, 300, 400.0 / 3, 35);

    // With three units the tubes spread across the width at 600 / 3 = 200 and 400, at mid-height.
    in.U = 3;
    l = front(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectCircle(l.shapes[0], 1, 200, 200, 35);
    expectCircle(l.shapes[1], 1, 400, 200, 35);
}

TEST(FrontPorts, VentedWithDriversOnTopHangTubesFromTheTop) {
    // Drivers on top: the tubes hang from y = 400, spread across the width at 150, 300 and 450,
    // and each runs from its centre minus 35 to its centre plus 35.
    PortInputs in = withType(baseInputs(), BoxType::IsobaricVented, BafflePlacement::Type3);
    in.U = 3;
    in.N1 = 3;
    in.L1 = 120;
    PortLayout l = front(in);
    ASSERT_EQ(l.shapes.size(), 3u);
    expectQuad(l.shapes[0], 1, topTube(115, 185, 120));
    expectQuad(l.shapes[1], 1, topTube(265, 335, 120));
    expectQuad(l.shapes[2], 1, topTube(415, 485, 120));

    // The centre of 449..519 is 484, the same column as with the drivers on the end panel.
    in.U = 1;  // every tube beside the single unit
    l = front(in);
    ASSERT_EQ(l.shapes.size(), 3u);
    for (const PortShape& s : l.shapes) expectQuad(s, 1, topTube(449, 519, 120));
}

TEST(FrontPorts, SlopedPanelGivesAForeshortenedTubeInTheViewAndAnOpeningInTheSection) {
    PortInputs in = withType(baseInputs(), BoxType::Vented, BafflePlacement::Type2);
    in.E = 100;
    in.a = portSlantAngle(in.H, in.E);  // atan 4: cos 0.2425, sin 0.9701
    in.U = 2;
    // The front view draws four shapes for one tube. The first is the tube foreshortened to 100 *
    // cos a = 24.25, rounded to 24. The second is its opening, with aspect sin a. The third is a
    // grey inner outline. The fourth is a black edge at the unrounded 24.2536.
    const PortLayout l = front(in);
    ASSERT_EQ(l.shapes.size(), 4u);
    expectQuad(l.shapes[0], 1, quad(265, 200, 335, 200, 335, 176, 265, 176));
    ASSERT_EQ(l.shapes[1].kind, Kind::Circle);
    EXPECT_DOUBLE_EQ(l.shapes[1].y, 200);
    EXPECT_NEAR(l.shapes[1].aspect, 0.9701425, 1e-6);
    expectQuad(l.shapes[2], 1, quad(267, 200, 333, 200, 333, 176, 267, 176));
    EXPECT_EQ(l.shapes[2].outline, PortShape::Outline::Grey);
    EXPECT_NEAR(l.shapes[3].y, 200 - 24.2535586, 1e-5);
    EXPECT_EQ(l.shapes[3].outline, PortShape::Outline::Black);

    // The section cuts the slope, so only the round opening appears, at full aspect.
    const PortLayout s = front(in, PortPicture::FrontSection);
    ASSERT_EQ(s.shapes.size(), 1u);
    expectCircle(s.shapes[0], 1, 300, 200, 35);
}

TEST(FrontPorts, TwoChamberFamiliesAndTheHifiExclusions) {
    PortInputs in = withType(baseInputs(), BoxType::TwoChamber, BafflePlacement::Type1);
    in.N1 = 2;
    in.D1 = 100;
    // The port-1 radius is 50, so the centres sit at 400 - 50 - 28.5 = 321.5, spread at 200 and
    // 400; port 2 sits at 35 + 28.5 = 63.5 in the middle.
    PortLayout l = front(in);
    ASSERT_EQ(l.shapes.size(), 3u);
    expectCircle(l.shapes[0], 1, 200, 321.5, 50);  // H - r1 - 1.5 t
    expectCircle(l.shapes[1], 1, 400, 321.5, 50);
    expectCircle(l.shapes[2], 2, 300, 63.5, 35);  // r2 + 1.5 t

    // Both Hifi types drop the port-1 tubes in this placement and keep the single port-2 tube.
    for (BoxType hifi : {BoxType::FifthOrderHifi, BoxType::FifthOrderHifiIsobaric}) {
        l = front(withType(in, hifi, BafflePlacement::Type1));
        ASSERT_EQ(l.shapes.size(), 1u) << code(hifi);
        EXPECT_EQ(l.shapes[0].portSet, 2);
    }
    EXPECT_EQ(front(withType(in, BoxType::FifthOrder, BafflePlacement::Type1)).shapes.size(), 2u);  // no port set 2
    // drawn as the fifth-order box
    EXPECT_EQ(front(withType(in, BoxType::FifthOrderIsobaric, BafflePlacement::Type1)).shapes.size(), 2u);

    // Partition parallel to the sides: one tube in each chamber, whatever the counts.
    in = withType(baseInputs(), BoxType::TwoChamberIsobaric, BafflePlacement::Type2);
    // Zero counts still give one tube per chamber here: the counts are not consulted for this
    // placement.
    in.N1 = 0;
    in.N2 = 0;
    l = front(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 2, topTube(492, 562, 100));  // W - 2t - r2 = 527
    expectQuad(l.shapes[1], 1, topTube(38, 108, 100));   // 2t + r1 = 73
    EXPECT_EQ(front(withType(in, BoxType::FifthOrderHifiIsobaric, BafflePlacement::Type2)).shapes.size(), 1u);

    // Partition across the box: the Hifi box has no port-1 tubes, the isobaric Hifi box keeps them here.
    in = withType(baseInputs(), BoxType::FifthOrderHifi, BafflePlacement::Type3);
    in.N1 = 2;
    l = front(in);
    ASSERT_EQ(l.shapes.size(), 1u);
    expectQuad(l.shapes[0], 2, topTube(265, 335, 100));
    EXPECT_EQ(front(withType(in, BoxType::FifthOrderHifiIsobaric, BafflePlacement::Type3)).shapes.size(), 3u);
}

TEST(FrontPorts, ThreeChamberTubes) {
    // Port 2 sits in the middle, and port 1 sits against each side at 38 + 35 = 73 and 600 - 38 -
    // 35 = 527.
    for (BoxType type : {BoxType::ThreeChamber, BoxType::ThreeChamberIsobaric}) {
        const PortLayout l = front(withType(baseInputs(), type, BafflePlacement::Type2));
        ASSERT_EQ(l.shapes.size(), 3u);
        expectQuad(l.shapes[0], 2, topTube(265, 335, 100));
        expectQuad(l.shapes[1], 1, topTube(38, 108, 100));
        expectQuad(l.shapes[2], 1, topTube(492, 562, 100));
    }
}

TEST(FrontPorts, SeriesVentedTubeFromTheUprightPartition) {
    PortInputs in = withType(baseInputs(), BoxType::TwoChamberSeriesVented, BafflePlacement::Type2);
    in.V1 = 30;
    in.V2 = 10;  // xP2 = 600 x 10 / 40 - 19 = 131
    // The port-2 tube lies horizontally from the partition face at x = 131 over its 100 mm length
    // to 231, centred on y = 200.
    PortLayout l = front(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 2, quad(131, 235, 231, 235, 231, 165, 131, 165));
    expectQuad(l.shapes[1], 1, topTube(38, 108, 100));
    EXPECT_TRUE(l.complete);

    // Chambers of no volume: the partition cannot be placed, and the routine stops there.
    in.V1 = 0;
    in.V2 = 0;
    // With no volume to divide by, the layout is marked incomplete and returns no shapes.
    l = front(in);
    EXPECT_FALSE(l.complete);
    EXPECT_TRUE(l.shapes.empty());
}

TEST(FrontPorts, SeriesVentedTubeThroughTheHorizontalPartition) {
    PortInputs in = withType(baseInputs(), BoxType::TwoChamberIsobaricSeriesVented, BafflePlacement::Type1);
    in.E = 400;
    in.a = portSlantAngle(in.H, in.E);  // 45 degrees
    // q = 400 + 500 - 19 - 19 - 26.87 = 835.13; A = 40e6 / 562; yP = 90.08; centre 112.88
    PortLayout l = front(in);
    // The port-1 opening sits 35 + 28.5 below the top. The port-2 tube is centred at 112.88, so it
    // spans 62.88..162.88, rounded to 63..163.
    ASSERT_EQ(l.shapes.size(), 2u);
    expectCircle(l.shapes[0], 1, 300, 400 - 35 - 28.5, 35);
    expectQuad(l.shapes[1], 2, quad(265, 63, 335, 63, 335, 163, 265, 163));

    // A chamber that cannot fit under the slope: the port-1 openings stand, the rest is left out.
    in.V1 = 10000;
    // Only the port-1 openings are kept; complete turns false when the series chamber does not fit
    // under the slope.
    l = front(in);
    EXPECT_FALSE(l.complete);
    ASSERT_EQ(l.shapes.size(), 1u);
    EXPECT_EQ(l.shapes[0].portSet, 1);
}

TEST(FrontPorts, ThreeChamberSeriesFamily) {
    PortInputs in = withType(baseInputs(), BoxType::ThreeChamberIsobaricSeriesVented, BafflePlacement::Type1);
    in.V1 = 30;
    in.V2 = 10;  // x3 = 600 x 10 / 50 = 120: faces at 139 and 461
    // The tubes run outward from the partition faces toward the side walls: 139 down to 39 and 461
    // up to 561.
    PortLayout l = front(in);
    ASSERT_EQ(l.shapes.size(), 3u);
    expectQuad(l.shapes[0], 1, quad(139, 235, 39, 235, 39, 165, 139, 165));
    expectQuad(l.shapes[1], 1, quad(461, 235, 561, 235, 561, 165, 461, 165));
    expectQuad(l.shapes[2], 2, topTube(265, 335, 100));
    // Both fifth-order three-chamber types keep only the port-2 tube.
    for (BoxType type : {BoxType::FifthOrderThreeChamberIsobaric, BoxType::FifthOrderThreeChamber}) {
        l = front(withType(in, type, BafflePlacement::Type1));
        ASSERT_EQ(l.shapes.size(), 1u);
        EXPECT_EQ(l.shapes[0].portSet, 2);
    }
}

TEST(FrontPorts, NoPortTypesHaveNoFamily) {
    for (BoxType type : {BoxType::SmallSealed, BoxType::Sealed, BoxType::IsobaricSealed})
        EXPECT_FALSE(portFamily(type, PortPicture::FrontView));
}

// ---------------------------------------------------------------------------------------
// Side view (a sloped box: E = 100, depth 400, so the end panel is at x = 500)

PortInputs slopedInputs() {
    // The end panel lands at E + D = 500, matching the width of baseInputs, so positions along the
    // depth read the same way as front-view positions.
    PortInputs in = baseInputs();
    in.E = 100;
    in.D = 400;
    in.a = portSlantAngle(in.H, in.E);
    return in;
}

TEST(SidePorts, VentedTubesFromTheEndPanelOrTheTop) {
    PortInputs in = withType(slopedInputs(), BoxType::Vented, BafflePlacement::Type1);
    // The tubes run in from the end panel at x = 500 to 400. Their y edges are 133.3 +/- 35 →
    // 98..168 and 266.7 +/- 35 → 232..302.
    in.N1 = 2;
    PortLayout l = side(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 1, quad(500, 168, 400, 168, 400, 98, 500, 98));  // y = 133.3
    expectQuad(l.shapes[1], 1, quad(500, 302, 400, 302, 400, 232, 500, 232));

    in.U = 3;
    in.N1 = 0;  // one tube at mid-height whatever the count
    l = side(in);
    ASSERT_EQ(l.shapes.size(), 1u);
    expectQuad(l.shapes[0], 1, quad(500, 235, 400, 235, 400, 165, 500, 165));

    in = withType(slopedInputs(), BoxType::Vented, BafflePlacement::Type3);
    // The tubes are spread along the depth at E + k * D / (N1 + 1) = 200, 300 and 400.
    in.N1 = 3;
    l = side(in);  // spread along the depth: 200, 300, 400
    ASSERT_EQ(l.shapes.size(), 3u);
    expectQuad(l.shapes[0], 1, topTube(165, 235, 100));
    expectQuad(l.shapes[2], 1, topTube(365, 435, 100));
    // With three units a single tube stands at E + D / 2 = 300.
    in.U = 3;
    l = side(in);
    ASSERT_EQ(l.shapes.size(), 1u);
    expectQuad(l.shapes[0], 1, topTube(265, 335, 100));
}

TEST(SidePorts, TubeOffTheSlopeIsTurnedInMillimetres) {
    // The quad starts at (E / 2, H / 2) = (50, 200) and carries a millimetre turn of a - 1.57,
    // where atan 4 = 1.3258.
    const PortLayout l = side(withType(slopedInputs(), BoxType::Vented, BafflePlacement::Type2));
    ASSERT_EQ(l.shapes.size(), 1u);
    expectQuad(l.shapes[0], 1, quad(50, 235, 150, 235, 150, 165, 50, 165));  // starts at (E/2, H/2)
    EXPECT_EQ(l.shapes[0].turn, Turn::Millimetres);
    EXPECT_FLOAT_EQ(l.shapes[0].turnAngle, 1.3258177f - 1.57f);
    EXPECT_EQ(side(withType(slopedInputs(), BoxType::Vented, BafflePlacement::Type2), PortPicture::SideSection)
                  .shapes[0]
                  .turn,
              Turn::Millimetres);
}

TEST(SidePorts, TwoChamberTubesUnderTheTopAndOverTheBottom) {
    PortInputs in = withType(slopedInputs(), BoxType::TwoChamber, BafflePlacement::Type1);
    // 1.5 t = 28.5: the half millimetres go to the even neighbour.
    const Quad port1 = quad(500, 372, 500, 302, 400, 302, 400, 372);
    // The port-2 tube stands over the bottom: 28.5 rounds to 28 and 98.5 rounds to 98.
    const Quad port2 = quad(500, 28, 500, 98, 400, 98, 400, 28);
    PortLayout l = side(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 1, port1);
    expectQuad(l.shapes[1], 2, port2);

    // The Hifi box: no port-1 tube in the view or the section; the isobaric one keeps it in the side view.
    l = side(withType(in, BoxType::FifthOrderHifi, BafflePlacement::Type1));
    ASSERT_EQ(l.shapes.size(), 1u);
    expectQuad(l.shapes[0], 2, port2);
    EXPECT_EQ(side(withType(in, BoxType::FifthOrderHifi, BafflePlacement::Type1), PortPicture::SideSection).shapes.size(),
              1u);
    EXPECT_EQ(side(withType(in, BoxType::FifthOrderHifiIsobaric, BafflePlacement::Type1)).shapes.size(), 2u);

    // A count of 0: the view still draws the single tube, the section does not.
    in.N1 = 0;
    EXPECT_EQ(side(in).shapes.size(), 2u);
    EXPECT_EQ(side(in, PortPicture::SideSection).shapes.size(), 1u);

    // Partition across the box: one tube at each end of the top; the Hifi box without port 1.
    in = withType(slopedInputs(), BoxType::TwoChamberIsobaric, BafflePlacement::Type3);
    // Each edge rounds on its own: 436.5 - 35 = 401.5 → 402 and 436.5 + 35 = 471.5 → 472, so the
    // centre reads as 437. Likewise 163.5 gives 128 and 198.
    l = side(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 2, topTube(402, 472, 100));  // 500 - 28.5 - 35 = 436.5
    expectQuad(l.shapes[1], 1, topTube(128, 198, 100));  // 100 + 28.5 + 35 = 163.5
    EXPECT_EQ(side(withType(in, BoxType::FifthOrderHifi, BafflePlacement::Type3)).shapes.size(), 1u);
}

TEST(SidePorts, ThreeChamberAndParallelPartitionSpreadAlongTheDepth) {
    PortInputs in = withType(slopedInputs(), BoxType::ThreeChamberIsobaric, BafflePlacement::Type1);
    in.N2 = 1;
    in.N1 = 3;
    const PortLayout l = side(in);
    // With N1 = 3 the port-1 tubes fall at E + k * D / 4 = 200, 300 and 400, drawn after the
    // single port-2 tube.
    ASSERT_EQ(l.shapes.size(), 4u);
    expectQuad(l.shapes[0], 2, topTube(265, 335, 100));  // E + D / 2
    expectQuad(l.shapes[1], 1, topTube(165, 235, 100));  // E + D / 4
    // the fifth-order family: no port set 2
    EXPECT_EQ(side(withType(in, BoxType::FifthOrder, BafflePlacement::Type2)).shapes.size(), 3u);
}

TEST(SidePorts, SeriesTubeThroughTheSlopedPartitionTurnsInPixelsOnScreen) {
    PortInputs in = withType(slopedInputs(), BoxType::TwoChamberSeriesVented, BafflePlacement::Type3);
    in.Vt = 100;
    in.V1 = 50;  // xm = 0.25 x 2 x (140 + 400) = 270
    // The quad 220..320 is centred on xm = 270. On screen the turn is given in pixels with the
    // opposite sign, 1.57 - a; the section gives it in millimetres from the angle 4.71225.
    PortLayout l = side(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 2, quad(220, 165, 320, 165, 320, 235, 220, 235));
    EXPECT_EQ(l.shapes[0].turn, Turn::Pixels);
    EXPECT_FLOAT_EQ(l.shapes[0].turnAngle, 1.57f - 1.3258177f);
    expectQuad(l.shapes[1], 1, topTube(128, 198, 100));

    l = side(in, PortPicture::SideSection);
    EXPECT_EQ(l.shapes[0].turn, Turn::Millimetres);
    EXPECT_NEAR(l.shapes[0].turnAngle, 1.3258177 - 4.71225, 1e-6);

    in.V1 = 0;  // nothing to divide by: the routine stops
    l = side(in);
    EXPECT_FALSE(l.complete);
    EXPECT_TRUE(l.shapes.empty());
}

TEST(SidePorts, SeriesTubesSeenEndOnAndThroughTheHorizontalPartition) {
    PortInputs in = withType(slopedInputs(), BoxType::TwoChamberIsobaricSeriesVented, BafflePlacement::Type2);
    in.N2 = 2;
    // Port 2 is seen end on: circles at x = 300, spread in height at H / 3 and 2H / 3, with the
    // port-1 tube hanging from the top in the middle.
    PortLayout l = side(in);
    ASSERT_EQ(l.shapes.size(), 3u);
    expectCircle(l.shapes[0], 2, 300, 400.0 / 3, 35);
    expectCircle(l.shapes[1], 2, 300, 800.0 / 3, 35);
    expectQuad(l.shapes[2], 1, topTube(265, 335, 100));

    in = withType(slopedInputs(), BoxType::TwoChamberSeriesVented, BafflePlacement::Type1);
    in.N1 = 0;  // the tube under the top is drawn without a count test
    // With a count of 0 the tube under the top is still drawn at 302..372, followed by the port-2
    // tube whose first corner is at 265.
    l = side(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 1, quad(500, 372, 500, 302, 400, 302, 400, 372));
    EXPECT_EQ(l.shapes[1].corners[0].x, 265);
}

TEST(SidePorts, ThreeChamberSeriesOpeningsLeftOutForTheFifthOrderTypes) {
    PortInputs in = withType(slopedInputs(), BoxType::ThreeChamberSeriesVented, BafflePlacement::Type3);
    in.N1 = 1;
    // The port-2 tube hangs in the middle, and the port-1 opening is a circle at (300, 200). The
    // fifth-order three-chamber types leave the opening out, while the isobaric series type keeps
    // both.
    PortLayout l = side(in);
    ASSERT_EQ(l.shapes.size(), 2u);
    expectQuad(l.shapes[0], 2, topTube(265, 335, 100));
    expectCircle(l.shapes[1], 1, 300, 200, 35);
    for (BoxType type : {BoxType::FifthOrderThreeChamberIsobaric, BoxType::FifthOrderThreeChamber})
        EXPECT_EQ(side(withType(in, type, BafflePlacement::Type3)).shapes.size(), 1u);
    EXPECT_EQ(side(withType(in, BoxType::ThreeChamberIsobaricSeriesVented, BafflePlacement::Type3)).shapes.size(), 2u);
}

}  // namespace
}  // namespace q2k
