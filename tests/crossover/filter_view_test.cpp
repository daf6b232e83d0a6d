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
    ASSERT_EQ(filter().filterType, kNoFilterType);
    f.filterViewButton.userClick();

    EXPECT_TRUE(filterViewOn());
    EXPECT_EQ(f.filterViewButton.borderStyle(), 1);
    EXPECT_EQ(f.filterViewButton.picture().data, f.filterViewOnLook.picture().data);
    EXPECT_FALSE(f.sectionBoxesBusy);  // no longer busy
    EXPECT_EQ(filter().filterType, code(FilterType::HighPass));
    EXPECT_EQ(filter().sectionCount, 1);
    EXPECT_FLOAT_EQ(filter().sectionFreq[1], 500);
    EXPECT_EQ(f.depthBox.text(), "500");
    EXPECT_EQ(f.depthSpinner.value(), 500);
    // The palette in place of the rating panel; the high-pass picture in slot 0 only.
    EXPECT_TRUE(f.crossoverPalette.visible());
    EXPECT_FALSE(f.ratingPanel.visible());
    EXPECT_FALSE(f.totalVolumeLabel.visible());
    EXPECT_FALSE(f.ratingBox.visible());
    EXPECT_EQ(slotPicture(0), 0);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(f.schematicSlots[k].picture().data, f.blankSchematic.picture().data) << k;
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(f.schematicSlots[k].visible()) << k;
        EXPECT_TRUE(f.valuePanels[k].visible()) << k;
    }
    // The graph in the lower half of the work area, the box views hidden.
    const int W = f.workArea.width(), H = f.workArea.height();
    EXPECT_EQ(f.responseGraph.top(), H / 2);
    EXPECT_EQ(f.responseGraph.left(), 100);
    EXPECT_EQ(f.responseGraph.width(), W - 200);
    EXPECT_FALSE(f.frontView.visible());
    EXPECT_FALSE(f.sideView.visible());
    // The box view's captions and driver-count and thickness spinners give way.
    for (ui::Control* c : std::vector<ui::Control*>{
             &f.widthOption, &f.widthLabel, &f.heightOption, &f.heightLabel, &f.extraLengthLabel,
             &f.angleLabel, &f.curveAdjustLabel, &f.driverCountLabel, &f.boardThicknessLabel,
             &f.driverCountSpinner, &f.boardThicknessSpinner, &f.gainCheck})
        EXPECT_FALSE(c->visible()) << c->name();
    // Every section box can be typed in, the depth too though it is the computed dimension.
    ASSERT_TRUE(f.depthOption.value());
    EXPECT_TRUE(f.depthBox.enabled());
    EXPECT_TRUE(f.depthSpinner.enabled());
}

TEST_F(FilterView, EnteringFromTheDrawingPreviewEndsItAndThePreviewSwitchThenOnlyBeeps) {
    drawing().drawingViewShown = -1;
    toggleFilterView();
    EXPECT_EQ(drawing().drawingViewShown, 0);
    const int beeps = host.beeps;
    f.drawingPreviewButton.userClick();
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(drawing().drawingViewShown, 0);
}

// ---------------------------------------------------------------- filter types

struct TypeLook {
    FilterType type;
    int sectionCount;
    int impedanceButtons;  // slots 0 .. n - 1
};

class FilterTypes : public FilterView, public ::testing::WithParamInterface<TypeLook> {};

