// The response graph drawn off-screen in responseGraph: the curve, the markers, the labels, the
// colour alternation, the guards, the enlarged graph and the cabin-gain check box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/design.h"
#include "design/response_graph.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/types.h"
#include "forms/main_window.h"
#include "tests/support/gui_app.h"
#include "tests/support/view_flags.h"

using namespace q2k;

namespace {

constexpr ui::Color kRed = ui::paletteColor(12);
constexpr ui::Color kMagenta = ui::paletteColor(13);
constexpr ui::Color kGreen = ui::paletteColor(2);
constexpr ui::Color kBrown = ui::paletteColor(6);
constexpr ui::Color kPurple = ui::paletteColor(5);
constexpr ui::Color kWhite = ui::paletteColor(15);

class GraphRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() { q2k::testing::ensureGuiApplication("design_graph_tests"); }

    void SetUp() override {
        resetDesignState();
        shell().loadingDone = -1;
        results().fb1 = 35;
        results().fb2 = 70;
        MainWindow& w = mainWindow();
        // The box view, the cabin gain unticked and a blank graph, whatever an earlier test left.
        setMainView(MainView::BoxView);
        w.gainCheck.setValue(0);
        w.sedanCarItem.setChecked(true);
        // The graph of a window of about 1280 x 800 pixels: 530 x 313 pixels.
        w.responseGraph.move(8300, 5000, 7950, 4700);
        w.responseGraph.graphics.setAutoRedraw(true);
        w.responseGraph.graphics.cls();
        w.responseGraph.graphics.setAutoRedraw(false);
        shell().curveOverlay = 0;
    }

    static ui::PictureBox& pic() { return mainWindow().responseGraph; }

    static ui::Color pixelAt(int x, int y) { return pic().visibleImage().pixel(x, y); }

    // True when a pixel of the colour lies within `radius` pixels of the graph point.
    static bool colourNear(double gx, double gy, ui::Color c, int radius = 2) {
        const ui::PointF p = pic().graphics.toPixels(gx, gy);
        const int cx = static_cast<int>(std::lround(p.x)), cy = static_cast<int>(std::lround(p.y));
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x < 0 || y < 0 || x >= pic().pixelWidth() || y >= pic().pixelHeight()) continue;
                if (pixelAt(x, y) == c) return true;
            }
        return false;
    }

    static int countColour(ui::Color c) {
        int n = 0;
        for (int y = 0; y < pic().pixelHeight(); ++y)
            for (int x = 0; x < pic().pixelWidth(); ++x)
                if (pixelAt(x, y) == c) ++n;
        return n;
    }

    // How many of the sample heights show the colour on the vertical line at x.
    static int columnHits(double x, ui::Color c) {
        int hits = 0;
        for (double y = -45; y <= 45; y += 10)
            if (colourNear(x, y, c, 1)) ++hits;
        return hits;
    }

    // A label's rectangle in graph units: left, right, top, bottom.
    struct Box {
        double left, right, top, bottom;
        double centreX() const { return (left + right) / 2; }
        double centreY() const { return (top + bottom) / 2; }
    };
    static Box graphBox(const ui::Control& c) {
        const double tpp = pic().twipsPerPixelX();
        const ui::PointF a = pic().graphics.fromPixels(c.left() / tpp, c.top() / tpp);
        const ui::PointF b = pic().graphics.fromPixels((c.left() + c.width()) / tpp, (c.top() + c.height()) / tpp);
        return {a.x, b.x, a.y, b.y};
    }
    // One pixel in graph units, across and up.
    static double pixelX() { return 1 / std::abs(pic().graphics.pixelsPerUnitX()); }
    static double pixelY() { return 1 / std::abs(pic().graphics.pixelsPerUnitY()); }

    static std::vector<ui::Label*> labels() {
        MainWindow& w = mainWindow();
        return {&w.f3dBLabel,   &w.f3dBUnitLabel,  &w.lowFrequencyLabel, &w.highFrequencyLabel,
                &w.zeroDbLabel, &w.minus15DbLabel, &w.plus15DbLabel,     &w.dbUnitLabel};
    }
};

