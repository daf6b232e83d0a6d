// The vent tubes in the two sections of the construction drawing, read back from the drawing
// file. The 600 x 400 x 500 box: the side section's x values are shifted by W + 100 = 700.
#include <cmath>
#include <string>
#include <vector>

#include "drawing/port_layout.h"
#include "drawing_fixture.h"
#include "model/checked.h"
#include "model/enums.h"

namespace q2k::testing {
namespace {

using Strings = std::vector<std::string>;

class PortTubes : public DrawingFixture {
protected:
    Strings front() {
        open();
        emitFrontPortTubes();
        return described();
    }
    Strings side() {
        open();
        emitSidePortTubes();
        return described();
    }
    void design(BoxType type, BafflePlacement placement, int n1, int n2, const std::string& extra = "0") {
        box().setType(type);
        setBaffle(placement);
        box().port1Count = n1;
        box().port2Count = n2;
        box().extraLength = extra;
    }
};

// A vented box with one unit and the drivers on the end panel: two port-1 openings seen face-on
// beside the driver (xs = 600 - (600 - 38 - 306 - 70) / 3 - 35 - 19 = 484) in the front, and the
// same two tubes from the end panel inwards in the side section.
TEST_F(PortTubes, VentedBoxInBothSections) {
    design(BoxType::Vented, BafflePlacement::Type1, 2, 0);
    EXPECT_EQ(front(), (Strings{"CIRCLE 484,133.333333333333,35", "CIRCLE 484,266.666666666667,35"}));
    file_.reset();
    EXPECT_EQ(side(), (Strings{"POLYLINE (1200,168) (1100,168) (1100,98) (1200,98)",
                               "POLYLINE (1200,302) (1100,302) (1100,232) (1200,232)"}));
    EXPECT_EQ(box().type(), BoxType::Vented);
}

// Drivers on the sloped panel: the front section shows each tube's opening as a circle (no
// foreshortened tube); the side section turns each tube square to the slope, about the
// midpoint of its corners 1 and 2, by a - 1.57.
TEST_F(PortTubes, SlopedDriverPanelGivesOpeningsAndTurnedTubes) {
    design(BoxType::Vented, BafflePlacement::Type2, 2, 0, "100");
    EXPECT_EQ(front(), (Strings{"CIRCLE 484,133.333333333333,35", "CIRCLE 484,266.666666666667,35"}));
    file_.reset();
    const Strings s = side();
    ASSERT_EQ(s.size(), 2u);
    // The first tube starts at (E / 3, H / 3) = (33.3, 133.3): corners (33, 168) (133, 168) (133, 98) (33, 98).
    std::int32_t x1 = 33, y1 = 168, x2 = 133, y2 = 168, x3 = 133, y3 = 98, x4 = 33, y4 = 98;
    rotateQuad(83, 168, static_cast<float>(std::atan(4.0)) - 1.57f, x1, y1, x2, y2, x3, y3, x4, y4);
    const auto v = [](std::int32_t x, std::int32_t y) {
        return " (" + std::to_string(x + 700) + "," + std::to_string(y) + ")";
    };
    EXPECT_EQ(s[0], "POLYLINE" + v(x1, y1) + v(x2, y2) + v(x3, y3) + v(x4, y4));
    EXPECT_NE(s[0], "POLYLINE (733,168) (833,168) (833,98) (733,98)");
}

// The series-vented box with the partition parallel to the sides (front block 9, side block 8)
// and across the box (front block 8): port 2 seen end-on in the side section, port 2 as circles
// in the front section; port 1 hangs from the top.
TEST_F(PortTubes, SeriesVentedBoxPortsInBothSections) {
    design(BoxType::TwoChamberSeriesVented, BafflePlacement::Type2, 1, 1);
    EXPECT_EQ(side(), (Strings{"CIRCLE 950,200,35", "POLYLINE (915,400) (985,400) (985,300) (915,300)"}));
    file_.reset();
    design(BoxType::TwoChamberSeriesVented, BafflePlacement::Type3, 1, 1);
    EXPECT_EQ(front(), (Strings{"CIRCLE 300,200,35", "POLYLINE (265,400) (335,400) (335,300) (265,300)"}));
}

// The Hifi boxes have no port-1 tubes beside the partition: type 20 none anywhere, type 22 none
// in the front with "Typ 1" but its port-1 tube under the top in the side section.
TEST_F(PortTubes, HifiBoxesLeaveOutPortOne) {
    const Strings port2Front{"CIRCLE 300,63.5,35"};
    const std::string port1Side = "POLYLINE (1200,372) (1200,302) (1100,302) (1100,372)";
    const std::string port2Side = "POLYLINE (1200,28) (1200,98) (1100,98) (1100,28)";
    design(BoxType::FifthOrderHifi, BafflePlacement::Type1, 1, 1);
    EXPECT_EQ(front(), port2Front);
    file_.reset();
    EXPECT_EQ(side(), Strings{port2Side});
    file_.reset();
    design(BoxType::FifthOrderHifiIsobaric, BafflePlacement::Type1, 1, 1);
    EXPECT_EQ(front(), port2Front);
    file_.reset();
    EXPECT_EQ(side(), (Strings{port1Side, port2Side}));
    EXPECT_EQ(box().type(), BoxType::FifthOrderHifiIsobaric);
}

// A port count of 0 for the single tubes of side blocks 4 and 6 writes no block for that tube,
// while the front section's single tubes of block 5 stand whatever the count.
TEST_F(PortTubes, ZeroCountDropsTheSideSectionsSingleTube) {
    design(BoxType::TwoChamber, BafflePlacement::Type3, 0, 1);
    const Strings s = side();
    EXPECT_EQ(s, (Strings{"POLYLINE (1102,400) (1172,400) (1172,300) (1102,300)"}));
    file_.reset();
    design(BoxType::TwoChamber, BafflePlacement::Type2, 0, 0);
    EXPECT_EQ(front().size(), 2u);
}

TEST_F(PortTubes, ClosedTypesWriteNothing) {
    for (BoxType type : {BoxType::SmallSealed, BoxType::Sealed, BoxType::IsobaricSealed}) {
        design(type, BafflePlacement::Type1, 2, 2);
        EXPECT_TRUE(front().empty()) << code(type);
        file_.reset();
        EXPECT_TRUE(side().empty()) << code(type);
        file_.reset();
        EXPECT_EQ(box().type(), type);
    }
}

// The DXF form: every shape one block, a quad as its solid of colour 9 and polyline, a circle of
// radius over 5 with its sixteen wedge solids.
TEST_F(PortTubes, DxfFormWritesOneBlockPerShape) {
    design(BoxType::Vented, BafflePlacement::Type1, 2, 0);
    open(true);
    emitFrontPortTubes();
    emitSidePortTubes();
    const std::vector<Record> r = records(true);
    EXPECT_EQ(drawing().drawingBlockCount, 4);
    Strings names;
    for (const Record& x : r) names.push_back(x.name);
    Strings circleBlock{"BLOCK", "CIRCLE"};
    circleBlock.insert(circleBlock.end(), 16, "SOLID");
    circleBlock.push_back("ENDBLK");
    const Strings quadBlock{"BLOCK", "SOLID", "POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "ENDBLK"};
    Strings expected = circleBlock;
    expected.insert(expected.end(), circleBlock.begin(), circleBlock.end());
    expected.insert(expected.end(), quadBlock.begin(), quadBlock.end());
    expected.insert(expected.end(), quadBlock.begin(), quadBlock.end());
    EXPECT_EQ(names, expected);
    for (const Record& x : r) {
        if (x.name == "SOLID") {
            EXPECT_EQ(x.items[5], " 9 ");
        }
    }
    // The side section's solid is shifted like its polyline.
    const Record& sideSolid = r[2 * circleBlock.size() + 1];
    EXPECT_EQ(Strings(sideSolid.items.begin() + 6, sideSolid.items.begin() + 10),
              (Strings{"10", " 1200 ", "20", " 168 "}));
}

// Thousands of tubes typed in: the drawing shows the views' capped number of tubes, spread over
// the whole row (the count of what is written is the bound; no clock is read).
TEST_F(PortTubes, ThousandsOfTubesAreCapped) {
    design(BoxType::Vented, BafflePlacement::Type1, 5000, 0);
    const Strings d = front();
    ASSERT_EQ(d.size(), static_cast<std::size_t>(kMaxTubesPerSpread));
    EXPECT_EQ(d.front(), "CIRCLE 484,.0799840031993601,35");
    EXPECT_EQ(d.back(), "CIRCLE 484,399.920015996801,35");
}

// A computation that fails (the series partition's height with no inner width) ends the
// routine after the shapes before it, the failure goes on to the builder, and a mapped type is
// back in boxType.
TEST_F(PortTubes, FailureEndsTheRoutineAndRestoresTheType) {
    design(BoxType::TwoChamberSeriesVented, BafflePlacement::Type1, 2, 1);
    box().boxWidth = "38";
    open();
    EXPECT_THROW(emitFrontPortTubes(), StatementFailed);
    EXPECT_EQ(only(described(), "CIRCLE").size(), 2u);
    EXPECT_EQ(described().size(), 2u);
    file_.reset();

    design(BoxType::FifthOrderIsobaric, BafflePlacement::Type1, 1, 1);
    box().boxWidth = "600";
    results().chamber1Volume = 50;
    open();
    emitSidePortTubes();
    EXPECT_EQ(box().type(), BoxType::FifthOrderIsobaric);
    EXPECT_EQ(box().savedBoxType, 13);
    EXPECT_FALSE(described().empty());
}

}  // namespace
}  // namespace q2k::testing
