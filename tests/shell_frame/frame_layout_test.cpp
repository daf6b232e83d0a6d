// The work area's layout as the main window changes size: the front view, side view and graph in
// the box view, the enlarged graph, the driver slots of the filter view, the panels to the right,
// and the visibility of the volume text and the rating box by width.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "model/state.h"
#include "forms/main_window_layout.h"

using namespace q2k;
using q2k::testing::FrameFixture;

namespace {

ui::Rect rectOf(const ui::Control& c) { return c.geometry(); }

std::string show(const ui::Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

void collect(ui::Control& c, std::vector<ui::Control*>& out) {
    out.push_back(&c);
    for (ui::Control* child : c.children()) collect(*child, out);
}

// One window size and what the layout makes of it (twips). The work area sits at (1440, 600);
// with 15 twips a pixel, a rating bar 915 wide, a type icon 360 wide and 60 between them its
// width is the window width - 3000 and its height the inner height - 330 (status bar) - 675.
struct LayoutCase {
    int width, height, clientWidth, clientHeight;
    ui::Rect work, front, side, graph;
    int panelLeft, ratingBoxLeft, volumeTextWidth;
    bool volumeTextShown, ratingBoxShown;
};

const LayoutCase kLayouts[] = {
    // design width, an inner height that gives a work area of 4248 (a multiple of 12)
    {8160, 6000, 8040, 5253, {1440, 600, 5160, 4248}, {150, 150, 4860, 1824}, {150, 2124, 2280, 1824},
     {2880, 2124, 2130, 1824}, 6645, 5505, 1041, true, true},
    {12000, 9000, 11880, 8253, {1440, 600, 9000, 7248}, {150, 150, 8700, 3324}, {150, 3624, 4200, 3324},
     {4800, 3624, 4050, 3324}, 10485, 9345, 4881, true, true},
    // the rating box without the volume text
    {7000, 6000, 6880, 5253, {1440, 600, 4000, 4248}, {150, 150, 3700, 1824}, {150, 2124, 1700, 1824},
     {2300, 2124, 1550, 1824}, 5485, 4345, 0, false, true},
    // neither
    {6500, 5100, 6380, 4353, {1440, 600, 3500, 3348}, {150, 150, 3200, 1374}, {150, 1674, 1450, 1374},
     {2050, 1674, 1300, 1374}, 4985, 3845, 0, false, false},
    // the smallest window that is laid out
    {4600, 5100, 4480, 4353, {1440, 600, 1600, 3348}, {150, 150, 1300, 1374}, {150, 1674, 500, 1374},
     {1100, 1674, 350, 1374}, 3085, 1945, 0, false, false},
};

}  // namespace

class FrameLayout : public FrameFixture {};

TEST_F(FrameLayout, EachWindowSizeGivesTheWorkAreaViewsAndPanelsTheirRectangles) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        clearRedrawRequest(RedrawRequest::ViewsAndGraph);
        resize(c.width, c.height, c.clientWidth, c.clientHeight);
        EXPECT_EQ(rectOf(f.workArea), c.work) << show(rectOf(f.workArea));
        EXPECT_EQ(rectOf(f.frontView), c.front) << show(rectOf(f.frontView));
        EXPECT_EQ(rectOf(f.sideView), c.side) << show(rectOf(f.sideView));
        EXPECT_EQ(rectOf(f.responseGraph), c.graph) << show(rectOf(f.responseGraph));
        EXPECT_EQ(f.ratingPanel.left(), c.panelLeft);
        EXPECT_EQ(f.crossoverPalette.left(), c.panelLeft);
        EXPECT_EQ(f.ratingBox.left(), c.ratingBoxLeft);
        EXPECT_EQ(f.totalVolumeLabel.width(), c.volumeTextWidth);
        EXPECT_EQ(f.totalVolumeLabel.visible(), c.volumeTextShown);
        EXPECT_EQ(f.ratingBox.visible(), c.ratingBoxShown);
        EXPECT_TRUE(f.frontView.visible());
        EXPECT_TRUE(f.sideView.visible());
        // Every resize asks the timer for a redraw.
        EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
    }
}

TEST_F(FrameLayout, TheDesignSizeLaysTheWindowOutAsDesigned) {
    // 8160 x 6000 with the inner size of a sizable window with a menu bar (8 + 22 + 20 pixels).
    resize(8000, 6000, 7880, 5250);
    resize(8160, 6000, 8040, 5250);
    for (const char* name : {"Picture4", "Picture1", "Picture2", "Picture3", "Frame1", "Frame2"}) {
        SCOPED_TRACE(name);
        const DesignRect* d = mainWindowDesignRect(name);
        ASSERT_NE(d, nullptr);
        ui::Control* c = nullptr;
        std::vector<ui::Control*> all;
        collect(f, all);
        for (ui::Control* x : all)
            if (x->name() == name) c = x;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(rectOf(*c), (ui::Rect{d->left, d->top, d->width, d->height})) << show(rectOf(*c));
    }
    EXPECT_EQ(f.ratingBox.left(), mainWindowDesignRect("Picture5")->left);
}

