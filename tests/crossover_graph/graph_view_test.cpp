// The crossover graph in the graph box responseGraph of the filter view, with the value panels it
// writes at its end, and a scripted drag of a section marker: the window is shown headless with
// its own handlers, the filter view set up directly as the filter-view set-up leaves it (filterViewCheck
// ticked, the filter type, the section boxes).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <vector>
#include <set>
#include <string>

#include "crossover/crossover.h"
#include "crossover/graph.h"
#include "drawing/drawing.h"
#include "model/filter_type.h"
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

double X(double f) { return 1025 * std::pow(f, 0.3); }

class FilterViewGraph : public testing::MainWindowTest {
protected:
    static void SetUpTestSuite() { testing::ensureGuiApplication("crossover_graph_tests"); }

    ui::ScriptedHost host;
    ui::HostScope hostScope{host};
    testing::TempFolders folders;

    void SetUp() override {
        folders.create("q2k-xgraph-");
        resetDesignState();
        testing::detachHandlers(f, {.frame = true, .check1 = true});
        f.workArea.move(1500, 600, 14000, 7200);
        f.responseGraph.move(100, 3600, 13800, 3600);
        for (int k = 0; k < 4; ++k) {
            f.valuePanels[k].move(k * 3500, 2400, 3500, 1200);
            f.valuePanels[k].setVisible(true);
        }
        f.filterViewCheck.setValue(1);
        f.sectionBoxesBusy = false;
        f.show();
        shell().loadingDone = -1;
    }

    // The filter view as the set-up of a filter type leaves it: the type, its section count
    // and the frequencies written into the section boxes.
    void setUpFilter(FilterType type, int sections, std::initializer_list<const char*> texts) {
        FilterDesign& fd = filter();
        fd.filterType = code(type);
        fd.sectionCount = static_cast<std::int16_t>(sections);
        f.sectionBoxesBusy = true;
        ui::TextBox* boxes[] = {&f.depthBox,       &f.widthBox, &f.heightBox,
                                &f.extraLengthBox, &f.angleBox, &f.sixthSectionBox};
        int i = 0;
        for (const char* t : texts) boxes[i++]->setText(t);
        f.sectionBoxesBusy = false;
    }

    // The pixel columns of responseGraph that hold the colour somewhere.
    std::set<int> columnsOf(ui::Color c) const {
        const ui::ImageCanvas& img = f.responseGraph.visibleImage();
        std::set<int> cols;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == c) cols.insert(x);
        return cols;
    }
    bool markerAt(int section, double freq) const {
        const double px = f.responseGraph.graphics.toPixels(X(freq), 0).x;
        for (int c : columnsOf(ui::paletteColor(section)))
            if (std::abs(c - px) <= 2) return true;
        return false;
    }
    static bool inked(const ui::PictureBox& p) {
        const ui::ImageCanvas& img = p.visibleImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != ui::Color(255, 255, 255)) return true;
        return false;
    }
    void clearPicture3() {
        f.responseGraph.graphics.setAutoRedraw(true);
        f.responseGraph.graphics.cls();
        f.responseGraph.graphics.setAutoRedraw(false);
    }
};

