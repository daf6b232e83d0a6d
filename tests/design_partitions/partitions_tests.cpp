// Partition boards, Qtc, the status summary and the SPL estimate. Expected values are worked
// out from the board, Qtc and SPL formulas by hand (see the comments on each row).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/design.h"
#include "main_window_fixture.h"
#include "model/enums.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k::testing {
namespace {

// Adds a starting design to the window fixture for every Partitions test: a rectangular box of
// depth 350, width 800 and height 480, and a first chamber of 40. With t 19 this gives an inner
// depth of 312, an inner width of 762 and an inner height of 442, the sizes behind the hand-worked
// rows below.
class Partitions : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The order is depth, width, height, extra. An extra of "0" keeps the box rectangular, so
        // no slant angle enters the board or solver formulas.
        setDimensions("350", "800", "480", "0");
        // This is the A of the horizontal-board rows (A = 40e6 / 762). The board tests overwrite
        // it per row, so it only matters for the other tests.
        results().chamber1Volume = 40;
    }
};

// --- Partition boards -------------------------------------------------------------------

struct BoardCase {
    // Row label, shown by SCOPED_TRACE when an expectation in the loop fails.
    const char* what;
    BoxType type;
    // Applied through setBaffle. For three-chamber types it does not change the result, as the
    // rows with Type1, Type2 and Type3 all expect 73.490814.
    BafflePlacement placement;
    // The dimensions are texts, as a user would type them into the boxes. The routine reads them
    // from the boxes, so "38" is a width equal to 2t and leaves an inner width of 0.
    const char* depth;
    const char* width;
    const char* extra;
    // Litres for the first chamber. It is an int here and narrowed to the 16-bit field by the
    // test, so 400 still fits.
    int chamber1;
    // The board volume is this value less 70. For example, 74.517136 is 70 plus the 4.517136 l of
    // the horizontal board.
    float total;  // totalVolume afterwards, from 70
};

