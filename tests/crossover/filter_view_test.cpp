// The filter view: entering and leaving it, the filter types' sections and defaults, the section
// spinners' bounds, the section boxes' texts, and the settings written while it is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "crossover/crossover.h"
#include "crossover/filter_view.h"
#include "drawing/drawing.h"
#include "filter_fixture.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "shell/shell.h"
#include "tests/support/temp_folders.h"

using namespace q2k;

namespace {

class FilterView : public q2k::testing::FilterViewFixture {};

// ---------------------------------------------------------------- entering

TEST_F(FilterView, FirstEntryShowsTheHighPassTypeAt500) {
    ASSERT_EQ(filter().filterType, 0);
    f.Image25.userClick();

    EXPECT_TRUE(filterViewOn());
    EXPECT_EQ(f.Image25.borderStyle(), 1);
    EXPECT_EQ(f.Image25.picture().data, f.Image23.picture().data);
    EXPECT_EQ(f.Check1.tag, "");  // the busy word is gone again
    EXPECT_EQ(filter().filterType, 1);
    EXPECT_EQ(filter().sectionCount, 1);
    EXPECT_FLOAT_EQ(filter().sectionFreq[1], 500);
    EXPECT_EQ(f.Text3.text(), "500");
    EXPECT_EQ(f.VScroll4.value(), 500);
    // The palette in place of the rating panel; the high-pass picture in slot 0 only.
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_FALSE(f.Label13.visible());
    EXPECT_FALSE(f.Picture5.visible());
    EXPECT_EQ(slotPicture(0), 0);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(f.Image27[k].picture().data, f.Image28.picture().data) << k;
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(f.Image27[k].visible()) << k;
        EXPECT_TRUE(f.Picture14[k].visible()) << k;
    }
    // The graph in the lower half of the work area, the box views hidden.
    const int W = f.Picture4.width(), H = f.Picture4.height();
    EXPECT_EQ(f.Picture3.top(), H / 2);
    EXPECT_EQ(f.Picture3.left(), 100);
    EXPECT_EQ(f.Picture3.width(), W - 200);
    EXPECT_FALSE(f.Picture1.visible());
    EXPECT_FALSE(f.Picture2.visible());
    // The box view's captions and driver-count and thickness spinners give way.
    for (ui::Control* c : std::vector<ui::Control*>{&f.Option3, &f.Label26, &f.Option4, &f.Label16, &f.Label6,
                                                    &f.Label1, &f.Label28, &f.Label2, &f.Label30, &f.HScroll1,
                                                    &f.hscroll2, &f.Check3d1})
        EXPECT_FALSE(c->visible()) << c->name();
    // Every section box can be typed in, the depth too though it is the computed dimension.
    ASSERT_TRUE(f.Option1.value());
    EXPECT_TRUE(f.Text3.enabled());
    EXPECT_TRUE(f.VScroll4.enabled());
}

TEST_F(FilterView, EnteringFromTheDrawingPreviewEndsItAndThePreviewSwitchThenOnlyBeeps) {
    drawing().drawingViewShown = -1;
    toggleFilterView();
    EXPECT_EQ(drawing().drawingViewShown, 0);
    const int beeps = host.beeps;
    f.Image20.userClick();
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(drawing().drawingViewShown, 0);
}

// ---------------------------------------------------------------- filter types

struct TypeLook {
    int type;
    int sectionCount;
    int impedanceButtons;  // slots 0 .. n - 1
};

class FilterTypes : public FilterView, public ::testing::WithParamInterface<TypeLook> {};

