// The deferred redraw: the request words of the main window and of redrawTimer, served by the
// timer's tick and by the window's activation, and held while a drawing file is written or a
// box file read.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "drawing/drawing_file.h"
#include "frame_fixture.h"
#include "model/state.h"
#include "platform/system.h"
#include "shell/shell.h"

using namespace q2k;
using q2k::testing::FrameFixture;

// A closed box the views can draw, and a mark over the front view that only a redraw of the
// views paints over: a served request is seen on the picture, not counted.
class FrameRedraw : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        box().setType(BoxType::Sealed);
        box().boxWidth = "600";
        box().boxHeight = "400";
        box().extraLength = "0";
        box().materialThickness = "19";
        box().baffleType1 = -1;
        driver().driverUnits = 1;
        results().chamber1Volume = 50;
        results().totalVolume = 70;
        shell().loadingDone = -1;
        // The depth is read from its box; the box's own handler would post a request.
        std::function<void()> depthChanged = std::move(f.depthBox.onChange);
        f.depthBox.onChange = nullptr;
        f.depthBox.setText("350");
        f.depthBox.onChange = std::move(depthChanged);
        mark();
    }

    // Covers the front view with a colour the views never draw.
    void mark() {
        ui::Graphics& g = f.frontView.graphics;
        g.setAutoRedraw(true);
        g.setScaleMode(ui::ScaleMode::Pixels);
        g.box(0, 0, g.scaleWidth(), g.scaleHeight(), kMark, true);
        g.setAutoRedraw(false);
    }

    // True when the views were drawn since the last mark (the middle of the front view is no
    // longer the mark); the mark is laid again for the next.
    bool redrawn() {
        const ui::ImageCanvas& shown = f.frontView.visibleImage();
        const bool drawn = !(shown.pixel(shown.width() / 2, shown.height() / 2) == kMark);
        mark();
        return drawn;
    }

    static constexpr ui::Color kMark{1, 2, 3};
};

TEST_F(FrameRedraw, TheFirstServedTimerRequestBringsTheWorkAreaOnView) {
    EXPECT_FALSE(f.workArea.visible());
    f.redrawTimer.tick();  // nothing asked
    EXPECT_FALSE(f.workArea.visible());
    requestRedraw(RedrawRequest::Views);  // the window's own request redraws the views but does not show the area
    f.redrawTimer.tick();
    EXPECT_FALSE(f.workArea.visible());

    resize(12000, 9000, 11880, 8253);  // a resize asks the timer
    EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
    f.redrawTimer.tick();
    EXPECT_TRUE(f.workArea.visible());
    EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
}

// However many requests come within one interval, one tick redraws once and clears them.
TEST_F(FrameRedraw, RequestsWithinOneIntervalGiveOneRedraw) {
    struct Case {
        const char* what;
        bool resizeFirst;
        int timerPosts, windowPosts;
    };
    const Case cases[] = {
        {"two timer requests", false, 2, 0},
        {"two window requests", false, 0, 2},
        {"a resize and a typed width", true, 1, 0},
        {"one of each word", false, 1, 1},
    };
    int size = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.resizeFirst) {
            size += 100;
            resize(9000 + size, 7000, 8880 + size, 6253);
        }
        for (int i = 0; i < c.timerPosts; ++i) requestRedraw(RedrawRequest::ViewsAndGraph);
        for (int i = 0; i < c.windowPosts; ++i) requestRedraw(RedrawRequest::Views);
        mark();
        f.redrawTimer.tick();
        EXPECT_TRUE(redrawn());
        EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
        EXPECT_EQ(f.tag, "");
        f.redrawTimer.tick();
        f.redrawTimer.tick();
        EXPECT_FALSE(redrawn());
    }
}

// While the drawing file is written ("dxf") or a box file read ("rita inte") the timer serves
// nothing; the timer's request waits and is served once the word is cleared.
TEST_F(FrameRedraw, ARequestPostedWhileAFileIsWrittenOrReadIsServedAfterIt) {
    for (const char* word : {"dxf", "rita inte"}) {
        SCOPED_TRACE(word);
        f.tag = word;
        requestRedraw(RedrawRequest::ViewsAndGraph);
        mark();
        f.redrawTimer.tick();
        EXPECT_FALSE(redrawn());
        resize(9000, 7000, 8880, 6253);  // a resize in the middle of it asks again
        mark();
        f.redrawTimer.tick();
        EXPECT_FALSE(redrawn());
        EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
        EXPECT_EQ(f.tag, word);

        f.tag = "";  // the export or the read is over
        f.redrawTimer.tick();
        EXPECT_TRUE(redrawn());
        EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
        resize(8160, 6000, 8040, 5253);
        f.redrawTimer.tick();
    }
}

TEST_F(FrameRedraw, ActivationServesTheWindowsRequestAndKeepsIt) {
    requestRedraw(RedrawRequest::Views);
    activateAgain();
    EXPECT_TRUE(redrawn());
    EXPECT_TRUE(redrawRequested(RedrawRequest::Views));  // the next tick serves it once more and clears it
    f.redrawTimer.tick();
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(f.tag, "");
    activateAgain();
    EXPECT_FALSE(redrawn());

    // The timer's word is the timer's alone; the export's word is never served.
    requestRedraw(RedrawRequest::ViewsAndGraph);
    f.tag = "dxf";
    activateAgain();
    EXPECT_FALSE(redrawn());
    EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
}

// The preview and the printouts build the compact drawing file without a request word: the
// open drawing file alone holds the timer's request until the build is over.
TEST_F(FrameRedraw, ARequestPostedWhileACompactDrawingIsBuiltIsServedAfterIt) {
    f.tag = "";
    {
        DrawingFileWriter file;  // compact form: no word is set
        ASSERT_TRUE(drawingFileBusy());
        requestRedraw(RedrawRequest::ViewsAndGraph);
        f.redrawTimer.tick();
        EXPECT_FALSE(redrawn());
        EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
    }
    f.redrawTimer.tick();
    EXPECT_TRUE(redrawn());
    EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
}

TEST_F(FrameRedraw, ActivationGivesTheSystemColoursAndKeepsWhatIsDrawn) {
    f.setBackColor(ui::Color(1, 2, 3));
    f.workArea.setBackColor(ui::Color(4, 5, 6));
    activateAgain();
    EXPECT_EQ(f.backColor(), ui::systemColor(ui::kButtonFaceColour));
    EXPECT_EQ(f.workArea.backColor(), ui::systemColor(ui::kWindowBackgroundColour));

    // A drawing on the work area (the drawing preview draws there) survives the next activation.
    ui::Graphics& g = f.workArea.graphics;
    g.setAutoRedraw(true);
    g.setScaleMode(ui::ScaleMode::Pixels);
    g.box(0, 0, 20, 20, ui::Color(255, 0, 0), true);
    ASSERT_EQ(f.workArea.visibleImage().pixel(10, 10), ui::Color(255, 0, 0));
    activateAgain();
    EXPECT_EQ(f.workArea.visibleImage().pixel(10, 10), ui::Color(255, 0, 0));
}
