// The parts list of the construction drawing, read back from the drawing file: the boards of a
// box as dimensioned pieces, with positions and texts worked out by hand.
#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "model/checked.h"
#include "model/enums.h"

namespace q2k::testing {
namespace {

using Strings = std::vector<std::string>;

class PartsList : public DrawingFixture {
protected:
    Strings build() {
        open();
        emitPartsList();
        return described();
    }
    static Strings polylines(const Strings& d) { return only(d, "POLYLINE"); }
    static Strings texts(const Strings& d) { return only(d, "TEXT"); }
};

// The 600 x 400 x 500 box of 19 mm boards: sides 462 x 362, bottom and top 462 x 19, front and
// back 400 x 19 (turned upright boards), each piece 250 mm below the one before and lowered by H.
TEST_F(PartsList, PlainVentedBoxGivesFivePiecesWithTheirSizes) {
    const Strings d = build();

    EXPECT_EQ(polylines(d), (Strings{
                                "POLYLINE (0,-650) (0,-288) (462,-288) (462,-650)",        // side panel
                                "POLYLINE (0,-900) (0,-881) (462,-881) (462,-900)",        // bottom
                                "POLYLINE (0,-1150) (0,-1131) (400,-1131) (400,-1150)",    // front
                                "POLYLINE (0,-1400) (0,-1381) (462,-1381) (462,-1400)",    // top
                                "POLYLINE (0,-1650) (0,-1669) (400,-1669) (400,-1650)",    // back
                            }));
    EXPECT_EQ(texts(d), (Strings{
                            "TEXT ' 462' 181,-725", "TEXT ' 362' -85,-519", "TEXT '2 st' 181,-519",
                            "TEXT ' 462' 181,-975", "TEXT ' 600' 131,-870",
                            "TEXT ' 400' 150,-1225", "TEXT ' 600' 100,-1120",
                            "TEXT ' 462' 181,-1475", "TEXT ' 600' 131,-1370",
                            "TEXT ' 400' 150,-1744", "TEXT ' 600' 100,-1620",
                        }));
    // The side panel's dimensions: the width below it, the height left of it.
    const Strings firstPiece(d.begin(), d.begin() + 14);
    EXPECT_EQ(only(firstPiece, "LINE"), (Strings{
                                            "LINE 0,-730 462,-730", "LINE 0,-750 0,-660", "LINE 462,-750 462,-660",
                                            "LINE -10,-740 10,-720", "LINE 452,-740 472,-720",
                                            "LINE -80,-650 -80,-288", "LINE -100,-650 -10,-650",
                                            "LINE -100,-288 -10,-288", "LINE -90,-660 -70,-640",
                                            "LINE -90,-298 -70,-278",
                                        }));
    EXPECT_EQ(drawing().pieceOffsetY, -1250);
}

TEST_F(PartsList, EnglishTextsCarryDepthAndPcs) {
    shell().englishUi = -1;
    const Strings t = texts(build());
    EXPECT_EQ(t[2], "TEXT '2 pcs' 181,-519");
    EXPECT_EQ(t[4], "TEXT 'Depth 600' 131,-870");
    EXPECT_EQ(t.back(), "TEXT 'Depth 600' 100,-1620");
}

// The extents: the builder sets drawingMaxX to -1000 before the call and places its title block
// by the parts list's right edge (the tick of the widest piece's width dimension).
TEST_F(PartsList, WidensTheDrawingExtents) {
    drawing().drawingMaxX = -1000;
    build();
    EXPECT_EQ(drawing().drawingMaxX, 472);
    EXPECT_EQ(drawing().drawingMinX, -100);
    EXPECT_EQ(drawing().drawingMinY, -1769);
}

struct FamilyCase {
    BoxType type;
    BafflePlacement placement;
    std::size_t pieces;
    std::string count;  // the count text beside the side panel
};

class PartsListFamilies : public PartsList, public ::testing::WithParamInterface<FamilyCase> {};

// Families 2 and 4 (and type 9) get a partition with "Typ 1" or "Typ 3"; with "Typ 2" it has the
// side panel's shape and counts with it. Three-chamber boxes have four such boards. Every
// closed box has two side panels, the small and the isobaric closed box included.
TEST_P(PartsListFamilies, PiecesAndSidePanelCount) {
    const FamilyCase& c = GetParam();
    box().setType(c.type);
    setBaffle(c.placement);
    const Strings d = build();
    const Strings t = texts(d);
    EXPECT_EQ(polylines(d).size(), c.pieces);
    EXPECT_EQ(t[2], "TEXT '" + c.count + "' 181,-519");
    if (c.pieces == 6) {
        EXPECT_EQ(t.back().substr(0, 11), "TEXT ' 562'");  // the inner width W - 2t
    }
    EXPECT_EQ(box().type(), c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PartsListFamilies,
    ::testing::Values(FamilyCase{BoxType::SmallSealed, BafflePlacement::Type1, 5, "2 st"},
                      FamilyCase{BoxType::Sealed, BafflePlacement::Type1, 5, "2 st"},
                      FamilyCase{BoxType::Vented, BafflePlacement::Type2, 5, "2 st"},
                      FamilyCase{BoxType::IsobaricVented, BafflePlacement::Type3, 5, "2 st"},
                      FamilyCase{BoxType::IsobaricSealed, BafflePlacement::Type1, 5, "2 st"},
                      FamilyCase{BoxType::TwoChamber, BafflePlacement::Type1, 6, "2 st"},
                      FamilyCase{BoxType::TwoChamber, BafflePlacement::Type2, 5, "3 st"},
                      FamilyCase{BoxType::TwoChamber, BafflePlacement::Type3, 6, "2 st"},
                      FamilyCase{BoxType::TwoChamberIsobaric, BafflePlacement::Type1, 6, "2 st"},
                      FamilyCase{BoxType::FifthOrder, BafflePlacement::Type3, 6, "2 st"},
                      FamilyCase{BoxType::TwoChamberSeriesVented, BafflePlacement::Type1, 6, "2 st"},
                      FamilyCase{BoxType::TwoChamberSeriesVented, BafflePlacement::Type2, 5, "3 st"},
                      FamilyCase{BoxType::TwoChamberIsobaricSeriesVented, BafflePlacement::Type3, 6, "2 st"},
                      FamilyCase{BoxType::FifthOrderIsobaric, BafflePlacement::Type1, 6, "2 st"},
                      FamilyCase{BoxType::FifthOrderHifi, BafflePlacement::Type1, 6, "2 st"},
                      FamilyCase{BoxType::FifthOrderHifiIsobaric, BafflePlacement::Type2, 5, "3 st"},
                      FamilyCase{BoxType::ThreeChamber, BafflePlacement::Type1, 5, "4 st"},
                      FamilyCase{BoxType::ThreeChamberIsobaric, BafflePlacement::Type3, 5, "4 st"},
                      FamilyCase{BoxType::ThreeChamberSeriesVented, BafflePlacement::Type2, 5, "4 st"},
                      FamilyCase{BoxType::ThreeChamberIsobaricSeriesVented, BafflePlacement::Type1, 5, "4 st"},
                      FamilyCase{BoxType::FifthOrderThreeChamberIsobaric, BafflePlacement::Type1, 5, "4 st"},
                      FamilyCase{BoxType::FifthOrderThreeChamber, BafflePlacement::Type3, 5, "4 st"}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) {
        const std::int16_t type = code(info.param.type);
        return (type < 0 ? "TypeMinus" + std::to_string(-type) : "Type" + std::to_string(type)) + "Typ" +
               std::to_string(code(info.param.placement) + 1);
    });

// Chamber 1 of 50 l over the inner width 562 is a cross-section of 88968 mm²: a horizontal
// partition 192.6 mm above the bottom board, or an upright one 245.8 mm from the back.
TEST_F(PartsList, PartitionPiecesOfARectangularTwoChamberBox) {
    box().setType(BoxType::TwoChamber);
    setBaffle(BafflePlacement::Type1);
    Strings d = build();
    EXPECT_EQ(polylines(d).back(), "POLYLINE (0,-1900) (0,-1881) (462,-1881) (462,-1900)");
    EXPECT_EQ(texts(d).back(), "TEXT ' 562' 131,-1870");

    file_.reset();
    setBaffle(BafflePlacement::Type3);
    d = build();
    EXPECT_EQ(polylines(d).back(), "POLYLINE (0,-1900) (0,-1919) (362,-1919) (362,-1900)");
    EXPECT_EQ(texts(d).back(), "TEXT ' 562' 81,-1870");
}

// A slope of 100 mm over the height 400: a = atan(4), 76 degrees; s = t / sin a = 19.6 and
// c = t / tan a = 4.75 are the bevel offsets of the boards that meet the slope.
TEST_F(PartsList, SlopedBoxBevelsTheBoardsThatMeetTheSlope) {
    box().setType(BoxType::TwoChamber);
    box().extraLength = "100";
    setBaffle(BafflePlacement::Type1);
    const Strings d = build();
    const Strings p = polylines(d);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], "POLYLINE (0,-650) (91,-288) (557,-288) (557,-650)");    // side panel
    EXPECT_EQ(p[1], "POLYLINE (0,-900) (4,-881) (561,-881) (561,-900)");     // bottom
    EXPECT_EQ(p[3], "POLYLINE (0,-1400) (5,-1381) (466,-1381) (466,-1400)");  // top
    // The horizontal partition at yP = 166 above the bottom board, from the slope to the back.
    EXPECT_EQ(p[5], "POLYLINE (0,-1900) (5,-1881) (515,-1881) (515,-1900)");
    const Strings t = texts(d);
    // The side panel: width, height, count and the length of its top edge.
    EXPECT_EQ(Strings(t.begin(), t.begin() + 4),
              (Strings{"TEXT ' 557' 228.5,-725", "TEXT ' 362' -85,-519", "TEXT '2 st' 228.5,-519",
                       "TEXT ' 466' 274,-203"}));
    // Bevel texts at the bevelled ends only: the bottom's slope end, both ends of the front.
    EXPECT_EQ(Strings(t.begin() + 4, t.begin() + 7),
              (Strings{"TEXT ' 561' 230.5,-975", "TEXT ' 76°' -100,-900", "TEXT ' 600' 180.5,-870"}));
    EXPECT_EQ(only(t, "TEXT ' 76°'").size(), 5u);
    EXPECT_DOUBLE_EQ(results().slantAngle, static_cast<float>(std::atan(4.0)));
}

// A rectangular box writes no bevel text: every cut end is square.
TEST_F(PartsList, RectangularBoxHasNoBevelTexts) {
    box().setType(BoxType::TwoChamberIsobaric);
    setBaffle(BafflePlacement::Type3);
    const Strings t = texts(build());
    for (const std::string& s : t) EXPECT_EQ(s.find("°"), std::string::npos) << s;
}

// In inch mode every text is in inches to a tenth; the geometry stays in millimetres, and the
// pieces' y values carry the fraction of the height 16 in = 406.4 mm.
TEST_F(PartsList, InchModeWritesInchTextsAndFractionalHeights) {
    setBox(BoxType::Vented, "24", "16", "20", "0");
    f.inchItem.setChecked(true);
    const Strings d = build();
    EXPECT_EQ(polylines(d)[0], "POLYLINE (0,-656.4) (0,-288.4) (470,-288.4) (470,-656.4)");
    const Strings t = texts(d);
    EXPECT_EQ(Strings(t.begin(), t.begin() + 6),
              (Strings{"TEXT ' 18.5in' 185,-731.4", "TEXT ' 14.5in' -85,-522", "TEXT '2 st' 185,-522.4",
                       "TEXT ' 18.5in' 185,-981.4", "TEXT ' 24in' 135,-876.4", "TEXT ' 16in' 153,-1231.4"}));
}

// The DXF form: each piece one block, opened by its solid of the board colour (corners in the
// order 1, 2, 4, 3) and its polyline; the compact form has neither blocks nor solids.
TEST_F(PartsList, DxfFormWritesEachPieceAsABlockWithItsSolid) {
    open(true);
    emitPartsList();
    const std::vector<Record> r = records(true);
    EXPECT_EQ(drawing().drawingBlockCount, 5);
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[0].name, "BLOCK");
    EXPECT_EQ(r[1].name, "SOLID");
    EXPECT_EQ(r[1].items, (Strings{"8", "SKIKT01", "6", "CONTINUOUS", "62", " 2 ", "10", " 0 ", "20", "-650 ", "11",
                                   " 0 ", "21", "-288 ", "12", " 462 ", "22", "-650 ", "13", " 462 ", "23", "-288 ",
                                   "0"}));
    EXPECT_EQ(r[2].name, "POLYLINE");
    EXPECT_EQ(r[2].items, (Strings{"8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "66", "1", "70", "1", "0"}));
    EXPECT_EQ(r[3].items, (Strings{"8", "SKIKT01", "10", " 0 ", "20", "-650 ", "0"}));
    int blocks = 0, ends = 0, solids = 0;
    for (const Record& x : r) {
        blocks += x.name == "BLOCK";
        ends += x.name == "ENDBLK";
        solids += x.name == "SOLID";
    }
    EXPECT_EQ(blocks, 5);
    EXPECT_EQ(ends, 5);
    EXPECT_EQ(solids, 5);
    EXPECT_EQ(r.back().name, "ENDBLK");

    file_.reset();
    f.tag = "";
    drawing().drawingBlockCount = 0;
    build();
    EXPECT_EQ(written().find("SOLID"), std::string::npos);
    EXPECT_EQ(written().find("BLOCK"), std::string::npos);
    EXPECT_EQ(drawing().drawingBlockCount, 0);
}

// A partition that cannot be computed (no inner width) ends the routine: the pieces before it
// stay, the failure goes on to the builder, and the user's type is back.
TEST_F(PartsList, FailingPartitionEndsTheRoutineWithTheUsersType) {
    setBox(BoxType::FifthOrder, "38", "400", "500", "0");
    setBaffle(BafflePlacement::Type1);
    open();
    EXPECT_THROW(emitPartsList(), StatementFailed);
    EXPECT_EQ(polylines(described()).size(), 5u);
    EXPECT_EQ(box().type(), BoxType::FifthOrder);
    EXPECT_EQ(box().savedBoxType, 7);
}

// Without an open drawing file the first write fails; the type is back all the same.
TEST_F(PartsList, NoOpenFileFailsAndRestoresTheType) {
    box().setType(BoxType::FifthOrderHifiIsobaric);
    EXPECT_THROW(emitPartsList(), StatementFailed);
    EXPECT_EQ(box().type(), BoxType::FifthOrderHifiIsobaric);
}

}  // namespace
}  // namespace q2k::testing