// t 19, H 480, W 800 unless given: inner width 762, inner height 442.
const BoardCase kBoards[] = {
    // A = 40e6 / 762; h = A / 312 = 168.25; ((331 - 19) + (331 - 19)) * 19 / 2 * 762 / 1e6 = 4.517136
    {"two-chamber, horizontal, rectangular", BoxType::TwoChamber, BafflePlacement::Type1,
     "350", "800", "0", 40, 74.517136f},
    {"type 9 as type 2", BoxType::TwoChamberSeriesVented, BafflePlacement::Type1, "350", "800", "0", 40, 74.517136f},
    {"fifth order as type 2", BoxType::FifthOrder, BafflePlacement::Type1, "350", "800", "0", 40, 74.517136f},
    {"isobaric two-chamber", BoxType::TwoChamberIsobaric, BafflePlacement::Type1, "350", "800", "0", 40, 74.517136f},
    {"fifth-order isobaric counts as 4", BoxType::FifthOrderIsobaric, BafflePlacement::Type1,
     "350", "800", "0", 40, 74.517136f},
    // sloped: points (51,152) (55,171) (431,171) (431,152): (376 + 380) * 19 / 2 * 762 / 1e6
    {"two-chamber, horizontal, sloped", BoxType::TwoChamber, BafflePlacement::Type1,
     "350", "800", "100", 40, 75.472687f},
    // a chamber of 400 l does not fit under the slope: the root fails, no board
    {"sloped chamber too large", BoxType::TwoChamber, BafflePlacement::Type1, "350", "800", "100", 400, 70.0f},
    // 442 * 19 * 762 / 1e6
    {"upright across, rectangular", BoxType::TwoChamber, BafflePlacement::Type3, "350", "800", "0", 40, 76.399277f},
    // (19 / sin a + 19 / sin a) * 442 / 2 * 762 / 1e6, a = atan(4.8)
    {"upright across, sloped", BoxType::TwoChamberIsobaric, BafflePlacement::Type3,
     "350", "800", "100", 40, 76.536674f},
    // 19 * 70 / 762
    {"parallel to the sides", BoxType::TwoChamber, BafflePlacement::Type2, "350", "800", "0", 40, 71.745407f},
    {"parallel to the sides, isobaric", BoxType::TwoChamberIsobaric, BafflePlacement::Type2,
     "350", "800", "100", 40, 71.745407f},
    // two boards of 19 * 70 / 762 whatever the placement
    {"three-chamber, Typ 1", BoxType::ThreeChamber, BafflePlacement::Type1, "350", "800", "0", 40, 73.490814f},
    {"three-chamber, Typ 2", BoxType::ThreeChamber, BafflePlacement::Type2, "350", "800", "0", 40, 73.490814f},
    {"three-chamber, Typ 3", BoxType::ThreeChamber, BafflePlacement::Type3, "350", "800", "100", 40, 73.490814f},
    {"three-chamber isobaric", BoxType::ThreeChamberIsobaric, BafflePlacement::Type1,
     "350", "800", "0", 40, 73.490814f},
    {"type 12 as 5", BoxType::ThreeChamberIsobaricSeriesVented, BafflePlacement::Type3,
     "350", "800", "0", 40, 73.490814f},
    {"type 14 as 5", BoxType::FifthOrderThreeChamberIsobaric, BafflePlacement::Type1,
     "350", "800", "0", 40, 73.490814f},
    {"type 15 as 3", BoxType::FifthOrderThreeChamber, BafflePlacement::Type2, "350", "800", "0", 40, 73.490814f},
    // no partitions
    {"vented", BoxType::Vented, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    {"sealed", BoxType::Sealed, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    {"small sealed", BoxType::SmallSealed, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    {"isobaric vented", BoxType::IsobaricVented, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    {"isobaric sealed", BoxType::IsobaricSealed, BafflePlacement::Type3, "350", "800", "0", 40, 70.0f},
    {"type 10", BoxType::TwoChamberIsobaricSeriesVented, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    {"type 11", BoxType::ThreeChamberSeriesVented, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    {"Hifi", BoxType::FifthOrderHifi, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    {"Hifi isobaric", BoxType::FifthOrderHifiIsobaric, BafflePlacement::Type1, "350", "800", "0", 40, 70.0f},
    // zero inner width (W = 2t): the dividing statements fail, the volume keeps no board
    {"zero inner width, horizontal", BoxType::TwoChamber, BafflePlacement::Type1, "350", "38", "0", 40, 70.0f},
    {"zero inner width, three-chamber", BoxType::ThreeChamber, BafflePlacement::Type1, "350", "38", "0", 40, 70.0f},
    // zero inner depth: h cannot be computed
    {"zero inner depth, horizontal", BoxType::TwoChamber, BafflePlacement::Type1, "38", "800", "0", 40, 70.0f},
};

// Each row resets totalVolume to 70 before the call, because the routine adds the board volume to
// the current total. Without the reset, every row would start from the previous row's result.
TEST_F(Partitions, BoardVolumeByTypeAndPlacement) {
    for (const BoardCase& c : kBoards) {
        SCOPED_TRACE(c.what);
        results().totalVolume = 70;
        results().chamber1Volume = static_cast<std::int16_t>(c.chamber1);
        box().setType(c.type);
        setBaffle(c.placement);
        f.depthBox.setText(c.depth);
        f.widthBox.setText(c.width);
        f.extraLengthBox.setText(c.extra);
        computePartitionsAndStatus();
        // EXPECT_FLOAT_EQ allows a few units in the last place. This is why a float sum such as 70
        // + 4.517136 can be compared to the hand value.
        EXPECT_FLOAT_EQ(results().totalVolume, c.total);
        // The routine may treat a type as another one of its family (type 9 as 2, 14 as 5), but
        // the stored type must come back unchanged.
        EXPECT_EQ(box().type(), c.type);
        // The summary is written even where no board is added (zero inner width or depth, a
        // chamber too large for the slope).
        EXPECT_NE(f.statusBar.text(), "");
    }
}

// Points 1 to 4 of geometryPoints are the board's cross-section, and index 0 is not checked. y 187
// is 19 + h = 19 + 168.25 rounded, and 206 is one thickness lower. x 19 is the inner front face
// and 331 = 350 - 19 the inner back face.
TEST_F(Partitions, HorizontalPartitionSectionRectangular) {
    box().setType(BoxType::TwoChamber);
    computePartitionsAndStatus();
    const GeometryQuad& g = drawing().geometryPoints;
    EXPECT_EQ(g[1], (GeometryPoint{19, 187}));
    EXPECT_EQ(g[2], (GeometryPoint{19, 206}));
    EXPECT_EQ(g[3], (GeometryPoint{331, 206}));
    EXPECT_EQ(g[4], (GeometryPoint{331, 187}));
}

// Point 4's x of 431 is 350 + 100 - 19, the inner back face once the extra length is added.
TEST_F(Partitions, HorizontalPartitionSectionSloped) {
    box().setType(BoxType::TwoChamber);
    f.extraLengthBox.setText("100");
    computePartitionsAndStatus();
    // slantAngle = atan(480 / 100); c = 100 + 350 - 19 - 19 / tan a - 19 / sin a = 407.63;
    // h = c tan a - sqrt((c tan a)^2 - 2 A tan a) = 133.32
    EXPECT_FLOAT_EQ(results().slantAngle, 1.3654009f);
    // The two left points lie on the sloped face. Their x differs by 19 / tan a = 19 / 4.8 ≈ 4
    // across the board's 19 of height, which gives 51 and 55. y 152 is 19 + 133.32 rounded.
    const GeometryQuad& g = drawing().geometryPoints;
    EXPECT_EQ(g[1], (GeometryPoint{51, 152}));
    EXPECT_EQ(g[2], (GeometryPoint{55, 171}));
    EXPECT_EQ(g[3], (GeometryPoint{431, 171}));
    EXPECT_EQ(g[4], (GeometryPoint{431, 152}));
}

// With the inch item checked, the routine reads the dimension texts as inches and converts them to
// millimetres before the board formulas. Only depth and width are set here; height and extra keep
// the fixture's texts.
TEST_F(Partitions, InchDimensionsAreConvertedToMillimetres) {
    checkOnly(f.optionsMenu, f.inchItem);
    // 10 in deep, 30 in wide, 0 extra: D 254, W 762; h = 40e6 / 724 / 216 = 255.78;
    // ((235 - 19) * 2) * 19 / 2 * 724 / 1e6 = 2.971296
    box().setType(BoxType::TwoChamber);
    f.depthBox.setText("10");
    // The inner width becomes 762 - 38 = 724 and the inner depth 254 - 38 = 216. These are the 724
    // and 216 of the comment above.
    f.widthBox.setText("30");
    computePartitionsAndStatus();
    // The float result 72.971298 differs from the hand sum 70 + 2.971296 only within FLOAT_EQ's
    // tolerance.
    EXPECT_FLOAT_EQ(results().totalVolume, 72.971298f);
    // 235 = 254 - 19, the inner back face. 294 is 19 + 255.78 + 19 = 293.78 rounded to the
    // nearest, the board's lower edge.
    EXPECT_EQ(drawing().geometryPoints[3], (GeometryPoint{235, 294}));

    // three-chamber: 2 * 19 * 70 / 724
    results().totalVolume = 70;
    // The inch mark and the dimension texts are still set from the first half, so the same 724
    // inner width divides the two boards here.
    box().setType(BoxType::ThreeChamber);
    computePartitionsAndStatus();
    EXPECT_FLOAT_EQ(results().totalVolume, 73.674034f);
}

// --- Family mapping ---------------------------------------------------------------------

TEST_F(Partitions, UserBoxTypeIsBackAfterEveryMappedType) {
    using enum BoxType;
    // The list mixes types that the routine counts as another family member with types it handles
    // directly. Either kind must leave the user's type in place afterwards.
    for (BoxType type : {ThreeChamberIsobaricSeriesVented, FifthOrderIsobaric,
                         FifthOrderThreeChamberIsobaric, FifthOrderThreeChamber, SmallSealed, Sealed,
                         Vented, TwoChamber, FifthOrderHifi, FifthOrderHifiIsobaric}) {
        SCOPED_TRACE(code(type));
        box().setType(type);
        // The value is set again for every type, so each type starts from the same stale saved
        // code.
        box().savedBoxType = code(FifthOrder);  // left over from elsewhere: cleared first
        // All four language and unit combinations are run, because the summary is chosen by both.
        // The type must survive each of these branches.
        for (bool english : {false, true})
            for (bool inch : {false, true}) {
                // English is marked by -1 and Swedish by 0, the fixture's default.
                shell().englishUi = english ? -1 : 0;
                // checkOnly marks the one item in the options menu, so millimetres and inches are
                // never both checked.
                checkOnly(f.optionsMenu, inch ? f.inchItem : f.millimetreItem);
                computePartitionsAndStatus();
                EXPECT_EQ(box().type(), type);
            }
    }
}

// --- Qtc ----------------------------------------------------------------------------------

TEST_F(Partitions, QtcInTheSealedSummaries) {
    // 0.35 * sqrt(210 / (70 / 2) + 1) = 0.926 -> .93; SPL 12" pair: 94 + 10 * 400^0.16 + 8 = 128.08,
    // sealed -3, Sedan +1
    box().setType(BoxType::Sealed);
    // The Qtc is printed without its leading zero (.93, .7): 0.926 rounds to .93.
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), "Sluten låda totalvolym 70l, Qtc= .93 Spl: 126dB");

    // isobaric sealed halves Vas: 0.35 * sqrt(105 / 35 + 1) = .7
    box().setType(BoxType::IsobaricSealed);
    // The SPL goes from 126 to 129: the sealed correction of -3 is not applied to the isobaric
    // sealed type.
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), "Sluten isobarik totalvolym 70l, Qtc= .7 Spl: 129dB");

    // small sealed: the row of 0, SPL -5
    box().setType(BoxType::SmallSealed);
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), "Sluten låda totalvolym 70l, Qtc= .93 Spl: 124dB");
}

TEST_F(Partitions, QtcDividesByTheDriverCountNotTheUnits) {
    // 0.35 * sqrt(210 / (70 / 4) + 1) = 1.26 (by the 2 units it would be .93);
    // SPL 94 + 3 (2^0.9 - 1) + 10 * 800^0.16 + 8 - 3 + 1 = 131.74
    box().setType(BoxType::Sealed);
    // Driver count and units differ on purpose. The Qtc divides the volume by the count, 70 / 4 =
    // 17.5. The units enter only the SPL term 3 (u^0.9 - 1), which is 0 for one unit.
    driver().driverCount = 4;
    driver().driverUnits = 2;
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), "Sluten låda totalvolym 70l, Qtc= 1.26 Spl: 132dB");
}

