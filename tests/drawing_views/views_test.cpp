// The redraw of the work area and the front view, rendered off-screen: the dispatch by mode,
// the two repairs, where the boards, partitions and drivers land, the proportions, the size test
// and the user's box type after the family mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "model/enums.h"
#include "model/state.h"
#include "views_fixture.h"

using namespace q2k;
using namespace q2k::testing;

namespace {

class FrontView : public ViewsFixture {
protected:
    // True when no pixel inside the box's outline shows the picture's white background: the
    // cavity, boards and drivers cover the box without gaps.
    bool boxCoveredWithoutGaps(double W, double H) {
        const ui::PointF a = f.frontView.graphics.toPixels(0, H);
        const ui::PointF b = f.frontView.graphics.toPixels(W, 0);
        const ui::ImageCanvas& img = f.frontView.visibleImage();
        for (int y = static_cast<int>(std::ceil(a.y)) + 1; y < static_cast<int>(std::floor(b.y)); ++y)
            for (int x = static_cast<int>(std::ceil(a.x)) + 1; x < static_cast<int>(std::floor(b.x)); ++x)
                if (img.pixel(x, y) == kWhite) {
                    ADD_FAILURE() << "background at pixel " << x << "," << y;
                    return false;
                }
        return true;
    }

    // The bounding box in pixels of everything that is not background.
    struct Extent {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        int width() const { return right - left + 1; }
        int height() const { return bottom - top + 1; }
    };
    Extent drawnExtent() {
        Extent e;
        const ui::ImageCanvas& img = f.frontView.visibleImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!(img.pixel(x, y) == kWhite)) {
                    e.left = std::min(e.left, x);
                    e.right = std::max(e.right, x);
                    e.top = std::min(e.top, y);
                    e.bottom = std::max(e.bottom, y);
                }
        return e;
    }

    bool frontIsBlank() {
        const ui::ImageCanvas& img = f.frontView.visibleImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!(img.pixel(x, y) == kWhite)) return false;
        return true;
    }

    // A few pixels of a picture, to see whether it was redrawn.
    static std::vector<ui::Color> sample(const ui::PictureBox& p) {
        std::vector<ui::Color> v;
        const ui::ImageCanvas& img = p.visibleImage();
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7) v.push_back(img.pixel(x, y));
        return v;
    }
};

}  // namespace

// ---------------------------------------------------------------- dispatch and repairs

TEST_F(FrontView, NothingHappensInTheFilterViewWhileHiddenOrLoading) {
    struct Case {
        const char* name;
        int filterView;
        bool visible;
        std::int16_t loadingDone;
    };
    const Case cases[] = {{"filter view", 1, true, -1}, {"window hidden", 0, false, -1}, {"loading", 0, true, 0}};
    for (const Case& c : cases) {
        f.filterViewCheck.setValue(c.filterView);
        if (!c.visible) f.hide();
        shell().loadingDone = c.loadingDone;
        driver().qts = 0;
        results().baseFb1 = 0;
        redrawViews();
        EXPECT_TRUE(frontIsBlank()) << c.name;
        EXPECT_EQ(driver().qts, 0.0f) << c.name;  // not even the repairs
        EXPECT_EQ(results().baseFb1, 0) << c.name;
        EXPECT_FALSE(std::filesystem::exists(meshPath())) << c.name;
        f.filterViewCheck.setValue(0);
        f.show();
    }
}

TEST_F(FrontView, ThePreviewLeavesTheBoxPicturesAlone) {
    drawing().drawingViewShown = -1;
    redrawViews();
    EXPECT_TRUE(frontIsBlank());
    EXPECT_FALSE(std::filesystem::exists(meshPath()));
}

TEST_F(FrontView, RepairsQtsAndTheTuningWhenZero) {
    driver().qts = 0;
    results().baseFb1 = 0;
    results().totalVolume = 100;  // (210 / 100)^0.32 x 25 = 31.7
    redrawViews();
    EXPECT_FLOAT_EQ(driver().qts, 0.35f);
    EXPECT_EQ(results().baseFb1, 32);

    // A total volume of 0 cannot give a tuning: it stays 0.
    results().baseFb1 = 0;
    results().totalVolume = 0;
    redrawViews();
    EXPECT_EQ(results().baseFb1, 0);
}

// ---------------------------------------------------------------- the front view

// A right-angled box (no extra length) has a slant of a quarter turn.
TEST_F(FrontView, ARightAngledBoxHasASlantOfAQuarterTurn) {
    redrawViews();
    EXPECT_FLOAT_EQ(results().slantAngle, 1.57075f);
}

// One colour of the front view at a point in millimetres.
struct FrontProbe {
    double x, y;
    ui::Color colour;
    std::string what;
};

