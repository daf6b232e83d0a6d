// The redraw of the work area and the front view, rendered off-screen: the dispatch by mode,
// the two repairs, where the boards, partitions and drivers land, the proportions, the size test
// and the user's box type after the family mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "drawing/drawing.h"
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
        const ui::PointF a = f.Picture1.graphics.toPixels(0, H);
        const ui::PointF b = f.Picture1.graphics.toPixels(W, 0);
        const ui::ImageCanvas& img = f.Picture1.visibleImage();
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
        const ui::ImageCanvas& img = f.Picture1.visibleImage();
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
        const ui::ImageCanvas& img = f.Picture1.visibleImage();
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
        f.Check1.setValue(c.filterView);
        if (!c.visible) f.hide();
        shell().loadingDone = c.loadingDone;
        driver().qts = 0;
        results().baseFb1 = 0;
        redrawViews();
        EXPECT_TRUE(frontIsBlank()) << c.name;
        EXPECT_EQ(driver().qts, 0.0f) << c.name;  // not even the repairs
        EXPECT_EQ(results().baseFb1, 0) << c.name;
        EXPECT_FALSE(std::filesystem::exists(meshPath())) << c.name;
        f.Check1.setValue(0);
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

TEST_F(FrontView, BoardsAlongTheEdgesAndTheCavityInside) {
    redrawViews();
    EXPECT_EQ(frontAt(300, 9), kBoard);   // bottom
    EXPECT_EQ(frontAt(300, 391), kBoard); // top
    EXPECT_EQ(frontAt(9, 300), kBoard);   // left
    EXPECT_EQ(frontAt(591, 300), kBoard); // right
    EXPECT_EQ(frontAt(500, 375), kCavity);
    EXPECT_EQ(frontAt(300, -5), kWhite);  // below the box
    EXPECT_EQ(frontAt(605, 200), kWhite); // right of it
    EXPECT_TRUE(boxCoveredWithoutGaps(600, 400));
    EXPECT_FLOAT_EQ(results().slantAngle, 1.57075f);
}

TEST_F(FrontView, FaceOnDriversOfClosedAndVentedBoxes) {
    struct Case {
        std::int16_t type, units;
        std::vector<double> xs;  // dust caps at H / 2
    };
    const Case cases[] = {
        {0, 1, {200}},            // one unit at a third of the width
        {0, 2, {150, 450}},       // two at a quarter and three quarters
        {-1, 3, {100, 300, 500}}, // a small closed box is drawn as a closed one
        {1, 1, {200}},
    };
    for (const Case& c : cases) {
        box().boxType = c.type;
        driver().driverUnits = c.units;
        redrawViews();
        for (double x : c.xs) {
            EXPECT_EQ(frontAt(x, 200), kDarkGrey) << c.type << " at " << x;           // dust cap
            EXPECT_EQ(frontAt(x + 90, 200), kBlack) << c.type << " at " << x;         // cone
            EXPECT_EQ(frontAt(x, 200 + 130), kGrey) << c.type << " at " << x;         // surround
        }
        EXPECT_EQ(box().boxType, c.type);
    }
}

TEST_F(FrontView, SymbolOnTheTopBoardPointsIntoTheBox) {
    setBaffle(3);
    redrawViews();
    // Unit at W / 3; the rear plate lies 108 to 120 mm below the top (t2 + 0.9 d1 to t2 + d1
    // below H + t2).
    EXPECT_EQ(frontAt(200, 400 - 114), kGrey);
    EXPECT_EQ(frontAt(200, 400 - 60), kLightGrey);  // centre piece
    EXPECT_EQ(frontAt(200, 200), kCavity);
    EXPECT_EQ(frontAt(200, 395), kBoard);  // the top board over the flange
}

TEST_F(FrontView, PartitionsOfTheMultiChamberTypes) {
    // V1 50, V2 20, W 600, H 400, T 19.
    struct Case {
        const char* name;
        std::int16_t type;
        int typ;
        std::vector<double> boardXs;  // x of partition boards, probed at y 370
        std::vector<double> cavityXs; // x of cavity beside them
    };
    // Two chambers "Typ 2": a2 = 20 x (600 - 57) / 70 = 155.1, board 174.1 to 193.1.
    // Three chambers: a3 = 20 / 90 x (600 - 76) = 116.4, boards 135.4-154.4 and 445.6-464.6.
    const Case cases[] = {
        {"two-chamber upright", 2, 2, {184}, {165, 203}},
        {"two-chamber isobaric upright", 4, 2, {184}, {165, 203}},
        {"hifi drawn as two-chamber", 20, 2, {184}, {165, 203}},
        {"hifi isobaric drawn as 4", 22, 2, {184}, {165, 203}},
        {"fifth-order isobaric drawn as 4", 13, 2, {184}, {165, 203}},
        {"three-chamber", 3, 1, {145, 455}, {126, 200, 474}},
        {"three-chamber isobaric", 5, 1, {145, 455}, {126, 200, 474}},
        {"three-chamber series", 11, 1, {145, 455}, {126, 200, 474}},
        {"fifth-order three-chamber drawn as 11", 15, 1, {145, 455}, {126, 200, 474}},
        {"fifth-order three-chamber isobaric drawn as 5", 14, 1, {145, 455}, {126, 200, 474}},
        {"three-chamber isobaric series drawn as 5", 12, 1, {145, 455}, {126, 200, 474}},
    };
    for (const Case& c : cases) {
        setBox(c.type, "600", "400", "350", "0");
        setBaffle(c.typ);
        redrawViews();
        for (double x : c.boardXs) EXPECT_EQ(frontAt(x, 370), kBoard) << c.name << " board at " << x;
        for (double x : c.cavityXs) EXPECT_EQ(frontAt(x, 370), kCavity) << c.name << " cavity at " << x;
        EXPECT_TRUE(boxCoveredWithoutGaps(600, 400)) << c.name;
        EXPECT_EQ(box().boxType, c.type) << c.name;
    }
}

