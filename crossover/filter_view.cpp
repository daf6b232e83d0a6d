// The filter view: the toolbar switch filterViewButton turns the work area into the crossover designer
// (four driver slots, the crossover graph and the palette crossoverPalette with the six filter-type
// buttons) and back; setupFilterType shows what the chosen filter type needs, fills its
// default frequencies and redraws.
//
// While the view is on the six dimension boxes carry the section frequencies. Their spinners
// then step from 20 Hz to 20 kHz; leaving the view gives them the box view's bounds back
// before the kept box texts are written back, so that every box reads as it did on entering.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "crossover/crossover.h"
#include "crossover/filter_view.h"
#include "design/design.h"
#include "drawing/drawing.h"
#include "model/checked.h"
#include "model/filter_type.h"
#include "model/numbers.h"
#include "model/state.h"
#include "printing/printing.h"
#include "platform/controls.h"
#include "resources/schematic_pictures.h"
#include "forms/main_window.h"
#include "forms/main_view.h"

namespace q2k {

namespace {

// The section spinners' span in the filter view (the larger bound is written as the minimum,
// as everywhere in this window).
constexpr int kLowestFrequency = 20;
constexpr int kHighestFrequency = 20000;

bool viewOn(MainWindow&) { return mainView() == MainView::FilterView; }

// Clears a picture box, its retained drawing included, and leaves its retained drawing as it was.
void clearWithRetained(ui::PictureBox& p) {
    const bool was = p.graphics.autoRedraw();
    p.graphics.setAutoRedraw(true);
    p.graphics.cls();
    p.graphics.setAutoRedraw(was);
}

// New bounds without running the spinner's handler: a value that falls outside is moved to
// the nearer bound, and the box it belongs to keeps its text (the box writes that follow put
// the spinner in step with it again).
void setBoundsQuietly(ui::Spinner& s, int larger, int smaller) {
    std::function<void()> handler = std::move(s.onChange);
    s.onChange = nullptr;
    s.setMin(larger);
    s.setMax(smaller);
    s.onChange = std::move(handler);
}

// A value (refused when out of bounds) without running the spinner's handler.
void setValueQuietly(ui::Spinner& s, int value) {
    std::function<void()> handler = std::move(s.onChange);
    s.onChange = nullptr;
    s.setValue(value);
    s.onChange = std::move(handler);
}

std::array<ui::Spinner*, 6> sectionSpinners(MainWindow& f) {
    return {&f.depthSpinner,       &f.widthSpinner, &f.heightSpinner,
            &f.extraLengthSpinner, &f.angleSpinner, &f.sixthSectionSpinner};
}

// The box view's bounds of the current unit (the unit switch sets the same ones).
void giveBoxViewBounds(MainWindow& f) {
    const bool inch = f.inchItem.checked();
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner})
        setBoundsQuietly(*s, inch ? 100 : 1000, inch ? 1 : 100);
    setBoundsQuietly(f.extraLengthSpinner, inch ? 100 : 1000, 0);
    setBoundsQuietly(f.angleSpinner, 90, 10);
    f.angleSpinner.setSmallChange(1);
    f.angleSpinner.setLargeChange(1);
    setBoundsQuietly(f.sixthSectionSpinner, kHighestFrequency, kLowestFrequency);
}

// The section box of section s (1..6), its spinner and its order row.
struct Section {
    ui::TextBox* box;
    ui::Spinner* spinner;
    ui::PictureBox* orderRow;
};

std::array<Section, 6> sections(MainWindow& f) {
    return {{{&f.depthBox, &f.depthSpinner, &f.orderRow1},
             {&f.widthBox, &f.widthSpinner, &f.orderRow2},
             {&f.heightBox, &f.heightSpinner, &f.orderRow3},
             {&f.extraLengthBox, &f.extraLengthSpinner, &f.orderRow4},
             {&f.angleBox, &f.angleSpinner, &f.orderRow5},
             {&f.sixthSectionBox, &f.sixthSectionSpinner, &f.orderRow6}}};
}

