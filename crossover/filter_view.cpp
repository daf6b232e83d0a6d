// The filter view: the toolbar switch Image25 turns the work area into the crossover designer
// (four driver slots, the crossover graph and the palette Frame2 with the six filter-type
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
#include "model/numbers.h"
#include "model/state.h"
#include "printing/printing.h"
#include "platform/controls.h"
#include "resources/schematic_pictures.h"
#include "forms/form1.h"
#include "forms/main_view.h"

namespace q2k {

namespace {

// The section spinners' span in the filter view (the larger bound is written as the minimum,
// as everywhere in this window).
constexpr int kLowestFrequency = 20;
constexpr int kHighestFrequency = 20000;

struct FilterTypeInfo {
    int sectionCount;
    std::array<float, 6> defaults;  // Hz, sections 1..6
    int impedanceButtons;           // slots 0 .. impedanceButtons - 1 have one
};

constexpr std::array<FilterTypeInfo, 6> kFilterTypes{{
    {1, {500, 0, 0, 0, 0, 0}, 1},
    {1, {500, 0, 0, 0, 0, 0}, 1},
    {2, {500, 3000, 0, 0, 0, 0}, 1},
    {2, {1000, 1000, 0, 0, 0, 0}, 2},
    {4, {500, 500, 5000, 5000, 0, 0}, 3},
    {6, {250, 250, 1000, 1000, 5000, 5000}, 4},
}};

const FilterTypeInfo* typeInfo(int filterType) {
    if (filterType < 1 || filterType > 6) return nullptr;
    return &kFilterTypes[static_cast<std::size_t>(filterType - 1)];
}

bool viewOn(Form1&) { return mainView() == MainView::FilterView; }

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

std::array<ui::Spinner*, 6> sectionSpinners(Form1& f) {
    return {&f.VScroll4, &f.vscroll3, &f.vscroll2, &f.vscroll1, &f.vscroll5, &f.vscroll6};
}

// The box view's bounds of the current unit (the unit switch sets the same ones).
void giveBoxViewBounds(Form1& f) {
    const bool inch = f.tummeny.checked();
    for (ui::Spinner* s : {&f.VScroll4, &f.vscroll3, &f.vscroll2}) setBoundsQuietly(*s, inch ? 100 : 1000, inch ? 1 : 100);
    setBoundsQuietly(f.vscroll1, inch ? 100 : 1000, 0);
    setBoundsQuietly(f.vscroll5, 90, 10);
    f.vscroll5.setSmallChange(1);
    f.vscroll5.setLargeChange(1);
    setBoundsQuietly(f.vscroll6, kHighestFrequency, kLowestFrequency);
}

// The section box of section s (1..6), its spinner and its order row.
struct Section {
    ui::TextBox* box;
    ui::Spinner* spinner;
    ui::PictureBox* orderRow;
};

std::array<Section, 6> sections(Form1& f) {
    return {{{&f.Text3, &f.VScroll4, &f.Picture7},
             {&f.Text2, &f.vscroll3, &f.Picture9},
             {&f.Text1, &f.vscroll2, &f.Picture10},
             {&f.Text4, &f.vscroll1, &f.Picture11},
             {&f.Text5, &f.vscroll5, &f.Picture12},
             {&f.Text6, &f.vscroll6, &f.Picture13}}};
}

// The box view's volume label, preview and dimension labels go; the work area is cleared.
void hideBoxViewControls(Form1& f) {
    ui::PictureBox& work = f.Picture4;
    const double W = work.width();
    const double H = work.height();
    f.Label13.setVisible(false);
    f.Picture5.setVisible(false);
    for (ui::PictureBox* p : {&f.Picture3, &f.Picture2, &f.Picture1}) p->setVisible(true);
    stmt([&] {
        clearWithRetained(work);
        work.graphics.scale(0, 0, W, H);
    });
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Option3, &f.Label26, &f.Option4, &f.Label16, &f.Label6,
                                                              &f.Label1, &f.Label28, &f.Label2, &f.Label30})
        c->setVisible(false);
}

