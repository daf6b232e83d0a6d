// Retained and visible images: what autoRedraw and cls() leave on view.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "draw_support.h"

using namespace ui;
using drawtest::isWhite;

namespace {

const Color kRed{255, 0, 0};
const Color kBlue{0, 0, 255};
const Color kGreen{0, 128, 0};

// Retained red box at 5..10, transient blue box at 20..25 (pixels).
class RetainedLayers : public ::testing::Test {
protected:
    void SetUp() override {
        g.setScaleMode(ScaleMode::Pixels);
        g.setAutoRedraw(true);
        g.box(5, 5, 10, 10, kRed, true);
        g.setAutoRedraw(false);
        g.box(20, 20, 25, 25, kBlue, true);
    }
    Color at(int x, int y) const { return s.visible().pixel(x, y); }
    ImageSurface s{50, 50};
    Graphics& g = s.g;
};

TEST_F(RetainedLayers, TransientDrawingShowsOverTheRetainedImage) {
    EXPECT_EQ(at(7, 7), kRed);
    EXPECT_EQ(at(22, 22), kBlue);
}

TEST_F(RetainedLayers, ClsWithAutoRedrawOffBringsBackTheRetainedImageOnly) {
    g.currentX = 30;
    g.currentY = 30;
    g.cls();
    EXPECT_EQ(at(7, 7), kRed);
    EXPECT_TRUE(isWhite(at(22, 22)));
    EXPECT_DOUBLE_EQ(g.currentX, 0);
    EXPECT_DOUBLE_EQ(g.currentY, 0);
    // Transient drawing after it starts from the retained image again.
    g.box(30, 30, 35, 35, kGreen, true);
    EXPECT_EQ(at(7, 7), kRed);
    EXPECT_EQ(at(32, 32), kGreen);
    EXPECT_TRUE(isWhite(at(22, 22)));
}

TEST_F(RetainedLayers, RetainedDrawingPutsTheRetainedImageBackOnView) {
    g.setAutoRedraw(true);
    g.box(30, 30, 35, 35, kGreen, true);
    EXPECT_EQ(at(7, 7), kRed);
    EXPECT_EQ(at(32, 32), kGreen);
    EXPECT_TRUE(isWhite(at(22, 22))) << "what was drawn with autoRedraw off is gone";
}

TEST_F(RetainedLayers, ClsWithAutoRedrawOnClearsTheRetainedImageToTheBackColour) {
    g.scale(0, 100, 100, 0);
    g.setAutoRedraw(true);
    g.backColor = Color(192, 192, 192);
    g.cls();
    EXPECT_EQ(at(7, 7), Color(192, 192, 192));
    EXPECT_EQ(at(22, 22), Color(192, 192, 192));
    EXPECT_DOUBLE_EQ(g.currentX, 0);
    EXPECT_DOUBLE_EQ(g.currentY, 100) << "the top-left corner of the user window";
    // Switching autoRedraw off shows the cleared image, not the old transient one.
    g.setAutoRedraw(false);
    g.cls();
    EXPECT_EQ(at(22, 22), Color(192, 192, 192));
}

TEST(LayeredImagesResize, KeepsNothingAndTakesTheBackground) {
    LayeredImages images(20, 20);
    images.clearTarget(true, Color(10, 20, 30));
    images.drawTarget(true).drawPoint({3, 3}, Pen{});
    images.resize(30, 10);
    EXPECT_EQ(images.width(), 30);
    EXPECT_EQ(images.height(), 10);
    EXPECT_EQ(images.visible().pixel(3, 3), Color(10, 20, 30));
    EXPECT_EQ(images.visible().pixel(29, 9), Color(10, 20, 30));
    EXPECT_EQ(images.drawTarget(false).pixel(3, 3), Color(10, 20, 30));

    LayeredImages fresh(5, 5);
    EXPECT_TRUE(isWhite(fresh.visible().pixel(0, 0)));
}

// A square of one colour, drawn from SVG (its pixels are made when it is first drawn).
Picture square(int side, const char* colour) {
    return Picture::fromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'><rect width='1' "
                            "height='1' fill='" + std::string(colour) + "'/></svg>",
                            side, side);
}

struct BackgroundCase {
    const char* what;
    std::function<void(LayeredImages&)> after;  // what happens after the picture is put
    Color at2, at8;                             // the visible pixels at (2, 2) and (8, 8)
};

void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.what; }

class LayeredImagesBackground : public ::testing::TestWithParam<BackgroundCase> {};

// The background picture (a red 6 x 6 square) shows as if it were drawn when it was put: under
// what is drawn after it, under a second picture put over it, and gone with a clear or a resize.
TEST_P(LayeredImagesBackground, ShowsAsIfDrawnWhenPut) {
    LayeredImages images(12, 12);
    images.clearTarget(true, kGreen);
    images.setBasePicture(square(6, "#ff0000"));
    GetParam().after(images);
    EXPECT_EQ(images.visible().pixel(2, 2), GetParam().at2);
    EXPECT_EQ(images.visible().pixel(8, 8), GetParam().at8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredImagesBackground,
    ::testing::Values(
        BackgroundCase{"alone", [](LayeredImages&) {}, kRed, kGreen},
        BackgroundCase{"under retained drawing",
                       [](LayeredImages& i) { i.drawTarget(true).drawPoint({2, 2}, Pen{kBlue}); }, kBlue, kGreen},
        BackgroundCase{"under transient drawing",
                       [](LayeredImages& i) { i.drawTarget(false).drawPoint({8, 8}, Pen{kBlue}); }, kRed, kBlue},
        BackgroundCase{"under a smaller picture put over it",
                       [](LayeredImages& i) { i.setBasePicture(square(2, "#0000ff")); }, kRed, kGreen},
        BackgroundCase{"under a larger picture put over it",
                       [](LayeredImages& i) { i.setBasePicture(square(10, "#0000ff")); }, kBlue, kBlue},
        BackgroundCase{"cleared away", [](LayeredImages& i) { i.clearTarget(true, kGreen); }, kGreen, kGreen},
        BackgroundCase{"resized away", [](LayeredImages& i) { i.resize(12, 12); }, kGreen, kGreen},
        BackgroundCase{"put back on view", [](LayeredImages& i) { i.clearTarget(false, kGreen); }, kRed, kGreen}));

}  // namespace