// The face-on drivers with their dust caps at these x and H / 2 = 200: the cap, the cone 90 mm
// right of it and the surround 130 mm above it.
std::vector<FrontProbe> facedDriversAt(std::vector<double> xs) {
    std::vector<FrontProbe> probes;
    for (double x : xs) {
        const std::string at = " at " + std::to_string(static_cast<int>(x));
        probes.push_back({x, 200, kDarkGrey, "dust cap" + at});
        probes.push_back({x + 90, 200, kBlack, "cone" + at});
        probes.push_back({x, 330, kGrey, "surround" + at});
    }
    return probes;
}

// The partition boards probed at y 370 and the cavity beside them.
std::vector<FrontProbe> partitionsAt(std::vector<double> boardXs, std::vector<double> cavityXs) {
    std::vector<FrontProbe> probes;
    for (double x : boardXs) probes.push_back({x, 370, kBoard, "board at " + std::to_string(static_cast<int>(x))});
    for (double x : cavityXs) probes.push_back({x, 370, kCavity, "cavity at " + std::to_string(static_cast<int>(x))});
    return probes;
}

struct FrontCase {
    const char* name;
    BoxType type;  // kept through the drawing (a family sibling is drawn in its place)
    int units;
    BafflePlacement baffle;
    const char *width, *height, *depth, *extra;
    std::vector<FrontProbe> probes;
    bool covered;  // also: no background shows inside the box's outline
    friend std::ostream& operator<<(std::ostream& os, const FrontCase& c) { return os << c.name; }
};

class FrontViewProbes : public FrontView, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontViewProbes, ShowsEachPartWhereItBelongs) {
    const FrontCase& c = GetParam();
    setBox(c.type, c.width, c.height, c.depth, c.extra);
    setBaffle(c.baffle);
    driver().driverUnits = static_cast<std::int16_t>(c.units);
    redrawViews();
    for (const FrontProbe& p : c.probes) EXPECT_EQ(frontAt(p.x, p.y), p.colour) << p.what;
    if (c.covered) {
        EXPECT_TRUE(boxCoveredWithoutGaps(std::stod(c.width), std::stod(c.height)));
    }
    EXPECT_EQ(box().type(), c.type);
}