TEST_F(FilterViewGraph, DrawsTheSectionsReadFromTheBoxesAndWritesThePanels) {
    setUpFilter(FilterType::TwoWay, 2, {"500", "3000"});
    filter().sectionOrder[1] = 2;
    drawCrossoverGraph();
    EXPECT_EQ(filter().sectionFreq[1], 500.0f);
    EXPECT_EQ(filter().sectionFreq[2], 3000.0f);
    EXPECT_TRUE(markerAt(1, 500));
    EXPECT_TRUE(markerAt(2, 3000));
    EXPECT_FALSE(columnsOf(ui::paletteColor(3)).empty()) << "the high-pass curve";
    EXPECT_FALSE(columnsOf(ui::paletteColor(4)).empty()) << "the low-pass curve";
    // The two-way filter's panels are written; the other two are clear.
    EXPECT_TRUE(inked(f.valuePanels[0]));
    EXPECT_TRUE(inked(f.valuePanels[1]));
    EXPECT_FALSE(inked(f.valuePanels[2]));
    EXPECT_FALSE(inked(f.valuePanels[3]));
    // The panel lines never overlap: a line of text fits in the 3 units between lines.
    EXPECT_LE(f.valuePanels[0].graphics.textHeight(), 3.0 + 1e-9);

    // A typed frequency reaches the graph through the box's handler and the redraw.
    f.widthBox.setText("8000");
    EXPECT_EQ(filter().sectionFreq[2], 8000.0f);
    EXPECT_TRUE(markerAt(2, 8000));
    EXPECT_FALSE(markerAt(2, 3000));

    // A filter type without a slot 1 clears that panel.
    setUpFilter(FilterType::HighPass, 1, {"500"});
    drawCrossoverGraph();
    EXPECT_TRUE(inked(f.valuePanels[0]));
    EXPECT_FALSE(inked(f.valuePanels[1]));
}

// The numbers of the graph, the left column, the right one and the row, sorted.
std::vector<std::string> allNumbers() {
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round)
        for (const char* t : {"-15", "-12", "-9", "-6", "-3", "0"}) expected.push_back(t);
    for (const char* t : {"20", "100", "500", "1k", "2", "3", "4", "5", "10", "15", "20k"}) expected.push_back(t);
    std::sort(expected.begin(), expected.end());
    return expected;
}

// The sizes of the graph box (twips, with its border) in the filter view: at the window's design
// size, its enlarged graph, the window at 900 x 700 and maximised; and some beyond them.
struct GraphSize {
    const char* name;
    int width, height;
    bool enlarged;
};
constexpr GraphSize kGraphSizes[] = {
    {"design size", 5160, 2355, false}, {"enlarged", 5160, 4725, true},   {"900x700", 10530, 4605, false},
    {"maximised", 16230, 6855, false},  {"small", 3600, 1800, false},     {"flat", 27000, 2400, false},
    {"tall", 8000, 5000, false},        {"enlarged wide", 27000, 14500, true},
};