// The box view's volume label, preview and dimension labels go; the work area is cleared.
void hideBoxViewControls(MainWindow& f) {
    ui::PictureBox& work = f.workArea;
    const double W = work.width();
    const double H = work.height();
    f.totalVolumeLabel.setVisible(false);
    f.ratingBox.setVisible(false);
    for (ui::PictureBox* p : {&f.responseGraph, &f.sideView, &f.frontView}) p->setVisible(true);
    stmt([&] {
        clearWithRetained(work);
        work.graphics.scale(0, 0, W, H);
    });
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.widthOption, &f.widthLabel, &f.heightOption, &f.heightLabel, &f.extraLengthLabel,
             &f.angleLabel, &f.curveAdjustLabel, &f.driverCountLabel, &f.boardThicknessLabel})
        c->setVisible(false);
}

// The box texts are kept while the boxes carry section frequencies.
void keepBoxTexts(MainWindow& f) {
    FilterDesign& flt = filter();
    flt.savedDepthText = f.depthBox.text();
    flt.savedWidthText = f.widthBox.text();
    flt.savedHeightText = f.heightBox.text();
    flt.savedExtraMmText = f.extraLengthBox.text();
    flt.savedExtraDegText = f.angleBox.text();
}

// The graph in the lower half of the work area, the palette in place of the rating panel.
void showFilterGraphAndPalette(MainWindow& f, double W, double H) {
    f.enlargedGraph = false;
    clearWithRetained(f.responseGraph);
    f.sideView.setVisible(false);
    f.frontView.setVisible(false);
    stmt([&] {
        f.responseGraph.setTop(toInt32(H / 3 + H / 6));
        f.responseGraph.setLeft(100);
        f.responseGraph.setWidth(toInt32(W - 200));
        f.responseGraph.setHeight(toInt32(H / 2));
    });
    f.ratingPanel.setVisible(false);
    f.crossoverPalette.setVisible(true);
}

// The box texts are kept before the view flag goes on, and the slots are placed before the
// filter type is set up, which draws into them.
void enterFilterView(MainWindow& f) {
    // The print dialog prints the box's pages: it does not stay open over the filter view.
    closePrintDialog();
    const double W = f.workArea.width();
    const double H = f.workArea.height();

    hideBoxViewControls(f);
    keepBoxTexts(f);

    // The view flag.
    setMainView(MainView::FilterView);
    f.filterViewButton.setPicture(f.filterViewOnLook.picture());

    showFilterGraphAndPalette(f, W, H);

    // The angle spinner carries a frequency now.
    setBoundsQuietly(f.angleSpinner, kHighestFrequency, kLowestFrequency);
    f.angleSpinner.setSmallChange(10);
    f.angleSpinner.setLargeChange(10);

    // A first entry starts with the first filter type.
    FilterDesign& flt = filter();
    if (flt.filterType == kNoFilterType) flt.filterType = code(FilterType::HighPass);

    // The four driver slots: schematic above, value panel with its "Impedans" button below.
    for (int k = 0; k < 4; ++k) {
        f.schematicSlots[k].setVisible(true);
        f.valuePanels[k].setVisible(true);
    }
    placeDriverSlots(W, H);

    // Every section box can be typed in (the box view keeps the computed one disabled).
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&f.heightBox, &f.widthBox, &f.depthBox, &f.extraLengthBox,
                                             &f.depthSpinner, &f.widthSpinner, &f.heightSpinner})
        c->setEnabled(true);

    // Last, once the slots are placed: the type's sections, schematics and values.
    setupFilterType();
}

// The box view's labels, pictures and dimension controls come back; the order rows go.
void showBoxViewControls(MainWindow& f) {
    const double W = f.workArea.width();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.totalVolumeLabel, &f.ratingBox, &f.angleLabel, &f.curveAdjustLabel, &f.driverCountLabel,
             &f.boardThicknessLabel, &f.widthOption, &f.widthLabel, &f.heightOption, &f.heightLabel,
             &f.extraLengthLabel})
        c->setVisible(true);
    clearWithRetained(f.responseGraph);
    f.sideView.setVisible(true);
    f.frontView.setVisible(true);
    stmt([&] {
        f.responseGraph.setWidth(f.sideView.width());
        f.responseGraph.setLeft(toInt32(W / 2 + 300));
        f.responseGraph.setTop(f.sideView.top());
        f.responseGraph.setHeight(f.sideView.height());
    });
    f.enlargedGraph = false;
    f.ratingPanel.setVisible(true);
    f.crossoverPalette.setVisible(false);
    for (ui::PictureBox* row : {&f.orderRow1, &f.orderRow2, &f.orderRow3, &f.orderRow4, &f.orderRow5, &f.orderRow6})
        row->setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.driverCountSpinner, &f.boardThicknessSpinner, &f.gainCheck, &f.widthBox, &f.heightBox,
             &f.extraLengthBox, &f.angleBox, &f.widthSpinner, &f.heightSpinner, &f.extraLengthSpinner,
             &f.angleSpinner})
        c->setVisible(true);
    f.sixthSectionBox.setVisible(false);
    f.sixthSectionSpinner.setVisible(false);
}