TEST_F(Partitions, FailedQtcStillWritesTheSummary) {
    box().setType(BoxType::Sealed);
    // fs is a text. With "0" the Qtc formula cannot be computed, and the summary prints a Qtc of 0
    // and keeps the SPL of 126.
    driver().fs = "0";
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), "Sluten låda totalvolym 70l, Qtc= 0 Spl: 126dB");
}

// --- Summary texts ----------------------------------------------------------------------

struct SummaryCase {
    // The stored type of the case, also checked again after the call.
    BoxType type;
    // English when true. It is turned into englishUi -1 or 0 by the test.
    bool english;
    bool inch;
    // The whole status bar text expected after the call, including the " Spl: …dB" suffix.
    const char* text;
};

// Volume 75.4 (V " 75", F " 2.66"), Qtc .9 (.68 for type 8); port set 1: the number 1,
// 70 mm, 26 cm (L " 260", Li " 10.2", Di " 2.8", Dw " 2"); port set 2: the text " 2",
// "103", 15 cm (L " 150", Li " 5.9", Di " 4.1"). SPL 129.08 + the type's correction.
const SummaryCase kSummaries[] = {
    {BoxType::Sealed, false, false, "Sluten låda totalvolym 75l, Qtc= .9 Spl: 126dB"},
    {BoxType::SmallSealed, false, false, "Sluten låda totalvolym 75l, Qtc= .9 Spl: 124dB"},
    {BoxType::Vented, false, false, "Basreflex totalvolym 75l,1 rör 260x ø70 mm. Spl: 129dB"},
    {BoxType::Vented, false, true, "Basreflex totalvolym 75l,1 rör 260x ø70 mm. Spl: 129dB"},
    {BoxType::IsobaricVented, false, false, "Isobarik Basreflex totalvolym 75l,1 rör 260x ø70 mm. Spl: 132dB"},
    {BoxType::IsobaricSealed, false, false, "Sluten isobarik totalvolym 75l, Qtc= .68 Spl: 129dB"},
    {BoxType::ThreeChamber, false, false,
     "3-kammarlåda  2 rör 150x ø103 mm i stora kammaren och 1 rör 260x ø70 mm i lilla. Spl: 134dB"},
    {BoxType::ThreeChamberSeriesVented, false, false,
     "3-kammarlåda  2 rör 150x ø103 mm i stora kammaren och 1 rör 260x ø70 mm i lilla. Spl: 134dB"},
    {BoxType::ThreeChamberIsobaricSeriesVented, false, false,
     "3-kammarlåda  2 rör 150x ø103 mm i stora kammaren och 1 rör 260x ø70 mm i lilla. Spl: 137dB"},
    {BoxType::ThreeChamberIsobaric, false, true,
     "3-kammarlåda  2 rör 150x ø103 mm i stora kammaren och 1 rör 260x ø70 mm i lilla. Spl: 139dB"},
    {BoxType::TwoChamber, false, false,
     "2-kammarlåda  2 rör 150x ø103 mm i stora kammaren och 1 rör 260x ø70 mm i lilla. Spl: 131dB"},
    {BoxType::TwoChamberIsobaricSeriesVented, false, false,
     "2-kammarlåda  2 rör 150x ø103 mm i stora kammaren och 1 rör 260x ø70 mm i lilla. Spl: 132dB"},
    {BoxType::FifthOrder, false, false, "2-kammarlåda 1 rör 260x ø70 mm i lilla kammaren. Spl: 132dB"},
    {BoxType::FifthOrderIsobaric, false, false, "2-kammarlåda 1 rör 260x ø70 mm i lilla kammaren. Spl: 136dB"},
    {BoxType::FifthOrderThreeChamberIsobaric, false, false, "3-kammarlåda  2 rör 150x ø103 mm i lilla kammaren. Spl: 139dB"},
    {BoxType::FifthOrderThreeChamber, false, false, "3-kammarlåda  2 rör 150x ø103 mm i lilla kammaren. Spl: 138dB"},
    {BoxType::FifthOrderHifi, false, false, "2-kammarlåda  2 rör 150x ø103 mm i stora kammaren Spl: 129dB"},
    {BoxType::FifthOrderHifiIsobaric, false, true, "2-kammarlåda  2 rör 150x ø103 mm i stora kammaren Spl: 129dB"},

    {BoxType::Sealed, true, false, "Sealed box volume 75l, Qtc= .9 Spl: 126dB"},
    {BoxType::Vented, true, false, "Vented box volume 75l,1 port 260x ø70 mm. Spl: 129dB"},
    {BoxType::IsobaricVented, true, false, "Isobaric Vented box volume 75l,1 port 260x ø70 mm. Spl: 132dB"},
    {BoxType::IsobaricSealed, true, false, "Isobaric sealed box volume 75l, Qtc= .68 Spl: 129dB"},
    {BoxType::ThreeChamberIsobaric, true, false,
     "3 chamber box  2 port 150x ø103 mm in the large chamber & 1 port 260x ø70 mm in the small one. Spl: 139dB"},
    {BoxType::ThreeChamberSeriesVented, true, false,
     "3 chamber box  2 port 150x ø103 mm in the large chamber & 1 port 260x ø70 mm in the small one. Spl: 134dB"},
    {BoxType::TwoChamberSeriesVented, true, false,
     "2 chamber box  2 port 150x ø103 mm in the large chamber & 1 port 260x ø70 mm in the small one. Spl: 129dB"},
    {BoxType::TwoChamberIsobaric, true, false,
     "2 chamber box  2 port 150x ø103 mm in the large chamber & 1 port 260x ø70 mm in the small one. Spl: 136dB"},
    {BoxType::FifthOrderIsobaric, true, false, "2 chamber box 1 port 260x ø70 mm in the small chamber. Spl: 136dB"},
    {BoxType::FifthOrderThreeChamber, true, false, "3 chamber box  2 port 150x ø103 mm in the small chamber. Spl: 138dB"},
    {BoxType::FifthOrderHifiIsobaric, true, false, "2 chamber box  2 port(s) 150x ø103 mm in the large chamber Spl: 129dB"},

    {BoxType::Sealed, true, true, "Sealed box volume 2.66 f³, Qtc= .9 Spl: 126dB"},
    {BoxType::SmallSealed, true, true, "Sealed box volume 2.66 f³, Qtc= .9 Spl: 124dB"},
    {BoxType::Vented, true, true, "Vented box volume 2.66 f³,1 port 10.2x 2.8 in. Spl: 129dB"},
    {BoxType::IsobaricVented, true, true, "Isobaric vented box volume 2.66 f³,1 port 10.2x 2.8 in. Spl: 132dB"},
    {BoxType::IsobaricSealed, true, true, "Isobaric sealed box volume 75l, Qtc= .68 Spl: 129dB"},
    {BoxType::ThreeChamber, true, true,
     "3 chamber box  2 port 5.9x 4.1 in in the large chamber & 1 port 10.2x 2 in in the small one. Spl: 134dB"},
    {BoxType::ThreeChamberIsobaricSeriesVented, true, true,
     "3 chamber box  2 port 5.9x 4.1 in in the large chamber & 1 port 10.2x 2 in in the small one. Spl: 137dB"},
    {BoxType::TwoChamber, true, true,
     "2 chamber box  2 port 5.9x 4.1 in in the large chamber & 1 port 10.2x 2 in in the small one. Spl: 131dB"},
    {BoxType::TwoChamberIsobaricSeriesVented, true, true,
     "2 chamber box  2 port 5.9x 4.1 in in the large chamber & 1 port 10.2x 2 in in the small one. Spl: 132dB"},
    {BoxType::FifthOrder, true, true, "2 chamber box 1 port 10.2x 2.8 in in the small chamber. Spl: 132dB"},
    {BoxType::FifthOrderThreeChamberIsobaric, true, true, "3 chamber box  2 port 5.9x 4.1 in in the small chamber. Spl: 139dB"},
    {BoxType::FifthOrderThreeChamber, true, true, "3 chamber box  2 port 5.9x 4.1 in in the small chamber. Spl: 138dB"},
    // no inch text of their own: the inch form of the millimetre one
    {BoxType::FifthOrderHifi, true, true, "2 chamber box  2 port(s) 5.9x 4.1 in in the large chamber Spl: 129dB"},
    {BoxType::FifthOrderHifiIsobaric, true, true, "2 chamber box  2 port(s) 5.9x 4.1 in in the large chamber Spl: 129dB"},
};

