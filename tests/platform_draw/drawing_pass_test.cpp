// An off-screen image keeps one painter open while drawing calls follow each other. Whatever reads
// the image between two calls (a picture taken of it, the image a window shows, a copy, a pixel)
// sees everything drawn so far, and nothing drawn later reaches a picture or copy taken before.
#include <gtest/gtest.h>

#include <QImage>

#include "draw_support.h"
#include "platform/qt_internal_canvas.h"

using namespace ui;
using drawtest::isWhite;

namespace {

const Color kRed{255, 0, 0};
const Color kBlue{0, 0, 255};
const Pen kRedPen{kRed, 1.0};
const Pen kBluePen{kBlue, 1.0};

TEST(DrawingPass, APictureTakenMidwayKeepsWhatWasDrawnUntilThen) {
    ImageCanvas c(20, 20);
    c.drawLine({0, 5}, {19, 5}, kRedPen);
    const Picture before = c.toPicture();
    c.drawLine({0, 10}, {19, 10}, kBluePen);
    EXPECT_EQ(before.pixel(3, 5), kRed);
    EXPECT_TRUE(isWhite(before.pixel(3, 10)));  // the later line is not in the earlier picture
    EXPECT_EQ(c.pixel(3, 10), kBlue);
    EXPECT_EQ(c.pixel(3, 5), kRed);
}

TEST(DrawingPass, TheShownImageHoldsEveryCallSoFar) {
    ImageCanvas c(20, 20);
    c.drawLine({0, 2}, {19, 2}, kRedPen);
    QImage shown = qt::imageOf(c);  // as a window paints it
    EXPECT_EQ(QColor(shown.pixel(4, 2)), QColor(255, 0, 0));
    c.drawLine({0, 12}, {19, 12}, kBluePen);
    EXPECT_EQ(QColor(shown.pixel(4, 12)), QColor(255, 255, 255));  // the copy stays as it was
    EXPECT_EQ(QColor(qt::imageOf(c).pixel(4, 12)), QColor(0, 0, 255));
}

TEST(DrawingPass, ACopyBetweenCallsTakesTheDrawingAndNotWhatFollows) {
    ImageCanvas a(20, 20), b(20, 20);
    a.drawLine({0, 3}, {19, 3}, kRedPen);
    b.drawLine({0, 15}, {19, 15}, kBluePen);  // b's own pass, ended by the copy over it
    b.copyFrom(a);
    a.drawLine({0, 8}, {19, 8}, kBluePen);
    b.drawLine({0, 17}, {19, 17}, kRedPen);
    EXPECT_EQ(b.pixel(5, 3), kRed);
    EXPECT_TRUE(isWhite(b.pixel(5, 15)));
    EXPECT_TRUE(isWhite(b.pixel(5, 8)));
    EXPECT_EQ(b.pixel(5, 17), kRed);
    EXPECT_TRUE(isWhite(a.pixel(5, 17)));
    EXPECT_EQ(a.pixel(5, 8), kBlue);
}

// The inverting pen, its line drawn twice with reads, fills and plain lines in between.
TEST(DrawingPass, AnInvertedLineDrawnTwiceStillRestoresEveryPixel) {
    ImageCanvas c(30, 30);
    c.clear(Color(10, 200, 30));
    c.drawLine({0, 0}, {29, 29}, kRedPen);
    const Picture ground = c.toPicture();
    Pen invert{Color(0, 0, 0), 1.0};
    invert.invert = true;
    c.drawLine({0, 29}, {29, 0}, invert);
    EXPECT_NE(c.pixel(10, 19), ground.pixel(10, 19));
    c.drawLine({0, 29}, {29, 0}, invert);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(c.pixel(x, y), ground.pixel(x, y)) << x << "," << y;
    // A plain line after the inverted ones draws in its own colour, not inverted.
    c.drawLine({0, 20}, {29, 20}, kBluePen);
    EXPECT_EQ(c.pixel(3, 20), kBlue);
}

TEST(DrawingPass, AFillOrResizeBetweenCallsStartsAFreshPass) {
    ImageCanvas c(20, 20);
    c.drawLine({0, 4}, {19, 4}, kRedPen);
    c.clear(Color(255, 255, 255));
    EXPECT_TRUE(isWhite(c.pixel(4, 4)));
    c.drawLine({0, 6}, {19, 6}, kRedPen);
    c.resize(30, 10);
    EXPECT_TRUE(isWhite(c.pixel(4, 6)));
    c.drawLine({0, 8}, {29, 8}, kBluePen);
    EXPECT_EQ(c.pixel(25, 8), kBlue);
}

}  // namespace