// The closed box 600 x 400 x 350 of the fixture, unless a row says otherwise.
std::vector<FrontCase> frontCases() {
    std::vector<FrontCase> rows = {
        {"BoardsAlongTheEdgesAndTheCavityInside", BoxType::Sealed, 1, BafflePlacement::Type1, "600", "400", "350", "0",
         {{300, 9, kBoard, "bottom board"},
          {300, 391, kBoard, "top board"},
          {9, 300, kBoard, "left board"},
          {591, 300, kBoard, "right board"},
          {500, 375, kCavity, "cavity"},
          {300, -5, kWhite, "below the box"},
          {605, 200, kWhite, "right of the box"}},
         true},
        // Face-on drivers of closed and vented boxes: one unit at a third of the width, two at a
        // quarter and three quarters; a small closed box is drawn as a closed one.
        {"ClosedOneUnit", BoxType::Sealed, 1, BafflePlacement::Type1,
         "600", "400", "350", "0", facedDriversAt({200}), false},
        {"ClosedTwoUnits", BoxType::Sealed, 2, BafflePlacement::Type1,
         "600", "400", "350", "0", facedDriversAt({150, 450}), false},
        {"SmallClosedThreeUnits", BoxType::SmallSealed, 3, BafflePlacement::Type1,
         "600", "400", "350", "0", facedDriversAt({100, 300, 500}), false},
        {"VentedOneUnit", BoxType::Vented, 1, BafflePlacement::Type1,
         "600", "400", "350", "0", facedDriversAt({200}), false},
        // The symbol on the top board points into the box: unit at W / 3, the rear plate 108 to
        // 120 mm below the top (t2 + 0.9 d1 to t2 + d1 below H + t2).
        {"SymbolOnTheTopBoardPointsIntoTheBox", BoxType::Sealed, 1, BafflePlacement::Type3, "600", "400", "350", "0",
         {{200, 400 - 114, kGrey, "rear plate"},
          {200, 400 - 60, kLightGrey, "centre piece"},
          {200, 200, kCavity, "cavity"},
          {200, 395, kBoard, "the top board over the flange"}},
         false},
        // A horizontal partition holds chamber 1. Rectangular: h1 = 50 000 000 / 562 / 312 =
        // 285.1, the board from 304.1 to 323.1; its driver stands on it and reaches down into
        // chamber 1 (unit at W / 2): the rear plate 108 to 120 mm below the flange's back.
        {"HorizontalPartitionHoldsChamberOne", BoxType::TwoChamber, 1, BafflePlacement::Type1, "600", "500", "350", "0",
         {{40, 314, kBoard, "partition"},
          {40, 298, kCavity, "below it"},
          {40, 330, kCavity, "above it"},
          {300, 209, kGrey, "rear plate of the driver"}},
         false},
        // Sloped: the bottom of the section is E deeper, so the same volume needs a lower
        // partition: h1 = 209.8, the board from 228.8 to 247.8.
        {"SlopedHorizontalPartitionStandsLower", BoxType::TwoChamber, 1, BafflePlacement::Type1,
         "600", "500", "350", "150",
         {{40, 314, kCavity, "where the rectangular box has it"},
          {40, 238, kBoard, "partition"},
          {40, 222, kCavity, "below it"}},
         false},
        // Isobaric vented (type 6, and 8 drawn as 6), "Typ 1": concentric circles at W / 2.
        {"IsobaricVentedPairOnTheSlope", BoxType::IsobaricVented, 1, BafflePlacement::Type1, "600", "400", "350", "0",
         {{300, 200, kGrey, "magnets"},
          {300, 200 + 120, kLightGrey, "basket of the inner driver"},
          {300, 200 + 145, kDarkGrey, "frame of the pair"}},
         false},
        {"FifthOrderIsobaricPairDrawnAsIsobaricVented", BoxType::IsobaricSealed, 1, BafflePlacement::Type1,
         "600", "400", "350", "0",
         {{300, 200, kGrey, "magnets"},
          {300, 200 + 120, kLightGrey, "basket of the inner driver"},
          {300, 200 + 145, kDarkGrey, "frame of the pair"}},
         false},
        // "Typ 3": one symbol hangs from the top board, the outer one stands on it; the window
        // grows by the mounting depth so the outer driver shows.
        {"IsobaricPairOnTheTop", BoxType::IsobaricVented, 1, BafflePlacement::Type3, "600", "400", "350", "0",
         {{300, 400 + 126, kGrey, "outer driver"}, {300, 400 - 19 - 126, kGrey, "inner driver"}},
         false},
    };
    // Partitions of the multi-chamber types (V1 50, V2 20, W 600, H 400, T 19). Two chambers
    // "Typ 2": a2 = 20 x (600 - 57) / 70 = 155.1, board 174.1 to 193.1. Three chambers:
    // a3 = 20 / 90 x (600 - 76) = 116.4, boards 135.4-154.4 and 445.6-464.6.
    struct Partitioned {
        const char* name;
        BoxType type;
    };
    const auto addPartitioned = [&rows](BafflePlacement baffle, std::initializer_list<Partitioned> types,
                                        const std::vector<FrontProbe>& probes) {
        for (const Partitioned& p : types)
            rows.push_back({p.name, p.type, 1, baffle, "600", "400", "350", "0", probes, true});
    };
    addPartitioned(BafflePlacement::Type2,
                   {{"TwoChamberUpright", BoxType::TwoChamber},
                    {"TwoChamberIsobaricUpright", BoxType::TwoChamberIsobaric},
                    {"HifiDrawnAsTwoChamber", BoxType::FifthOrderHifi},
                    {"HifiIsobaricDrawnAs4", BoxType::FifthOrderHifiIsobaric},
                    {"FifthOrderIsobaricDrawnAs4", BoxType::FifthOrderIsobaric}},
                   partitionsAt({184}, {165, 203}));
    addPartitioned(BafflePlacement::Type1,
                   {{"ThreeChamber", BoxType::ThreeChamber},
                    {"ThreeChamberIsobaric", BoxType::ThreeChamberIsobaric},
                    {"ThreeChamberSeries", BoxType::ThreeChamberSeriesVented},
                    {"FifthOrderThreeChamberDrawnAs11", BoxType::FifthOrderThreeChamber},
                    {"FifthOrderThreeChamberIsobaricDrawnAs5", BoxType::FifthOrderThreeChamberIsobaric},
                    {"ThreeChamberIsobaricSeriesDrawnAs5", BoxType::ThreeChamberIsobaricSeriesVented}},
                   partitionsAt({145, 455}, {126, 200, 474}));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, FrontViewProbes, ::testing::ValuesIn(frontCases()),
                         [](const ::testing::TestParamInfo<FrontCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- proportions and sizes

TEST_F(FrontView, KeepsItsProportionsInAnyPictureShape) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{400, 300}, Case{600, 150}, Case{150, 500}, Case{97, 61}}) {
        sizeFront(c.w, c.h);
        redrawViews();
        const auto e = drawnExtent();
        ASSERT_GT(e.width(), 0) << c.w << "x" << c.h;
        EXPECT_NEAR(double(e.width()) / e.height(), 600.0 / 400.0, 2.5 / e.height()) << c.w << "x" << c.h;
        // The whole box is on view.
        EXPECT_GE(e.left, 0);
        EXPECT_GE(e.top, 0);
        EXPECT_LT(e.right, c.w);
        EXPECT_LT(e.bottom, c.h);
        EXPECT_TRUE(boxCoveredWithoutGaps(600, 400)) << c.w << "x" << c.h;
    }
}

