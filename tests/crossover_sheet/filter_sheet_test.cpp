// The filter sheet: a title naming the filter type with "2000" in light grey after it, for every
// driver of the filter its schematic at (10 + 20 k, 20) and the lines of its value panel below,
// from y 60, and the crossover graph on the lower part of the page; recorded as the printer's
// page, and once as a real PDF.
#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "crossover/filter_sheet.h"
#include "crossover/values.h"
#include "model/filter_type.h"
#include "model/state.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "platform/types.h"
#include "forms/main_window.h"
#include "tests/support/gui_app.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k {
namespace {

using Op = ui::RecordingCanvas::Op;

// A small picture for the schematic slotCount (the schematic selection puts the real ones there).
ui::Picture schematic() {
    // The picture is 86 by 81, while expectSchematics wants each schematic in an 18 by 40 box of
    // page units. The checks therefore hold only if the sheet fits the picture to its slot rather
    // than drawing it at its own size.
    return ui::Picture::fromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='86' height='81'>"
        "<rect x='10' y='10' width='60' height='60' fill='#3050c0'/></svg>");
}

// Each test sets the design through the window's controls and the model, then prints the sheet
// into the printer's recorder. It then checks the recorded operations. The helpers below turn the
// sheet's 100 by 200 page units into pixels of the recorded page.
class FilterSheet : public testing::MainWindowTest {
protected:
    // The GUI application has to exist before the window, the pictures and the printer are used,
    // so it is made once for the whole suite.
    static void SetUpTestSuite() { testing::ensureGuiApplication("crossover_sheet_tests"); }

    ui::ScriptedHost host;
    // Declared after host, so the scope is built after the host it installs and destroyed before
    // it.
    ui::HostScope hostScope{host};
    testing::TempFolders folders;
    // A reference to the one shared printer, so the recorder mode set in SetUp carries through the
    // test until TearDown turns it off.
    ui::Printer& printer = ui::Printer::instance();

    void SetUp() override {
        folders.create("q2k-xsheet-");
        resetDesignState();
        testing::detachHandlers(f, {.frame = true, .check1 = true});
        f.responseGraph.move(100, 3600, 13800, 3600);
        f.f3dBLabel.setHeight(270);
        f.filterViewCheck.setValue(1);
        shell().loadingDone = -1;
        // All four slots hold a picture whatever the filter type. The picture counts in the tests
        // therefore show that the sheet draws only the slots its type uses.
        for (int k = 0; k < 4; ++k) f.schematicSlots[k].setPicture(schematic());
        // Recording is switched on last, after all the preparation. Turning it on after it was off
        // starts with no recorded pages, as LongValueLinesStayInTheirColumns relies on.
        printer.useRecorder(true);
    }
    // Recording is switched off after each test, so the shared printer leaves recording mode
    // between tests.
    void TearDown() override { printer.useRecorder(false); }

    // Writes the type and the section count into the model, then puts each text into its section
    // box and its number into sectionFreq. sectionFreq is indexed from 1, so text i goes to index
    // i + 1. sectionBoxesBusy stays true while the boxes change and is cleared at the end.
    // UnderTheBusyWordTheGraphIsLeftOff shows that a sheet printed while it is set has no graph.
    void setUpFilter(FilterType type, int sections, std::initializer_list<const char*> texts) {
        FilterDesign& fd = filter();
        fd.filterType = code(type);
        fd.sectionCount = static_cast<std::int16_t>(sections);
        f.sectionBoxesBusy = true;
        ui::TextBox* boxes[] = {&f.depthBox,       &f.widthBox, &f.heightBox,
                                &f.extraLengthBox, &f.angleBox, &f.sixthSectionBox};
        int i = 0;
        for (const char* t : texts) {
            boxes[i]->setText(t);
            // The number also goes straight into the model, so the printed values follow the text
            // without relying on the box. std::stof also reads forms such as "1e-30".
            filter().sectionFreq[static_cast<std::size_t>(i + 1)] = std::stof(t);
            ++i;
        }
        f.sectionBoxesBusy = false;
    }