TEST_F(FrameLayout, VolumeTextAndRatingBoxFollowTheWidthAtTheirThresholds) {
    struct Case {
        int width;
        bool volumeText, ratingBox;
    };
    const Case cases[] = {{7920, true, true}, {7919, false, true}, {7000, false, true},
                          {6645, false, true}, {6644, false, false}, {6500, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        resize(c.width, 6000, c.width - 120, 5250);
        EXPECT_EQ(f.totalVolumeLabel.visible(), c.volumeText);
        EXPECT_EQ(f.ratingBox.visible(), c.ratingBox);
    }
}

// A window too small, minimised or hidden keeps its layout; only the two visibilities follow.
TEST_F(FrameLayout, AWindowBelowTheGuardsKeepsItsLayout) {
    struct Case {
        const char* what;
        int width, height;
        ui::WindowState state;
        bool hidden;
        bool volumeText, ratingBox;
    };
    const Case cases[] = {
        {"4500 wide", 4500, 6000, ui::WindowState::Normal, false, false, false},
        {"4599 wide", 4599, 9000, ui::WindowState::Normal, false, false, false},
        {"5099 high", 12000, 5099, ui::WindowState::Normal, false, true, true},
        {"minimised", 7000, 6000, ui::WindowState::Minimized, false, false, true},
        {"hidden", 12000, 9000, ui::WindowState::Normal, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.show();
        resize(8160, 6000, 8040, 5253);
        const ui::Rect work = rectOf(f.workArea), front = rectOf(f.frontView), side = rectOf(f.sideView),
                       graph = rectOf(f.responseGraph);
        const int panelLeft = f.ratingPanel.left(), ratingLeft = f.ratingBox.left(),
                  textWidth = f.totalVolumeLabel.width();
        clearRedrawRequest(RedrawRequest::ViewsAndGraph);
        if (c.hidden) f.hide();

        resize(c.width, c.height, c.width - 120, c.height - 750, c.state);

        EXPECT_EQ(rectOf(f.workArea), work);
        EXPECT_EQ(rectOf(f.frontView), front);
        EXPECT_EQ(rectOf(f.sideView), side);
        EXPECT_EQ(rectOf(f.responseGraph), graph);
        EXPECT_EQ(f.ratingPanel.left(), panelLeft);
        EXPECT_EQ(f.ratingBox.left(), ratingLeft);
        EXPECT_EQ(f.totalVolumeLabel.width(), textWidth);
        EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
        EXPECT_EQ(f.totalVolumeLabel.visible(), c.volumeText);
        EXPECT_EQ(f.ratingBox.visible(), c.ratingBox);
        resize(8160, 6000, 8040, 5253);  // back to normal for the next case
    }
}

// A window that passes the guards but whose inner area is tiny (or whose pixels are huge) leaves
// every control with a size of 0, never a negative one.
TEST_F(FrameLayout, NoNegativeSizeReachesAControl) {
    struct Case {
        const char* what;
        int twipsPerPixel;
        int clientHeight;
    };
    const Case cases[] = {{"low inner area", 15, 600}, {"huge pixels", 2000, 4353}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell().twipsPerPixel = static_cast<std::int16_t>(c.twipsPerPixel);
        for (int filterView : {0, 1}) {
            f.filterViewCheck.setValue(filterView);
            resize(8160, 6000, 8040, 5253);
            resize(4600, 5100, 4480, c.clientHeight);
            std::vector<ui::Control*> all;
            collect(f, all);
            for (ui::Control* x : all) {
                EXPECT_GE(x->width(), 0) << x->name() << x->index();
                EXPECT_GE(x->height(), 0) << x->name() << x->index();
            }
            for (ui::PictureBox* view : {&f.frontView, &f.sideView})
                EXPECT_TRUE(view->width() == 0 || view->height() == 0) << view->name();
        }
        f.filterViewCheck.setValue(0);
        shell().twipsPerPixel = 15;
    }
}

TEST_F(FrameLayout, TheEnlargedGraphFillsTheWorkAreaInTheBoxView) {
    f.enlargedGraph = true;
    resize(8160, 6000, 8040, 5253);
    EXPECT_FALSE(f.frontView.visible());
    EXPECT_FALSE(f.sideView.visible());
    EXPECT_TRUE(f.responseGraph.visible());
    EXPECT_EQ(rectOf(f.responseGraph), (ui::Rect{100, 100, 4960, 4048}));
    EXPECT_FALSE(f.responseGraph.graphics.autoRedraw());
    EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
}

TEST_F(FrameLayout, TheFilterViewPlacesFourDriverSlotsOverTheGraph) {
    f.filterViewCheck.setValue(1);
    f.totalVolumeLabel.setVisible(false);  // the filter view hides the box view's volume text and rating
    f.ratingBox.setVisible(false);
    resize(8160, 6000, 8040, 5253);  // work area 5160 x 4248

    EXPECT_EQ(rectOf(f.responseGraph), (ui::Rect{0, 2124, 5160, 2124}));
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rectOf(f.schematicSlots[k]), (ui::Rect{k * 1290, 0, 1290, 1416}));
        EXPECT_TRUE(f.schematicSlots[k].visible());
        EXPECT_EQ(rectOf(f.valuePanels[k]), (ui::Rect{k * 1290, 1416, 1290, 708}));
        // The "Impedans" button sits in the panel's bottom-right corner, inside its border.
        ui::PictureBox& panel = f.valuePanels[k];
        ui::CommandButton& button = f.impedanceButtons[k];
        EXPECT_EQ(panel.graphics.scaleMode(), ui::ScaleMode::Twips);
        EXPECT_EQ(button.left() + button.width(), static_cast<int>(panel.graphics.scaleWidth()));
        EXPECT_EQ(button.top() + button.height(), static_cast<int>(panel.graphics.scaleHeight()));
    }
    EXPECT_FALSE(f.totalVolumeLabel.visible());
    EXPECT_FALSE(f.ratingBox.visible());

    // Enlarged, the graph takes the whole work area.
    f.enlargedGraph = true;
    resize(12000, 9000, 11880, 8253);  // work area 9000 x 7248
    EXPECT_EQ(rectOf(f.responseGraph), (ui::Rect{0, 0, 9000, 7248}));
    EXPECT_EQ(rectOf(f.schematicSlots[3]), (ui::Rect{6750, 0, 2250, 2416}));
    EXPECT_EQ(rectOf(f.valuePanels[2]), (ui::Rect{4500, 2416, 2250, 1208}));
}