TEST_F(Partitions, SummaryTextByTypeLanguageAndUnit) {
    // Port set 1 is given as numbers and port set 2 as texts. The summary shows the number 1 with
    // no blank, while the text " 2" keeps its blank, which makes the two spaces in "låda  2 rör".
    box().port1Count = 1;
    box().port1Diameter = 70;
    // Port lengths are in centimetres and printed in millimetres (26 -> 260). In inches they are
    // 260 / 25.4 = 10.2.
    results().port1Length = 26;
    box().port2Count = " 2";
    box().port2Diameter = "103";
    results().port2Length = 15;
    for (const SummaryCase& c : kSummaries) {
        // The trace names the numeric type code, the language and the unit, since several rows
        // share a type.
        SCOPED_TRACE(std::to_string(code(c.type)) + (c.english ? " English" : " Swedish") + (c.inch ? " in" : " mm"));
        // Reset for each row. 75.4 is printed as 75 l, or as 2.66 f³ in the English inch rows
        // (75.4 / 28.317).
        results().totalVolume = 75.4f;
        box().setType(c.type);
        shell().englishUi = c.english ? -1 : 0;
        // In the Swedish rows the inch mark does not change the text: Vented with inches still
        // reads 75l and 260x ø70 mm.
        checkOnly(f.optionsMenu, c.inch ? f.inchItem : f.millimetreItem);
        // A stale text is set first, so a routine that left the bar alone, or appended to it,
        // would fail the comparison.
        f.statusBar.setText("old summary");
        computePartitionsAndStatus();
        EXPECT_EQ(f.statusBar.text(), c.text);
        EXPECT_EQ(box().type(), c.type);
    }
}