TEST_F(GraphRender, DefaultDesignCurvePassesThroughTheComputedPoints) {
    drawResponseGraph();
    const std::vector<CurvePoint> curve = responseCurve(readResponseInputs());
    ASSERT_EQ(curve.size(), 51u);
    int inside = 0;
    for (const CurvePoint& p : curve) {
        if (p.y < -59 || p.y > 59) continue;
        ++inside;
        EXPECT_TRUE(colourNear(p.f, p.y, kRed)) << "f " << p.f << " y " << p.y;
    }
    EXPECT_GT(inside, 40);
    // The first drawing after start clears the picture and draws in light red.
    EXPECT_EQ(shell().curveOverlay, 1);
    EXPECT_EQ(countColour(kMagenta), 0);
    // The Fb1 marker of the vented box.
    EXPECT_GE(columnHits(35, kBrown), 8);
}

TEST_F(GraphRender, SecondDrawingGoesOverTheFirstAndTheThirdClears) {
    drawResponseGraph();
    const std::vector<CurvePoint> first = responseCurve(readResponseInputs());
    // A recalculation's second pass draws the final curve over the first one.
    results().fb1 = 45;
    drawResponseGraph();
    EXPECT_EQ(shell().curveOverlay, 0);
    const std::vector<CurvePoint> second = responseCurve(readResponseInputs());
    int redLeft = 0, apart = 0;
    for (std::size_t k = 0; k < first.size(); ++k) {
        if (std::abs(second[k].y) < 59) {
            EXPECT_TRUE(colourNear(second[k].f, second[k].y, kMagenta)) << second[k].f;
        }
        if (std::abs(first[k].y) < 59 && std::abs(first[k].y - second[k].y) > 4) {
            ++apart;
            if (colourNear(first[k].f, first[k].y, kRed)) ++redLeft;
        }
    }
    EXPECT_GT(apart, 3);
    EXPECT_EQ(redLeft, apart);  // the first curve is still there where the two differ
    drawResponseGraph();
    EXPECT_EQ(shell().curveOverlay, 1);
    EXPECT_EQ(countColour(kMagenta), 0);
    EXPECT_GT(countColour(kRed), 100);
}

TEST_F(GraphRender, F3MarkerSitsAtTheFrequencyOfItsLabel) {
    box().f3dB = " 38.4";
    drawResponseGraph();
    MainWindow& w = mainWindow();
    EXPECT_EQ(w.f3dBUnitLabel.caption(), " 38.4Hz");
    EXPECT_EQ(w.f3dBLabel.caption(), "F-3dB");
    const double f = leadingNumber(w.f3dBUnitLabel.caption());
    EXPECT_DOUBLE_EQ(f, 38.4);
    EXPECT_GE(columnHits(f, kGreen), 8);
    EXPECT_LE(columnHits(f + 3, kGreen), 0);
    // "F-3dB" is centred on the marker and stands on the plot's top edge (51 units, or lower when
    // the picture's top edge would cut it off).
    EXPECT_NEAR(graphBox(w.f3dBLabel).centreX(), f, 1.5 * pixelX());
    EXPECT_LE(graphBox(w.f3dBLabel).bottom, 51 + 1.5 * pixelY());
    EXPECT_GE(graphBox(w.f3dBLabel).bottom, 50 - pixelY());
    // Under the marker the value would cover the numbers 30 and 40: it stands on the foot of the
    // plotting area instead, just right of the marker, on the picture's background.
    EXPECT_GT(graphBox(w.f3dBUnitLabel).left, f);
    EXPECT_LT(graphBox(w.f3dBUnitLabel).left, f + 6 * pixelX());
    EXPECT_GE(graphBox(w.f3dBUnitLabel).bottom, -50);
    EXPECT_LE(graphBox(w.f3dBUnitLabel).bottom, -50 + 3 * pixelY());
    EXPECT_FALSE(w.f3dBUnitLabel.transparent());
}

// Where the Hz numbers leave room (a wide, low graph), the value stands centred under its
// marker, below the plotting area, as the other captions of that row do.
TEST_F(GraphRender, F3ValueStandsUnderItsMarkerWhereTheRowHasRoom) {
    pic().move(100, 100, 27000, 3000);
    box().f3dB = " 35";
    drawResponseGraph();
    MainWindow& w = mainWindow();
    EXPECT_NEAR(graphBox(w.f3dBUnitLabel).centreX(), 35, 1.5 * pixelX());
    EXPECT_NEAR(graphBox(w.f3dBUnitLabel).top, -50, 1.5 * pixelY());
    EXPECT_TRUE(w.f3dBUnitLabel.transparent());
}