// The kept texts go back into the boxes. The view flag is still on: each box's handler only
// puts its spinner in step and asks for a crossover redraw, which stops while they are busy; the
// dimension solver does not run.
void restoreBoxTexts(MainWindow& f) {
    FilterDesign& flt = filter();
    f.sectionBoxesBusy = true;
    f.depthBox.setText(flt.savedDepthText);
    f.widthBox.setText(flt.savedWidthText);
    f.heightBox.setText(flt.savedHeightText);
    f.extraLengthBox.setText(flt.savedExtraMmText);
    f.angleBox.setText(flt.savedExtraDegText);
    f.sectionBoxesBusy = false;
    // A box whose kept text is the text it shows ran no handler: its spinner is put in step here.
    for (std::size_t s = 0; s < 5; ++s) {
        const Section x = sections(f)[s];
        std::int32_t n = 0;
        if (stmt([&] { n = roundHalfEven32(leadingNumber(x.box->text())); }) && n != x.spinner->value())
            setValueQuietly(*x.spinner, n);
    }
}

void leaveFilterView(MainWindow& f) {
    showBoxViewControls(f);

    // The box view's spinner bounds come back first, so that the kept texts written next put
    // every spinner at its box's number again (and the angle spinner's new bounds cannot move
    // it and rewrite the angle box after the view flag is off).
    giveBoxViewBounds(f);
    restoreBoxTexts(f);

    // The view flag off (the enlarged-graph flag stays as it is) and the driver slots hidden.
    setMainView(graphEnlarged() ? MainView::EnlargedGraph : MainView::BoxView);
    f.filterViewButton.setPicture(f.filterViewOffLook.picture());
    for (int k = 0; k < 4; ++k) {
        f.schematicSlots[k].setVisible(false);
        f.valuePanels[k].setVisible(false);
    }

    // The computed dimension's box is disabled again.
    disableComputedDimensionBox(f);

    // The box views and the response graph are drawn anew; nothing is recalculated.
    redrawViews();
    drawResponseGraph();
}

// sixthSectionBox (section 6): keeps its spinner in step and redraws, in the filter view only.
void sixthSectionChanged() {
    MainWindow& f = mainWindow();
    if (!viewOn(f)) return;
    stmt([&] { f.sixthSectionSpinner.setValue(roundHalfEven32(leadingNumber(f.sixthSectionBox.text()))); });
    redrawViews();
}

// sixthSectionSpinner stepped: its box takes the new number (the box's handler does the rest).
void sixthSpinnerStepped() {
    MainWindow& f = mainWindow();
    std::int32_t shown = 0;
    if (stmt([&] { shown = roundHalfEven32(leadingNumber(f.sixthSectionBox.text())); }) &&
        shown == f.sixthSectionSpinner.value())
        return;
    f.sixthSectionBox.setText(sectionFrequencyText(static_cast<float>(f.sixthSectionSpinner.value())));
}

}  // namespace

void placeDriverSlots(double W, double H) {
    MainWindow& f = mainWindow();
    const auto size = [](double v) { return std::max(0, toInt32(v)); };
    for (int k = 0; k < 4; ++k) {
        ui::ImageBox& schematic = f.schematicSlots[k];
        stmt([&] {
            schematic.setWidth(size(W / 4));
            schematic.setHeight(size(H / 3));
            if (k > 0) schematic.setLeft(toInt32(k * W / 4));
        });
        ui::PictureBox& panel = f.valuePanels[k];
        stmt([&] {
            panel.setWidth(size(W / 4));
            panel.setHeight(size(H / 6));
            panel.setTop(toInt32(H / 3));
            if (k > 0) panel.setLeft(toInt32(k * W / 4));
        });
    }
    // Every panel back in twips before any button is placed: the buttons are measured inside the
    // last panel (the four are the same size), whose scale the value panels have changed.
    for (int k = 0; k < 4; ++k) f.valuePanels[k].graphics.setScaleMode(ui::ScaleMode::Twips);
    const ui::Graphics& last = f.valuePanels[3].graphics;
    for (int k = 0; k < 4; ++k) {
        ui::CommandButton& button = f.impedanceButtons[k];
        stmt([&] {
            button.setLeft(toInt32(last.scaleWidth() - button.width()));
            button.setTop(toInt32(last.scaleHeight() - button.height()));
        });
    }
}

