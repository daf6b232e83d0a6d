// The drawing surface: user scales, lines, boxes, circles, the inverting pen, text at the cursor
// and the rule that nothing non-finite is drawn.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "draw_support.h"
#include "platform/qt_internal_canvas.h"

using namespace ui;
using drawtest::inked;
using drawtest::isWhite;

namespace {

const Color kBlack{0, 0, 0};
const Color kRed{255, 0, 0};
const Color kBlue{0, 0, 255};

// --- coordinate systems

struct ScaleCase {
    // The four numbers are the window corners, passed straight to scale.
    const char* name;
    double x1, y1, x2, y2;
    bool antiDiagonal;  // the line (0,0)-(100,100) runs from bottom-left to top-right
};
// gtest prints each parameter through this, so failures show the case name rather than raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class UserScaleLine : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(UserScaleLine, LandsOnTheExpectedPixels) {
    const ScaleCase& c = GetParam();
    ImageSurface s(100, 100);
    s.g.scale(c.x1, c.y1, c.x2, c.y2);
    s.g.line(0, 0, 100, 100);
    const ImageCanvas& img = s.visible();
    // The far edges of the window lie just outside the image (pixel 100), so the line covers
    // the 99 pixels of the diagonal from the bottom-left corner to the top-right one.
    for (int i = 1; i < 100; ++i) {
        // Trace for "y up" (0, 100, 100, 0): user (0, 0) is the bottom-left pixel (0, 100), so
        // step i = 1 expects pixel (1, 99).
        const int y = c.antiDiagonal ? 100 - i : i;
        EXPECT_EQ(img.pixel(i, y), kBlack) << c.name << " at " << i << "," << y;
    }
    // On the anti-diagonal both ends fall on row or column 100, outside the image, leaving 99
    // pixels. The main diagonal also inks (0, 0), giving 100.
    EXPECT_EQ(inked(img).count, c.antiDiagonal ? 99 : 100) << c.name;
    if (c.antiDiagonal) {
        EXPECT_TRUE(isWhite(img.pixel(0, 0)));
        EXPECT_TRUE(isWhite(img.pixel(99, 99)));
    } else {
        EXPECT_EQ(img.pixel(0, 0), kBlack);
    }
    // A line leaves the cursor at its end point, in user units.
    EXPECT_DOUBLE_EQ(s.g.currentX, 100);
    EXPECT_DOUBLE_EQ(s.g.currentY, 100);
}

INSTANTIATE_TEST_SUITE_P(DrawScales, UserScaleLine,
                         ::testing::Values(ScaleCase{"y up", 0, 100, 100, 0, true},
                                           ScaleCase{"x right to left", 100, 0, 0, 100, true},
                                           ScaleCase{"both down", 0, 0, 100, 100, false}),
                         [](const auto& info) {
                             // gtest test names cannot contain spaces, so they are replaced with
                             // underscores.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST(SurfaceScale, ModesAndSignedSizes) {
    ImageSurface s(200, 100);
    Graphics& g = s.g;
    EXPECT_EQ(g.scaleMode(), ScaleMode::Twips);
    // Twips is the default mode. 3000 by 1500 for a 200 by 100 image means 15 twips per pixel.
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(g.scaleHeight(), 1500);

    g.scale(0, 60, 130, -60);
    EXPECT_EQ(g.scaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(g.scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(g.scaleTop(), 60);
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 130);
    // Sizes keep their sign: the window runs from 60 down to -60, so the height is -120.
    EXPECT_DOUBLE_EQ(g.scaleHeight(), -120);
    // Trace: x = 65 / 130 * 200 = 100 and y = (0 - 60) / -120 * 100 = 50.
    const PointF p = g.toPixels(65, 0);
    EXPECT_DOUBLE_EQ(p.x, 100);
    EXPECT_DOUBLE_EQ(p.y, 50);
    const PointF back = g.fromPixels(p.x, p.y);
    EXPECT_NEAR(back.x, 65, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    // Pixel mode ignores the previous user window and uses the image size with its origin at 0.
    g.setScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(g.scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 200);
    EXPECT_DOUBLE_EQ(g.scaleHeight(), 100);

    // The transform routine of the box views: read the window, switch to pixels, set it again.
    g.scale(-10, 500, 1000, -20);
    const double l = g.scaleLeft(), t = g.scaleTop(), w = g.scaleWidth(), h = g.scaleHeight();
    g.setScaleMode(ScaleMode::Pixels);
    // l + w = 1000 and t + h = -20 give back the same window, now set from pixel mode.
    g.scale(l, t, l + w, t + h);
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 1010);
    EXPECT_DOUBLE_EQ(g.scaleHeight(), -520);

    // Twips mode resets the origin as well as the size.
    g.setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(g.scaleTop(), 0);
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 3000);

    // An empty window is refused and the old one stays.
    g.scale(0, 0, 100, 100);
    // A window with x1 equal to x2 has zero width and would make the transform divide by zero, so
    // scale keeps the previous window.
    g.scale(5, 5, 5, 50);
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 100);
}