// The box texts are kept while the boxes carry section frequencies.
void keepBoxTexts(Form1& f) {
    FilterDesign& flt = filter();
    flt.savedDepthText = f.Text3.text();
    flt.savedWidthText = f.Text2.text();
    flt.savedHeightText = f.Text1.text();
    flt.savedExtraMmText = f.Text4.text();
    flt.savedExtraDegText = f.Text5.text();
}

// The graph in the lower half of the work area, the palette in place of the rating panel.
void showFilterGraphAndPalette(Form1& f, double W, double H) {
    f.Picture1.tag.clear();
    clearWithRetained(f.Picture3);
    f.Picture2.setVisible(false);
    f.Picture1.setVisible(false);
    stmt([&] {
        f.Picture3.setTop(toInt32(H / 3 + H / 6));
        f.Picture3.setLeft(100);
        f.Picture3.setWidth(toInt32(W - 200));
        f.Picture3.setHeight(toInt32(H / 2));
    });
    f.Frame1.setVisible(false);
    f.Frame2.setVisible(true);
}

// The box texts are kept before the view flag goes on, and the slots are placed before the
// filter type is set up, which draws into them.
void enterFilterView(Form1& f) {
    // The print dialog prints the box's pages: it does not stay open over the filter view.
    closePrintDialog();
    const double W = f.Picture4.width();
    const double H = f.Picture4.height();

    hideBoxViewControls(f);
    keepBoxTexts(f);

    // The view flag.
    setMainView(MainView::FilterView);
    f.Image25.setPicture(f.Image23.picture());

    showFilterGraphAndPalette(f, W, H);

    // The angle spinner carries a frequency now.
    setBoundsQuietly(f.vscroll5, kHighestFrequency, kLowestFrequency);
    f.vscroll5.setSmallChange(10);
    f.vscroll5.setLargeChange(10);

    // A first entry starts with the first filter type.
    FilterDesign& flt = filter();
    if (flt.filterType == 0) flt.filterType = 1;

    // The four driver slots: schematic above, value panel with its "Impedans" button below.
    for (int k = 0; k < 4; ++k) {
        f.Image27[k].setVisible(true);
        f.Picture14[k].setVisible(true);
    }
    placeDriverSlots(W, H);

    // Every section box can be typed in (the box view keeps the computed one disabled).
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.VScroll4,
                                                              &f.vscroll3, &f.vscroll2})
        c->setEnabled(true);

    // Last, once the slots are placed: the type's sections, schematics and values.
    setupFilterType();
}

// The box view's labels, pictures and dimension controls come back; the order rows go.
void showBoxViewControls(Form1& f) {
    const double W = f.Picture4.width();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label13, &f.Picture5, &f.Label1, &f.Label28, &f.Label2,
                                                              &f.Label30, &f.Option3, &f.Label26, &f.Option4,
                                                              &f.Label16, &f.Label6})
        c->setVisible(true);
    clearWithRetained(f.Picture3);
    f.Picture2.setVisible(true);
    f.Picture1.setVisible(true);
    stmt([&] {
        f.Picture3.setWidth(f.Picture2.width());
        f.Picture3.setLeft(toInt32(W / 2 + 300));
        f.Picture3.setTop(f.Picture2.top());
        f.Picture3.setHeight(f.Picture2.height());
    });
    f.Picture1.tag.clear();
    f.Frame1.setVisible(true);
    f.Frame2.setVisible(false);
    for (ui::PictureBox* row : {&f.Picture7, &f.Picture9, &f.Picture10, &f.Picture11, &f.Picture12, &f.Picture13})
        row->setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.HScroll1, &f.hscroll2, &f.Check3d1, &f.Text2, &f.Text1,
                                                              &f.Text4, &f.Text5, &f.vscroll3, &f.vscroll2,
                                                              &f.vscroll1, &f.vscroll5})
        c->setVisible(true);
    f.Text6.setVisible(false);
    f.vscroll6.setVisible(false);
}