std::string sectionFrequencyText(float hz) {
    std::string t = plainNumberText(hz);
    const char mark = regionalDecimalMark();
    if (mark != '.')
        for (char& c : t)
            if (c == mark) c = '.';
    return t;
}

void toggleFilterView() {
    MainWindow& f = mainWindow();
    if (viewOn(f))
        leaveFilterView(f);
    else
        enterFilterView(f);
}

void setupFilterType() {
    MainWindow& f = mainWindow();
    FilterDesign& flt = filter();

    // While the section boxes are busy, those written below draw nothing until the type is set up;
    // every section spinner spans the audio band.
    f.sectionBoxesBusy = true;
    f.driverCountSpinner.setVisible(false);
    f.boardThicknessSpinner.setVisible(false);
    for (ui::Spinner* s : sectionSpinners(f)) setBoundsQuietly(*s, kHighestFrequency, kLowestFrequency);

    // Only section 1 stays; the rest is shown below by type.
    const std::array<Section, 6> sec = sections(f);
    for (std::size_t s = 1; s < sec.size(); ++s) {
        sec[s].box->setVisible(false);
        sec[s].spinner->setVisible(false);
        sec[s].orderRow->setVisible(false);
    }
    f.orderRow1.setVisible(true);
    f.gainCheck.setVisible(false);

    // Blank slots; only the first slot's "Impedans" button stays.
    for (int k = 0; k < 4; ++k) f.schematicSlots[k].setPicture(f.blankSchematic.picture());
    for (int k = 1; k < 4; ++k) f.impedanceButtons[k].setVisible(false);

    // The type's sections, defaults in the sections still at 0, and the boxes.
    if (const FilterTypeInfo* t = filterTypeInfo(flt.filterType)) {
        for (int s = 1; s < t->sectionCount; ++s) {
            const Section& x = sec[static_cast<std::size_t>(s)];
            x.box->setVisible(true);
            x.spinner->setVisible(true);
            x.orderRow->setVisible(true);
        }
        for (int k = 1; k < t->slotCount; ++k) f.impedanceButtons[k].setVisible(true);
        flt.sectionCount = static_cast<std::int16_t>(t->sectionCount);
        for (int s = 1; s <= t->sectionCount; ++s) {
            float& hz = flt.sectionFreq[static_cast<std::size_t>(s)];
            if (hz == 0) hz = t->defaults[static_cast<std::size_t>(s - 1)];
        }
        for (int s = 1; s <= t->sectionCount; ++s)
            stmt([&] { sec[static_cast<std::size_t>(s - 1)].box->setText(sectionFrequencyText(flt.sectionFreq[static_cast<std::size_t>(s)])); });
    }

    // The section boxes no longer busy, then the schematics and the graph of the whole type at once.
    f.sectionBoxesBusy = false;
    selectSchematics();
    drawCrossoverGraph();
}

void bindFilterViewHandlers() {
    MainWindow& f = mainWindow();
    for (int i = 0; i < 6; ++i) {
        f.filterTypeButtons[i].onClick = [i] {
            filter().filterType = kFilterTypes[static_cast<std::size_t>(i)].code;
            setupFilterType();
        };
    }
    f.sixthSectionBox.onChange = [] { sixthSectionChanged(); };
    f.sixthSectionSpinner.onChange = [] { sixthSpinnerStepped(); };
    loadFilterTypeButtonPictures();
    loadSchematicPictures();
}

void bindCrossoverHandlers() {
    bindFilterViewHandlers();
    bindSectionHandlers();
}

void loadFilterTypeButtonPictures() {
    MainWindow& f = mainWindow();
    for (int i = 0; i < 6; ++i) {
        ui::ImageBox& button = f.filterTypeButtons[i];
        const int tpp = shell().twipsPerPixel > 0 ? shell().twipsPerPixel : 15;
        const int w = std::max(1, (button.width() + tpp / 2) / tpp);
        const int h = std::max(1, (button.height() + tpp / 2) / tpp);
        button.setPicture(ui::Picture::fromSvgWrittenWhenNeeded([i] { return filterTypeButtonSvg(i + 1); }, w, h));
    }
}

}  // namespace q2k