TEST_F(GraphRender, LabelsCarryTheirCaptionsAroundThePlot) {
    drawResponseGraph();
    MainWindow& w = mainWindow();
    const double size = pic().height() / 300.0;
    for (ui::Label* l : labels()) {
        EXPECT_TRUE(l->visible()) << l->name();
        EXPECT_NEAR(l->font().size, size, 1e-9) << l->name();
    }
    EXPECT_EQ(w.lowFrequencyLabel.caption(), "20Hz");
    EXPECT_EQ(w.highFrequencyLabel.caption(), "120Hz");
    EXPECT_EQ(w.zeroDbLabel.caption(), "0");
    EXPECT_EQ(w.minus15DbLabel.caption(), "-15");
    EXPECT_EQ(w.plus15DbLabel.caption(), "15");
    EXPECT_EQ(w.dbUnitLabel.caption(), "dB");
    EXPECT_EQ(w.f3dBUnitLabel.caption(), " 40Hz");
    const double px = 1.5 * pixelX(), py = 1.5 * pixelY();
    EXPECT_NEAR(graphBox(w.lowFrequencyLabel).centreX(), 20, px);
    EXPECT_NEAR(graphBox(w.lowFrequencyLabel).top, -50, py);
    EXPECT_NEAR(graphBox(w.highFrequencyLabel).centreX(), 120, px);
    EXPECT_NEAR(graphBox(w.highFrequencyLabel).top, -50, py);
    EXPECT_NEAR(graphBox(w.zeroDbLabel).right, 10, px);
    EXPECT_NEAR(graphBox(w.zeroDbLabel).centreY(), 0, py);
    EXPECT_NEAR(graphBox(w.minus15DbLabel).right, 10, px);
    EXPECT_NEAR(graphBox(w.minus15DbLabel).centreY(), -50, py);
    EXPECT_NEAR(graphBox(w.plus15DbLabel).right, 10, px);
    EXPECT_NEAR(graphBox(w.plus15DbLabel).centreY(), 51, py);
    EXPECT_NEAR(graphBox(w.dbUnitLabel).left, 10, px);
    EXPECT_NEAR(graphBox(w.dbUnitLabel).bottom, 50, py);
}

// The picture's own numbers never run under a label: the F-3dB value hides no Hz number.
TEST_F(GraphRender, NumbersKeepClearOfTheLabels) {
    // Below the plotting area only the numbers put ink on the picture (text is smoothed, so any
    // pixel that is not white counts).
    auto inkAt = [&](int x, int y) { return !(pixelAt(x, y) == kWhite); };
    auto inkPixelsUnder = [&](const ui::Control& c, double belowY) {
        const double tpp = pic().twipsPerPixelX();
        const int top = std::max(static_cast<int>(c.top() / tpp),
                                 static_cast<int>(std::lround(pic().graphics.toPixels(0, belowY).y)) + 2);
        int n = 0;
        for (int y = top; y < (c.top() + c.height()) / tpp && y < pic().pixelHeight(); ++y)
            for (int x = static_cast<int>(c.left() / tpp); x < (c.left() + c.width()) / tpp; ++x)
                if (x >= 0 && x < pic().pixelWidth() && inkAt(x, y)) ++n;
        return n;
    };
    for (const char* f3 : {"40", " 61.5", "108"}) {
        SCOPED_TRACE(f3);
        box().f3dB = f3;
        shell().curveOverlay = 0;
        drawResponseGraph();
        EXPECT_EQ(inkPixelsUnder(mainWindow().f3dBUnitLabel, -50), 0);
        EXPECT_EQ(inkPixelsUnder(mainWindow().highFrequencyLabel, -50), 0);
        EXPECT_EQ(inkPixelsUnder(mainWindow().lowFrequencyLabel, -50), 0);
    }
    // The Hz numbers away from the labels are printed: "80" below its grid line.
    const ui::PointF p = pic().graphics.toPixels(80, -52);
    int ink = 0;
    for (int y = static_cast<int>(p.y) - 3; y < static_cast<int>(p.y) + 6; ++y)
        for (int x = static_cast<int>(p.x) - 8; x < static_cast<int>(p.x) + 8; ++x)
            if (inkAt(x, y)) ++ink;
    EXPECT_GT(ink, 5);
}

