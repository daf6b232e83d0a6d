// The dimension inputs of the main window's left column and the length unit.
//
// Depth (depthBox), width (widthBox), height (heightBox), the extra length of the sloped side (extraLengthBox) and
// its angle (angleBox) are text boxes, each bound to an up-down spinner; the option buttons depthOption,
// widthOption and heightOption choose the dimension the solver computes; boardThicknessSpinner sets the board
// thickness; the menu items "Mm" and "Tum" switch the unit of the dimensions.
//
// Writing a box's text from code runs its change handler at once (re-entrantly), so the steps
// below rely on the order of their writes. Two flags of the main window mute them:
// unitSwitchRunning while the unit switch rewrites the boxes, and angleHandlerLive, false while
// the angle is written from the extra length or by the solver. In the filter view the boxes carry
// crossover section frequencies: the handlers then only keep their spinner in step and redraw.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "design/design.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/text.h"
#include "model/upcalls.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "forms/main_view.h"
#include "forms/redraw_request.h"

namespace q2k {

namespace {

bool unitSwitchRunning() { return mainWindow().unitSwitchRunning; }
bool inchMode() { return mainWindow().inchItem.checked(); }

// The numbers each box takes, in millimetres and in inches: the width and height those their
// handlers store, the depth those its handler solves with, the extra length any that the box's
// five characters hold, the angle those of a slope.
struct AcceptedRange {
    double low, high;
};
struct BoxRange {
    AcceptedRange millimetre, inch;
};
constexpr BoxRange kDepthRange{{10, 15000}, {1, 100}};
constexpr BoxRange kSideRange{{100, 5000}, {1, 100}};
constexpr BoxRange kExtraRange{{0, 99999}, {0, 99999}};
constexpr BoxRange kAngleRange{{1, 90}, {1, 90}};

// The range of the unit in use.
AcceptedRange inUnit(const BoxRange& range) { return inchMode() ? range.inch : range.millimetre; }

// The box's spinner takes the box's number, rounded half to even. A number the spinner cannot
// take (out of its range, beyond 32 bits) leaves it as it was.
void spinnerSync(ui::TextBox& box, ui::Spinner& spinner) {
    stmt([&] { spinner.setValue(roundHalfEven32(leadingNumber(box.text()))); });
}

// Every "," becomes "."; the text is written back (running the box's handler when it changed)
// and the caret goes after the last character.
void commaRewrite(ui::TextBox& box) {
    std::string text = box.text();
    for (char& c : text)
        if (c == ',') c = '.';
    box.setText(text);
    box.setSelection(static_cast<int>(charCount(box.text())), 0);
}

// The filter-view branch: the box carries a section frequency. True when it was taken.
bool filterViewBranch(ui::TextBox& box, ui::Spinner& spinner) {
    if (mainView() != MainView::FilterView) return false;
    spinnerSync(box, spinner);
    callUp(upcalls().redrawViews);
    return true;
}

// ---------------------------------------------------------------------------------------
// The dimension boxes.

void depthChanged() {
    MainWindow& f = mainWindow();
    if (!f.isVisible()) return;
    if (filterViewBranch(f.depthBox, f.depthSpinner)) return;
    if (unitSwitchRunning() || !f.isVisible() || f.depthOption.value()) return;
    commaRewrite(f.depthBox);
    double v = 0;
    if (!stmt([&] { v = leadingNumber(f.depthBox.text()); })) return;
    // A depth out of range is ignored: nothing is stored or redrawn.
    const AcceptedRange range = inUnit(kDepthRange);
    if (v < range.low || v > range.high) return;
    spinnerSync(f.depthBox, f.depthSpinner);
    solveBoxDimensions();
    callUp(upcalls().redrawViews);
}

// Width (widthBox) and height (heightBox): the same steps with their own option, spinner and field.
void sideChanged(ui::TextBox& box, ui::Spinner& spinner, ui::OptionButton& solvedOption, TextOrNumber& field) {
    MainWindow& f = mainWindow();
    if (filterViewBranch(box, spinner)) return;
    if (!f.isVisible() || solvedOption.value() || unitSwitchRunning()) return;
    commaRewrite(box);
    if (charCount(box.text()) >= 6) {
        ui::host().beep();
        box.setText(firstCharacters(box.text(), 4));  // runs this handler again on the shorter text
    }
    double v = 0;
    if (!stmt([&] { v = leadingNumber(box.text()); })) return;
    // Out of range: the stored value is clamped while the box keeps the typed text.
    const AcceptedRange range = inUnit(kSideRange);
    if (v < range.low) {
        field = shownNumberText(range.low);
        return;
    }
    if (v > range.high) {
        field = shownNumberText(range.high);
        return;
    }
    field = numberText(v);
    spinnerSync(box, spinner);
    solveBoxDimensions();
    requestRedraw(RedrawRequest::ViewsAndGraph);
}

void widthChanged() {
    MainWindow& f = mainWindow();
    sideChanged(f.widthBox, f.widthSpinner, f.widthOption, box().boxWidth);
}

void heightChanged() {
    MainWindow& f = mainWindow();
    sideChanged(f.heightBox, f.heightSpinner, f.heightOption, box().boxHeight);
}

void extraLengthChanged() {
    MainWindow& f = mainWindow();
    BoxDesign& b = box();
    if (filterViewBranch(f.extraLengthBox, f.extraLengthSpinner)) return;
    if (!f.isVisible() || unitSwitchRunning()) return;
    double e = 0;
    if (!stmt([&] { e = leadingNumber(f.extraLengthBox.text()); })) return;
    if (e <= 0) {
        // A rectangular box: no slope, a right angle.
        f.extraLengthBox.setText("0");
        b.extraLength = numberText(0);
        f.angleBox.setText("90");
        callUp(upcalls().redrawViews);
        return;
    }
    commaRewrite(f.extraLengthBox);
    stmt([&] { b.extraLength = numberText(leadingNumber(f.extraLengthBox.text())); });
    spinnerSync(f.extraLengthBox, f.extraLengthSpinner);
    // The angle in whole degrees, written with its handler muted.
    f.angleHandlerLive = false;
    stmt([&] {
        const double h = leadingNumber(f.heightBox.text());
        const double extra = leadingNumber(f.extraLengthBox.text());
        f.angleBox.setText(formatPattern(catan(cdiv(h, extra)) * 180 / kPi, "##"));
    });
    f.angleHandlerLive = true;
    solveBoxDimensions();
    requestRedraw(RedrawRequest::ViewsAndGraph);
}

void angleChanged() {
    MainWindow& f = mainWindow();
    if (filterViewBranch(f.angleBox, f.angleSpinner)) return;
    if (!f.angleHandlerLive) return;
    // The extra length from the height and the angle; its box's handler stores it, writes the
    // angle back with its own rounding and solves.
    stmt([&] {
        const double a = leadingNumber(f.angleBox.text());
        const double h = leadingNumber(f.heightBox.text());
        const double extra = cdiv(h, cfinite(std::tan(cfinite(a / 180 * kPi))));
        f.extraLengthBox.setText(formatPattern(extra, inchMode() ? "##.#" : "##"));
    });
    commaRewrite(f.angleBox);
    spinnerSync(f.angleBox, f.angleSpinner);
    double a = 0;
    if (stmt([&] { a = leadingNumber(f.angleBox.text()); }) && a == 90) recalcBox(Estimate::Fresh);
    requestRedraw(RedrawRequest::ViewsAndGraph);
}

// An arrow press steps from the number the box shows, by the spinner's step, and stays within
// the numbers the box takes; the new number is written into the box, whose handler does the
// work. The arrow towards the spinner's larger bound raises the number. The spinner's own value
// plays no part: it may lag behind the box (a width of 1200 lies outside the range the unit
// gives the spinner). In the filter view the spinner steps its own value, as written there.
bool arrowPressed(ui::Spinner& spinner, ui::TextBox& box, const BoxRange& range, int direction) {
    if (mainView() == MainView::FilterView) return false;
    if (unitSwitchRunning()) return true;
    const AcceptedRange r = inUnit(range);
    const int raise = spinner.max() >= spinner.min() ? direction : -direction;
    stmt([&] {
        const double shown = leadingNumber(box.text());
        const double stepped = std::clamp(cfinite(shown + raise * spinner.smallChange()), r.low, r.high);
        box.setText(plainNumberText(stepped));
    });
    return true;
}

// A spinner step writes its box (the box's handler does the work). A spinner that already
// shows its box's number was written by that box (or by code keeping it in step): nothing to
// do. The unit switch moves the spinners' ranges while it rewrites the boxes itself.
void spinnerStepped(ui::Spinner& spinner, ui::TextBox& box) {
    if (unitSwitchRunning()) return;
    std::int32_t shown = 0;
    if (stmt([&] { shown = roundHalfEven32(leadingNumber(box.text())); }) && shown == spinner.value()) return;
    box.setText(plainNumberText(spinner.value()));
}

// ---------------------------------------------------------------------------------------
// The computed dimension and the board thickness.

// The box of the chosen dimension is disabled with its spinner, the other two are enabled.
// Nothing is solved: the choice takes effect at the next solve.
void computedDimensionChosen(ui::OptionButton& chosen) {
    MainWindow& f = mainWindow();
    f.depthBox.setEnabled(&chosen != &f.depthOption);
    f.widthBox.setEnabled(&chosen != &f.widthOption);
    f.heightBox.setEnabled(&chosen != &f.heightOption);
    f.depthSpinner.setEnabled(!f.depthOption.value());
    f.widthSpinner.setEnabled(!f.widthOption.value());
    f.heightSpinner.setEnabled(!f.heightOption.value());
}

void thicknessChanged() {
    MainWindow& f = mainWindow();
    const int t = f.boardThicknessSpinner.value();
    f.boardThicknessLabel.setCaption("Material:" + numberText(t));
    box().materialThickness = plainNumberText(t);
    if (t == 100) recalcBox(Estimate::Fresh);
    recalcBox(Estimate::Fresh);
    requestRedraw(RedrawRequest::Views);
}

// ---------------------------------------------------------------------------------------
// The unit switch.

struct UnitLook {
    int step;
    int larger;   // written as the spinners' minimum
    int smaller;  // written as their maximum (not for extraLengthSpinner)
    const char* depth[2];  // Swedish, English
    const char* width[2];
    const char* height[2];
    const char* extra[2];
};

constexpr UnitLook kMillimetreLook{10,
                                   1000,
                                   100,
                                   {" Djup", " Depth"},
                                   {" Bredd", " Width"},
                                   {" Höjd", " Height"},
                                   {" Extra", " Extra in mm"}};
constexpr UnitLook kInchLook{1,
                             100,
                             1,
                             {" Djup i tum", " Depth in in"},
                             {" Bredd i tum", " Width in in"},
                             {" Höjd i tum", " Height in in"},
                             {" Extra i tum", " Extra in in"}};

void setStep(ui::Spinner& s, int step) {
    s.setSmallChange(step);
    s.setLargeChange(step);
}

// Spinner steps and ranges, dimension labels and port preset captions of a unit.
void applyUnitLook(const UnitLook& look, bool inch) {
    MainWindow& f = mainWindow();
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner, &f.extraLengthSpinner})
        setStep(*s, look.step);
    if (!inch) setStep(f.angleSpinner, look.step);
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner}) {
        s->setMin(look.larger);
        s->setMax(look.smaller);
    }
    f.extraLengthSpinner.setMin(look.larger);
    for (std::size_t i = 0; i < kPortPresets.size(); ++i) {
        const PortPresetInfo& p = kPortPresets[i];
        if (p.preset == PortPreset::CustomCount) continue;
        const std::string caption(inch ? p.inchCaption : p.swedish);
        for (int set : {1, 2})
            if (ui::MenuItem* item = f.portItem(set, static_cast<int>(i))) item->setCaption(caption);
    }
    const int lang = english() ? 1 : 0;
    f.depthLabel.setCaption(look.depth[lang]);
    f.widthLabel.setCaption(look.width[lang]);
    f.heightLabel.setCaption(look.height[lang]);
    f.extraLengthLabel.setCaption(look.extra[lang]);
}