    // Always the first recorded page; a test that prints several sheets reads the others through
    // recordedPage(n).
    const ui::RecordingCanvas& page() const { return *printer.recordedPage(0); }
    // A point of the sheet's page coordinates (x 0..100, y 0..200) in the page's pixels.
    ui::PointF at(double x, double y) const {
        // Worked example: on a page 1000 by 1400 pixels, at(10, 60) gives (100, 420).
        return {x / 100 * page().width(), y / 200 * page().height()};
    }
    // Keeps the recorded order, so index 0 of ops("text") is the first text drawn, which is how
    // the tests find the title.
    std::vector<const Op*> ops(const std::string& kind) const {
        std::vector<const Op*> out;
        for (const Op& op : page().ops)
            if (op.kind == kind) out.push_back(&op);
        return out;
    }
    // The value lines: the texts between y 60 and 90 of the page (8 points, or smaller where a
    // line is too long for its column).
    std::vector<const Op*> valueTexts() const {
        // The band starts at 59 rather than 60 to give a margin around the first line. The lowest
        // panel line is at 84, well inside 90. The 8-point limit keeps out the 24-point title, and
        // the graph's numbers lie below y 100.
        std::vector<const Op*> out;
        for (const Op* op : ops("text"))
            if (op->points[0].y >= at(0, 59).y && op->points[0].y <= at(0, 90).y && op->font.size <= 8)
                out.push_back(op);
        return out;
    }
    // True when a value line with the text stands at (x, y).
    bool lineAt(const std::string& text, double x, double y) const {
        // The text must match whole and the position must lie within half a pixel both ways. A
        // line shortened to fit its column therefore does not match here.
        for (const Op* op : valueTexts())
            if (op->text == text && std::abs(op->points[0].x - at(x, 0).x) < 0.5 &&
                std::abs(op->points[0].y - at(0, y).y) < 0.5)
                return true;
        return false;
    }
    // Every line the value panels show stands in its slot's column, and nothing else does.
    void expectPanelsOnSheet(int slotCount) const {
        // The expected lines come from crossoverPanelLines on the inputs read back from the
        // current state. The sheet is thus checked against the panel computation itself rather
        // than against fixed strings. Slot k's column starts at x 10 + 20 k.
        const std::array<PanelLines, 4> panels = crossoverPanelLines(readCrossoverInputs());
        std::size_t expected = 0;
        for (int k = 0; k < slotCount; ++k)
            for (const PanelLine& l : panels[static_cast<std::size_t>(k)]) {
                EXPECT_TRUE(lineAt(l.text, 10 + 20 * k, l.y)) << "slot " << k << ": " << l.text;
                ++expected;
            }
        // Slots past slotCount must have no lines at all, so leaving those panels off the page
        // drops nothing.
        for (int k = slotCount; k < 4; ++k) EXPECT_TRUE(panels[static_cast<std::size_t>(k)].empty());
        // Equal counts mean no other small text lies in the value band.
        EXPECT_EQ(valueTexts().size(), expected);
    }
    void expectSchematics(int slotCount) const {
        // Pictures are taken in drawing order and expected in slot order. points[0] and points[1]
        // are checked as the top-left and bottom-right corners of the picture's box.
        const auto pictures = ops("picture");
        // An ASSERT in a void helper ends only the helper; the calling test carries on.
        ASSERT_EQ(pictures.size(), static_cast<std::size_t>(slotCount));
        for (int k = 0; k < slotCount; ++k) {
            const Op& p = *pictures[static_cast<std::size_t>(k)];
            EXPECT_NEAR(p.points[0].x, at(10 + 20 * k, 0).x, 0.5) << k;
            EXPECT_NEAR(p.points[0].y, at(0, 20).y, 0.5) << k;
            EXPECT_NEAR(p.points[1].x - p.points[0].x, at(18, 0).x, 0.5) << k;
            EXPECT_NEAR(p.points[1].y - p.points[0].y, at(0, 40).y, 0.5) << k;
        }
    }
    // The graph's markers and curves (pen width 6) lie on the lower part of the page, between
    // 100/170 and 155/170 of its height.
    std::size_t graphStrokes() const {
        std::size_t n = 0;
        for (const Op& op : page().ops) {
            if (op.width != 6) continue;
            ++n;
            for (const ui::PointF& p : op.points) {
                EXPECT_GE(p.y, 100.0 / 170 * page().height() - 0.5) << op.kind;
                EXPECT_LE(p.y, 155.0 / 170 * page().height() + 0.5) << op.kind;
            }
        }
        return n;
    }
    void expectAllFinite() const {
        // Looks at every recorded point and text, so a value made from an infinity or NaN shows up
        // even where no other check looks.
        for (const Op& op : page().ops) {
            for (const ui::PointF& p : op.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << op.kind;
            EXPECT_EQ(op.text.find("inf"), std::string::npos) << op.text;
            EXPECT_EQ(op.text.find("nan"), std::string::npos) << op.text;
        }
    }
};

TEST_F(FilterSheet, TwoWaySheetListsThePanelsLinesWithTheGraph) {
    // Orders of 2 make both sections 12 dB, on 8-ohm drivers. The L-pad is on with a scroll value
    // of 3, which the panel shows as 3 dB, and the conjugate link is on.
    setUpFilter(FilterType::TwoWay, 2, {"3000", "3000"});
    filter().sectionOrder[1] = 2;
    filter().sectionOrder[2] = 2;
    filter().driverImpedance[1] = 8;
    filter().driverImpedance[2] = 8;
    f.lpadCheck.setValue(1);
    f.lpadScroll.setValue(3);
    f.conjugateCheck.setValue(1);
    printFilterSheet();
    ASSERT_EQ(printer.pagesRecorded(), 1);

    // The title in black, "2000" in light grey right after it on the same line.
    const auto texts = ops("text");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Tvåvägsfilter beräknat med Quarnel ");
    EXPECT_EQ(texts[0]->color, ui::paletteColor(0));
    EXPECT_EQ(texts[0]->font.size, 24);
    EXPECT_NEAR(texts[0]->points[0].x, at(10, 0).x, 0.5);
    EXPECT_NEAR(texts[0]->points[0].y, at(0, 10).y, 0.5);
    EXPECT_EQ(texts[1]->text, "2000");
    EXPECT_EQ(texts[1]->color, ui::paletteColor(7));
    EXPECT_DOUBLE_EQ(texts[1]->points[0].y, texts[0]->points[0].y);
    // The grey "2000" starts more than 100 pixels right of the title's start, so it follows the
    // title instead of lying over it.
    EXPECT_GT(texts[1]->points[0].x, texts[0]->points[0].x + 100);

    expectSchematics(2);
    // The low-pass of slot 0 with the conjugate link, the high-pass of slot 1 with the L-pad.
    EXPECT_TRUE(lineAt("Lågpass filter 12dB 3000Hz", 10, 60));
    // 0.60 mH and 4.67 µF are the same values as in the 12 dB two-way case of values_test, since
    // the frequency and the impedance match. R1 = 10.00 Ohm is 1.25 times the 8 ohms, as 5.00 is
    // for 4 ohms there.
    EXPECT_TRUE(lineAt("L1=0.60mH", 10, 63));
    EXPECT_TRUE(lineAt("C1=4.67µF", 10, 66));
    EXPECT_TRUE(lineAt("Impedans 8Ohm", 10, 69));
    EXPECT_TRUE(lineAt("R1=10.00Ohm", 10, 75));
    EXPECT_TRUE(lineAt("C2=33.00µF", 10, 78));
    EXPECT_TRUE(lineAt("Högpass filter 12dB 3000Hz", 30, 60));
    EXPECT_TRUE(lineAt("C1=4.67µF", 30, 63));
    EXPECT_TRUE(lineAt("L1=0.60mH", 30, 66));
    EXPECT_TRUE(lineAt("R2=19.39Ohm", 30, 78));
    EXPECT_TRUE(lineAt("Dämpning=3 dB", 30, 81));
    expectPanelsOnSheet(2);

    // The graph: two markers and two curves.
    EXPECT_GT(graphStrokes(), 100u);
    std::size_t markers = 0;
    for (const Op* op : ops("line"))
        if (op->width == 6 && (op->color == ui::paletteColor(1) || op->color == ui::paletteColor(2))) ++markers;
    EXPECT_EQ(markers, 2u);
    expectAllFinite();
}

TEST_F(FilterSheet, FourWaySheetPrintsFourColumns) {
    // Section 1 feeds slot 0, sections 2–3 and 4–5 the two band-passes, and section 6 slot 3. The
    // checked titles bear this out, with orders 3 and 2 giving 18 dB at 250 Hz and 12 dB at 5000
    // Hz.
    setUpFilter(FilterType::FourWay, 6, {"250", "250", "1000", "1000", "5000", "5000"});
    const float orders[] = {3, 2, 1, 3, 2, 2};
    for (int s = 1; s <= 6; ++s) filter().sectionOrder[static_cast<std::size_t>(s)] = orders[s - 1];
    printFilterSheet();
    ASSERT_EQ(printer.pagesRecorded(), 1);
    EXPECT_EQ(ops("text")[0]->text, "Fyrvägsfilter beräknat med Quarnel ");
    expectSchematics(4);
    EXPECT_TRUE(lineAt("Lågpass filter 18dB 250Hz", 10, 60));
    EXPECT_TRUE(lineAt("250Hz, 1000Hz", 30, 63));
    EXPECT_TRUE(lineAt("C3=5.60µF", 50, 78));
    EXPECT_TRUE(lineAt("Högpass filter 12dB 5000Hz", 70, 60));
    expectPanelsOnSheet(4);
    EXPECT_GT(graphStrokes(), 100u);
    expectAllFinite();
}

TEST_F(FilterSheet, TitleOfEveryFilterType) {
    struct Case {
        FilterType type;
        const char* title;
        std::size_t pictures;  // one schematic per driver slot
    };
    const Case cases[] = {
        {FilterType::HighPass, "Högpassfilter beräknat med Quarnel ", 1},
        {FilterType::LowPass, "Lågpassfilter beräknat med Quarnel ", 1},
        {FilterType::BandPass, "Bandpassfilter beräknat med Quarnel ", 1},
        {FilterType::TwoWay, "Tvåvägsfilter beräknat med Quarnel ", 2},
        {FilterType::ThreeWay, "Trevägsfilter beräknat med Quarnel ", 3},
        {FilterType::FourWay, "Fyrvägsfilter beräknat med Quarnel ", 4},
    };
    // Pages are not cleared between cases, so the sheet of the k-th case is recorded page k.
    int page = 0;
    for (const Case& c : cases) {
        // Six sections are set for every type. Types with fewer drivers show by their picture
        // count that they print only their own slots.
        setUpFilter(c.type, 6, {"500", "500", "5000", "5000", "8000", "8000"});
        printFilterSheet();
        const ui::RecordingCanvas& pg = *printer.recordedPage(page++);
        std::size_t pictures = 0;
        for (const Op& op : pg.ops) pictures += op.kind == "picture" ? 1 : 0;
        ASSERT_FALSE(pg.ops.empty());
        EXPECT_EQ(pg.ops[0].text, c.title);
        // The title is the first op on every page, and its colour is checked on each, so the grey
        // of the previous sheet's "2000" must not carry over.
        EXPECT_EQ(pg.ops[0].color, ui::paletteColor(0)) << "every sheet's title is black, also after another sheet";
        EXPECT_EQ(pictures, c.pictures) << c.title;
    }
}

TEST_F(FilterSheet, ZeroFrequencyAndImpedanceLeaveTheirLinesOut) {
    // The second section is at 0 Hz, and driver 1 is at 0 ohms. The low-pass still shows L1 as
    // 0.00 mH, while the high-pass shows no capacitor line. Its impedance line stays at 66. No
    // order is set, and the titles expect 6 dB.
    setUpFilter(FilterType::TwoWay, 2, {"3000", "0"});
    filter().driverImpedance[1] = 0;
    printFilterSheet();
    EXPECT_TRUE(lineAt("Lågpass filter 6dB 3000Hz", 10, 60));
    EXPECT_TRUE(lineAt("L1=0.00mH", 10, 63));
    EXPECT_TRUE(lineAt("Högpass filter 6dB 0Hz", 30, 60));
    EXPECT_TRUE(lineAt("Impedans 4Ohm", 30, 66));
    expectPanelsOnSheet(2);
    expectAllFinite();
}

TEST_F(FilterSheet, PrintingTwiceGivesTheSamePageAndKeepsTheState) {
    setUpFilter(FilterType::ThreeWay, 4, {"500", "500", "5000", "5000"});
    f.lpadCheck.setValue(1);
    // A copy of the model taken before printing; together with the two whole logs, it shows that
    // printing reads the state without changing it.
    const FilterDesign before = filter();
    printFilterSheet();
    printFilterSheet();
    ASSERT_EQ(printer.pagesRecorded(), 2);
    EXPECT_EQ(printer.recordedPage(0)->log, printer.recordedPage(1)->log);
    EXPECT_EQ(filter().sectionFreq, before.sectionFreq);
    EXPECT_EQ(filter().sectionCount, before.sectionCount);
    EXPECT_EQ(filter().sectionOrder, before.sectionOrder);
}

// Extreme but typeable values give long component values: each line stays within its own
// column, in smaller letters or cut at the column's end, and every line keeps its place.
TEST_F(FilterSheet, LongValueLinesStayInTheirColumns) {
    struct Case {
        const char* name;
        FilterType type;
        int sections;
        std::initializer_list<const char*> freqs;
        float impedance;
    };
    const Case cases[] = {
        {"a section of 1e-30 Hz", FilterType::FourWay, 6, {"1e-30", "250", "1000", "1e-30", "5000", "1e-30"}, 4},
        {"an impedance of 9e9", FilterType::FourWay, 6, {"250", "250", "1000", "1000", "5000", "5000"}, 9e9f},
        {"both, two-way", FilterType::TwoWay, 2, {"1e-30", "1e-30"}, 9e9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switching the recorder off and on again starts each case with no recorded pages, so its
        // sheet is page 0, where page() looks.
        printer.useRecorder(false);
        printer.useRecorder(true);
        setUpFilter(c.type, c.sections, c.freqs);
        // All four driver impedances are set, so every slot a four-way filter uses gets the
        // extreme value.
        for (int d = 1; d <= 4; ++d) filter().driverImpedance[static_cast<std::size_t>(d)] = c.impedance;
        f.lpadCheck.setValue(1);
        f.conjugateCheck.setValue(1);
        printFilterSheet();
        ASSERT_EQ(printer.pagesRecorded(), 1);
        const std::array<PanelLines, 4> panels = crossoverPanelLines(readCrossoverInputs());
        const std::vector<const Op*> lines = valueTexts();
        std::size_t expected = 0;
        for (const PanelLines& p : panels) expected += p.size();
        EXPECT_EQ(lines.size(), expected);
        bool anyLong = false;
        for (const Op* op : lines) {
            const double left = op->points[0].x;
            // The column comes from the line's left edge. A line starting at 30 % of the page
            // width gives (30 − 10) / 20 = 1, which is slot 1.
            const int column = static_cast<int>(std::lround((left / page().width() * 100 - 10) / 20));
            ASSERT_GE(column, 0);
            const double width = page().textWidth(op->text, op->font);
            // The text must end before the next column starts, at 10 + 20 (column + 1) page units;
            // for the last column that is x 90.
            EXPECT_LE(left + width, at(10 + 20 * (column + 1), 0).x) << op->text;
            // Letters may shrink to no less than 60 % of 8 points, which is 4.8 points.
            EXPECT_GE(op->font.size, 8 * 0.6 - 1e-9) << op->text;
            anyLong = anyLong || op->font.size < 8;
            // The line is the panel's own, or the start of it.
            bool found = false;
            // A shortened line passes when it is a non-empty start of a panel line of its own
            // column, at that line's height.
            for (const PanelLine& l : panels[static_cast<std::size_t>(column)])
                found = found || (l.text.rfind(op->text, 0) == 0 && !op->text.empty() &&
                                  std::abs(op->points[0].y - at(0, l.y).y) < 0.5);
            EXPECT_TRUE(found) << op->text;
        }
        // Each case must really produce a shrunk line; otherwise the width checks above would not
        // test any shrinking.
        EXPECT_TRUE(anyLong) << "the case has lines too long for their column";
    }
}

// The sheet's graph prints every number whole, on the page and apart from the others (the
// lowest dB numbers and the first and last frequencies share the corners).
TEST_F(FilterSheet, GraphNumbersStandApart) {
    // Sections at 500 and 3000 Hz. Texts below y 100 are taken as the graph's numbers, and this
    // graph has 23 of them.
    setUpFilter(FilterType::TwoWay, 2, {"500", "3000"});
    printFilterSheet();
    std::vector<const Op*> numbers;
    for (const Op* op : ops("text"))
        if (op->points[0].y > at(0, 100).y) numbers.push_back(op);
    ASSERT_EQ(numbers.size(), 23u);
    for (std::size_t a = 0; a < numbers.size(); ++a) {
        const Op& t = *numbers[a];
        const double tw = page().textWidth(t.text, t.font), th = page().textHeight(t.font);
        EXPECT_NE(t.text.front(), ' ');
        EXPECT_GE(t.points[0].x, 0);
        // Each number must start on the page and end within its width.
        EXPECT_LE(t.points[0].x + tw, page().width());
        for (std::size_t b = a + 1; b < numbers.size(); ++b) {
            const Op& u = *numbers[b];
            const double uw = page().textWidth(u.text, u.font), uh = page().textHeight(u.font);
            // Two numbers meet when their horizontal extents overlap and so do their middle halves
            // in height, from a quarter to three quarters of the height below the point. Texts
            // whose outer edges touch are therefore still accepted.
            const bool across = t.points[0].x < u.points[0].x + uw && u.points[0].x < t.points[0].x + tw;
            const bool down = t.points[0].y + 0.25 * th < u.points[0].y + 0.75 * uh &&
                              u.points[0].y + 0.25 * uh < t.points[0].y + 0.75 * th;
            EXPECT_FALSE(across && down) << t.text << " meets " << u.text;
        }
    }
}

TEST_F(FilterSheet, UnderTheBusyWordTheGraphIsLeftOff) {
    setUpFilter(FilterType::HighPass, 1, {"500"});
    // Set after setUpFilter, which clears the flag, so the sheet is printed while it is set. The
    // panel line is still printed, but no width-6 stroke appears.
    f.sectionBoxesBusy = true;
    printFilterSheet();
    ASSERT_EQ(printer.pagesRecorded(), 1);
    EXPECT_TRUE(lineAt("Högpass filter 6dB 500Hz", 10, 60));
    EXPECT_EQ(graphStrokes(), 0u);
}

TEST_F(FilterSheet, ARealJobWritesOnePdfPage) {
    printer.useRecorder(false);
    // Skipped where a default printer exists. Otherwise the job goes to the PDF fallback path in
    // the temporary data folder.
    if (printer.hasDefaultPrinter()) GTEST_SKIP() << "a real printer is installed; nothing is sent to it";
    const std::string pdf = (folders.data() / "utskrift.pdf").string();
    printer.setPdfFallbackPath(pdf);
    setUpFilter(FilterType::FourWay, 6, {"250", "250", "1000", "1000", "5000", "5000"});
    f.lpadCheck.setValue(1);
    f.conjugateCheck.setValue(1);
    printFilterSheet();
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Type /Page" is counted in three forms, so "/Type /Pages" is not
    // counted. The total must be exactly one page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>") + bytes.count("/Type /Page "), 1);
}

}  // namespace
}  // namespace q2k