// The crossover palette: every control in it, the six driver sizes last, lies inside the palette
// and clear of the others, and the palette ends above the status bar, at the design size and
// larger, so that each can be seen and clicked.
TEST_F(FrameLayout, EveryPaletteControlLiesInsideThePaletteAboveTheStatusBar) {
    struct Case {
        const char* what;
        int width, height, clientWidth, clientHeight;
    };
    const Case cases[] = {
        {"design size", 8160, 6000, 8040, 5250},
        {"larger", 12000, 9000, 11880, 8250},
        {"maximised", 19200, 15360, 19200, 14610},
    };
    f.filterViewCheck.setValue(1);
    f.crossoverPalette.setVisible(true);
    f.ratingPanel.setVisible(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resize(c.width, c.height, c.clientWidth, c.clientHeight);
        const ui::Rect palette = rectOf(f.crossoverPalette);
        EXPECT_LE(palette.top + palette.height, f.statusBar.top()) << show(palette);
        const std::vector<ui::Control*> inside = f.crossoverPalette.children();
        int sizes = 0;
        for (ui::Control* x : inside) {
            SCOPED_TRACE(x->name() + std::to_string(x->index()));
            const ui::Rect r = rectOf(*x);
            if (x->name() == "Option5") ++sizes;
            EXPECT_TRUE(x->visible());
            EXPECT_GE(r.left, 0) << show(r);
            EXPECT_GE(r.top, 0) << show(r);
            EXPECT_LE(r.left + r.width, palette.width) << show(r);
            EXPECT_LE(r.top + r.height, palette.height) << show(r);
            for (ui::Control* y : inside) {
                if (y == x) continue;
                const ui::Rect o = rectOf(*y);
                const int across = std::min(r.left + r.width, o.left + o.width) - std::max(r.left, o.left);
                const int down = std::min(r.top + r.height, o.top + o.height) - std::max(r.top, o.top);
                // Neighbours may share a strip of a pixel (15 twips), as the L-pad box and its bar
                // and the two columns of sizes do by design.
                EXPECT_FALSE(across > 15 && down > 15) << "overlaps " << y->name() << y->index() << " " << show(o);
            }
        }
        EXPECT_EQ(sizes, 6);
    }
    // The box view's panel again for the next case.
    f.filterViewCheck.setValue(0);
    f.crossoverPalette.setVisible(false);
    f.ratingPanel.setVisible(true);
}
