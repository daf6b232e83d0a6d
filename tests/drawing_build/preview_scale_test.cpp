// The drawing preview draws the texts in the drawing's own scale: the title block reads as in
// the exported file, its lines apart and inside the frame, whatever the size of the window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "build_fixture.h"
#include "drawing/drawing.h"
#include "model/state.h"
#include "tests/support/gui_app.h"

namespace q2k::testing {
namespace {

class PreviewScale : public BuildFixture {
protected:
    static void SetUpTestSuite() { ensureGuiApplication("drawing_build_tests"); }
};

TEST_F(PreviewScale, TheTitleBlockKeepsItsLinesApartAndInsideTheFrame) {
    struct Case {
        const char* what;
        int windowWidth, workWidth, workHeight;  // twips
    };
    const Case cases[] = {
        {"the design size", 8160, 4900, 4400},
        {"a wide window", 19000, 15000, 6000},
        {"a tall work area", 8160, 4900, 11000},
    };
    const std::vector<CompactRecord> records = buildCompact();
    // The title block: the last ten texts, at one x, 40 apart.
    std::vector<CompactRecord> title;
    for (const CompactRecord& r : records)
        if (r.kind == "TEXT") title.push_back(r);
    ASSERT_GE(title.size(), 10u);
    title.erase(title.begin(), title.end() - 10);
    const DrawingState& d = drawing();
    const double frameRight = d.drawingMaxX - 70;  // the frame lies 70 inside the extents

    double fontAtDesignWidth = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.move(0, 0, c.windowWidth, 9000);
        f.workArea.move(1440, 600, c.workWidth, c.workHeight);
        plotDrawingPreview();
        const ui::Graphics& g = f.workArea.graphics;
        // The capitals are as high as the file makes them (22.5); a line of text is no higher
        // than the title block's line pitch.
        const double lineHeight = g.textHeight();
        EXPECT_GT(lineHeight, 22.5);
        EXPECT_LT(lineHeight, 40);
        for (const CompactRecord& t : title) {
            EXPECT_DOUBLE_EQ(t.values[0], title.front().values[0]) << t.text;
            EXPECT_LE(t.values[0] + g.textWidth(t.text), frameRight) << t.text;
        }
        if (c.windowWidth == 8160 && c.workWidth == 4900 && c.workHeight == 4400) fontAtDesignWidth = g.font.size;
    }
    // The window's width alone changes nothing.
    f.move(0, 0, 19000, 9000);
    f.workArea.move(1440, 600, 4900, 4400);
    plotDrawingPreview();
    EXPECT_NEAR(f.workArea.graphics.font.size, fontAtDesignWidth, 1e-6);
}

}  // namespace
}  // namespace q2k::testing
