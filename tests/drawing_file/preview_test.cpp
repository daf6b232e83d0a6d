// The drawing preview: the compact drawing file plotted onto the work area workArea, and the
// preview switch.
#include <cmath>

#include "drawing/drawing.h"
#include "drawing_file_fixture.h"
#include "platform/host.h"
#include "tests/support/view_flags.h"

namespace q2k::testing {
namespace {

const ui::Color kWhite{255, 255, 255};

class PreviewTest : public DrawingFileFixture {
protected:
    void SetUp() override {
        DrawingFileFixture::SetUp();
        // A work area of 400 x 300 pixels inside its border; a main window 9750 twips wide.
        f.workArea.setBorderStyle(1);
        f.workArea.move(0, 0, 400 * 15 + 60, 300 * 15 + 60);
        f.workArea.setBackColor(kWhite);
        f.workArea.graphics.foreColor = {0, 0, 0};
        f.move(0, 0, 9750, 7000);
    }

    void writeDrawing(const std::string& text) {
        std::ofstream out(programFile("ritning.dxf"), std::ios::binary | std::ios::trunc);
        out << text;
    }

    void setExtents(std::int16_t minX, std::int16_t maxX, std::int16_t minY, std::int16_t maxY) {
        DrawingState& d = drawing();
        d.drawingMinX = minX;
        d.drawingMaxX = maxX;
        d.drawingMinY = minY;
        d.drawingMaxY = maxY;
    }