// At every size the labels are readable, hold their whole caption and stay inside the picture.
TEST_F(GraphRender, LabelsStayReadableAndInsideAtEverySize) {
    struct Size {
        int width, height;
        bool enlarged;
    };
    for (const Size s : {Size{2130, 1792, false}, Size{3600, 2400, false}, Size{7950, 4700, false},
                         Size{11000, 7000, true}, Size{27000, 14500, true}}) {
        mainWindow().enlargedGraph = s.enlarged;
        pic().move(100, 100, s.width, s.height);
        drawResponseGraph();
        const double tpp = pic().twipsPerPixelX();
        for (ui::Label* l : labels()) {
            const std::string where = l->name() + " at " + std::to_string(s.width) + "x" + std::to_string(s.height);
            EXPECT_GE(l->font().size, 7.0) << where;
            ui::ImageCanvas probe(1, 1);
            EXPECT_GE(l->width() / tpp + 0.5, probe.textWidth(l->caption(), l->font())) << where;
            EXPECT_GE(l->height() / tpp + 0.5, probe.textHeight(l->font())) << where;
            EXPECT_GE(l->left(), 0) << where;
            EXPECT_GE(l->top(), 0) << where;
            EXPECT_LE(l->left() + l->width(), pic().pixelWidth() * tpp + 1) << where;
            EXPECT_LE(l->top() + l->height(), pic().pixelHeight() * tpp + 1) << where;
        }
        EXPECT_GE(pic().graphics.font.size, 6.0);
    }
}

// Every number of both scales and every caption is drawn whole, inside the picture, in a
// legible size, near its grid line and clear of every other text, at the main window's default
// size and at others, wherever the F-3dB marker stands.
TEST_F(GraphRender, EveryNumberAppearsWholeAndApart) {
    struct Case {
        int width, height;  // twips
        bool enlarged;
        const char* f3;
        bool roomy;  // at least the design size: letters of their own width or nearly
    };
    const Case cases[] = {
        {2130, 1822, false, " 53", true},  // the main window at its design size
        {2130, 1822, false, "25", true},    {2130, 1822, false, " 108.5", true},
        {1800, 1600, false, "40", false},   {3600, 2400, false, "61", true},
        {7950, 4700, false, " 38.4", true}, {11000, 7000, true, "47", true},
        {27000, 14500, true, "90", true},   {27000, 3000, false, "35", true},
    };
    std::vector<std::string> expected;
    for (int i = -12; i <= 12; i += 3)
        if (i != 0) expected.push_back(std::to_string(i));
    for (int i = 30; i <= 110; i += 10) expected.push_back(std::to_string(i));

    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " F3 " + c.f3);
        mainWindow().enlargedGraph = c.enlarged;
        pic().move(100, 100, c.width, c.height);
        box().f3dB = c.f3;
        shell().curveOverlay = 0;
        drawResponseGraph();
        const std::vector<GraphText>& texts = responseGraphTexts();
        const double W = pic().pixelWidth(), H = pic().pixelHeight();

        std::vector<std::string> numbers, names;
        for (const GraphText& t : texts) (t.name.empty() ? numbers : names).push_back(t.name.empty() ? t.text : t.name);
        std::sort(numbers.begin(), numbers.end());
        std::vector<std::string> sortedExpected = expected;
        std::sort(sortedExpected.begin(), sortedExpected.end());
        EXPECT_EQ(numbers, sortedExpected);
        EXPECT_EQ(names.size(), 8u);

        for (std::size_t a = 0; a < texts.size(); ++a) {
            const GraphText& t = texts[a];
            const std::string what = t.name.empty() ? "number " + t.text : t.name;
            // Whole and inside the picture.
            EXPECT_GE(t.left, -0.01) << what;
            EXPECT_GE(t.top, -0.01) << what;
            EXPECT_LE(t.left + t.width, W + 0.01) << what;
            EXPECT_LE(t.top + t.height, H + 0.01) << what;
            ui::ImageCanvas probe(1, 1);
            EXPECT_GE(t.width + 0.01, probe.textWidth(t.text, t.font)) << what;
            // Legible: at least 8 pixels high, letters at least three quarters of their width
            // (in a picture smaller than the window's design gives it, at least 60 per cent).
            EXPECT_GE(t.font.size * 96 / 72, 8 - 1e-9) << what;
            EXPECT_GE(t.font.stretch, c.roomy ? 75 : 60) << what;
            // Apart from every other text: the middle of their lines do not meet.
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const GraphText& u = texts[b];
                const bool across = t.left < u.left + u.width && u.left < t.left + t.width;
                const bool down = t.top + 0.25 * t.height < u.top + 0.75 * u.height &&
                                  u.top + 0.25 * u.height < t.top + 0.75 * t.height;
                EXPECT_FALSE(across && down) << what << " meets " << (u.name.empty() ? u.text : u.name);
            }
            if (!t.name.empty()) continue;
            // Near its grid line (where there is room for that).
            const double value = std::stod(t.text);
            const bool hz = value >= 30;
            const ui::PointF line = pic().graphics.toPixels(hz ? value : 0, hz ? 0 : 3.4 * value);
            if (c.roomy && hz) {
                EXPECT_NEAR(t.left + t.width / 2, line.x, 0.5 * std::abs(pic().graphics.pixelsPerUnitX()) * 10) << what;
            }
            if (c.roomy && !hz) {
                EXPECT_NEAR(t.top + t.height / 2, line.y, 0.5 * std::abs(pic().graphics.pixelsPerUnitY()) * 10.2)
                    << what;
            }
            // Drawn where it was placed.
            int ink = 0;
            for (int y = static_cast<int>(t.top); y < t.top + t.height && y < H; ++y)
                for (int x = static_cast<int>(t.left); x < t.left + t.width && x < W; ++x)
                    if (!(pixelAt(x, y) == kWhite)) ++ink;
            EXPECT_GT(ink, 3) << what;
        }
        // The labels stand where the layout put them, in its fonts.
        for (ui::Label* l : labels()) {
            const auto it = std::find_if(texts.begin(), texts.end(), [&](const GraphText& t) { return t.name == l->name(); });
            ASSERT_NE(it, texts.end()) << l->name();
            const double tpp = pic().twipsPerPixelX();
            EXPECT_NEAR(l->left() / tpp, it->left, 0.5) << l->name();
            EXPECT_NEAR(l->top() / tpp, it->top, 0.5) << l->name();
            EXPECT_EQ(l->font(), it->font) << l->name();
            EXPECT_EQ(l->caption(), it->text) << l->name();
        }
    }
}