TEST_F(Partitions, SummaryShowsTheStoredTexts) {
    // The vented edge case: volume 75.4, the count text "1", 26 cm, the diameter text "70".
    box().port1Count = "1";
    box().port1Diameter = "70";
    results().port1Length = 26;
    // The type is not set, so the fixture's type applies, which this summary shows is a vented
    // one.
    results().totalVolume = 75.4f;
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), "Basreflex totalvolym 75l,1 rör 260x ø70 mm. Spl: 129dB");

    // A count set by the box-type set-up keeps its blank.
    box().port1Count = " 2";
    box().port1Diameter = "103";
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), "Basreflex totalvolym 75l, 2 rör 260x ø103 mm. Spl: 129dB");
}

// A second call with unchanged inputs must give the same text. The summary is built anew each time
// rather than gaining a second " Spl:" suffix.
TEST_F(Partitions, EachCallRewritesTheSummaryWithOneSuffix) {
    box().setType(BoxType::Sealed);
    computePartitionsAndStatus();
    const std::string first = f.statusBar.text();
    computePartitionsAndStatus();
    EXPECT_EQ(f.statusBar.text(), first);
}

// --- SPL ----------------------------------------------------------------------------------

struct SplCase {
    const char* what;
    int size;
    int count;
    int units;
    BoxType type;
    // Pointers to members of MainWindow, so one table can name menu items. The test reads them on
    // its own window with f.*c.music.
    ui::MenuItem MainWindow::*music;
    ui::MenuItem MainWindow::*space;
    // The rounded SPL in dB, as printed in the suffix.
    int spl;
};