// The kept texts go back into the boxes. The view flag is still on: each box's handler only
// puts its spinner in step and asks for a crossover redraw, which the busy word stops; the
// dimension solver does not run.
void restoreBoxTexts(Form1& f) {
    FilterDesign& flt = filter();
    f.Check1.tag = std::string(kFilterBusyWord);
    f.Text3.setText(flt.savedDepthText);
    f.Text2.setText(flt.savedWidthText);
    f.Text1.setText(flt.savedHeightText);
    f.Text4.setText(flt.savedExtraMmText);
    f.Text5.setText(flt.savedExtraDegText);
    f.Check1.tag.clear();
    // A box whose kept text is the text it shows ran no handler: its spinner is put in step here.
    for (std::size_t s = 0; s < 5; ++s) {
        const Section x = sections(f)[s];
        std::int32_t n = 0;
        if (stmt([&] { n = roundHalfEven32(leadingNumber(x.box->text())); }) && n != x.spinner->value())
            setValueQuietly(*x.spinner, n);
    }
}

void leaveFilterView(Form1& f) {
    showBoxViewControls(f);

    // The box view's spinner bounds come back first, so that the kept texts written next put
    // every spinner at its box's number again (and the angle spinner's new bounds cannot move
    // it and rewrite the angle box after the view flag is off).
    giveBoxViewBounds(f);
    restoreBoxTexts(f);

    // The view flag off (the enlarged-graph flag stays as it is) and the driver slots hidden.
    setMainView(graphEnlarged() ? MainView::EnlargedGraph : MainView::BoxView);
    f.Image25.setPicture(f.Image24.picture());
    for (int k = 0; k < 4; ++k) {
        f.Image27[k].setVisible(false);
        f.Picture14[k].setVisible(false);
    }

    // The computed dimension's box is disabled again.
    disableComputedDimensionBox(f);

    // The box views and the response graph are drawn anew; nothing is recalculated.
    redrawViews();
    drawResponseGraph();
}

// Text6 (section 6): keeps its spinner in step and redraws, in the filter view only.
void sixthSectionChanged() {
    Form1& f = form1();
    if (!viewOn(f)) return;
    stmt([&] { f.vscroll6.setValue(roundHalfEven32(leadingNumber(f.Text6.text()))); });
    redrawViews();
}

// vscroll6 stepped: its box takes the new number (the box's handler does the rest).
void sixthSpinnerStepped() {
    Form1& f = form1();
    std::int32_t shown = 0;
    if (stmt([&] { shown = roundHalfEven32(leadingNumber(f.Text6.text())); }) && shown == f.vscroll6.value()) return;
    f.Text6.setText(sectionFrequencyText(static_cast<float>(f.vscroll6.value())));
}

}  // namespace

