// Dragging the graph's markers: a press near the F-3dB line, a tuning line or a crossover marker
// starts a drag, every move erases the rubber band drawn last and draws it where the mouse is,
// and the release keeps the new value (F-3dB, Fb1, Fb2 or a section frequency) and recalculates
// with the F-3dB point and the tunings kept.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "design/design.h"
#include "model/filter_type.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/types.h"
#include "forms/main_window.h"
#include "tests/support/gui_app.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k {
namespace {

constexpr int kLeft = ui::LeftButton;
constexpr int kRight = ui::RightButton;

// The pixels on view in responseGraph, kept to compare with later.
struct Snapshot {
    int width = 0, height = 0;
    std::vector<ui::Color> pixels;
    ui::Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The main window after the load's defaults (a vented box, Sedan, "Allt"), shown headless, with
// the response graph drawn in responseGraph. The frame's, the boxes' and filterViewCheck's own handlers are
// detached; responseGraph's mouse handlers are the program's.
class GraphDrag : public testing::MainWindowTest {
protected:
    static void SetUpTestSuite() { testing::ensureGuiApplication("design_drag_tests"); }

    ui::ScriptedHost host;
    ui::HostScope hostScope{host};
    testing::TempFolders folders;

    void SetUp() override {
        folders.create("q2k-drag-");
        resetDesignState();
        testing::detachHandlers(f, {.frame = true, .texts = true, .options = true, .check1 = true});
        f.filterViewCheck.setValue(0);  // the box view, whatever view the last case ended in
        applyLoadDesign();
        applyLoadFigures();
        applyLoadMarks();
        applyLoadTexts();
        shell().loadingDone = -1;
        results().baseFb1 = 30;
        results().baseFb2 = 60;
        results().fb1 = 35;
        results().fb2 = 70;
        f.responseGraph.move(8300, 5000, 7950, 4700);
        f.show();
        drawResponseGraph();
        f.graphDrag = {};
    }

    // The mouse at (x, y) in graph units, delivered as the window system does: in pixels.
    void mouse(int event, int button, double x, double y = 0) {
        const ui::PointF p = f.responseGraph.graphics.toPixels(x, y);
        f.responseGraph.userMouse(event, button, 0, p.x, p.y);
    }
    void press(double x, int button = kLeft) { mouse(0, button, x); }
    void moveTo(double x, double y = 0) { mouse(1, 0, x, y); }
    void release(double x) { mouse(2, kLeft, x); }

    Snapshot snapshot() const {
        const ui::ImageCanvas& img = f.responseGraph.visibleImage();
        Snapshot s{img.width(), img.height(), {}};
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) s.pixels.push_back(img.pixel(x, y));
        return s;
    }

    // The pixel columns that differ from the snapshot.
    std::set<int> changedColumns(const Snapshot& before) const {
        const ui::ImageCanvas& img = f.responseGraph.visibleImage();
        std::set<int> columns;
        for (int y = 0; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x)
                if (img.pixel(x, y) != before.at(x, y)) columns.insert(x);
        return columns;
    }

    // True when every column in the set lies within a pixel of one of the graph x values, and
    // each of those values has a changed column.
    ::testing::AssertionResult columnsAt(const std::set<int>& columns, std::vector<double> xs) const {
        std::vector<double> px;
        for (double x : xs) px.push_back(f.responseGraph.graphics.toPixels(x, 0).x);
        for (int c : columns) {
            bool onLine = false;
            for (double p : px) onLine = onLine || std::abs(c - p) <= 1.5;
            if (!onLine) return ::testing::AssertionFailure() << "column " << c << " changed";
        }
        for (double p : px) {
            bool hit = false;
            for (int c : columns) hit = hit || std::abs(c - p) <= 1.5;
            if (!hit) return ::testing::AssertionFailure() << "nothing changed at pixel x " << p;
        }
        return ::testing::AssertionSuccess();
    }