// spl = Sens + 3 (u^0.9 - 1) + 10 P^0.16 + 8, then type, music and space; above 140 compressed.
const SplCase kSpl[] = {
    // 88 + 10 * 100^0.16 + 8 = 116.89
    {"6 inch", 6, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 117},
    {"4 inch counts as 6", 4, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 117},
    {"8 inch", 8, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 121},
    {"10 inch", 10, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 125},
    {"12 inch", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 128},
    {"15 inch", 15, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 132},
    {"18 inch", 18, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 136},
    {"21 inch counts as 18", 21, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 136},
    // no power, no sensitivity: 0 + 0 + 0 + 8
    {"13 inch", 13, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::combiCoupeItem, 8},
    {"hard rock", 12, 2, 1, BoxType::Vented, &MainWindow::hardRockItem, &MainWindow::combiCoupeItem, 126},
    {"disco", 12, 2, 1, BoxType::Vented, &MainWindow::discoItem, &MainWindow::combiCoupeItem, 127},
    {"deep bass", 12, 2, 1, BoxType::Vented, &MainWindow::deepBassItem, &MainWindow::combiCoupeItem, 129},
    {"small car", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::smallCarItem, 129},
    {"sedan", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::sedanCarItem, 129},
    {"station wagon", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::stationWagonItem, 127},
    {"van", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::vanItem, 125},
    {"small room", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::smallRoomItem, 128},
    {"large room", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::largeRoomItem, 128},
    {"locked volume", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::lockedVolumeItem, 128},
    {"given F-3dB", 12, 2, 1, BoxType::Vented, &MainWindow::allRoundItem, &MainWindow::givenF3dBItem, 128},
    // 94 + 3 (2^0.9 - 1) + 10 * 800^0.16 + 8 + 7 + 1 = 141.74 -> 100 * 1.1174^0.6 + 34.2 = 141.09
    {"just above 140 is compressed", 12, 4, 2, BoxType::TwoChamberIsobaric,
     &MainWindow::allRoundItem, &MainWindow::sedanCarItem, 141},
    // 98 + 41.47 + 47.96 + 8 + 10 + 1 = 206.42 -> 100 * 1.7642^0.6 + 34.2 = 174.78
    {"far above 140", 18, 40, 20, BoxType::ThreeChamberIsobaric,
     &MainWindow::allRoundItem, &MainWindow::sedanCarItem, 175},
};