void placeDriverSlots(double W, double H) {
    Form1& f = form1();
    const auto size = [](double v) { return std::max(0, toInt32(v)); };
    for (int k = 0; k < 4; ++k) {
        ui::ImageBox& schematic = f.Image27[k];
        stmt([&] {
            schematic.setWidth(size(W / 4));
            schematic.setHeight(size(H / 3));
            if (k > 0) schematic.setLeft(toInt32(k * W / 4));
        });
        ui::PictureBox& panel = f.Picture14[k];
        stmt([&] {
            panel.setWidth(size(W / 4));
            panel.setHeight(size(H / 6));
            panel.setTop(toInt32(H / 3));
            if (k > 0) panel.setLeft(toInt32(k * W / 4));
        });
    }
    // Every panel back in twips before any button is placed: the buttons are measured inside the
    // last panel (the four are the same size), whose scale the value panels have changed.
    for (int k = 0; k < 4; ++k) f.Picture14[k].graphics.setScaleMode(ui::ScaleMode::Twips);
    const ui::Graphics& last = f.Picture14[3].graphics;
    for (int k = 0; k < 4; ++k) {
        ui::CommandButton& button = f.Command1[k];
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
    Form1& f = form1();
    if (viewOn(f))
        leaveFilterView(f);
    else
        enterFilterView(f);
}

void setupFilterType() {
    Form1& f = form1();
    FilterDesign& flt = filter();

    // Under the busy word the section boxes written below draw nothing until the type is set up;
    // every section spinner spans the audio band.
    f.Check1.tag = std::string(kFilterBusyWord);
    f.HScroll1.setVisible(false);
    f.hscroll2.setVisible(false);
    for (ui::Spinner* s : sectionSpinners(f)) setBoundsQuietly(*s, kHighestFrequency, kLowestFrequency);

    // Only section 1 stays; the rest is shown below by type.
    const std::array<Section, 6> sec = sections(f);
    for (std::size_t s = 1; s < sec.size(); ++s) {
        sec[s].box->setVisible(false);
        sec[s].spinner->setVisible(false);
        sec[s].orderRow->setVisible(false);
    }
    f.Picture7.setVisible(true);
    f.Check3d1.setVisible(false);

    // Blank slots; only the first slot's "Impedans" button stays.
    for (int k = 0; k < 4; ++k) f.Image27[k].setPicture(f.Image28.picture());
    for (int k = 1; k < 4; ++k) f.Command1[k].setVisible(false);

    // The type's sections, defaults in the sections still at 0, and the boxes.
    if (const FilterTypeInfo* t = typeInfo(flt.filterType)) {
        for (int s = 1; s < t->sectionCount; ++s) {
            const Section& x = sec[static_cast<std::size_t>(s)];
            x.box->setVisible(true);
            x.spinner->setVisible(true);
            x.orderRow->setVisible(true);
        }
        for (int k = 1; k < t->impedanceButtons; ++k) f.Command1[k].setVisible(true);
        flt.sectionCount = static_cast<std::int16_t>(t->sectionCount);
        for (int s = 1; s <= t->sectionCount; ++s) {
            float& hz = flt.sectionFreq[static_cast<std::size_t>(s)];
            if (hz == 0) hz = t->defaults[static_cast<std::size_t>(s - 1)];
        }
        for (int s = 1; s <= t->sectionCount; ++s)
            stmt([&] { sec[static_cast<std::size_t>(s - 1)].box->setText(sectionFrequencyText(flt.sectionFreq[static_cast<std::size_t>(s)])); });
    }

    // The busy word off, then the schematics and the graph of the whole type at once.
    f.Check1.tag.clear();
    selectSchematics();
    drawCrossoverGraph();
}

void bindFilterViewHandlers() {
    Form1& f = form1();
    for (int i = 0; i < 6; ++i) {
        f.Image22[i].onClick = [i] {
            filter().filterType = static_cast<std::int16_t>(i + 1);
            setupFilterType();
        };
    }
    f.Text6.onChange = [] { sixthSectionChanged(); };
    f.vscroll6.onChange = [] { sixthSpinnerStepped(); };
    loadFilterTypeButtonPictures();
    loadSchematicPictures();
}

void bindCrossoverHandlers() {
    bindFilterViewHandlers();
    bindSectionHandlers();
}

void loadFilterTypeButtonPictures() {
    Form1& f = form1();
    for (int i = 0; i < 6; ++i) {
        ui::ImageBox& button = f.Image22[i];
        const int tpp = shell().twipsPerPixel > 0 ? shell().twipsPerPixel : 15;
        const int w = std::max(1, (button.width() + tpp / 2) / tpp);
        const int h = std::max(1, (button.height() + tpp / 2) / tpp);
        button.setPicture(ui::Picture::fromSvg(filterTypeButtonSvg(i + 1), w, h));
    }
}

}  // namespace q2k