// Every number of the graph is drawn whole, with its sign, inside the picture, in a legible
// size, near its line and apart from every other number, with clear paper between its letters
// and the frame and between them and anything drawn in the grid (whose heavy lines reach half a
// pen beyond it); nothing but the numbers is drawn outside the grid; the dB numbers are as large
// as the frequency row. For every size of the box and every filter type.
TEST_F(FilterViewGraph, EveryNumberAppearsWholeAndApart) {
    struct Filter {
        FilterType type;
        int sections;
        std::initializer_list<const char*> boxes;
    };
    const Filter filters[] = {
        {FilterType::HighPass, 1, {"500"}},
        {FilterType::LowPass, 1, {"500"}},
        {FilterType::BandPass, 2, {"200", "5000"}},
        {FilterType::TwoWay, 2, {"20", "20000"}},
        {FilterType::ThreeWay, 4, {"300", "300", "3000", "3000"}},
        {FilterType::FourWay, 6, {"80", "250", "1000", "2500", "5000", "9000"}},
    };
    const std::vector<std::string> expected = allNumbers();
    const ui::Color white(255, 255, 255);
    for (const GraphSize& c : kGraphSizes)
        for (const Filter& filter : filters) {
            SCOPED_TRACE(std::string(c.name) + ", type " + std::to_string(code(filter.type)));
            setUpFilter(filter.type, filter.sections, filter.boxes);
            f.enlargedGraph = c.enlarged;
            f.responseGraph.move(100, 100, c.width, c.height);
            drawCrossoverGraph();
            const std::vector<GraphText>& texts = crossoverGraphTexts();
            const ui::Graphics& g = f.responseGraph.graphics;
            const double W = f.responseGraph.pixelWidth(), H = f.responseGraph.pixelHeight();

            std::vector<std::string> seen;
            for (const GraphText& t : texts) seen.push_back(t.text);
            std::sort(seen.begin(), seen.end());
            ASSERT_EQ(seen, expected);

            // The grid as drawn: its border, and the heavy lines' ink half a pen (and a pixel of
            // smoothing) beyond it.
            const double gridLeft = g.toPixels(X(20), 0).x, gridRight = g.toPixels(X(20000), 0).x;
            const double gridTop = g.toPixels(0, 5).y, gridBottom = g.toPixels(0, -50).y;
            const double reach = 1.5 + 1;

            ui::ImageCanvas probe(1, 1);
            const ui::ImageCanvas& img = f.responseGraph.visibleImage();
            for (std::size_t a = 0; a < texts.size(); ++a) {
                const GraphText& t = texts[a];
                EXPECT_GE(t.left, -0.01) << t.text;
                EXPECT_GE(t.top, -0.01) << t.text;
                EXPECT_LE(t.left + t.width, W + 0.01) << t.text;
                EXPECT_LE(t.top + t.height, H + 0.01) << t.text;
                EXPECT_GE(t.width + 0.01, probe.textWidth(t.text, t.font)) << t.text;
                EXPECT_GE(t.font.size * 96 / 72, 8 - 1e-9) << t.text;
                for (std::size_t b = a + 1; b < texts.size(); ++b) {
                    const GraphText& u = texts[b];
                    const bool across = t.left < u.left + u.width && u.left < t.left + t.width;
                    const bool down = t.top + 0.25 * t.height < u.top + 0.75 * u.height &&
                                      u.top + 0.25 * u.height < t.top + 0.75 * t.height;
                    EXPECT_FALSE(across && down) << t.text << " meets " << u.text;
                }
                // Its letters clear of the frame and of the grid's ink.
                const double inkTop = t.top + kInkTop * t.height, inkBottom = inkTop + kInkHeight * t.height;
                const double inkLeft = t.left, inkRight = t.left + t.width;
                EXPECT_GE(std::min({inkLeft, inkTop, W - inkRight, H - inkBottom}), 1) << t.text << " at the frame";
                const double apartAcross = std::max(gridLeft - inkRight, inkLeft - gridRight);
                const double apartDown = std::max(gridTop - inkBottom, inkTop - gridBottom);
                EXPECT_GE(std::max(apartAcross, apartDown), 1.5 + 1.5) << t.text << " at the grid";
                // Near its line: a dB number beside it, a frequency under it.
                const bool db = a < 12;
                if (db) {
                    const double line = g.toPixels(0, 3.33 * std::stod(t.text)).y;
                    const double pitch = std::abs(g.toPixels(0, 0).y - g.toPixels(0, 10).y);
                    EXPECT_NEAR(t.top + t.height / 2, line, 0.5 * pitch) << t.text;
                    EXPECT_GE(t.font.size, texts.back().font.size - 1e-9) << t.text << " as large as the row";
                    EXPECT_GE(t.height, texts.back().height) << t.text << " as large as the row";
                }
                // Drawn where it was placed.
                int ink = 0;
                for (int y = static_cast<int>(t.top); y < t.top + t.height && y < H; ++y)
                    for (int x = static_cast<int>(t.left); x < t.left + t.width && x < W; ++x)
                        if (img.pixel(x, y) != white) ++ink;
                EXPECT_GT(ink, 3) << t.text;
            }
            // Outside the grid's ink nothing but the numbers' letters (with their smoothing, and
            // digits that the face makes a little taller).
            auto inLetters = [&](int x, int y) {
                return std::any_of(texts.begin(), texts.end(), [&](const GraphText& t) {
                    const double top = t.top + kInkTop * t.height;
                    return x >= t.left - 1.5 && x <= t.left + t.width + 1.5 && y >= top - 1.5 &&
                           y <= top + kInkHeight * t.height + 1.5;
                });
            };
            int strays = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const bool inGrid = x >= gridLeft - reach && x <= gridRight + reach && y >= gridTop - reach &&
                                        y <= gridBottom + reach;
                    if (!inGrid && img.pixel(x, y) != white && !inLetters(x, y)) ++strays;
                }
            EXPECT_EQ(strays, 0) << "pixels drawn outside the grid and the numbers";
            // The left column stands left of the grid; the row under it keeps its order.
            for (std::size_t k = 0; k < 6; ++k) EXPECT_LE(texts[k].left + texts[k].width, gridLeft) << k;
            for (std::size_t k = 13; k < texts.size(); ++k) EXPECT_LT(texts[k - 1].left, texts[k].left) << k;
        }
    f.enlargedGraph = false;
}