TEST_F(FrontView, APictureWithoutPixelsIsSurvived) {
    sizeFront(0, 0);
    box().setType(BoxType::FifthOrderHifiIsobaric);
    redrawViews();
    EXPECT_EQ(box().type(), BoxType::FifthOrderHifiIsobaric);
    // The next redraw at a usable size draws as usual.
    sizeFront(400, 300);
    box().setType(BoxType::Sealed);
    redrawViews();
    EXPECT_EQ(frontAt(200, 200), kDarkGrey);
}

TEST_F(FrontView, InchDimensionsAreConvertedButTheBoardsStayInMillimetres) {
    f.inchItem.setChecked(true);
    f.millimetreItem.setChecked(false);
    setBox(BoxType::Sealed, "20", "16", "14", "0");  // 508 x 406.4 x 355.6 mm
    redrawViews();
    EXPECT_EQ(frontAt(254, 9), kBoard);
    EXPECT_EQ(frontAt(254, 30), kCavity);  // 19 mm, not 19 inches
    EXPECT_EQ(frontAt(499, 300), kBoard);
    EXPECT_EQ(frontAt(520, 300), kWhite);
}

TEST_F(FrontView, TooSmallABoxClearsTheFrontAndKeepsTheRest) {
    redrawViews();
    ASSERT_FALSE(frontIsBlank());
    ASSERT_TRUE(std::filesystem::exists(meshPath()));
    const auto side = sample(f.sideView);
    std::filesystem::remove(meshPath());

    struct Case {
        const char* name;
        const char *width, *height, *depth, *extra;
    };
    const Case cases[] = {{"width 99", "99", "400", "350", "0"},
                          {"height 99", "600", "99", "350", "0"},
                          {"depth 9", "600", "400", "9", "0"},
                          {"negative extra", "600", "400", "350", "-1"}};
    for (const Case& c : cases) {
        setBox(BoxType::FifthOrderHifi, c.width, c.height, c.depth, c.extra);  // a mapped type: it must come back
        redrawViews();
        EXPECT_TRUE(frontIsBlank()) << c.name;
        EXPECT_EQ(sample(f.sideView), side) << c.name;
        EXPECT_FALSE(std::filesystem::exists(meshPath())) << c.name;
        EXPECT_EQ(box().type(), BoxType::FifthOrderHifi) << c.name;
    }
}

TEST_F(FrontView, EveryMappedTypeComesBack) {
    for (const BoxTypeInfo& type : kBoxTypes) {
        for (const BafflePlacementInfo& placement : kBafflePlacements) {
            box().setType(type.type);
            setBaffle(placement.placement);
            redrawViews();
            EXPECT_EQ(box().type(), type.type) << "type " << type.code << " " << placement.swedish;
        }
    }
}

TEST_F(FrontView, ACompleteRedrawRewritesTheMesh) {
    redrawViews();
    ASSERT_TRUE(std::filesystem::exists(meshPath()));
    EXPECT_EQ(drawing().meshCount, 24);
}

TEST_F(FrontView, FailingValuesAreSkippedNotDrawn) {
    // No chamber volumes to share: the partition offsets cannot be computed and stay 0; the
    // rest of the drawing goes on.
    setBox(BoxType::ThreeChamber, "600", "400", "350", "0");
    results().chamber1Volume = 0;
    results().chamber2Volume = 0;
    redrawViews();
    EXPECT_EQ(frontAt(28, 370), kBoard);  // the partition at offset 0 beside the left board
    EXPECT_EQ(frontAt(300, 9), kBoard);
    // A chamber that cannot fit under a sloped partition leaves it at the last height (0).
    setBox(BoxType::TwoChamber, "600", "400", "350", "150");
    setBaffle(BafflePlacement::Type1);
    results().chamber1Volume = 30000;
    redrawViews();
    EXPECT_EQ(frontAt(100, 28), kBoard);
    EXPECT_EQ(box().type(), BoxType::TwoChamber);
    // No driver units: no driver drawn.
    setBox(BoxType::Sealed, "600", "400", "350", "0");
    setBaffle(BafflePlacement::Type1);
    driver().driverUnits = 0;
    redrawViews();
    EXPECT_EQ(frontAt(200, 200), kCavity);
}
