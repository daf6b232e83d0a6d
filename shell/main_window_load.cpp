// The main window's load: brings the whole design state to life, in a fixed order. Writing a
// control's value runs its handler at once, and the design routines do nothing while the window
// is hidden or while loadingDone is 0, so the order of the steps matters.
#include <cmath>
#include <string>

#include "design/design.h"
#include "drawing/drawing.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "forms/welcome_window.h"
#include "forms/redraw_request.h"
#include "shell/shell.h"
#include "shell/startup.h"

namespace q2k {

namespace {

void setFontName(ui::Label& l, const char* name) { l.setFontName(name); }
void setFontName(ui::CheckBox& c, const char* name) {
    ui::Font f = c.font();
    f.name = name;
    c.setFont(f);
}
void setFontName(ui::TextBox& t, const char* name) {
    ui::Font f = t.font();
    f.name = name;
    t.setFont(f);
}

// "Arial", then "Tahoma": Tahoma where the system has it, Arial otherwise.
template <class C>
void setArialThenTahoma(C& c) {
    setFontName(c, "Arial");
    setFontName(c, "Tahoma");
}

std::string joinedArguments() {
    std::string text;
    for (const std::string& a : ui::Application::arguments()) {
        if (!text.empty()) text += ' ';
        text += a;
    }
    return text;
}

// Fonts of the check boxes and labels.
void setLabelFonts(MainWindow& f) {
    setArialThenTahoma(f.lpadCheck);
    setArialThenTahoma(f.conjugateCheck);
    for (ui::Label* l : {&f.totalVolumeLabel, &f.boardThicknessLabel, &f.driverCountLabel, &f.angleLabel,
                         &f.extraLengthLabel, &f.f3dBLabel, &f.heightLabel, &f.widthLabel, &f.depthLabel,
                         &f.curveAdjustLabel})
        setArialThenTahoma(*l);
}

// The speaker file, the crossover sections and drivers, port set 1 and the first volumes.
void setStartingDriverAndPorts() {
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();
    FilterDesign& flt = filter();
    drv.speakerBrand = "RQN";
    drv.speakerFileTitle = "RQN8";
    for (int k = 1; k <= 10; ++k) {
        flt.sectionOrder[k] = 1;
        flt.driverImpedance[k] = 4;
    }
    res.chamber2Volume = 70;
    res.totalVolume = 70;
    bx.port1Count = "1";
    res.port1Length = 10;
    bx.port1Diameter = "70";
}

// Fonts of the dimension boxes, and their spinners' words.
void setDimensionControls(MainWindow& f) {
    for (ui::TextBox* t : {&f.depthBox, &f.widthBox, &f.heightBox, &f.extraLengthBox, &f.angleBox})
        setArialThenTahoma(*t);
    for (ui::Spinner* s :
         {&f.extraLengthSpinner, &f.heightSpinner, &f.widthSpinner, &f.depthSpinner, &f.angleSpinner})
        s->tag = "True";
}

// Toolbar: every visible button takes the picture of its normal-look holder.
void showToolbarNormalLooks(MainWindow& f) {
    f.galleryButton.setPicture(f.galleryNormalLook.picture());
    f.openBoxButton.setPicture(f.openBoxNormalLook.picture());
    f.saveBoxButton.setPicture(f.saveBoxNormalLook.picture());
    f.parameterDialogButton.setPicture(f.parameterDialogNormalLook.picture());
    f.drawingPreviewButton.setPicture(f.drawingPreviewNormalLook.picture());
    f.printButton.setPicture(f.printNormalLook.picture());
    f.getParametersButton.setPicture(f.getParametersNormalLook.picture());
}

// The rating box (the percentage text centred in height, the 0..100 scale) and the system
// colours: button face for the window, window background for the work area.
void setRatingBoxAndColours(MainWindow& f) {
    stmt([&] {
        f.ratingPercentLabel.setTop(roundHalfEven32(
            f.ratingBox.height() / 2.0 - f.ratingPercentLabel.height() / 2.0 - 2.0 * shell().twipsPerPixel));
    });
    f.ratingBox.graphics.scale(0, 0, 100, 100);
    f.setBackColor(ui::systemColor(ui::kButtonFaceColour));
    f.workArea.setBackColor(ui::systemColor(ui::kWindowBackgroundColour));
}

// The music character "Allt", baffle placement Type 1 with the depth computed, the dimension
// boxes (their handlers return at once while the window is hidden), an untitled design and the
// listening space "Sedanbil".
void setStartingChoices(MainWindow& f) {
    BoxDesign& bx = box();
    f.allRoundItem.setChecked(true);
    f.depthOption.setValue(true);
    bx.baffleType1 = -1;
    f.widthOption.setValue(false);
    f.heightOption.setValue(false);
    bx.baffleType2 = 0;
    bx.baffleType3 = 0;
    f.heightBox.setText("480");
    f.widthBox.setText("800");
    f.extraLengthBox.setText("100");
    f.heightBox.setEnabled(true);
    f.widthBox.setEnabled(true);
    f.extraLengthBox.setEnabled(true);
    f.depthBox.setEnabled(false);
    f.setCaption("Namnlös");
    f.sedanCarItem.setChecked(true);
    for (ui::MenuItem* m : {&f.givenF3dBItem, &f.smallCarItem, &f.combiCoupeItem, &f.stationWagonItem,
                            &f.vanItem, &f.lockedVolumeItem})
        m->setChecked(false);
}

// The design: its texts, both port sets as numbers, the board thickness, a vented box and two
// drivers of 12 inches and Qts 0.35 with the sub-measures of their size; no redraw request.
void setStartingDesign() {
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    bx.boxWidth = "800";
    bx.boxHeight = "480";
    bx.extraLength = "100";
    drv.vas = "210";
    drv.fs = "25";
    bx.f3dB = "40";
    bx.port2Count = 1;
    bx.port2Diameter = 70;
    bx.port1Count = 1;
    bx.port1Diameter = 70;
    bx.materialThickness = "19";
    bx.setType(BoxType::Vented);
    drv.driverSizeInch = 12;
    drv.qts = 0.35f;
    clearRedrawRequest(RedrawRequest::Views);
    drv.driverCount = 2;
    applySubMeasureDefaults(drv.driverSizeInch);
}

}  // namespace

// Every default is set while the window is still hidden; the fonts and pictures come before the
// English captions, which the measurement of the screen scale follows.
void applyLoadDefaults() {
    MainWindow& f = mainWindow();
    ShellState& sh = shell();
    // The command line, as it stands (quotes and blanks kept): a box file to open.
    sh.commandLineFile = joinedArguments();
    setLabelFonts(f);
    setStartingDriverAndPorts();
    // The unit switch is not running.
    f.unitSwitchRunning = false;
    setDimensionControls(f);
    showToolbarNormalLooks(f);
    setRatingBoxAndColours(f);
    if (english()) f.applyEnglishCaptions();
    // One unit of drivers until the box type says otherwise.
    driver().driverUnits = 1;
    // The screen scale again, now on the main window.
    measureTwipsPerPixel(f);
    // The drawings wait until the load is done.
    sh.loadingDone = 0;
    setStartingChoices(f);
    setStartingDesign();
}

SettingsReadResult restoreSavedDesign() {
    SettingsReadResult flags;
    // Decimal commas of the settings file, repaired before anything reads it.
    repairSettingsFile();

    // The box file named on the command line, or else the settings file.
    if (!shell().commandLineFile.empty()) {
        openBox();
        // The box file carries no window, tips, print or unit lines: keep the user's from the
        // settings file, so that the exit does not overwrite them with defaults.
        readSettingsWindowAndChoices();
    } else {
        flags = readSettingsFile();
        fixSubMeasures(flags.subMeasuresRead);
    }
    return flags;
}

void fixSubMeasures(bool subMeasuresRead) {
    DriverParameters& drv = driver();
    if (!subMeasuresRead) applySubMeasureDefaults(drv.driverSizeInch);
    // A stored outer diameter below 10 mm per inch of driver size is not plausible.
    if (10.0f * drv.driverSizeInch > drv.subT1) applySubMeasureDefaults(drv.driverSizeInch);
}

void applyUnitAndZeroFixUps() {
    MainWindow& f = mainWindow();
    BoxResults& res = results();

    // Unit captions, with the unit switch's handler muted.
    f.unitSwitchRunning = true;
    if (f.inchItem.checked())
        f.applyInchCaptions();
    else
        f.millimetreItem.setChecked(true);
    f.unitSwitchRunning = false;

    // Results that came back as 0.
    if (res.totalVolume == 0) res.totalVolume = 70;
    if (res.chamber1Volume == 0) res.chamber1Volume = 50;
    if (res.chamber2Volume == 0) res.chamber2Volume = 20;
    if (res.port2Length == 0) res.port2Length = 10;
    if (res.port1Length == 0) res.port1Length = 10;
    if (res.baseFb1 == 0) res.baseFb1 = 35;
    if (res.baseFb2 == 0) res.baseFb2 = 70;
    if (res.fb1 == 0) res.fb1 = 35;
    if (res.fb2 == 0) res.fb2 = 70;
}

void syncDimensionSpinners() {
    MainWindow& f = mainWindow();
    stmt([&] { f.extraLengthSpinner.setValue(roundHalfEven32(leadingNumber(f.extraLengthBox.text()))); });
    stmt([&] { f.heightSpinner.setValue(roundHalfEven32(leadingNumber(f.heightBox.text()))); });
    stmt([&] { f.widthSpinner.setValue(roundHalfEven32(leadingNumber(f.widthBox.text()))); });
    stmt([&] { f.depthSpinner.setValue(roundHalfEven32(leadingNumber(f.depthBox.text()))); });
}

void writeAngleText() {
    MainWindow& f = mainWindow();
    // Angle of the sloped side, written with its handler muted (opening a box file writes it so too).
    f.angleHandlerLive = false;
    stmt([&] {
        if (f.extraLengthBox.text() == "0") {
            f.angleBox.setText("90");
        } else {
            const double h = leadingNumber(f.heightBox.text());
            const double e = leadingNumber(f.extraLengthBox.text());
            f.angleBox.setText(formatPattern(catan(cdiv(h, e)) / kPi * 180.0, "##"));
        }
    });
    f.angleHandlerLive = true;
    stmt([&] { f.angleSpinner.setValue(roundHalfEven32(leadingNumber(f.angleBox.text()))); });
}

void loadMainWindow() {
    // No redraw request is served until the load draws the design it has made (its last step).
    struct LoadHold {
        LoadHold() { holdRedrawsForLoad(true); }
        ~LoadHold() { holdRedrawsForLoad(false); }
        LoadHold(const LoadHold&) = delete;
        LoadHold& operator=(const LoadHold&) = delete;
    } hold;
    applyLoadDefaults();
    // Opening the box file uses the command line up, so whether it named one is taken first.
    const bool fromCommandLine = !shell().commandLineFile.empty();
    const SettingsReadResult restored = restoreSavedDesign();
    applyUnitAndZeroFixUps();
    showLoadedDesign(restored, fromCommandLine);
}

namespace {

// The driver-count and board-thickness spinners, the menu marks, the box-type controls and the
// rating, all still with the drawings held back.
void showDriverAndMarks(MainWindow& f) {
    f.driverCountSpinner.setValue(driver().driverCount);
    stmt([&] { f.boardThicknessSpinner.setValue(roundHalfEven32(leadingNumber(box().materialThickness))); });
    markBaffleMenu();
    markPortMenus();
    updateBoxTypeUi();
    updateSuitabilityRating();
}

// The driver-count spinner steps by the drivers of one unit; its label tells the count.
void showDriverCount(MainWindow& f) {
    const DriverParameters& drv = driver();
    stmt([&] {
        const int step = roundHalfEven32(std::floor(cdiv(drv.driverCount, drv.driverUnits) + 0.5));
        f.driverCountSpinner.setSmallChange(step);
        f.driverCountSpinner.setLargeChange(step);
    });
    f.driverCountLabel.setCaption(english() ? numberText(drv.driverCount) + " woofers"
                                               : "Element:" + numberText(drv.driverCount));
}

// The volume text and the status summary; a summary read back from the settings file is the
// design's own and is kept.
void writeVolumeAndStatus(MainWindow& f, bool statusTextRead) {
    const BoxDesign& bx = box();
    const BoxResults& res = results();
    stmt([&] { f.totalVolumeLabel.setCaption(" Vbtot:" + formatPattern(res.totalVolume, "##")); });
    if (statusTextRead) return;
    stmt([&] {
        const std::string n = numberText(std::floor(res.totalVolume + 0.5));
        const std::string c = numberText(bx.port1Count.value());
        const std::string l = numberText(std::floor(res.port1Length + 0.5) * 10);
        const std::string d = numberText(bx.port1Diameter.value());
        f.statusBar.setText(english()
                               ? "Vented box volume" + n + " l," + c + " tube(s)" + l + "x ø" + d + " mm."
                               : "Basreflex totalvolym" + n + " l," + c + " rör" + l + "x ø" + d + " mm.");
    });
}

}  // namespace

void showLoadedDesign(const SettingsReadResult& restored, bool fromCommandLine) {
    MainWindow& f = mainWindow();
    ShellState& sh = shell();

    showDriverAndMarks(f);
    // From here on the design routines and the drawings run.
    sh.loadingDone = -1;
    showDriverCount(f);
    syncDimensionSpinners();
    writeAngleText();

    // First run (nothing restored): a vented box with default ports.
    if (f.statusBar.text().empty()) {
        box().setType(BoxType::Vented);
        updateBoxTypeUi();
        setupBoxType();
    }

    // Show the window (its resize and activate handlers run) before the texts that follow its
    // size. The window's request (the thickness spinner's) is not served by the activation: the
    // views are drawn once, at the end, with what the load's own calculation gives.
    clearRedrawRequest(RedrawRequest::Views);
    f.show();
    writeVolumeAndStatus(f, restored.statusTextRead);
    disableComputedDimensionBox(f);

    // The first calculation, unless settings were restored.
    applyDriverCountToTypeMenu();
    if (!restored.settingsRead) recalcBox(Estimate::Fresh);

    // Then the views of the design as it now stands, served with what the show posted (the
    // graph, and the work area comes on view) as the timer's tick serves it: the views are
    // drawn once, and the window is complete when the load returns.
    holdRedrawsForLoad(false);
    requestRedraw(RedrawRequest::Views);
    if (f.redrawTimer.onTimer)
        f.redrawTimer.onTimer();
    else
        redrawViews();

    // The tips window, when the user asked for it; a box file named on the command line keeps it
    // closed. The splash, on top of every window, steps aside first so that it does not cover it.
    if (sh.showTipsAtStart != 0 && !fromCommandLine) {
        lowerSplash();
        showTipsWindow();
    }
}

void bindLoadAndExitHandlers() {
    MainWindow& f = mainWindow();
    f.onLoad = [] { loadMainWindow(); };
    f.onUnload = [](int&) {
        saveSettingsAtExit();
        ui::Application::quit(0);
    };
}

}  // namespace q2k