// The four dimension boxes in the order the unit switch rewrites them, with their spinners.
struct DimensionBox {
    ui::TextBox* box;
    ui::Spinner* spinner;
};

std::array<DimensionBox, 4> dimensionBoxes(MainWindow& f) {
    return {{{&f.depthBox, &f.depthSpinner},
             {&f.widthBox, &f.widthSpinner},
             {&f.heightBox, &f.heightSpinner},
             {&f.extraLengthBox, &f.extraLengthSpinner}}};
}

// The boxes' numbers converted by `factor` to one decimal, all read before any is written:
// the writes of "Mm" run the boxes' handlers, whose solver rewrites the computed dimension.
// A box whose number cannot be read or converted is left as it is.
std::array<std::optional<double>, 4> convertedDimensions(MainWindow& f, double factor) {
    std::array<std::optional<double>, 4> out{};
    const auto boxes = dimensionBoxes(f);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        stmt([&] { out[i] = std::floor(cfinite(leadingNumber(boxes[i].box->text()) * factor * 10 + 0.5)) / 10; });
    return out;
}

void storeDimensionFields(MainWindow& f) {
    BoxDesign& b = box();
    stmt([&] { b.boxWidth = numberText(leadingNumber(f.widthBox.text())); });
    stmt([&] { b.boxHeight = numberText(leadingNumber(f.heightBox.text())); });
    stmt([&] { b.extraLength = numberText(leadingNumber(f.extraLengthBox.text())); });
}