// --- boxes and dots

struct BoxCase {
    const char* name;
    bool filled;
    FillStyle style;
    Color inside;  // pixel in the middle
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxFill : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxFill, CornersInclusiveAndFillRule) {
    const BoxCase& c = GetParam();
    ImageSurface s(40, 40);
    s.g.setScaleMode(ScaleMode::Pixels);
    s.g.fillStyle = c.style;
    s.g.fillColor = kBlue;
    // With filled true the box is filled in its line colour whatever the fill style. With false,
    // fillStyle and fillColor decide the inside.
    s.g.box(10, 10, 20, 20, kRed, c.filled);
    const ImageCanvas& img = s.visible();
    EXPECT_EQ(img.pixel(10, 10), kRed) << c.name;
    EXPECT_EQ(img.pixel(20, 20), kRed) << c.name;
    EXPECT_EQ(img.pixel(15, 10), kRed) << c.name;
    EXPECT_EQ(img.pixel(15, 15), c.inside) << c.name;
    const auto b = inked(img);
    // Both corners are inclusive, so the box covers pixels 10 to 20, 11 in each direction.
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.right, 20);
    EXPECT_EQ(b.bottom, 20);
    // The cursor ends on the second corner.
    EXPECT_DOUBLE_EQ(s.g.currentX, 20);
}