// The layout is kept from drawing to drawing: whatever was drawn before, a state gets the layout
// it got the first time, and a change of size, of the enlarged graph, of the F-3dB point or of a
// label's face lays the texts out anew.
TEST_F(GraphRender, KeptLayoutFollowsEveryChangeOfItsInput) {
    struct State {
        int width, height;
        bool enlarged;
        const char* f3;
        const char* rowFace;  // the face of "20Hz" and "120Hz"
    };
    const State states[] = {
        {2130, 1822, false, " 53", "Tahoma"}, {2130, 1822, false, " 98", "Tahoma"},
        {2130, 1822, false, " 98", "Arial"},  {3600, 2400, false, " 98", "Arial"},
        {3600, 2400, true, " 98", "Arial"},   {1800, 1600, false, "40", "Arial"},
    };
    auto drawn = [&](const State& s) {
        mainWindow().enlargedGraph = s.enlarged;
        pic().move(100, 100, s.width, s.height);
        box().f3dB = s.f3;
        mainWindow().lowFrequencyLabel.setFontName(s.rowFace);
        mainWindow().highFrequencyLabel.setFontName(s.rowFace);
        drawResponseGraph();
        std::string out;
        for (const GraphText& t : responseGraphTexts()) {
            char line[200];
            std::snprintf(line, sizeof line, "%s|%s|%s %.3f %d|%.4f %.4f %.4f %.4f|%d%d\n", t.name.c_str(),
                          t.text.c_str(), t.font.name.c_str(), t.font.size, t.font.stretch, t.left, t.top, t.width,
                          t.height, t.opaque, t.alignRight);
            out += line;
        }
        return out;
    };
    std::vector<std::string> first;
    for (const State& s : states) {
        first.push_back(drawn(s));
        if (first.size() > 1) {
            EXPECT_NE(first.back(), first[first.size() - 2]) << "state " << first.size() - 1;
        }
    }
    for (std::size_t k : {5, 0, 4, 1, 3, 2, 0, 0, 5})
        EXPECT_EQ(drawn(states[k]), first[k]) << "state " << k;
}