TEST_P(FilterTypes, ShowTheirSectionBoxesOrderRowsAndImpedanceButtons) {
    const TypeLook t = GetParam();
    toggleFilterView();
    chooseType(FilterType::FourWay);  // everything shown first, so that the type must hide what it does not use
    chooseType(t.type);
    EXPECT_EQ(filter().filterType, code(t.type));
    EXPECT_EQ(filter().sectionCount, t.sectionCount);
    for (int s = 0; s < 6; ++s) {
        const bool shown = s < t.sectionCount;
        EXPECT_EQ(sectionBoxes()[s]->visible(), shown) << "box of section " << s + 1;
        EXPECT_EQ(sectionSpinners()[s]->visible(), shown) << "spinner of section " << s + 1;
        EXPECT_EQ(orderRows()[s]->visible(), shown) << "order row of section " << s + 1;
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.impedanceButtons[k].visible(), k < t.impedanceButtons) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(AllSix, FilterTypes,
                         ::testing::Values(TypeLook{FilterType::HighPass, 1, 1}, TypeLook{FilterType::LowPass, 1, 1},
                                           TypeLook{FilterType::BandPass, 2, 1}, TypeLook{FilterType::TwoWay, 2, 2},
                                           TypeLook{FilterType::ThreeWay, 4, 3}, TypeLook{FilterType::FourWay, 6, 4}));

// The defaults fill only sections still at 0, so frequencies carry over section by section.
struct DefaultsCase {
    const char* name;
    std::vector<FilterType> types;   // chosen in this order after entering (which shows the high-pass)
    std::vector<std::string> boxes;  // the section boxes of the last type
};

class FilterDefaults : public FilterView, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(FilterDefaults, FillOnlySectionsAtZero) {
    const DefaultsCase& c = GetParam();
    toggleFilterView();
    for (FilterType t : c.types) chooseType(t);
    for (std::size_t s = 0; s < c.boxes.size(); ++s) {
        EXPECT_EQ(sectionBoxes()[s]->text(), c.boxes[s]) << "section " << s + 1;
        EXPECT_FLOAT_EQ(filter().sectionFreq[s + 1], static_cast<float>(leadingNumber(c.boxes[s]))) << s + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FilterDefaults,
    ::testing::Values(DefaultsCase{"BandPassThenTwoWayKeeps500And3000",
                                   {FilterType::BandPass, FilterType::TwoWay},
                                   {"500", "3000"}},
                      DefaultsCase{"TwoWayFirstGets1000And1000",
                                   {FilterType::LowPass, FilterType::TwoWay},
                                   {"500", "1000"}},
                      DefaultsCase{"ThreeWayThenFourWayFillsOnly5And6",
                                   {FilterType::ThreeWay, FilterType::FourWay},
                                   {"500", "500", "5000", "5000", "5000", "5000"}},
                      DefaultsCase{"FourWayAfterTheHighPass",
                                   {FilterType::FourWay},
                                   {"500", "250", "1000", "1000", "5000", "5000"}},
                      DefaultsCase{"BackToTheHighPassKeepsSection1",
                                   {FilterType::FourWay, FilterType::HighPass},
                                   {"500"}}),
    [](const ::testing::TestParamInfo<DefaultsCase>& i) { return std::string(i.param.name); });

TEST_F(FilterView, ASectionAtZeroGetsTheDefaultAgainAtTheNextSetUp) {
    toggleFilterView();
    chooseType(FilterType::BandPass);
    filter().sectionFreq[2] = 0;  // as the graph stores an emptied box
    f.widthBox.setText("");
    chooseType(FilterType::TwoWay);
    EXPECT_EQ(f.widthBox.text(), "1000");
}

// ---------------------------------------------------------------- the section boxes

TEST_F(FilterView, SpinnersSpan20To20000HzInTheViewAndTakeTheBoxViewsBoundsBackOnLeaving) {
    toggleFilterView();
    chooseType(FilterType::FourWay);
    for (ui::Spinner* s : sectionSpinners()) {
        EXPECT_EQ(s->min(), 20000) << s->name();
        EXPECT_EQ(s->max(), 20) << s->name();
    }
    // One arrow step on a 3000 Hz section moves it by one step, not into the box view's range.
    f.widthBox.setText("3000");
    ASSERT_EQ(f.widthSpinner.value(), 3000);
    f.widthSpinner.userStep(+1);
    EXPECT_EQ(std::abs(f.widthSpinner.value() - 3000), f.widthSpinner.smallChange());
    EXPECT_EQ(leadingNumber(f.widthBox.text()), f.widthSpinner.value());

    toggleFilterView();
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner}) {
        EXPECT_EQ(s->min(), 1000) << s->name();
        EXPECT_EQ(s->max(), 100) << s->name();
    }
    EXPECT_EQ(f.extraLengthSpinner.min(), 1000);
    EXPECT_EQ(f.extraLengthSpinner.max(), 0);
    EXPECT_EQ(f.angleSpinner.min(), 90);
    EXPECT_EQ(f.angleSpinner.max(), 10);
    EXPECT_EQ(f.angleSpinner.smallChange(), 1);
    // Each spinner stands at its box's number again.
    for (auto [box, spinner] : boxesAndSpinners())
        EXPECT_EQ(spinner->value(), roundHalfEven32(leadingNumber(box->text()))) << box->name();
}

TEST_F(FilterView, InInchesLeavingGivesTheInchBounds) {
    f.inchItem.userClick();
    ASSERT_TRUE(f.inchItem.checked());
    const std::string depth = f.depthBox.text();
    toggleFilterView();
    toggleFilterView();
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner}) {
        EXPECT_EQ(s->min(), 100) << s->name();
        EXPECT_EQ(s->max(), 1) << s->name();
    }
    EXPECT_EQ(f.extraLengthSpinner.min(), 100);
    EXPECT_EQ(f.depthBox.text(), depth);
    EXPECT_EQ(f.depthSpinner.value(), roundHalfEven32(leadingNumber(depth)));
}