// Enlarging the graph by a double-click and shrinking it back draws the graph as a window that
// opens at that size draws it, and so does enlarging it again.
TEST_F(FilterViewGraph, EnlargingAndShrinkingDrawAsAFreshGraph) {
    setUpFilter(FilterType::FourWay, 6, {"80", "250", "1000", "2500", "5000", "9000"});
    f.workArea.move(1440, 600, 5160, 4710);
    auto picture = [&] {
        const ui::ImageCanvas& img = f.responseGraph.visibleImage();
        std::vector<ui::Color> pixels;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) pixels.push_back(img.pixel(x, y));
        return pixels;
    };
    struct Drawn {
        ui::Rect at;
        std::vector<ui::Color> pixels;
        std::vector<std::string> texts;
    };
    auto drawn = [&] {
        Drawn d{f.responseGraph.geometry(), picture(), {}};
        for (const GraphText& t : crossoverGraphTexts())
            d.texts.push_back(t.text + " " + std::to_string(t.left) + "," + std::to_string(t.top) + " " +
                              std::to_string(t.font.size) + "/" + std::to_string(t.font.stretch));
        return d;
    };
    auto freshAt = [&](bool enlarged) {
        // Drawn at another size first, so that nothing is left of the drawing before.
        f.enlargedGraph = false;
        f.responseGraph.move(0, 0, 9000, 3000);
        drawCrossoverGraph();
        f.enlargedGraph = enlarged;
        placeCrossoverGraph();
        drawCrossoverGraph();
        return drawn();
    };
    const Drawn normal = freshAt(false), enlarged = freshAt(true);
    ASSERT_NE(normal.at, enlarged.at);

    f.enlargedGraph = false;
    placeCrossoverGraph();
    drawCrossoverGraph();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.responseGraph.onDblClick();
        const Drawn big = drawn();
        EXPECT_EQ(big.at, enlarged.at);
        EXPECT_EQ(big.texts, enlarged.texts);
        EXPECT_TRUE(big.pixels == enlarged.pixels) << "the enlarged picture";
        f.responseGraph.onDblClick();
        const Drawn small = drawn();
        EXPECT_EQ(small.at, normal.at);
        EXPECT_EQ(small.texts, normal.texts);
        EXPECT_TRUE(small.pixels == normal.pixels) << "the picture after shrinking";
    }
}

TEST_F(FilterViewGraph, AnEmptyFirstBoxDrawsSectionOneAt1000Hz) {
    setUpFilter(FilterType::HighPass, 0, {""});
    drawCrossoverGraph();
    EXPECT_EQ(filter().sectionFreq[1], 1000.0f);
    EXPECT_EQ(filter().sectionCount, 1);
    EXPECT_EQ(f.depthBox.text(), "") << "the box keeps its text";
    EXPECT_TRUE(markerAt(1, 1000));
}