// Apart from the size and compression rows, every row uses the 12 inch pair at 128.08. Each
// expected value is that base plus the one changed choice's correction, rounded.
TEST_F(Partitions, SplEstimate) {
    for (const SplCase& c : kSpl) {
        SCOPED_TRACE(c.what);
        // The table ints are narrowed to the 16-bit driver fields. All values here, up to 40, fit.
        driver().driverSizeInch = static_cast<std::int16_t>(c.size);
        driver().driverCount = static_cast<std::int16_t>(c.count);
        driver().driverUnits = static_cast<std::int16_t>(c.units);
        box().setType(c.type);
        // Both menus are set for every row, so a music or space choice from the row before does
        // not carry over.
        checkOnly(f.musicMenu, f.*c.music);
        checkOnly(f.listeningSpaceMenu, f.*c.space);
        computePartitionsAndStatus();
        // Only the suffix is compared, because the text before it changes with the type, language
        // and ports.
        const std::string suffix = " Spl: " + std::to_string(c.spl) + "dB";
        const std::string& text = f.statusBar.text();
        // The length is checked first because text.size() - suffix.size() would wrap around for a
        // shorter text, and substr would then throw. ASSERT ends the test there.
        ASSERT_GE(text.size(), suffix.size()) << text;
        EXPECT_EQ(text.substr(text.size() - suffix.size()), suffix) << text;
    }
}

}  // namespace
}  // namespace q2k::testing