INSTANTIATE_TEST_SUITE_P(DrawBoxes, BoxFill,
                         ::testing::Values(BoxCase{"filled_with_line_colour", true, FillStyle::Transparent, kRed},
                                           BoxCase{"solid_fill_style", false, FillStyle::Solid, kBlue},
                                           BoxCase{"transparent", false, FillStyle::Transparent, Color(255, 255, 255)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfacePset, DrawWidthMakesADotOfThatSize) {
    for (int w : {1, 3, 6}) {
        ImageSurface s(40, 40);
        s.g.setScaleMode(ScaleMode::Pixels);
        s.g.drawWidth = w;
        s.g.pset(20, 20);
        const auto b = inked(s.visible());
        EXPECT_EQ(s.visible().pixel(20, 20), kBlack) << "width " << w;
        // A dot of width w may come out one pixel larger or smaller, so the tolerance is 1. A
        // width of 1 must ink exactly one pixel.
        EXPECT_NEAR(b.right - b.left + 1, w, 1) << "width " << w;
        EXPECT_NEAR(b.bottom - b.top + 1, w, 1) << "width " << w;
        if (w == 1) {
            EXPECT_EQ(b.count, 1);
        }
    }
}

// --- circles

struct CircleCase {
    const char* name;
    double aspect;
    int halfHeight;  // pixels
};
void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class CircleAspect : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleAspect, RadiusAlongXAspectInPhysicalSize) {
    const CircleCase& c = GetParam();
    ImageSurface s(200, 200);
    // Two pixels a unit across, four pixels a unit down: the radius is measured along x.
    s.g.scale(0, 0, 100, 50);
    // Trace: the centre (50, 25) is pixel (100, 100), and radius 20 along x is 40 pixels. The
    // aspect then scales the height in pixels: 0.5 gives 20 and 0.1 gives 4.
    s.g.circle(50, 25, 20, {}, {}, {}, c.aspect);
    const auto b = inked(s.visible());
    EXPECT_NEAR(b.left, 100 - 40, 1) << c.name;
    EXPECT_NEAR(b.right, 100 + 40, 1) << c.name;
    EXPECT_NEAR(b.top, 100 - c.halfHeight, 1) << c.name;
    EXPECT_NEAR(b.bottom, 100 + c.halfHeight, 1) << c.name;
    EXPECT_TRUE(isWhite(s.visible().pixel(100, 100))) << "only the outline without a fill";
    // A circle leaves the cursor on its centre.
    EXPECT_DOUBLE_EQ(s.g.currentX, 50);
    EXPECT_DOUBLE_EQ(s.g.currentY, 25);
}

INSTANTIATE_TEST_SUITE_P(DrawAspects, CircleAspect,
                         ::testing::Values(CircleCase{"round", 1.0, 40}, CircleCase{"half", 0.5, 20},
                                           CircleCase{"flat", 0.1, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceCircle, SolidFillAndArcWithRadiusLines) {
    ImageSurface s(100, 100);
    s.g.setScaleMode(ScaleMode::Pixels);
    s.g.fillStyle = FillStyle::Solid;
    s.g.fillColor = kBlue;
    s.g.circle(50, 50, 20);
    EXPECT_EQ(s.visible().pixel(50, 50), kBlue);
    // The outline in the default black lies on the radius, 20 pixels right of the centre.
    EXPECT_EQ(s.visible().pixel(70, 50), kBlack);

    // A quarter arc from 3 o'clock to 12 o'clock, the negative end joined to the centre.
    ImageSurface a(100, 100);
    a.g.setScaleMode(ScaleMode::Pixels);
    a.g.circle(50, 50, 20, kRed, 0.0, -std::numbers::pi / 2);
    const auto b = inked(a.visible());
    EXPECT_NEAR(b.left, 50, 1);
    EXPECT_NEAR(b.right, 70, 1);
    EXPECT_NEAR(b.top, 30, 1);
    EXPECT_NEAR(b.bottom, 50, 1);
    // Pixel (50, 40) lies between the centre and the 12 o'clock point (50, 30).
    EXPECT_EQ(a.visible().pixel(50, 40), kRed) << "the radius line to 12 o'clock";
    // The start angle 0 is not negative, so no line joins 3 o'clock to the centre.
    EXPECT_TRUE(isWhite(a.visible().pixel(60, 50))) << "no radius line to the positive start";
}

// --- the inverting pen

TEST(SurfaceInvert, DrawingTwiceRestoresEveryPixel) {
    ImageSurface s(120, 120);
    Graphics& g = s.g;
    g.scale(0, 60, 130, -60);
    // The background is drawn with auto-redraw on, which is switched off again before the snapshot
    // is taken.
    g.setAutoRedraw(true);
    g.fillStyle = FillStyle::Solid;
    g.fillColor = Color(255, 255, 192);
    g.box(10, -50, 120, 50, paletteColor(8));
    g.circle(60, 0, 30, paletteColor(12));
    for (double y = -50; y <= 50; y += 10) g.line(10, y, 120, y, paletteColor(7));
    g.setAutoRedraw(false);
    // QImage::copy makes a deep copy, so later drawing cannot alter the snapshot.
    const QImage before = qt::imageOf(s.visible()).copy();

    // This pass covers fractional coordinates, shallow and steep slopes, a dotted pen, a wide pen
    // and a dot. Inverting twice restores a pixel only if both passes touch exactly the same
    // pixels.
    const auto rubberBand = [&] {
        g.drawMode = DrawMode::Invert;
        g.drawWidth = 1;
        g.line(37.3, -50, 37.3, 50);
        g.line(12, -47, 118.5, 33.3);   // shallow
        g.line(70, -50, 73, 50);        // steep
        g.drawStyle = PenStyle::Dot;
        g.line(15, 45, 115, 45);
        g.drawStyle = PenStyle::Solid;
        g.drawWidth = 3;
        g.line(20, -20, 110, 40);
        g.pset(90, -30);
        g.drawWidth = 1;
        // Mode and width go back to their defaults so the second pass starts from the same state
        // as the first.
        g.drawMode = DrawMode::CopyPen;
    };
    rubberBand();
    // Checking that the first pass changed something keeps the equality at 469 from passing
    // trivially.
    EXPECT_NE(qt::imageOf(s.visible()), before);
    rubberBand();
    EXPECT_EQ(qt::imageOf(s.visible()), before);
}

// --- text at the cursor

TEST(SurfacePrint, MovesTheCursorAndDrawsAtIt) {
    drawtest::ensureApp();
    ImageSurface s(300, 200);
    Graphics& g = s.g;
    g.setScaleMode(ScaleMode::Pixels);
    g.font.name = "Arial";
    g.font.size = 12;
    // Measures are in pixels here, because of pixel mode.
    const double w = g.textWidth("Hello"), h = g.textHeight();
    EXPECT_GT(w, 20);
    EXPECT_GT(h, 12);

    g.currentX = 10;
    g.currentY = 20;
    g.print("Hello", false);
    EXPECT_NEAR(g.currentX, 10 + w, 1e-9);
    EXPECT_DOUBLE_EQ(g.currentY, 20);
    // The text's top-left corner is at the cursor.
    const auto b = inked(s.visible());
    // The first ink may lie a few pixels right of the cursor because of the glyph's side bearing.
    EXPECT_GE(b.left, 10);
    EXPECT_LE(b.left, 13);
    EXPECT_GE(b.top, 20);
    EXPECT_LE(b.bottom, 20 + h);

    g.print("World");
    // Ending the line sends x back to the left edge and moves y down by one text height.
    EXPECT_DOUBLE_EQ(g.currentX, 0);
    EXPECT_NEAR(g.currentY, 20 + h, 1e-9);

    // With y running upwards the next line is still the one below on the page.
    g.scale(0, 100, 100, 0);
    g.currentX = 50;
    g.currentY = 80;
    const double hu = g.textHeight();
    EXPECT_GT(hu, 0);
    g.print("x");
    EXPECT_DOUBLE_EQ(g.currentX, 0);
    // The window now runs upwards, so moving down a line subtracts the text height from 80.
    EXPECT_NEAR(g.currentY, 80 - hu, 1e-9);
}

// A family the system lacks and has no face of its own for is drawn as Arial (its metric twin),
// as the widgets show it, and not in the system's default face: a wider face would push columns
// laid out for it into each other. An installed family keeps its own letters.
TEST(SurfacePrint, AnUnmatchedFamilyIsDrawnAsArial) {
    drawtest::ensureApp();
    ImageCanvas image(10, 10);
    const std::string line = "Bandpass filter 18dB,  12dB";
    // Widths are measured at size 8 on a bare image canvas, so only font matching affects the
    // result.
    auto width = [&](const std::string& family) {
        Font f;
        f.name = family;
        f.size = 8;
        return image.textWidth(line, f);
    };
    const double arial = width("Arial");
    ASSERT_GT(arial, 50);
    const bool tahoma = QFontDatabase::hasFamily("Tahoma");
    for (const char* family : {"Tahoma", "No Such Face 2000", "Courier New Not Here"}) {
        // An installed Tahoma keeps its own letters, so it is left out of the Arial comparison.
        if (std::string(family) == "Tahoma" && tahoma) continue;
        EXPECT_DOUBLE_EQ(width(family), arial) << family;
    }
    if (QFontDatabase::hasFamily("DejaVu Sans")) {
        // The 5% margin is required only where DejaVu Sans is installed.
        EXPECT_GT(width("DejaVu Sans"), arial * 1.05) << "an installed family keeps its own, wider letters";
    }
}

TEST(SurfacePrint, OpaqueTextPaintsTheBackColour) {
    drawtest::ensureApp();
    ImageSurface s(200, 60);
    s.g.setScaleMode(ScaleMode::Pixels);
    // With fontTransparent off, the text's box is first painted in backColor, starting at the
    // cursor's top-left corner.
    s.g.fontTransparent = false;
    s.g.backColor = Color(0, 255, 0);
    s.g.currentX = 5;
    s.g.currentY = 5;
    s.g.print("Ii");
    EXPECT_EQ(s.visible().pixel(5, 5), Color(0, 255, 0));
    // The pixel just left of the cursor stays white, so the painted box starts exactly at the
    // cursor.
    EXPECT_TRUE(isWhite(s.visible().pixel(4, 5)));
}

TEST(SurfacePrint, WithoutAGuiApplicationMeasuresAndDrawsNothing) {
    if (QGuiApplication::instance()) GTEST_SKIP() << "needs a process without a GUI application";
    ImageSurface s(100, 50);
    s.g.setScaleMode(ScaleMode::Pixels);
    // Without a GUI application, text measures as 21 by 13 pixels for "abc". The cursor still
    // moves by these amounts, but nothing is inked.
    EXPECT_DOUBLE_EQ(s.g.textWidth("abc"), 21);
    EXPECT_DOUBLE_EQ(s.g.textHeight(), 13);
    s.g.print("abc", false);
    EXPECT_DOUBLE_EQ(s.g.currentX, 21);
    s.g.print("abc");
    EXPECT_DOUBLE_EQ(s.g.currentY, 13);
    EXPECT_EQ(inked(s.visible()).count, 0);
}

// --- nothing non-finite is drawn

TEST(SurfaceNonFinite, CallsDrawNothingAndKeepTheCursor) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    drawtest::RecordingSurface s;
    Graphics& g = s.g;
    g.scale(0, 100, 100, 0);
    g.currentX = 1;
    g.currentY = 2;
    // Each call below has one NaN or infinite coordinate, radius, angle or aspect. Each must
    // record no operation and leave the cursor at (1, 2).
    g.line(nan, 0, 10, 10);
    g.line(0, 0, 10, inf);
    g.lineTo(-inf, 3);
    g.box(0, 0, nan, 5, {}, true);
    g.pset(inf, 1);
    g.circle(5, 5, inf);
    g.circle(5, nan, 1);
    g.circle(5, 5, 1, {}, {}, {}, nan);
    g.circle(5, 5, 1, {}, nan, 1.0);
    g.polygonPixels({{0, 0}, {10, nan}, {5, 5}});
    g.paintPicture(Picture::fromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"), 0, 0, inf, 1);
    // The log line is read only when the expectation fails, that is, when some operation was
    // recorded.
    EXPECT_TRUE(s.canvas.ops.empty()) << s.canvas.log.front();
    EXPECT_DOUBLE_EQ(g.currentX, 1);
    EXPECT_DOUBLE_EQ(g.currentY, 2);

    // A non-finite cursor likewise stops print from drawing.
    g.currentX = nan;
    g.print("text");
    EXPECT_TRUE(s.canvas.ops.empty());

    // A non-finite window is refused.
    g.scale(0, nan, 100, 0);
    // The height stays -100, from the window set at 570.
    EXPECT_DOUBLE_EQ(g.scaleHeight(), -100);
}

TEST(SurfaceNonFinite, HugeCoordinatesAreHeldWithinTheLimit) {
    drawtest::RecordingSurface s;
    s.g.setScaleMode(ScaleMode::Pixels);
    // Coordinates are clamped to plus or minus 1e6 pixels before they reach the canvas.
    s.g.line(0, 0, 1e300, -1e300);
    ASSERT_EQ(s.canvas.ops.size(), 1u);
    EXPECT_DOUBLE_EQ(s.canvas.ops[0].points[1].x, 1e6);
    EXPECT_DOUBLE_EQ(s.canvas.ops[0].points[1].y, -1e6);

    // And an image canvas draws a clamped line without trouble.
    ImageSurface img(50, 50);
    img.g.setScaleMode(ScaleMode::Pixels);
    img.g.line(-1e300, 25, 1e300, 25);
    // The clamped line crosses all 50 columns of row 25.
    EXPECT_EQ(inked(img.visible()).count, 50);
}

TEST(SurfacePolygon, SystemFillInPixelsWithOutline) {
    ImageSurface s(60, 60);
    s.g.scale(0, 0, 1000, 1000);  // the pixel points ignore the user scale
    s.g.fillStyle = FillStyle::Solid;
    s.g.fillColor = Color(255, 255, 192);
    s.g.foreColor = paletteColor(0);
    // Points are in pixels. The inside takes fillColor and the outline takes foreColor, so the
    // edges at 620 and 621 come out black.
    s.g.polygonPixels({{10, 10}, {50, 10}, {50, 40}, {10, 40}});
    EXPECT_EQ(s.visible().pixel(30, 25), Color(255, 255, 192));
    EXPECT_EQ(s.visible().pixel(10, 25), kBlack);
    EXPECT_EQ(s.visible().pixel(30, 10), kBlack);
    EXPECT_TRUE(isWhite(s.visible().pixel(55, 25)));
}

TEST(RecordingCanvasLog, LogsEachCallAsOneReadableLine) {
    drawtest::RecordingSurface s;
    s.g.setScaleMode(ScaleMode::Pixels);
    s.g.line(10, 20, 30, 40, kRed);
    s.g.drawMode = DrawMode::Invert;
    s.g.line(1.5, 2, 3, 4);
    ASSERT_EQ(s.canvas.log.size(), 2u);
    // Each log line is the operation, both points, the colour in hex and the pen width. Numbers
    // use their shortest form, such as 1.5 and 2.
    EXPECT_EQ(s.canvas.log[0], "line 10,20 30,40 #ff0000 w1");
    // Invert mode appends " inv" to the line and sets the operation's invert flag.
    EXPECT_EQ(s.canvas.log[1], "line 1.5,2 3,4 #000000 w1 inv");
    EXPECT_TRUE(s.canvas.ops[1].invert);
}

}  // namespace