    ui::Color at(double x, double y) {
        const ui::PointF p = f.workArea.graphics.toPixels(x, y);
        return f.workArea.visibleImage().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Dark pixels near a point given in drawing units (a line may fall on either neighbour).
    bool inkNear(double x, double y) {
        const ui::PointF p = f.workArea.graphics.toPixels(x, y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const ui::Color c =
                    f.workArea.visibleImage().pixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                if (c.r < 128 && c.g < 128 && c.b < 128) return true;
            }
        return false;
    }

    int inkCount() {
        const ui::ImageCanvas& img = f.workArea.visibleImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!(img.pixel(x, y) == kWhite)) ++n;
        return n;
    }
};

TEST_F(PreviewTest, AWideDrawingFillsThePictureWidthWithItsLargestYAtTheTop) {
    setExtents(0, 2000, 0, 500);
    writeDrawing("LINE\r\n 0 \r\n 0 \r\n 2000 \r\n 0 \r\n");
    plotDrawingPreview();
    const ui::Graphics& g = f.workArea.graphics;
    const double k = 4.0 * 4560 / 6060;  // e x ph / pw
    EXPECT_DOUBLE_EQ(g.scaleLeft(), 0);
    EXPECT_NEAR(g.scaleTop(), 500 * k, 1e-9);
    EXPECT_NEAR(g.scaleWidth(), 2020, 1e-9);
    EXPECT_NEAR(g.scaleHeight(), -10 - 500 * k, 1e-9);
    EXPECT_TRUE(inkNear(1000, 0));
    EXPECT_TRUE(inkNear(1990, 0));
    EXPECT_FALSE(g.autoRedraw());
}

TEST_F(PreviewTest, ATallDrawingFillsThePictureHeight) {
    setExtents(0, 500, -100, 1900);
    writeDrawing("LINE\r\n 250 \r\n-100 \r\n 250 \r\n 1900 \r\n");
    plotDrawingPreview();
    const ui::Graphics& g = f.workArea.graphics;
    const double q = (6060.0 / 4560) / 0.25;
    EXPECT_NEAR(g.scaleLeft(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(g.scaleTop(), 1900);
    EXPECT_NEAR(g.scaleWidth(), 500 * q + 20, 1e-9);
    EXPECT_DOUBLE_EQ(g.scaleHeight(), -2010);
    EXPECT_TRUE(inkNear(250, 1800));
    EXPECT_TRUE(inkNear(250, 0));
}

TEST_F(PreviewTest, EveryCompactRecordIsPlotted) {
    setExtents(0, 1000, 0, 1000);
    writeDrawing(
        "POLYLINE\r\nVERTEX\r\n 100 \r\n 100 \r\nVERTEX\r\n 900 \r\n 100 \r\nVERTEX\r\n 900 \r\n 900 \r\n"
        "VERTEX\r\n 100 \r\n 900 \r\n"
        "CIRCLE\r\n 500 \r\n 500 \r\n 200 \r\n"
        "SOLID\r\n 51 \r\n"  // not a compact record: passed over
        "LINE\r\n 100 \r\n 500 \r\n 300 \r\n 500 \r\n");
    plotDrawingPreview();
    EXPECT_TRUE(inkNear(500, 100));  // polyline edges, the closing one included
    EXPECT_TRUE(inkNear(900, 500));
    EXPECT_TRUE(inkNear(100, 500));
    EXPECT_TRUE(inkNear(700, 500));  // circle
    EXPECT_TRUE(inkNear(500, 300));
    EXPECT_TRUE(inkNear(200, 500));  // line
    EXPECT_FALSE(inkNear(500, 500));
    EXPECT_FALSE(inkNear(400, 800));
}

// Printing a text moves the cursor to the start of the next line below it (texts draw pixels
// only with a running desktop application, so the cursor tells whether one was printed).
TEST_F(PreviewTest, ATextNinetyAtXZeroIsNotPlotted) {
    const ui::Graphics& g = f.workArea.graphics;
    setExtents(0, 1000, 0, 1000);
    writeDrawing("TEXT\r\n90\r\n 0\r\n 500\r\n");
    plotDrawingPreview();
    EXPECT_DOUBLE_EQ(g.currentY, g.scaleTop());  // where the clearing left it

    writeDrawing("TEXT\r\n90\r\n 100\r\n 500\r\n");
    plotDrawingPreview();
    // Printed with its top left corner 50 above the insertion point: the next line is below 550.
    EXPECT_DOUBLE_EQ(g.currentX, g.scaleLeft());
    EXPECT_LT(g.currentY, 550);
    EXPECT_GT(g.currentY, 450);

    // Leading blanks of a field are skipped: " 90" is the text "90".
    writeDrawing("TEXT\r\n 90\r\n 0\r\n 500\r\n");
    plotDrawingPreview();
    EXPECT_DOUBLE_EQ(g.currentY, g.scaleTop());
    writeDrawing("TEXT\r\n91\r\n 0\r\n 500\r\n");
    plotDrawingPreview();
    EXPECT_LT(g.currentY, 550);
}

// The texts take the drawing's scale: their capitals as high as the exported file makes them
// (22.5 drawing units), so a drawing twice as large in the same picture gets half the font, and
// the main window's width plays no part.
TEST_F(PreviewTest, TheFontFollowsTheDrawingScale) {
    setExtents(0, 1000, 0, 1000);
    writeDrawing("");
    plotDrawingPreview();
    const ui::Graphics& g = f.workArea.graphics;
    EXPECT_EQ(g.font.name, "Arial");
    EXPECT_FALSE(g.font.bold);
    const double pixelsPerUnit = std::abs(g.pixelsPerUnitY());
    EXPECT_NEAR(g.font.size, 22.5 * pixelsPerUnit / 0.716 * 15 / 20, 1e-3);
    const double size = g.font.size;
    f.move(0, 0, 19500, 7000);
    plotDrawingPreview();
    EXPECT_NEAR(g.font.size, size, 1e-6);
    setExtents(0, 2000, 0, 2000);
    plotDrawingPreview();
    EXPECT_NEAR(g.font.size, size * std::abs(g.pixelsPerUnitY()) / pixelsPerUnit, 1e-4);
    EXPECT_LT(g.font.size, 0.52 * size);
}

TEST_F(PreviewTest, AMissingFileOrFlatExtentsGiveAnEmptyPlot) {
    setExtents(0, 1000, 0, 1000);
    writeDrawing("LINE\r\n 0 \r\n 0 \r\n 1000 \r\n 1000 \r\n");
    plotDrawingPreview();
    ASSERT_GT(inkCount(), 0);
    std::filesystem::remove(programFile("ritning.dxf"));
    plotDrawingPreview();
    EXPECT_EQ(inkCount(), 0);

    // maxY = minY: the picture's own coordinate system stays.
    setExtents(0, 1000, 0, 0);
    writeDrawing("LINE\r\n 0 \r\n 10 \r\n 6060 \r\n 10 \r\n");
    plotDrawingPreview();
    const ui::Graphics& g = f.workArea.graphics;
    EXPECT_DOUBLE_EQ(g.scaleTop(), 0);
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 6060);
    EXPECT_DOUBLE_EQ(g.scaleHeight(), 4560);
}

TEST_F(PreviewTest, ACompactBuildPlotsAsWritten) {
    useCompact();
    {
        DrawingFileWriter file;
        setQuad(0, 0, 600, 0, 600, 400, 0, 400);
        emitPolygon(1);
        emitText(1, 250, -75, "600", 25);
        emitCircle(1, 300, 200, 100, 9);
        file.finish();
    }
    plotDrawingPreview();
    EXPECT_TRUE(inkNear(300, 0));
    EXPECT_TRUE(inkNear(600, 200));
    EXPECT_TRUE(inkNear(400, 200));
}

TEST_F(PreviewTest, TheSwitchBeepsInTheFilterView) {
    ui::ScriptedHost host;
    ui::HostScope scope(host);
    f.filterViewButton.setBorderStyle(1);
    togglePreview();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(drawing().drawingViewShown, 0);
    EXPECT_TRUE(f.frontView.visible());
    f.filterViewButton.setBorderStyle(0);
}

TEST_F(PreviewTest, TheSwitchHidesTheBoxViewsAndBringsThemBackOnAClearedWorkArea) {
    f.filterViewButton.setBorderStyle(0);
    togglePreview();
    EXPECT_EQ(drawing().drawingViewShown, -1);
    EXPECT_TRUE(testing::viewFlagsAgree(MainView::DrawingPreview, false));
    EXPECT_FALSE(f.frontView.visible());
    EXPECT_FALSE(f.sideView.visible());
    EXPECT_FALSE(f.responseGraph.visible());

    // Something on the work area, then off again.
    setExtents(0, 1000, 0, 1000);
    writeDrawing("LINE\r\n 0 \r\n 500 \r\n 1000 \r\n 500 \r\n");
    plotDrawingPreview();
    ASSERT_GT(inkCount(), 0);
    togglePreview();
    EXPECT_EQ(drawing().drawingViewShown, 0);
    EXPECT_TRUE(testing::viewFlagsAgree(MainView::BoxView, false));
    EXPECT_TRUE(f.frontView.visible());
    EXPECT_TRUE(f.sideView.visible());
    EXPECT_TRUE(f.responseGraph.visible());
    EXPECT_EQ(inkCount(), 0);
    const ui::Graphics& g = f.workArea.graphics;
    EXPECT_DOUBLE_EQ(g.scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(g.scaleTop(), 0);
    EXPECT_DOUBLE_EQ(g.scaleWidth(), 6060);
    EXPECT_DOUBLE_EQ(g.scaleHeight(), 4560);
    EXPECT_FALSE(g.autoRedraw());
}

}  // namespace
}  // namespace q2k::testing