TEST_F(FilterViewGraph, NothingIsDrawnWhileLoadingOrWhileTheSectionBoxesAreBusy) {
    setUpFilter(FilterType::HighPass, 1, {"500"});
    drawCrossoverGraph();
    ASSERT_TRUE(markerAt(1, 500));
    struct Case {
        const char* name;
        std::int16_t loadingDone;
        bool busy;
    };
    for (const Case& c : {Case{"loading", 0, false}, Case{"section boxes busy", -1, true}}) {
        clearPicture3();
        f.depthBox.tag.clear();
        f.sectionBoxesBusy = true;
        f.depthBox.setText("700");
        f.sectionBoxesBusy = c.busy;
        shell().loadingDone = c.loadingDone;
        drawCrossoverGraph();
        EXPECT_FALSE(inked(f.responseGraph)) << c.name;
        EXPECT_EQ(filter().sectionFreq[1], 500.0f) << c.name << ": the boxes are not read";
        f.sectionBoxesBusy = false;
        shell().loadingDone = -1;
        f.depthBox.setText("500");
    }
}

TEST_F(FilterViewGraph, ZeroAndNegativeSectionsDrawTheRestOfTheGraph) {
    setUpFilter(FilterType::TwoWay, 2, {"1000", "-500"});
    drawCrossoverGraph();
    EXPECT_TRUE(markerAt(1, 1000));
    EXPECT_TRUE(columnsOf(ui::paletteColor(2)).empty()) << "no marker for a section below 0 Hz";
    EXPECT_FALSE(columnsOf(ui::paletteColor(3)).empty()) << "its high-pass passes everything";
    EXPECT_TRUE(inked(f.valuePanels[1])) << "its panel keeps the heading and the impedance";
}

// A drag of a section marker, as the window system delivers it: in pixels of responseGraph.
TEST_F(FilterViewGraph, DraggingASectionMarkerWritesItsBoxAndRedraws) {
    setUpFilter(FilterType::TwoWay, 2, {"500", "3000"});
    drawCrossoverGraph();
    ASSERT_TRUE(markerAt(2, 3000));
    auto mouse = [&](int event, double x, double y = -20) {
        const ui::PointF p = f.responseGraph.graphics.toPixels(x, y);
        f.responseGraph.userMouse(event, ui::LeftButton, 0, p.x, p.y);
    };
    mouse(0, X(3000) + 30);
    EXPECT_EQ(f.graphDrag, (ResponseGraphDrag{GraphDragState::CrossoverMarker, 2}));
    mouse(1, X(6000));
    EXPECT_NEAR(shell().dragX, X(6000), 10) << "the band follows the mouse across the whole graph";
    EXPECT_EQ(f.responseGraph.mousePointer(), ui::MousePointer::SizeWE);
    mouse(1, X(8000));
    mouse(2, X(8000));
    EXPECT_EQ(f.graphDrag.state, GraphDragState::NotDragging);
    const double stored = filter().sectionFreq[2];
    EXPECT_NEAR(stored, 8000, 40);
    EXPECT_EQ(f.widthBox.text(), std::to_string(static_cast<int>(std::floor(stored))));
    // Redrawn: the marker stands at the new frequency only, and the bands are gone.
    EXPECT_TRUE(markerAt(2, stored));
    EXPECT_FALSE(markerAt(2, 3000));
    EXPECT_TRUE(markerAt(1, 500)) << "the other section stays";

    // A drag that ends on the frequency the box already shows still redraws, so no band stays.
    const int bandColumn = static_cast<int>(std::lround(f.responseGraph.graphics.toPixels(X(stored) + 400, 0).x));
    const int row = static_cast<int>(std::lround(f.responseGraph.graphics.toPixels(0, -45).y));
    const ui::Color before = f.responseGraph.visibleImage().pixel(bandColumn, row);
    mouse(0, X(stored));
    mouse(1, X(stored) + 400);
    ASSERT_NE(f.responseGraph.visibleImage().pixel(bandColumn, row), before) << "the band is on view";
    mouse(2, X(stored));
    EXPECT_EQ(f.widthBox.text(), std::to_string(static_cast<int>(std::floor(stored))));
    EXPECT_EQ(f.responseGraph.visibleImage().pixel(bandColumn, row), before);
}

}  // namespace
}  // namespace q2k
