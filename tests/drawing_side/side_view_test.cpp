// The side view and the port drawings rendered off-screen: where the boards, partitions,
// drivers and tubes land in the pictures, the mesh's first quad, the cap on huge port counts
// and the user's box type after every family mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "model/enums.h"
#include "model/family_scope.h"
#include "drawing/port_layout.h"
#include "model/state.h"
#include "platform/files.h"
#include "forms/main_window.h"
#include "tests/support/gui_app.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k {
namespace {

const ui::Color kWhite{255, 255, 255};
const ui::Color kCavity{255, 255, 224};
const ui::Color kBoard{255, 255, 192};
const ui::Color kLightGrey{192, 192, 192};
const ui::Color kTube{128, 128, 128};

std::string colourText(ui::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The main window with the design defaults, its handlers detached, the two box views 600 x 400
// pixels, and the mesh file going to a folder of the test's own.
class BoxViewTest : public testing::MainWindowTest {
protected:
    testing::TempFolders folders_;

    static void SetUpTestSuite() { testing::ensureGuiApplication("drawing_side_tests"); }

    void SetUp() override {
        folders_.create("q2k-side-");

        resetDesignState();
        testing::detachHandlers(f, {.frame = true, .texts = true});
        for (ui::MenuItem* m : {&f.millimetreItem, &f.inchItem}) m->setChecked(m == &f.millimetreItem);
        for (ui::PictureBox* p : {&f.frontView, &f.sideView}) {
            p->setBorderStyle(0);
            p->move(0, 0, 600 * 15, 400 * 15);
        }
        driver().subT1 = 306;
        driver().subT2 = 12;
        driver().subD1 = 120;
        driver().subM1 = 180;
        driver().driverSizeInch = 12;
        driver().driverUnits = 1;
        results().chamber1Volume = 40;
        results().chamber2Volume = 20;
        results().totalVolume = 70;
        results().port1Length = 10;
        results().port2Length = 10;
        box().materialThickness = "19";
        setBaffle(BafflePlacement::Type1);
    }

    void TearDown() override { folders_.remove(); }

    void setBox(const char* depth, const char* width, const char* height, const char* extra) {
        setDimensions(depth, width, height, extra);
    }

    // The colour on view at a point in the millimetres of the view drawn last.
    ui::Color at(ui::PictureBox& p, double x, double y) const {
        const DrawingState& d = drawing();
        const int px = static_cast<int>(std::floor(x / d.pixelScaleX + d.pixelOffsetX));
        const int py = static_cast<int>(std::floor(y / d.pixelScaleY + d.pixelOffsetY));
        return p.visibleImage().pixel(px, py);
    }
    ui::Color side(double x, double y) const { return at(f.sideView, x, y); }

    // A blank box view with the window (left, top)-(right, bottom) in millimetres and the pixel
    // transform for it, as the views set them up, so that only the ports are drawn on it.
    void blankView(ui::PictureBox& p, double left, double top, double right, double bottom) {
        ui::Graphics& g = p.graphics;
        g.scale(left, top, right, bottom);
        g.fillStyle = ui::FillStyle::Solid;
        g.setAutoRedraw(true);
        g.cls();
        DrawingState& d = drawing();
        d.pixelScaleX = (right - left) / p.pixelWidth();
        d.pixelOffsetX = -left / d.pixelScaleX;
        d.pixelScaleY = (bottom - top) / p.pixelHeight();
        d.pixelOffsetY = static_cast<float>(-top / d.pixelScaleY);
    }
};

#define EXPECT_COLOUR(actual, expected) EXPECT_EQ(colourText(actual), colourText(expected))

// ---------------------------------------------------------------------------------------
// Boards, cavity and proportions

TEST_F(BoxViewTest, RectangularBoxBoardsCavityAndMesh) {
    box().setType(BoxType::Sealed);  // driver on the end board
    setBox("500", "600", "400", "0");
    drawSideView();

    const DrawingState& d = drawing();
    EXPECT_DOUBLE_EQ(d.pixelScaleX, -d.pixelScaleY);  // one scale on both axes
    EXPECT_FLOAT_EQ(results().slantAngle, 1.57075f);

    EXPECT_COLOUR(side(200, 200), kCavity);
    EXPECT_COLOUR(side(9, 200), kBoard);    // left board
    EXPECT_COLOUR(side(250, 9), kBoard);    // bottom
    EXPECT_COLOUR(side(250, 391), kBoard);  // top
    EXPECT_COLOUR(side(491, 25), kBoard);   // end board, below the driver
    EXPECT_COLOUR(side(30, 30), kCavity);   // no gap between the boards and the cavity
    EXPECT_COLOUR(side(505, 200), kLightGrey);  // the driver's flange on the end board's face
    EXPECT_COLOUR(side(530, 25), kWhite);
    EXPECT_COLOUR(side(250, -8), kWhite);

    // Only the cavity reached the mesh: the prism of its corners, as deep as the box is wide.
    ASSERT_EQ(d.meshCount, 24);
    EXPECT_EQ(d.meshX[1], 19);
    EXPECT_EQ(d.meshY[1], 19);
    EXPECT_EQ(d.meshX[3], 481);
    EXPECT_EQ(d.meshY[3], 381);
    EXPECT_EQ(d.meshZ[24], 600);
}

TEST_F(BoxViewTest, SlopedBoxHasItsSlopedBoardAndLongBottom) {
    box().setType(BoxType::Sealed);
    setBox("350", "600", "400", "150");
    drawSideView();
    EXPECT_NEAR(results().slantAngle, 1.2120256, 1e-6);
    // At mid-height the sloped board's outer face is at x = 75, its inner face 19 / sin s further.
    EXPECT_COLOUR(side(65, 200), kWhite);
    EXPECT_COLOUR(side(85, 200), kBoard);
    EXPECT_COLOUR(side(110, 200), kCavity);
    EXPECT_COLOUR(side(20, 9), kBoard);     // the bottom starts under the slope
    EXPECT_COLOUR(side(490, 25), kBoard);   // the end board at D + E
    EXPECT_COLOUR(side(510, 25), kWhite);
    EXPECT_COLOUR(side(60, 391), kWhite);   // the top starts at x = E
    EXPECT_COLOUR(side(200, 391), kBoard);
    EXPECT_EQ(drawing().meshX[1], 27);  // the cavity starts at T / tan s + T / sin s = 7.1 + 20.3
}

TEST_F(BoxViewTest, InchModeConvertsTheDimensionsButNotTheBoards) {
    f.millimetreItem.setChecked(false);
    f.inchItem.setChecked(true);
    box().setType(BoxType::Sealed);
    setBox("20", "24", "16", "0");  // 508 x 406.4 mm
    drawSideView();
    EXPECT_COLOUR(side(9, 200), kBoard);
    EXPECT_COLOUR(side(26, 200), kCavity);  // the board is 19 mm, not 19 inches
    EXPECT_COLOUR(side(499, 25), kBoard);
    EXPECT_COLOUR(side(515, 25), kWhite);
    EXPECT_COLOUR(side(250, 397), kBoard);
}

// Where the partition of a two-chamber family lands in the side view, and the driver on it.
struct Probe {
    double x, y;  // millimetres of the side view
    ui::Color colour;
    const char* what;
};
struct PartitionCase {
    const char* name;
    BoxType type;  // kept through the drawing (a family sibling is drawn in its place)
    BafflePlacement baffle;
    const char *depth, *width, *height, *extra;
    std::vector<Probe> probes;
    friend std::ostream& operator<<(std::ostream& os, const PartitionCase& c) { return os << c.name; }
};

class PartitionView : public BoxViewTest, public ::testing::WithParamInterface<PartitionCase> {};

TEST_P(PartitionView, StandsWhereTheChamberVolumesPutIt) {
    const PartitionCase& c = GetParam();
    box().setType(c.type);
    setBaffle(c.baffle);
    setBox(c.depth, c.width, c.height, c.extra);
    drawSideView();
    EXPECT_EQ(box().type(), c.type);
    for (const Probe& p : c.probes) {
        SCOPED_TRACE(p.what);
        EXPECT_COLOUR(side(p.x, p.y), p.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, PartitionView,
    ::testing::Values(
        // h1 = 1e6 x 40 / 562 / 462 = 154.1: the partition from y = 173.1 to 192.1.
        PartitionCase{"TwoChamberHorizontalAtTheHeightOfChamberOne", BoxType::TwoChamber, BafflePlacement::Type1,
                      "500", "600", "400", "0",
                      {{50, 165, kCavity, "above the partition"},
                       {50, 182, kBoard, "partition, left"},
                       {450, 182, kBoard, "partition, right"},
                       {50, 200, kCavity, "below the partition"},
                       {250, 195, kLightGrey, "the driver on the partition, mid-depth"}}},
        // The fifth-order isobaric box is drawn as the isobaric two-chamber box.
        // a = 1e6 x 40 / 562 / 362 = 196.6: the partition from x = 265.4 to 284.4.
        PartitionCase{"IsobaricPairOnBothFacesOfTheUprightPartition", BoxType::FifthOrderIsobaric,
                      BafflePlacement::Type3, "500", "600", "400", "0",
                      {{275, 25, kBoard, "partition"},
                       {291, 200, kLightGrey, "flange right of the partition, pointing right"},
                       {259, 200, kLightGrey, "flange left of it, pointing left"},
                       {300, 25, kCavity, "right of the partition"}}},
        // a = (362^2 / (2 tan s) + A) / 362 = 264.5: the partition's right face runs from
        // (216.5, 19) parallel to the slope, its left face 20.3 mm further left. The driver sits
        // on its left face at mid-height and reaches through it; the partition is drawn over it.
        PartitionCase{"TwoChamberAlongTheSlope", BoxType::TwoChamber, BafflePlacement::Type3,
                      "350", "600", "400", "150",
                      {{274, 200, kBoard, "partition over the driver"},
                       {210, 30, kBoard, "partition near the top"},
                       {190, 30, kCavity, "left of the partition"},
                       {232, 30, kCavity, "right of the partition"}}}),
    [](const ::testing::TestParamInfo<PartitionCase>& i) { return std::string(i.param.name); });

TEST_F(BoxViewTest, IsobaricVentedOnTheSlopeWidensTheLeftMargin) {
    box().setType(BoxType::IsobaricSealed);  // drawn as the isobaric vented box (no ports)
    setBaffle(BafflePlacement::Type2);
    setBox("500", "600", "400", "150");
    drawSideView();
    EXPECT_EQ(box().type(), BoxType::IsobaricSealed);
    EXPECT_DOUBLE_EQ(f.sideView.graphics.scaleLeft(), -120);  // -d1
}

// ---------------------------------------------------------------------------------------
// Ports in the side view

TEST_F(BoxViewTest, SideViewEndsWithItsTubes) {
    box().setType(BoxType::Vented);
    setBox("500", "600", "400", "0");
    results().port1Length = 30;  // 300 mm from the end board at x = 500
    drawSideView();
    EXPECT_COLOUR(side(240, 200), kTube);
    EXPECT_COLOUR(side(240, 250), kCavity);
    EXPECT_COLOUR(side(180, 200), kCavity);
}

TEST_F(BoxViewTest, TubeOffTheSlopeIsTurnedAboutTheMiddleOfItsEdge) {
    box().setType(BoxType::Vented);
    setBaffle(BafflePlacement::Type2);
    setBox("350", "600", "400", "150");
    blankView(f.sideView, -12, 412, 588, 12);
    drawSidePorts();
    // The quad (75, 235)-(175, 165) turned by s - 1.57 about (125, 235): its middle (125, 200)
    // goes to (112.8, 202.2), its corner region near (170, 170) is left empty.
    EXPECT_COLOUR(side(112.8, 202.2), kTube);
    EXPECT_COLOUR(side(170, 170), kWhite);
    EXPECT_NEAR(results().slantAngle, 1.2120256, 1e-6);
}

TEST_F(BoxViewTest, FrontViewTubesWhereTheLayoutPutsThem) {
    box().setType(BoxType::TwoChamber);
    box().port1Count = 2;
    box().port1Diameter = 100;
    setBox("500", "600", "400", "0");
    blankView(f.frontView, -12, 412, 588, 12);
    drawFrontPorts();
    EXPECT_COLOUR(at(f.frontView, 200, 321.5), kTube);
    EXPECT_COLOUR(at(f.frontView, 400, 321.5), kTube);
    EXPECT_COLOUR(at(f.frontView, 300, 321.5), kWhite);
    EXPECT_COLOUR(at(f.frontView, 300, 63.5), kTube);  // port 2 over the bottom
    EXPECT_COLOUR(at(f.frontView, 200, 63.5), kWhite);
}

// The views draw at most the capped number of tubes (the cap itself is counted in the port
// layout's cases); without it 1e15 tubes would never finish and the case would run out of time.
TEST_F(BoxViewTest, ThousandsOfTubesAreDrawn) {
    box().setType(BoxType::ThreeChamberIsobaric);  // both sets spread along the depth, and across the front
    setBox("500", "600", "400", "0");
    for (const char* count : {"5000", "1e15"}) {
        box().port1Count = count;
        box().port2Count = count;
        blankView(f.frontView, -12, 412, 588, 12);
        drawFrontPorts();
        drawSideView();
        EXPECT_COLOUR(side(250, 350), kTube) << count;
    }
}

// ---------------------------------------------------------------------------------------
// The user's box type

TEST_F(BoxViewTest, BoxTypeIsBackAfterEveryFamilyMapping) {
    setBox("500", "600", "400", "100");
    using enum BoxType;
    for (BoxType type : {SmallSealed, Sealed, Vented, IsobaricSealed, ThreeChamberSeriesVented,
                         ThreeChamberIsobaricSeriesVented, FifthOrderIsobaric,
                         FifthOrderThreeChamberIsobaric, FifthOrderThreeChamber, FifthOrderHifi,
                         FifthOrderHifiIsobaric}) {
        for (const BafflePlacementInfo& baffle : kBafflePlacements) {
            SCOPED_TRACE("type " + std::to_string(code(type)) + ", " + std::string(baffle.swedish));
            setBaffle(baffle.placement);
            box().setType(type);
            box().savedBoxType = kNoSavedBoxType;
            drawSideView();
            EXPECT_EQ(box().type(), type);
            drawFrontPorts();
            EXPECT_EQ(box().type(), type);
            drawSidePorts();
            EXPECT_EQ(box().type(), type);
        }
    }
}

TEST_F(BoxViewTest, ALeftOverSavedTypeDoesNotReplaceTheUsersType) {
    setBox("500", "600", "400", "0");
    box().setType(BoxType::Vented);
    box().savedBoxType = 15;  // left by an earlier routine
    drawSideView();
    EXPECT_EQ(box().type(), BoxType::Vented);
    drawSidePorts();
    EXPECT_EQ(box().type(), BoxType::Vented);
}

TEST_F(BoxViewTest, BoxTypeIsBackWhenThePortDrawingStopsEarly) {
    setBox("500", "600", "400", "0");
    // Front: type 12 is drawn as 11, whose partitions divide by the chamber volumes.
    box().setType(BoxType::ThreeChamberIsobaricSeriesVented);
    results().chamber1Volume = 0;
    results().chamber2Volume = 0;
    blankView(f.frontView, -12, 412, 588, 12);
    drawFrontPorts();
    EXPECT_EQ(box().type(), BoxType::ThreeChamberIsobaricSeriesVented);
    EXPECT_EQ(box().savedBoxType, 12);

    // Side: type 22 is drawn as 4; a transform that cannot map the tube ends the routine.
    box().setType(BoxType::FifthOrderHifiIsobaric);
    drawing().pixelScaleX = 0;
    drawSidePorts();
    EXPECT_EQ(box().type(), BoxType::FifthOrderHifiIsobaric);

    // A value that cannot be read ends it before any mapping.
    box().setType(BoxType::FifthOrderThreeChamberIsobaric);
    box().boxWidth = "1e999";
    drawSidePorts();
    EXPECT_EQ(box().type(), BoxType::FifthOrderThreeChamberIsobaric);
}

TEST(BoxTypeFamilyScope, RestoresOnAnException) {
    resetDesignState();
    box().setType(BoxType::FifthOrderThreeChamber);
    try {
        BoxTypeFamilyScope scope;
        scope.drawAs(BoxType::ThreeChamberSeriesVented);
        EXPECT_EQ(box().type(), BoxType::ThreeChamberSeriesVented);
        EXPECT_EQ(box().savedBoxType, 15);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(box().type(), BoxType::FifthOrderThreeChamber);
}

}  // namespace
}  // namespace q2k