    bool greenNear(double x) const {
        const ui::ImageCanvas& img = f.responseGraph.visibleImage();
        const ui::PointF p = f.responseGraph.graphics.toPixels(x, 0);
        for (int dx = -2; dx <= 2; ++dx) {
            const int c = static_cast<int>(std::lround(p.x)) + dx;
            if (c >= 0 && c < img.width() && img.pixel(c, static_cast<int>(p.y)) == ui::paletteColor(2)) return true;
        }
        return false;
    }
};

// ---------------------------------------------------------------------------------------
// Mouse-down: the hit tests, in order (a later hit replaces an earlier one).

TEST_F(GraphDrag, PressStartsTheDragOfTheMarkerHit) {
    struct Case {
        const char* name;
        int type;
        const char* f3;
        int fb1, fb2;
        double x;
        int button;
        GraphDragState state;
        double dragX;  // unchanged (-1) when nothing starts
    };
    const Case cases[] = {
        {"F-3dB line", 1, "40", 35, 70, 41.9, kLeft, GraphDragState::F3Line, 40},
        {"just beside the F-3dB band", 1, "40", 35, 70, 42.1, kLeft, GraphDragState::NotDragging, -1},
        {"right button on the F-3dB line", 1, "40", 35, 70, 40, kRight, GraphDragState::NotDragging, -1},
        {"Fb1 of a vented box", 1, "40", 35, 70, 34, kLeft, GraphDragState::Fb1Line, 35},
        {"Fb2 test also runs for a vented box", 1, "40", 35, 70, 70, kLeft, GraphDragState::Fb2Line, 70},
        {"Fb1 replaces F-3dB", 2, "40", 38, 70, 39, kLeft, GraphDragState::Fb1Line, 38},
        {"Fb1 of a closed box ends the handler", 0, "40", 35, 70, 35, kLeft, GraphDragState::NotDragging, -1},
        {"fifth order: F-3dB kept, Fb2 test skipped", 7, "36", 35, 36, 35.5, kLeft, GraphDragState::F3Line, 36},
        {"Fb2 of a fifth-order three-chamber box", 15, "40", 35, 70, 70, kLeft, GraphDragState::Fb2Line, 70},
        {"Fb2 of a small closed box ends the handler", -1, "40", 50, 35, 35, kLeft, GraphDragState::NotDragging, -1},
        {"far from every marker", 2, "40", 35, 70, 100, kLeft, GraphDragState::NotDragging, -1},
    };
    for (const Case& c : cases) {
        box().boxType = static_cast<std::int16_t>(c.type);
        box().f3dB = c.f3;
        results().fb1 = static_cast<std::int16_t>(c.fb1);
        results().fb2 = static_cast<std::int16_t>(c.fb2);
        f.graphDrag = {};
        shell().dragX = -1;
        press(c.x, c.button);
        EXPECT_EQ(f.graphDrag.state, c.state) << c.name;
        EXPECT_NEAR(shell().dragX, c.dragX, 1e-9) << c.name;
    }
}

TEST_F(GraphDrag, PressThatHitsNothingKeepsTheState) {
    f.graphDrag = {GraphDragState::Fb1Line};
    press(100);
    EXPECT_EQ(f.graphDrag.state, GraphDragState::Fb1Line);
}

// ---------------------------------------------------------------------------------------
// Mouse-move: the pointer and the rubber band.

TEST_F(GraphDrag, PointerSizesOverTheMarkersThatCanBeDragged) {
    struct Case {
        int type;
        double x;
        ui::MousePointer pointer;
    };
    const Case cases[] = {
        {1, 41, ui::MousePointer::SizeWE},   // F-3dB 40
        {1, 50, ui::MousePointer::Default},  // nothing there
        {1, 35, ui::MousePointer::SizeWE},   // Fb1 of a vented box
        {7, 35, ui::MousePointer::Default},  // fifth order: no Fb1 line
        {0, 35, ui::MousePointer::Default},  // closed
        {1, 70, ui::MousePointer::Default},  // Fb2 needs a type above 1
        {2, 70, ui::MousePointer::SizeWE},
    };
    for (const Case& c : cases) {
        box().boxType = static_cast<std::int16_t>(c.type);
        moveTo(c.x);
        EXPECT_EQ(f.responseGraph.mousePointer(), c.pointer) << "type " << c.type << " x " << c.x;
    }
}

TEST_F(GraphDrag, MovesDrawTheBandAndEraseTheOldOne) {
    const Snapshot before = snapshot();
    press(40);
    ASSERT_EQ(f.graphDrag.state, GraphDragState::F3Line);
    EXPECT_TRUE(changedColumns(before).empty());  // a press draws nothing

    // The first move inverts the marker the drag took over and draws the band.
    moveTo(57.3);
    EXPECT_TRUE(columnsAt(changedColumns(before), {40, 57.3}));
    EXPECT_NEAR(shell().dragX, 57.3, 1e-9);
    EXPECT_EQ(f.f3dBUnitLabel.caption(), " 57.3");

    // The next move gives the picture back where the band was.
    moveTo(63.7);
    EXPECT_TRUE(columnsAt(changedColumns(before), {40, 63.7}));
    EXPECT_EQ(f.f3dBUnitLabel.caption(), " 63.7");

    // Beyond the limits the band stops at 80 (and at 25).
    moveTo(110);
    EXPECT_TRUE(columnsAt(changedColumns(before), {40, 80}));
    EXPECT_EQ(f.f3dBUnitLabel.caption(), " 80");
    moveTo(2);
    EXPECT_TRUE(columnsAt(changedColumns(before), {40, 25}));

    // Back on the marker: both lines inverted twice, the picture as it was.
    moveTo(40);
    EXPECT_TRUE(changedColumns(before).empty());
}

TEST_F(GraphDrag, TheLabelFollowsTheF3Band) {
    press(40);
    moveTo(60);
    const double centre = f.responseGraph.graphics.toPixels(60, 0).x * f.responseGraph.twipsPerPixelX();
    EXPECT_NEAR(f.f3dBUnitLabel.left() + f.f3dBUnitLabel.width() / 2.0, centre, 1);
}

TEST_F(GraphDrag, MovesWithoutADragDrawNothing) {
    const Snapshot before = snapshot();
    moveTo(45);
    moveTo(40);
    EXPECT_TRUE(changedColumns(before).empty());
}

// ---------------------------------------------------------------------------------------
// Mouse-up: what the release keeps.

TEST_F(GraphDrag, ReleasingTheF3LineKeepsItAndRecalculates) {
    checkOnly(f.musicMenu, f.hardRockItem);
    press(40);
    moveTo(52.34);
    release(52.34);

    EXPECT_EQ(f.graphDrag.state, GraphDragState::NotDragging);
    EXPECT_EQ(box().f3dB.text(), " 52.3");
    EXPECT_EQ(checkedItems(f.musicMenu), std::vector<std::string>{"all"});
    EXPECT_EQ(checkedItems(f.listeningSpaceMenu), std::vector<std::string>{"ange"});
    // Recalculated with the point kept: the volume now follows the given F-3dB point.
    EXPECT_NE(results().totalVolume, 70.0f);
    EXPECT_EQ(f.ratingPercentLabel.caption(), "?%");
    // The graph was drawn anew: the band is gone and the green marker stands at the new point.
    EXPECT_TRUE(greenNear(52.3));
    EXPECT_FALSE(greenNear(40));
}

TEST_F(GraphDrag, TheF3PointStaysWithin25And80) {
    struct Case {
        double x;
        const char* f3;
    };
    for (const Case& c : {Case{3, " 25"}, Case{200, " 80"}, Case{33.35, " 33.4"}}) {
        box().f3dB = "40";
        press(40);
        release(c.x);  // no move needed
        EXPECT_EQ(box().f3dB.text(), c.f3) << c.x;
        EXPECT_EQ(f.ratingPercentLabel.caption(), "?%");
    }
}

TEST_F(GraphDrag, ReleasingATuningLineKeepsItWithinTheTypesRange) {
    struct Case {
        const char* name;
        int type;
        bool second;  // the Fb2 line
        double to;
        int expected;
    };
    // baseFb1 30, baseFb2 60.
    const Case cases[] = {
        {"vented, up to 2 x base", 1, false, 100, 60},
        {"vented, down to base", 1, false, 12, 30},
        {"vented, inside", 1, false, 44.6, 45},
        {"isobaric vented, down to 0.9 x base", 6, false, 12, 27},
        {"two-chamber, up to 1.2 x base", 2, false, 100, 36},
        {"two-chamber, down to 0.8 x base", 2, false, 0, 24},
        {"three-chamber Fb2, up to 1.2 x base", 3, true, 130, 72},
        {"three-chamber Fb2, down to 0.8 x base", 3, true, 5, 48},
    };
    for (const Case& c : cases) {
        box().boxType = static_cast<std::int16_t>(c.type);
        box().f3dB = "40";
        results().baseFb1 = 30;
        results().baseFb2 = 60;
        results().fb1 = 33;
        results().fb2 = 66;
        checkOnly(f.listeningSpaceMenu, f.sedanCarItem);
        const double start = c.second ? 66 : 33;
        press(start);
        ASSERT_EQ(f.graphDrag.state, c.second ? GraphDragState::Fb2Line : GraphDragState::Fb1Line) << c.name;
        moveTo(c.to);
        release(c.to);
        EXPECT_EQ(f.graphDrag.state, GraphDragState::NotDragging) << c.name;
        // Recalculated with mode 1: the dragged tuning is kept.
        EXPECT_EQ(c.second ? results().fb2 : results().fb1, c.expected) << c.name;
        EXPECT_EQ(checkedItems(f.listeningSpaceMenu), std::vector<std::string>{"ange"}) << c.name;
        EXPECT_EQ(box().f3dB.value(), 40) << c.name;  // the point kept
    }
}

TEST_F(GraphDrag, ReleaseWithoutADragDoesNothing) {
    release(50);
    EXPECT_EQ(box().f3dB.text(), "40");
    EXPECT_EQ(results().fb1, 35);
    EXPECT_EQ(checkedItems(f.listeningSpaceMenu), std::vector<std::string>{"stand"});
    EXPECT_EQ(results().totalVolume, 70.0f);  // no recalculation
}

// ---------------------------------------------------------------------------------------
// The crossover marker (filter view: filterViewCheck ticked; x = 1025 f^0.3).

double markerX(double f) { return 1025 * std::pow(f, 0.3); }

TEST_F(GraphDrag, CrossoverMarkerDragStoresTheSectionFrequency) {
    struct Case {
        const char* name;
        FilterType filterType;
        int sections, n;
        double to;
        ui::TextBox MainWindow::*box;
        const char* text;
    };
    const Case cases[] = {
        {"two-way, section 2 beyond the right edge", FilterType::TwoWay, 2, 2, 30000, &MainWindow::widthBox, "19999"},
        {"high-pass, left edge", FilterType::HighPass, 1, 1, 100, &MainWindow::depthBox, "19"},
        {"three-way, section 3", FilterType::ThreeWay, 4, 3, markerX(2000.5), &MainWindow::heightBox, "2000"},
        {"four-way, section 6", FilterType::FourWay, 6, 6, 20000, &MainWindow::sixthSectionBox, "19999"},
    };
    f.filterViewCheck.setValue(1);
    for (const Case& c : cases) {
        filter().filterType = code(c.filterType);
        filter().sectionCount = static_cast<std::int16_t>(c.sections);
        for (int k = 1; k <= 6; ++k) filter().sectionFreq[static_cast<std::size_t>(k)] = 50.0f * static_cast<float>(std::pow(4, k));
        const double at = markerX(filter().sectionFreq[static_cast<std::size_t>(c.n)]);
        f.responseGraph.onMouseDown(kRight, 0, at + 20, 0);  // any button
        EXPECT_EQ(f.graphDrag, (ResponseGraphDrag{GraphDragState::CrossoverMarker, c.n})) << c.name;
        EXPECT_NEAR(shell().dragX, at + 20, 1e-9) << c.name;
        f.responseGraph.onMouseMove(kRight, 0, c.to, 0);
        EXPECT_EQ(f.responseGraph.mousePointer(), ui::MousePointer::SizeWE) << c.name;
        EXPECT_GE(shell().dragX, 2500) << c.name;
        EXPECT_LE(shell().dragX, 20000) << c.name;
        f.responseGraph.onMouseUp(kRight, 0, c.to, 0);
        EXPECT_EQ(f.graphDrag.state, GraphDragState::NotDragging) << c.name;
        EXPECT_EQ((f.*c.box).text(), c.text) << c.name;
    }
    // The release stores the dragged frequency, then writing the section's box runs its
    // handler, which takes the box's whole number as the section frequency.
    EXPECT_EQ(filter().sectionFreq[6], 19999.0f);
}

// While a marker is dragged past either end of the graph it stays at the end, and the status
// bar reads the frequency that the release then stores, not the one under the mouse.
TEST_F(GraphDrag, StatusBarDuringAMarkerDragReadsTheFrequencyTheReleaseStores) {
    struct Case {
        const char* name;
        double to;          // x of the mouse, graph units
        const char* shown;  // the status bar while there
    };
    const Case cases[] = {
        {"past the right edge", markerX(52239), " 19999 Hz -3 dB"},
        {"far past the right edge", 1e6, " 19999 Hz -3 dB"},
        {"past the left edge", markerX(3.5), " 19 Hz -3 dB"},
        {"far past the left edge", -500, " 19 Hz -3 dB"},
        {"inside", markerX(2000.5), " 2000 Hz -3 dB"},
    };
    f.filterViewCheck.setValue(1);
    filter().filterType = code(FilterType::TwoWay);
    filter().sectionCount = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filter().sectionFreq[1] = 400;
        filter().sectionFreq[2] = 1000;
        f.widthBox.setText("1000");
        f.responseGraph.onMouseDown(kLeft, 0, markerX(1000), -10);
        ASSERT_EQ(f.graphDrag, (ResponseGraphDrag{GraphDragState::CrossoverMarker, 2}));
        f.responseGraph.onMouseMove(kLeft, 0, c.to, -10);
        EXPECT_EQ(f.statusBar.text(), c.shown);
        const std::string shown = f.statusBar.text();
        f.responseGraph.onMouseUp(kLeft, 0, c.to, -10);
        // The box reads the status bar's number.
        EXPECT_EQ(" " + f.widthBox.text() + " Hz -3 dB", shown);
    }
    // Without a drag the status bar reads what lies under the mouse, as far as it reaches.
    f.responseGraph.onMouseMove(kLeft, 0, markerX(3.5), -10);
    EXPECT_EQ(f.statusBar.text(), " 3 Hz -3 dB");
    f.filterViewCheck.setValue(0);
}

TEST_F(GraphDrag, StatusBarReadsFrequencyAndLevelInTheFilterView) {
    f.filterViewCheck.setValue(1);
    filter().filterType = code(FilterType::TwoWay);
    filter().sectionCount = 2;
    filter().sectionFreq[1] = 100;
    filter().sectionFreq[2] = 1000;
    f.responseGraph.onMouseDown(kLeft, 0, markerX(1000), 0);
    f.responseGraph.onMouseMove(kLeft, 0, markerX(1000), -10);
    EXPECT_EQ(f.statusBar.text(), " 1000 Hz -3 dB");
    EXPECT_EQ(f.responseGraph.mousePointer(), ui::MousePointer::SizeWE);
    // In the box view the status bar is left alone.
    f.filterViewCheck.setValue(0);
    f.statusBar.setText("summary");
    f.responseGraph.onMouseMove(kLeft, 0, markerX(1000), -10);
    EXPECT_EQ(f.statusBar.text(), "summary");
}

}  // namespace
}  // namespace q2k
