// The geometry helpers: the pixel mapping of the shared quadrilateral, the turning rule (which is
// not a true rotation) and the driver cross-section symbol.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "drawing/drawing.h"
#include "model/checked.h"
#include "model/state.h"
#include "views_fixture.h"

using namespace q2k;
using q2k::testing::kDarkGrey;
using q2k::testing::kGrey;
using q2k::testing::kLightGrey;
using q2k::testing::kWhite;

namespace {

using Quad = std::array<std::int32_t, 8>;

void store(const Quad& q) {
    GeometryQuad& g = drawing().geometryPoints;
    for (int k = 1; k <= 4; ++k) g[k] = {q[2 * k - 2], q[2 * k - 1]};
}

Quad stored() {
    const GeometryQuad& g = drawing().geometryPoints;
    return {g[1].x, g[1].y, g[2].x, g[2].y, g[3].x, g[3].y, g[4].x, g[4].y};
}

void turnStored(float cx, float cy, float angle) {
    GeometryQuad& g = drawing().geometryPoints;
    rotateQuad(cx, cy, angle, g[1].x, g[1].y, g[2].x, g[2].y, g[3].x, g[3].y, g[4].x, g[4].y);
}

struct TurnCase {
    const char* name;
    float cx, cy, angle;
    Quad in, out;
};

}  // namespace

// The flange of the default 12-inch symbol at (0, 0), and single points above and below a
// centre: the point above is sent through the centre as well, unlike a true turn.
TEST(RotateQuad, FollowsItsOwnRule) {
    const Quad flange{-153, -2, -153, -12, 153, -12, 153, -2};
    const TurnCase cases[] = {
        {"angle 0 mirrors left to right", 0, 0, 0.0f, flange, {153, -2, 153, -12, -153, -12, -153, -2}},
        {"half turn points up", 0, 0, 3.1415f, flange, {-153, 2, -153, 12, 153, 12, 153, 2}},
        {"right angle points to +x", 0, 0, 1.57075f, flange, {2, 153, 12, 153, 12, -153, 2, -153}},
        {"10 below and 10 above both end right", 0, 0, 1.57075f, {0, -10, 0, 10, 0, -10, 0, 10},
         {10, 0, 10, 0, 10, 0, 10, 0}},
        {"about an off-origin centre", 100, 50, 1.57075f, {100, 40, 100, 60, 90, 50, 110, 50},
         {110, 50, 110, 50, 100, 60, 100, 40}},
    };
    for (const TurnCase& c : cases) {
        store(c.in);
        turnStored(c.cx, c.cy, c.angle);
        EXPECT_EQ(stored(), c.out) << c.name;
    }
}

TEST(MapQuadToPixels, UsesTheViewTransformAndRoundsHalvesToEven) {
    DrawingState& d = drawing();
    d.pixelScaleX = 2.0;   // 2 mm a pixel
    d.pixelOffsetX = 10.0;
    d.pixelScaleY = -2.0;  // y up
    d.pixelOffsetY = 300.0f;
    // x: 100 -> 60, 5 -> 12.5 -> 12, 7 -> 13.5 -> 14, -20 -> 0; y: 50 -> 275, 1 -> 299.5 -> 300,
    // 3 -> 298.5 -> 298, 600 -> 0.
    store({100, 50, 5, 1, 7, 3, -20, 600});
    mapQuadToPixels();
    EXPECT_EQ(stored(), (Quad{60, 275, 12, 300, 14, 298, 0, 0}));
}