TEST_P(FilterTypes, ShowTheirSectionBoxesOrderRowsAndImpedanceButtons) {
    const TypeLook t = GetParam();
    toggleFilterView();
    chooseType(6);  // everything shown first, so that the type must hide what it does not use
    chooseType(t.type);
    EXPECT_EQ(filter().filterType, t.type);
    EXPECT_EQ(filter().sectionCount, t.sectionCount);
    for (int s = 0; s < 6; ++s) {
        const bool shown = s < t.sectionCount;
        EXPECT_EQ(sectionBoxes()[s]->visible(), shown) << "box of section " << s + 1;
        EXPECT_EQ(sectionSpinners()[s]->visible(), shown) << "spinner of section " << s + 1;
        EXPECT_EQ(orderRows()[s]->visible(), shown) << "order row of section " << s + 1;
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.Command1[k].visible(), k < t.impedanceButtons) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(AllSix, FilterTypes,
                         ::testing::Values(TypeLook{1, 1, 1}, TypeLook{2, 1, 1}, TypeLook{3, 2, 1},
                                           TypeLook{4, 2, 2}, TypeLook{5, 4, 3}, TypeLook{6, 6, 4}));

// The defaults fill only sections still at 0, so frequencies carry over section by section.
struct DefaultsCase {
    const char* name;
    std::vector<int> types;          // chosen in this order after entering (which shows type 1)
    std::vector<std::string> boxes;  // the section boxes of the last type
};

class FilterDefaults : public FilterView, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(FilterDefaults, FillOnlySectionsAtZero) {
    const DefaultsCase& c = GetParam();
    toggleFilterView();
    for (int t : c.types) chooseType(t);
    for (std::size_t s = 0; s < c.boxes.size(); ++s) {
        EXPECT_EQ(sectionBoxes()[s]->text(), c.boxes[s]) << "section " << s + 1;
        EXPECT_FLOAT_EQ(filter().sectionFreq[s + 1], static_cast<float>(leadingNumber(c.boxes[s]))) << s + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FilterDefaults,
    ::testing::Values(DefaultsCase{"BandPassThenTwoWayKeeps500And3000", {3, 4}, {"500", "3000"}},
                      DefaultsCase{"TwoWayFirstGets1000And1000", {2, 4}, {"500", "1000"}},
                      DefaultsCase{"ThreeWayThenFourWayFillsOnly5And6",
                                   {5, 6},
                                   {"500", "500", "5000", "5000", "5000", "5000"}},
                      DefaultsCase{"FourWayAfterTheHighPass", {6}, {"500", "250", "1000", "1000", "5000", "5000"}},
                      DefaultsCase{"BackToTheHighPassKeepsSection1", {6, 1}, {"500"}}),
    [](const ::testing::TestParamInfo<DefaultsCase>& i) { return std::string(i.param.name); });

TEST_F(FilterView, ASectionAtZeroGetsTheDefaultAgainAtTheNextSetUp) {
    toggleFilterView();
    chooseType(3);
    filter().sectionFreq[2] = 0;  // as the graph stores an emptied box
    f.Text2.setText("");
    chooseType(4);
    EXPECT_EQ(f.Text2.text(), "1000");
}

// ---------------------------------------------------------------- the section boxes

TEST_F(FilterView, SpinnersSpan20To20000HzInTheViewAndTakeTheBoxViewsBoundsBackOnLeaving) {
    toggleFilterView();
    chooseType(6);
    for (ui::Spinner* s : sectionSpinners()) {
        EXPECT_EQ(s->min(), 20000) << s->name();
        EXPECT_EQ(s->max(), 20) << s->name();
    }
    // One arrow step on a 3000 Hz section moves it by one step, not into the box view's range.
    f.Text2.setText("3000");
    ASSERT_EQ(f.vscroll3.value(), 3000);
    f.vscroll3.userStep(+1);
    EXPECT_EQ(std::abs(f.vscroll3.value() - 3000), f.vscroll3.smallChange());
    EXPECT_EQ(leadingNumber(f.Text2.text()), f.vscroll3.value());

    toggleFilterView();
    for (ui::Spinner* s : {&f.VScroll4, &f.vscroll3, &f.vscroll2}) {
        EXPECT_EQ(s->min(), 1000) << s->name();
        EXPECT_EQ(s->max(), 100) << s->name();
    }
    EXPECT_EQ(f.vscroll1.min(), 1000);
    EXPECT_EQ(f.vscroll1.max(), 0);
    EXPECT_EQ(f.vscroll5.min(), 90);
    EXPECT_EQ(f.vscroll5.max(), 10);
    EXPECT_EQ(f.vscroll5.smallChange(), 1);
    // Each spinner stands at its box's number again.
    for (auto [box, spinner] : boxesAndSpinners())
        EXPECT_EQ(spinner->value(), roundHalfEven32(leadingNumber(box->text()))) << box->name();
}

TEST_F(FilterView, InInchesLeavingGivesTheInchBounds) {
    f.tummeny.userClick();
    ASSERT_TRUE(f.tummeny.checked());
    const std::string depth = f.Text3.text();
    toggleFilterView();
    toggleFilterView();
    for (ui::Spinner* s : {&f.VScroll4, &f.vscroll3, &f.vscroll2}) {
        EXPECT_EQ(s->min(), 100) << s->name();
        EXPECT_EQ(s->max(), 1) << s->name();
    }
    EXPECT_EQ(f.vscroll1.min(), 100);
    EXPECT_EQ(f.Text3.text(), depth);
    EXPECT_EQ(f.VScroll4.value(), roundHalfEven32(leadingNumber(depth)));
}

TEST_F(FilterView, WithADecimalCommaAFrequencyWithAFractionReadsBackAsStored) {
    setRegionalDecimalMark(',');
    toggleFilterView();
    filter().sectionFreq[1] = 500.5f;  // as the graph stores a typed 500.5
    chooseType(2);
    EXPECT_EQ(f.Text3.text(), "500.5");
    EXPECT_FLOAT_EQ(static_cast<float>(leadingNumber(f.Text3.text())), 500.5f);
    EXPECT_EQ(sectionFrequencyText(1234.25f), "1234.25");
    EXPECT_EQ(sectionFrequencyText(0.5f), "0.5");
}

TEST_F(FilterView, TypingASectionFrequencyMovesItsSpinnerOnly) {
    toggleFilterView();
    chooseType(6);
    const std::string width = filter().savedWidthText;
    const TextOrNumber storedWidth = box().boxWidth;
    markResultsUntouched();
    for (std::size_t s = 0; s < 6; ++s) {
        const int hz = 700 + 1000 * static_cast<int>(s);
        sectionBoxes()[s]->userSetText(std::to_string(hz));
        EXPECT_EQ(sectionSpinners()[s]->value(), hz) << "section " << s + 1;
    }
    EXPECT_EQ(box().boxWidth, storedWidth);  // the width handler took its filter-view branch
    EXPECT_EQ(filter().savedWidthText, width);
    EXPECT_FALSE(recalculated());
    // A number the spinner cannot take leaves it as it was.
    f.Text6.userSetText("99999");
    EXPECT_EQ(f.vscroll6.value(), 5700);
    // Stepping the sixth spinner writes its box.
    f.vscroll6.userStep(-1);
    EXPECT_EQ(leadingNumber(f.Text6.text()), f.vscroll6.value());
}

TEST_F(FilterView, TheSixthBoxDoesNothingInTheBoxView) {
    const int before = f.vscroll6.value();
    f.Text6.setText("1234");
    EXPECT_EQ(f.vscroll6.value(), before);
}

// ---------------------------------------------------------------- leaving

TEST_F(FilterView, LeavingRestoresTheFiveTextsWithoutSolvingAndRedrawsTheBoxViews) {
    f.Text3.setText("512");  // depth, the computed dimension
    f.Text2.setText("777");
    f.Text1.setText("444");
    f.Text5.setText("80");
    const std::array<std::string, 5> kept{f.Text3.text(), f.Text2.text(), f.Text1.text(), f.Text4.text(),
                                          f.Text5.text()};
    const TextOrNumber width = box().boxWidth, height = box().boxHeight, extra = box().extraLength;

    toggleFilterView();
    chooseType(6);
    for (std::size_t s = 0; s < 6; ++s) sectionBoxes()[s]->userSetText(std::to_string(2000 + s));
    // The views are blank now; leaving must draw them again.
    for (ui::PictureBox* p : {&f.Picture1, &f.Picture3}) {
        p->graphics.setAutoRedraw(true);
        p->graphics.cls();
    }
    markResultsUntouched();
    toggleFilterView();

    EXPECT_FALSE(filterViewOn());
    EXPECT_EQ(f.Image25.borderStyle(), 0);
    EXPECT_EQ(f.Image25.picture().data, f.Image24.picture().data);
    EXPECT_EQ(f.Check1.tag, "");
    EXPECT_EQ(f.Text3.text(), kept[0]);
    EXPECT_EQ(f.Text2.text(), kept[1]);
    EXPECT_EQ(f.Text1.text(), kept[2]);
    EXPECT_EQ(f.Text4.text(), kept[3]);
    EXPECT_EQ(f.Text5.text(), kept[4]);
    EXPECT_FALSE(f.Text6.visible());
    EXPECT_FALSE(f.vscroll6.visible());
    // Nothing was solved or recalculated, the box's fields are as they were.
    EXPECT_FALSE(recalculated());
    EXPECT_EQ(box().boxWidth, width);
    EXPECT_EQ(box().boxHeight, height);
    EXPECT_EQ(box().extraLength, extra);
    // The computed depth is disabled again; width and height stay enabled.
    EXPECT_FALSE(f.Text3.enabled());
    EXPECT_FALSE(f.VScroll4.enabled());
    EXPECT_TRUE(f.Text2.enabled());
    EXPECT_TRUE(f.vscroll3.enabled());
    EXPECT_TRUE(f.Text1.enabled());
    EXPECT_TRUE(f.vscroll2.enabled());
    // The box view is back: views, panel, captions; the slots and order rows are hidden.
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_TRUE(f.Picture2.visible());
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(f.Image27[k].visible()) << k;
        EXPECT_FALSE(f.Picture14[k].visible()) << k;
    }
    for (ui::PictureBox* row : orderRows()) EXPECT_FALSE(row->visible()) << row->name();
    for (ui::Control* c : std::vector<ui::Control*>{&f.Option3, &f.Label26, &f.Option4, &f.Label16, &f.Label6,
                                                    &f.Label1, &f.Label28, &f.Label2, &f.Label30, &f.HScroll1,
                                                    &f.hscroll2, &f.Check3d1, &f.Text2, &f.Text1, &f.Text4,
                                                    &f.Text5, &f.vscroll3, &f.vscroll2, &f.vscroll1, &f.vscroll5})
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_EQ(f.Picture3.left(), f.Picture4.width() / 2 + 300);
    EXPECT_EQ(f.Picture3.top(), f.Picture2.top());
    // Front view and response graph drawn again.
    EXPECT_GT(inkedPixels(f.Picture1), 100);
    EXPECT_GT(inkedPixels(f.Picture3), 100);
}

TEST_F(FilterView, ComingBackShowsTheSameTypeAndFrequencies) {
    toggleFilterView();
    chooseType(5);
    f.Text1.userSetText("4200");
    filter().sectionFreq[3] = 4200;  // as the graph reads it back
    toggleFilterView();
    toggleFilterView();
    EXPECT_EQ(filter().filterType, 5);
    EXPECT_EQ(f.Text1.text(), "4200");
    EXPECT_EQ(f.Text3.text(), "500");
}

// ---------------------------------------------------------------- the work area's layout

// A filter view whose window the frame lays out when it changes size, as in the program.
class FilterViewLayout : public FilterView {
protected:
    void SetUp() override {
        FilterView::SetUp();
        bindFrameHandlers();
        resize(12000, 9000);
    }
    void resize(int width, int height) { f.userResized({0, 0, width, height}, width - 120, height - 750, ui::WindowState::Normal); }

    // True when the rectangles share at least a pixel (15 twips) each way; the layout's rounding
    // to whole twips may let neighbours share less.
    static bool overlap(const ui::Rect& a, const ui::Rect& b) {
        const int across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
        const int down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
        return across >= 15 && down >= 15;
    }
    // The names of the controls on view in the work area that cover part of the graph.
    std::vector<std::string> coveringTheGraph() {
        std::vector<std::string> out;
        for (ui::Control* c : f.Picture4.children())
            if (c != &f.Picture3 && c->visible() && c->width() > 0 && c->height() > 0 &&
                overlap(c->geometry(), f.Picture3.geometry()))
                out.push_back(c->name() + "(" + std::to_string(c->index()) + ")");
        return out;
    }
    std::array<ui::Rect, 4> buttons() {
        std::array<ui::Rect, 4> r;
        for (int k = 0; k < 4; ++k) r[static_cast<std::size_t>(k)] = f.Command1[k].geometry();
        return r;
    }
};

// The value panels draw in scales of their own; every entry puts each "Impedans" button in its
// panel's bottom-right corner, where the frame's layout puts it too.
TEST_F(FilterViewLayout, EveryEntryPutsEachImpedanceButtonInItsPanelsCorner) {
    std::array<ui::Rect, 4> entered;
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        if (entry > 1) toggleFilterView();  // left with the panels written
        toggleFilterView();
        chooseType(6);  // every slot with its button, every panel written
        entered = buttons();
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const ui::PictureBox& panel = f.Picture14[k];
            const ui::Rect b = entered[static_cast<std::size_t>(k)];
            ASSERT_TRUE(f.Command1[k].visible());
            // Flush with the corner inside the panel's border.
            EXPECT_GE(b.left, 0);
            EXPECT_GE(b.top, 0);
            EXPECT_EQ(b.left + b.width, panel.pixelWidth() * panel.twipsPerPixelX());
            EXPECT_EQ(b.top + b.height, panel.pixelHeight() * panel.twipsPerPixelY());
        }
    }
    resize(12000, 9001);
    resize(12000, 9000);
    EXPECT_EQ(buttons(), entered);
}