TEST_F(FilterView, WithADecimalCommaAFrequencyWithAFractionReadsBackAsStored) {
    setRegionalDecimalMark(',');
    toggleFilterView();
    filter().sectionFreq[1] = 500.5f;  // as the graph stores a typed 500.5
    chooseType(FilterType::LowPass);
    EXPECT_EQ(f.depthBox.text(), "500.5");
    EXPECT_FLOAT_EQ(static_cast<float>(leadingNumber(f.depthBox.text())), 500.5f);
    EXPECT_EQ(sectionFrequencyText(1234.25f), "1234.25");
    EXPECT_EQ(sectionFrequencyText(0.5f), "0.5");
}

TEST_F(FilterView, TypingASectionFrequencyMovesItsSpinnerOnly) {
    toggleFilterView();
    chooseType(FilterType::FourWay);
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
    f.sixthSectionBox.userSetText("99999");
    EXPECT_EQ(f.sixthSectionSpinner.value(), 5700);
    // Stepping the sixth spinner writes its box.
    f.sixthSectionSpinner.userStep(-1);
    EXPECT_EQ(leadingNumber(f.sixthSectionBox.text()), f.sixthSectionSpinner.value());
}

TEST_F(FilterView, TheSixthBoxDoesNothingInTheBoxView) {
    const int before = f.sixthSectionSpinner.value();
    f.sixthSectionBox.setText("1234");
    EXPECT_EQ(f.sixthSectionSpinner.value(), before);
}

// ---------------------------------------------------------------- leaving

TEST_F(FilterView, LeavingRestoresTheFiveTextsWithoutSolvingAndRedrawsTheBoxViews) {
    f.depthBox.setText("512");  // depth, the computed dimension
    f.widthBox.setText("777");
    f.heightBox.setText("444");
    f.angleBox.setText("80");
    const std::array<std::string, 5> kept{f.depthBox.text(), f.widthBox.text(), f.heightBox.text(),
                                          f.extraLengthBox.text(), f.angleBox.text()};
    const TextOrNumber width = box().boxWidth, height = box().boxHeight, extra = box().extraLength;

    toggleFilterView();
    chooseType(FilterType::FourWay);
    for (std::size_t s = 0; s < 6; ++s) sectionBoxes()[s]->userSetText(std::to_string(2000 + s));
    // The views are blank now; leaving must draw them again.
    for (ui::PictureBox* p : {&f.frontView, &f.responseGraph}) {
        p->graphics.setAutoRedraw(true);
        p->graphics.cls();
    }
    markResultsUntouched();
    toggleFilterView();

    EXPECT_FALSE(filterViewOn());
    EXPECT_EQ(f.filterViewButton.borderStyle(), 0);
    EXPECT_EQ(f.filterViewButton.picture().data, f.filterViewOffLook.picture().data);
    EXPECT_FALSE(f.sectionBoxesBusy);
    EXPECT_EQ(f.depthBox.text(), kept[0]);
    EXPECT_EQ(f.widthBox.text(), kept[1]);
    EXPECT_EQ(f.heightBox.text(), kept[2]);
    EXPECT_EQ(f.extraLengthBox.text(), kept[3]);
    EXPECT_EQ(f.angleBox.text(), kept[4]);
    EXPECT_FALSE(f.sixthSectionBox.visible());
    EXPECT_FALSE(f.sixthSectionSpinner.visible());
    // Nothing was solved or recalculated, the box's fields are as they were.
    EXPECT_FALSE(recalculated());
    EXPECT_EQ(box().boxWidth, width);
    EXPECT_EQ(box().boxHeight, height);
    EXPECT_EQ(box().extraLength, extra);
    // The computed depth is disabled again; width and height stay enabled.
    EXPECT_FALSE(f.depthBox.enabled());
    EXPECT_FALSE(f.depthSpinner.enabled());
    EXPECT_TRUE(f.widthBox.enabled());
    EXPECT_TRUE(f.widthSpinner.enabled());
    EXPECT_TRUE(f.heightBox.enabled());
    EXPECT_TRUE(f.heightSpinner.enabled());
    // The box view is back: views, panel, captions; the slots and order rows are hidden.
    EXPECT_TRUE(f.ratingPanel.visible());
    EXPECT_FALSE(f.crossoverPalette.visible());
    EXPECT_TRUE(f.frontView.visible());
    EXPECT_TRUE(f.sideView.visible());
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(f.schematicSlots[k].visible()) << k;
        EXPECT_FALSE(f.valuePanels[k].visible()) << k;
    }
    for (ui::PictureBox* row : orderRows()) EXPECT_FALSE(row->visible()) << row->name();
    for (ui::Control* c : std::vector<ui::Control*>{&f.widthOption,
                                                    &f.widthLabel,
                                                    &f.heightOption,
                                                    &f.heightLabel,
                                                    &f.extraLengthLabel,
                                                    &f.angleLabel,
                                                    &f.curveAdjustLabel,
                                                    &f.driverCountLabel,
                                                    &f.boardThicknessLabel,
                                                    &f.driverCountSpinner,
                                                    &f.boardThicknessSpinner,
                                                    &f.gainCheck,
                                                    &f.widthBox,
                                                    &f.heightBox,
                                                    &f.extraLengthBox,
                                                    &f.angleBox,
                                                    &f.widthSpinner,
                                                    &f.heightSpinner,
                                                    &f.extraLengthSpinner,
                                                    &f.angleSpinner})
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_EQ(f.responseGraph.left(), f.workArea.width() / 2 + 300);
    EXPECT_EQ(f.responseGraph.top(), f.sideView.top());
    // Front view and response graph drawn again.
    EXPECT_GT(inkedPixels(f.frontView), 100);
    EXPECT_GT(inkedPixels(f.responseGraph), 100);
}