void chooseInch() {
    MainWindow& f = mainWindow();
    // Not in the filter view, whose boxes hold section frequencies.
    if (mainView() == MainView::FilterView) {
        ui::host().beep();
        return;
    }
    // The switch is marked as running first, so that the boxes' handlers stay muted while the
    // spinners' ranges change under them.
    f.unitSwitchRunning = true;
    applyUnitLook(kInchLook, true);
    // Millimetres to inches, one decimal; the boxes' handlers are muted.
    if (f.millimetreItem.checked()) {
        const auto inches = convertedDimensions(f, 1 / kMmPerInch);
        const auto boxes = dimensionBoxes(f);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (inches[i]) boxes[i].box->setText(shownNumberText(*inches[i]));
            spinnerSync(*boxes[i].box, *boxes[i].spinner);
        }
        storeDimensionFields(f);
    }
    // The box is the same: nothing is recalculated or redrawn.
    f.inchItem.setChecked(true);
    f.millimetreItem.setChecked(false);
    f.unitSwitchRunning = false;
}

void chooseMillimetre() {
    MainWindow& f = mainWindow();
    // In the filter view the boxes hold section frequencies and the kept box texts stay in the
    // unit they were typed in: like "Tum", "Mm" only beeps there.
    if (mainView() == MainView::FilterView) {
        ui::host().beep();
        return;
    }
    const bool wasInch = f.inchItem.checked();
    // The menu ticks and the unit's look change with the boxes' handlers muted.
    f.unitSwitchRunning = true;
    f.inchItem.setChecked(false);
    f.millimetreItem.setChecked(true);
    applyUnitLook(kMillimetreLook, false);
    f.unitSwitchRunning = false;
    // Only then inches to millimetres, one decimal; each write runs its box's handler (solver, redraws).
    if (wasInch) {
        const auto mm = convertedDimensions(f, kMmPerInch);
        const auto boxes = dimensionBoxes(f);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (mm[i]) {
                boxes[i].box->setText(numberText(*mm[i]));
                boxes[i].box->setText(shownNumberText(*mm[i]));
            }
            spinnerSync(*boxes[i].box, *boxes[i].spinner);
        }
        storeDimensionFields(f);
    }
}

}  // namespace