TEST_F(GraphRender, EnlargedGraphShrinksTheLabelsAndLowersTheF3Value) {
    mainWindow().enlargedGraph = true;
    pic().move(100, 100, 15000, 9000);
    drawResponseGraph();
    for (ui::Label* l : labels()) EXPECT_NEAR(l->font().size, 9000 / 300.0 * (1 - 0.3001), 1e-9) << l->name();
    EXPECT_NEAR(graphBox(mainWindow().f3dBUnitLabel).top, -53, 1.5 * pixelY());
    EXPECT_NEAR(graphBox(mainWindow().lowFrequencyLabel).top, -50, 1.5 * pixelY());
}

TEST_F(GraphRender, NothingIsDrawnWhileLoadingOrInTheFilterView) {
    struct Guard {
        const char* name;
        std::int16_t loadingDone;
        int check1;
    };
    for (const Guard g : {Guard{"loading", 0, 0}, Guard{"filter view", -1, 1}}) {
        SCOPED_TRACE(g.name);
        shell().loadingDone = g.loadingDone;
        mainWindow().filterViewCheck.setValue(g.check1);
        driver().driverUnits = 0;
        driver().qts = 0;
        mainWindow().f3dBUnitLabel.setCaption("Hz");
        drawResponseGraph();
        EXPECT_EQ(shell().curveOverlay, 0);
        EXPECT_EQ(countColour(kWhite), pic().pixelWidth() * pic().pixelHeight());
        EXPECT_EQ(mainWindow().f3dBUnitLabel.caption(), "Hz");
        // The repairs are not made either.
        EXPECT_EQ(driver().driverUnits, 0);
        EXPECT_EQ(driver().qts, 0.0f);
    }
}

TEST_F(GraphRender, RepairsUnitsAndQtsBeforeDrawing) {
    driver().driverUnits = 0;
    driver().qts = 0;
    drawResponseGraph();
    EXPECT_EQ(driver().driverUnits, 1);
    EXPECT_FLOAT_EQ(driver().qts, 0.35f);
    EXPECT_GT(countColour(kRed), 100);
}

TEST_F(GraphRender, MarkersFollowTheBoxType) {
    struct Case {
        int type;
        bool fb1, fb2;
    };
    results().fb1 = 33;
    results().fb2 = 77;
    for (const Case c : {Case{1, true, false}, Case{6, true, false}, Case{0, false, false}, Case{-1, false, false},
                         Case{8, false, false}, Case{2, true, true}, Case{5, true, true}, Case{12, true, true},
                         Case{20, true, true}, Case{7, false, true}, Case{13, false, true}, Case{14, false, true},
                         Case{15, false, true}}) {
        box().boxType = static_cast<std::int16_t>(c.type);
        shell().curveOverlay = 0;  // clear for each type
        drawResponseGraph();
        EXPECT_EQ(columnHits(33, kBrown) >= 8, c.fb1) << "type " << c.type;
        EXPECT_EQ(columnHits(33, kBrown) == 0, !c.fb1) << "type " << c.type;
        EXPECT_EQ(columnHits(77, kPurple) >= 8, c.fb2) << "type " << c.type;
        EXPECT_EQ(columnHits(77, kPurple) == 0, !c.fb2) << "type " << c.type;
        EXPECT_GE(columnHits(40, kGreen), 8) << "type " << c.type;
    }
}

TEST_F(GraphRender, BoxLargerThanTheCarDrawsTheBoxResponseWithoutGain) {
    results().totalVolume = 5000;   // a sedan holds 1.8 m³
    mainWindow().gainCheck.userClick();  // ticking the gain draws the graph
    EXPECT_EQ(shell().curveOverlay, 1);
    ResponseInputs in = readResponseInputs();
    EXPECT_LT(in.cabinVolume, 0);
    in.cabinGain = false;
    for (const CurvePoint& p : responseCurve(in))
        if (std::abs(p.y) < 59) {
            EXPECT_TRUE(colourNear(p.f, p.y, kRed)) << p.f;
        }
}