// Double-clicking the graph enlarges it over the whole work area with nothing on view over it,
// also after the window changes size; a second double-click brings the slots back above it.
TEST_F(FilterViewLayout, TheEnlargedGraphIsSeenWhole) {
    toggleFilterView();
    chooseType(5);
    ASSERT_EQ(coveringTheGraph(), std::vector<std::string>{});

    f.Picture3.onDblClick();
    EXPECT_EQ(f.Picture3.geometry(), (ui::Rect{0, 0, f.Picture4.width(), f.Picture4.height()}));
    EXPECT_EQ(coveringTheGraph(), std::vector<std::string>{});
    for (int width : {16000, 8160}) {
        SCOPED_TRACE(width);
        resize(width, 9000);
        EXPECT_EQ(f.Picture3.geometry(), (ui::Rect{0, 0, f.Picture4.width(), f.Picture4.height()}));
        EXPECT_EQ(coveringTheGraph(), std::vector<std::string>{});
    }

    f.Picture3.onDblClick();
    const int W = f.Picture4.width(), H = f.Picture4.height();
    EXPECT_EQ(f.Picture3.geometry(), (ui::Rect{0, H / 2, W, H / 2}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(f.Image27[k].visible()) << k;
        EXPECT_TRUE(f.Picture14[k].visible()) << k;
    }
    EXPECT_EQ(coveringTheGraph(), std::vector<std::string>{});
    resize(12000, 9000);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(f.Picture14[k].visible()) << k;
    EXPECT_EQ(coveringTheGraph(), std::vector<std::string>{});
}

// ---------------------------------------------------------------- the settings file

class FilterViewSettings : public FilterView {
protected:
    void SetUp() override {
        FilterView::SetUp();
        folders.create("q2k-filter-view-");
        shell().settingsPath = (folders.config() / "quarnel2000.ini").string();
    }
    std::vector<std::string> settingsLines() {
        writeSettingsFile();
        const auto lines = ui::readLines(shell().settingsPath);
        return lines ? *lines : std::vector<std::string>{};
    }
    q2k::testing::TempFolders folders;
};

TEST_F(FilterViewSettings, ChangingEverythingInTheViewKeepsTheBoxDesignAndTheSettingsKeepTheBoxTexts) {
    f.Text3.setText("505");
    f.Text2.setText("808");
    f.Text1.setText("484");
    f.Text4.setText("120");
    redrawViews();  // the box view as it stands before the switch (the views fill in a zero tuning)
    const std::vector<std::string> before = settingsLines();
    ASSERT_EQ(before.size(), 77u);
    const TextOrNumber width = box().boxWidth, height = box().boxHeight, extra = box().extraLength;

    toggleFilterView();
    for (int t : {3, 4, 5, 6}) chooseType(t);
    for (std::size_t s = 0; s < 6; ++s) sectionBoxes()[s]->userSetText(std::to_string(300 + 700 * s));
    f.Option2[2].userClick();
    f.Option2[4].userClick();
    f.Check2.userClick();
    f.Check3.userClick();
    f.Option5[12].userClick();
    host.inputAnswers.push_back("6");
    f.Command1[1].userClick();

    // Saved in the filter view: the box texts, not the section frequencies.
    const std::vector<std::string> inView = settingsLines();
    ASSERT_EQ(inView.size(), 77u);
    for (std::size_t line : {6u, 7u, 8u, 9u, 15u}) EXPECT_EQ(inView[line], before[line]) << "line " << line + 1;

    toggleFilterView();
    EXPECT_EQ(box().boxWidth, width);
    EXPECT_EQ(box().boxHeight, height);
    EXPECT_EQ(box().extraLength, extra);
    const std::vector<std::string> after = settingsLines();
    ASSERT_EQ(after.size(), 77u);
    for (std::size_t line = 0; line < 77; ++line) EXPECT_EQ(after[line], before[line]) << "line " << line + 1;
}

}  // namespace