TEST(MapQuadToPixels, AZeroScaleEndsTheRoutine) {
    drawing().pixelScaleX = 0.0;
    drawing().pixelScaleY = -1.0;
    store({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_THROW(mapQuadToPixels(), StatementFailed);
}

// The symbol drawn into the front picture at 1 mm a pixel, the mounting point at pixel (200, 200).
class DriverSymbol : public q2k::testing::ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        sizeFront(400, 400);
        ui::Graphics& g = f.frontView.graphics;
        g.scale(-200, 200, 200, -200);
        g.fillStyle = ui::FillStyle::Solid;
        g.setAutoRedraw(true);
        g.cls();
        drawing().pixelScaleX = 1.0;
        drawing().pixelOffsetX = 200.0;
        drawing().pixelScaleY = -1.0;
        drawing().pixelOffsetY = 200.0f;
    }
    ui::Color at(double x, double y) { return frontAt(x, y); }
};

// The default 12-inch driver (t1 306, t2 12, d1 120, m1 180) pointing down from (0, 0): the
// flange lies 1.5 to 12 mm below the point, the rear plate spans x -81 to 81 at y -120 to -132,
// the cone narrows from 138 to 36 mm half width between y -12 and -78.
TEST_F(DriverSymbol, DownwardSymbolOfTheDefaultDriver) {
    drawDriverSection(1, 0, 0, 0);
    EXPECT_EQ(at(-150, -7), kLightGrey);  // flange
    EXPECT_EQ(at(150, -7), kLightGrey);
    EXPECT_EQ(at(0, 3), kWhite);          // nothing above the mounting point
    EXPECT_EQ(at(0, -126), kGrey);        // rear plate
    EXPECT_EQ(at(75, -126), kGrey);
    EXPECT_EQ(at(86, -126), kWhite);      // beyond the plate's 81 mm
    EXPECT_EQ(at(0, -136), kWhite);       // beyond the rear at 132 mm
    EXPECT_EQ(at(80, -30), kDarkGrey);    // cone between the centre piece and the basket arm
    EXPECT_EQ(at(130, -15), kLightGrey);  // basket arm near the flange
    EXPECT_EQ(at(0, -40), kLightGrey);    // centre piece over the cone
    EXPECT_EQ(at(80, -75), kWhite);       // outside the cone near the neck (36 mm half width)
    EXPECT_EQ(at(0, -105), kLightGrey);   // magnet between the two plates
    // The picture's fill colour is left at the light grey of the last quadrilaterals.
    EXPECT_EQ(f.frontView.graphics.fillColor, kLightGrey);
}

TEST_F(DriverSymbol, TurnedSymbolPointsAlongTheAngle) {
    drawDriverSection(1, 0, 0, 1.57075f);  // to +x
    EXPECT_EQ(at(126, 0), kGrey);
    EXPECT_EQ(at(-126, 0), kWhite);
    EXPECT_EQ(at(7, 150), kLightGrey);

    f.frontView.graphics.cls();
    drawDriverSection(1, 0, 0, 3.1415f);  // up
    EXPECT_EQ(at(0, 126), kGrey);
    EXPECT_EQ(at(0, -126), kWhite);

    f.frontView.graphics.cls();
    drawDriverSection(1, 0, 0, -1.57075f);  // to -x
    EXPECT_EQ(at(-126, 0), kGrey);
    EXPECT_EQ(at(126, 0), kWhite);
}

TEST_F(DriverSymbol, AModeOutsideOneToFourDrawsNothing) {
    for (std::int16_t mode : {0, 5, -1}) {
        drawDriverSection(mode, 0, 0, 0);
        EXPECT_EQ(at(0, -126), kWhite) << mode;
        EXPECT_EQ(at(-150, -7), kWhite) << mode;
    }
    // The buffer holds the last quadrilateral, the centre piece, turned (mirrored for angle 0).
    EXPECT_EQ(stored(), (Quad{-44, -12, 44, -12, 22, -78, -22, -78}));
}

TEST_F(DriverSymbol, SubMeasuresOfZeroDrawNothingVisible) {
    driver().subT1 = 0;
    driver().subT2 = 0;
    driver().subD1 = 0;
    driver().subM1 = 0;
    drawDriverSection(1, 0, 0, 0);
    EXPECT_EQ(at(0, -20), kWhite);
    EXPECT_EQ(at(20, 0), kWhite);
}