class GraphHandlers : public GraphRender {
protected:
    void SetUp() override {
        GraphRender::SetUp();
        MainWindow& w = mainWindow();
        bindResponseGraphHandlers();
        w.workArea.move(1440, 600, 12000, 9000);
        w.frontView.move(150, 150, 11700, 4200);
        w.sideView.move(150, 4500, 5700, 4200);
        w.responseGraph.move(6300, 4500, 5550, 4200);
    }
};

TEST_F(GraphHandlers, DoubleClickEnlargesAndRestoresTheGraphInTheBoxView) {
    MainWindow& w = mainWindow();
    w.responseGraph.onDblClick();
    EXPECT_TRUE(w.enlargedGraph);
    EXPECT_TRUE(q2k::testing::viewFlagsAgree(MainView::EnlargedGraph, true));
    EXPECT_EQ(w.responseGraph.geometry(), (ui::Rect{100, 100, 11800, 8800}));
    EXPECT_FALSE(w.frontView.visible());
    EXPECT_FALSE(w.sideView.visible());
    EXPECT_EQ(shell().curveOverlay, 1);  // drawn at the new size
    EXPECT_NEAR(w.f3dBLabel.font().size, 8800 / 300.0 * (1 - 0.3001), 1e-9);
    EXPECT_GT(countColour(kRed), 100);

    w.responseGraph.onDblClick();
    EXPECT_FALSE(w.enlargedGraph);
    EXPECT_TRUE(q2k::testing::viewFlagsAgree(MainView::BoxView, false));
    // Beside the side view: left W/2 + 300, the side view's top and height, its width less its left.
    EXPECT_EQ(w.responseGraph.geometry(), (ui::Rect{6300, 4500, 5550, 4200}));
    EXPECT_TRUE(w.frontView.visible());
    EXPECT_TRUE(w.sideView.visible());
    EXPECT_NEAR(w.f3dBLabel.font().size, 4200 / 300.0, 1e-9);
}

TEST_F(GraphHandlers, DoubleClickInTheFilterViewResizesForTheCrossoverGraph) {
    MainWindow& w = mainWindow();
    w.filterViewButton.setBorderStyle(1);
    w.filterViewCheck.setValue(1);
    w.responseGraph.onDblClick();
    EXPECT_TRUE(w.enlargedGraph);
    EXPECT_TRUE(q2k::testing::viewFlagsAgree(MainView::FilterView, true));
    EXPECT_EQ(w.responseGraph.geometry(), (ui::Rect{0, 0, 12000, 9000}));
    w.responseGraph.onDblClick();
    EXPECT_FALSE(w.enlargedGraph);
    EXPECT_TRUE(q2k::testing::viewFlagsAgree(MainView::FilterView, false));
    EXPECT_EQ(w.responseGraph.geometry(), (ui::Rect{0, 4500, 12000, 4500}));
    EXPECT_EQ(shell().curveOverlay, 0);  // the response graph is not drawn in the filter view
    EXPECT_TRUE(w.frontView.visible());
}

TEST_F(GraphHandlers, TickingTheCabinGainRedrawsWithTheGain) {
    MainWindow& w = mainWindow();
    drawResponseGraph();
    EXPECT_EQ(shell().curveOverlay, 1);
    w.gainCheck.userClick();  // ticked: drawn over the last curve, in light magenta
    EXPECT_EQ(shell().curveOverlay, 0);
    ResponseInputs in = readResponseInputs();
    ASSERT_TRUE(in.cabinGain);
    for (const CurvePoint& p : responseCurve(in))
        if (std::abs(p.y) < 59) {
            EXPECT_TRUE(colourNear(p.f, p.y, kMagenta)) << p.f;
        }
    w.gainCheck.userClick();  // unticked: cleared, the box alone in light red
    EXPECT_EQ(shell().curveOverlay, 1);
    EXPECT_EQ(countColour(kMagenta), 0);
    in.cabinGain = false;
    for (const CurvePoint& p : responseCurve(in))
        if (std::abs(p.y) < 59) {
            EXPECT_TRUE(colourNear(p.f, p.y, kRed)) << p.f;
        }
}

}  // namespace