void bindDimensionHandlers() {
    MainWindow& f = mainWindow();
    f.depthBox.onChange = [] { depthChanged(); };
    f.widthBox.onChange = [] { widthChanged(); };
    f.heightBox.onChange = [] { heightChanged(); };
    f.extraLengthBox.onChange = [] { extraLengthChanged(); };
    f.angleBox.onChange = [] { angleChanged(); };

    struct BoundSpinner {
        ui::TextBox* box;
        ui::Spinner* spinner;
        const BoxRange* range;
    };
    const std::array<BoundSpinner, 5> bound{{{&f.depthBox, &f.depthSpinner, &kDepthRange},
                                             {&f.widthBox, &f.widthSpinner, &kSideRange},
                                             {&f.heightBox, &f.heightSpinner, &kSideRange},
                                             {&f.extraLengthBox, &f.extraLengthSpinner, &kExtraRange},
                                             {&f.angleBox, &f.angleSpinner, &kAngleRange}}};
    for (const BoundSpinner& d : bound) {
        d.spinner->onChange = [d] { spinnerStepped(*d.spinner, *d.box); };
        d.spinner->onUserStep = [d](int direction) { return arrowPressed(*d.spinner, *d.box, *d.range, direction); };
    }

    for (ui::OptionButton* o : {&f.depthOption, &f.widthOption, &f.heightOption})
        o->onClick = [o] { computedDimensionChosen(*o); };
    f.boardThicknessSpinner.onChange = [] { thicknessChanged(); };

    f.inchItem.onClick = [] { chooseInch(); };
    f.millimetreItem.onClick = [] { chooseMillimetre(); };
}

}  // namespace q2k