TEST_F(FilterView, ComingBackShowsTheSameTypeAndFrequencies) {
    toggleFilterView();
    chooseType(FilterType::ThreeWay);
    f.heightBox.userSetText("4200");
    filter().sectionFreq[3] = 4200;  // as the graph reads it back
    toggleFilterView();
    toggleFilterView();
    EXPECT_EQ(filter().filterType, code(FilterType::ThreeWay));
    EXPECT_EQ(f.heightBox.text(), "4200");
    EXPECT_EQ(f.depthBox.text(), "500");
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
        for (ui::Control* c : f.workArea.children())
            if (c != &f.responseGraph && c->visible() && c->width() > 0 && c->height() > 0 &&
                overlap(c->geometry(), f.responseGraph.geometry()))
                out.push_back(c->name() + "(" + std::to_string(c->index()) + ")");
        return out;
    }
    std::array<ui::Rect, 4> buttons() {
        std::array<ui::Rect, 4> r;
        for (int k = 0; k < 4; ++k) r[static_cast<std::size_t>(k)] = f.impedanceButtons[k].geometry();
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
        chooseType(FilterType::FourWay);  // every slot with its button, every panel written
        entered = buttons();
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const ui::PictureBox& panel = f.valuePanels[k];
            const ui::Rect b = entered[static_cast<std::size_t>(k)];
            ASSERT_TRUE(f.impedanceButtons[k].visible());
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
    chooseType(FilterType::ThreeWay);
    ASSERT_EQ(coveringTheGraph(), std::vector<std::string>{});

    f.responseGraph.onDblClick();
    EXPECT_EQ(f.responseGraph.geometry(), (ui::Rect{0, 0, f.workArea.width(), f.workArea.height()}));
    EXPECT_EQ(coveringTheGraph(), std::vector<std::string>{});
    for (int width : {16000, 8160}) {
        SCOPED_TRACE(width);
        resize(width, 9000);
        EXPECT_EQ(f.responseGraph.geometry(), (ui::Rect{0, 0, f.workArea.width(), f.workArea.height()}));
        EXPECT_EQ(coveringTheGraph(), std::vector<std::string>{});
    }

    f.responseGraph.onDblClick();
    const int W = f.workArea.width(), H = f.workArea.height();
    EXPECT_EQ(f.responseGraph.geometry(), (ui::Rect{0, H / 2, W, H / 2}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(f.schematicSlots[k].visible()) << k;
        EXPECT_TRUE(f.valuePanels[k].visible()) << k;
    }
    EXPECT_EQ(coveringTheGraph(), std::vector<std::string>{});
    resize(12000, 9000);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(f.valuePanels[k].visible()) << k;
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
    f.depthBox.setText("505");
    f.widthBox.setText("808");
    f.heightBox.setText("484");
    f.extraLengthBox.setText("120");
    redrawViews();  // the box view as it stands before the switch (the views fill in a zero tuning)
    const std::vector<std::string> before = settingsLines();
    ASSERT_EQ(before.size(), 77u);
    const TextOrNumber width = box().boxWidth, height = box().boxHeight, extra = box().extraLength;

    toggleFilterView();
    for (FilterType t : {FilterType::BandPass, FilterType::TwoWay, FilterType::ThreeWay, FilterType::FourWay})
        chooseType(t);
    for (std::size_t s = 0; s < 6; ++s) sectionBoxes()[s]->userSetText(std::to_string(300 + 700 * s));
    f.orderButtons[2].userClick();
    f.orderButtons[4].userClick();
    f.lpadCheck.userClick();
    f.conjugateCheck.userClick();
    f.filterDriverSizeOptions[12].userClick();
    host.inputAnswers.push_back("6");
    f.impedanceButtons[1].userClick();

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