TEST_F(FrontView, HorizontalPartitionHoldsChamberOne) {
    // Rectangular: h1 = 50 000 000 / 562 / 312 = 285.1, the board from 304.1 to 323.1.
    setBox(2, "600", "500", "350", "0");
    setBaffle(1);
    redrawViews();
    EXPECT_EQ(frontAt(40, 314), kBoard);
    EXPECT_EQ(frontAt(40, 298), kCavity);
    EXPECT_EQ(frontAt(40, 330), kCavity);
    // Its driver stands on the partition and reaches down into chamber 1 (unit at W / 2): the
    // rear plate 108 to 120 mm below the flange's back at 323.1.
    EXPECT_EQ(frontAt(300, 209), kGrey);

    // Sloped: the bottom of the section is E deeper, so the same volume needs a lower
    // partition: h1 = 209.8, the board from 228.8 to 247.8.
    setBox(2, "600", "500", "350", "150");
    setBaffle(1);
    redrawViews();
    EXPECT_EQ(frontAt(40, 314), kCavity);
    EXPECT_EQ(frontAt(40, 238), kBoard);
    EXPECT_EQ(frontAt(40, 222), kCavity);
}

TEST_F(FrontView, IsobaricPairsOnTheSlopeAndOnTheTop) {
    // Isobaric vented (type 6, and 8 drawn as 6), "Typ 1": concentric circles at W / 2.
    for (std::int16_t type : {6, 8}) {
        box().boxType = type;
        redrawViews();
        EXPECT_EQ(frontAt(300, 200), kGrey) << type;         // magnets
        EXPECT_EQ(frontAt(300, 200 + 120), kLightGrey) << type;  // basket of the inner driver
        EXPECT_EQ(frontAt(300, 200 + 145), kDarkGrey) << type;   // frame of the pair
        EXPECT_EQ(box().boxType, type);
    }
    // "Typ 3": one symbol hangs from the top board, the outer one stands on it; the window
    // grows by the mounting depth so the outer driver shows.
    box().boxType = 6;
    setBaffle(3);
    redrawViews();
    EXPECT_EQ(frontAt(300, 400 + 126), kGrey);
    EXPECT_EQ(frontAt(300, 400 - 19 - 126), kGrey);
}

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
    box().boxType = 22;
    redrawViews();
    EXPECT_EQ(box().boxType, 22);
    // The next redraw at a usable size draws as usual.
    sizeFront(400, 300);
    box().boxType = 0;
    redrawViews();
    EXPECT_EQ(frontAt(200, 200), kDarkGrey);
}

TEST_F(FrontView, InchDimensionsAreConvertedButTheBoardsStayInMillimetres) {
    f.tummeny.setChecked(true);
    f.milimeter.setChecked(false);
    setBox(0, "20", "16", "14", "0");  // 508 x 406.4 x 355.6 mm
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
    const auto side = sample(f.Picture2);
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
        setBox(20, c.width, c.height, c.depth, c.extra);  // a mapped type: it must come back
        redrawViews();
        EXPECT_TRUE(frontIsBlank()) << c.name;
        EXPECT_EQ(sample(f.Picture2), side) << c.name;
        EXPECT_FALSE(std::filesystem::exists(meshPath())) << c.name;
        EXPECT_EQ(box().boxType, 20) << c.name;
    }
}

TEST_F(FrontView, EveryMappedTypeComesBack) {
    for (std::int16_t type : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 22}) {
        for (int typ : {1, 2, 3}) {
            box().boxType = type;
            setBaffle(typ);
            redrawViews();
            EXPECT_EQ(box().boxType, type) << "type " << type << " Typ " << typ;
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
    setBox(3, "600", "400", "350", "0");
    results().chamber1Volume = 0;
    results().chamber2Volume = 0;
    redrawViews();
    EXPECT_EQ(frontAt(28, 370), kBoard);  // the partition at offset 0 beside the left board
    EXPECT_EQ(frontAt(300, 9), kBoard);
    // A chamber that cannot fit under a sloped partition leaves it at the last height (0).
    setBox(2, "600", "400", "350", "150");
    setBaffle(1);
    results().chamber1Volume = 30000;
    redrawViews();
    EXPECT_EQ(frontAt(100, 28), kBoard);
    EXPECT_EQ(box().boxType, 2);
    // No driver units: no driver drawn.
    setBox(0, "600", "400", "350", "0");
    setBaffle(1);
    driver().driverUnits = 0;
    redrawViews();
    EXPECT_EQ(frontAt(200, 200), kCavity);
}
