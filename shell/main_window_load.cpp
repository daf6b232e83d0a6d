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
#include "forms/form1.h"
#include "forms/form5.h"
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

}  // namespace

void applyLoadDefaults() {
    Form1& f = form1();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();
    FilterDesign& flt = filter();
    ShellState& sh = shell();

    // The command line, as it stands (quotes and blanks kept): a box file to open.
    sh.commandLineFile = joinedArguments();

    // Fonts of the check boxes and labels.
    setArialThenTahoma(f.Check2);
    setArialThenTahoma(f.Check3);
    for (ui::Label* l : {&f.Label13, &f.Label30, &f.Label2, &f.Label1, &f.Label6, &f.Label14, &f.Label16,
                         &f.Label26, &f.Label27, &f.Label28})
        setArialThenTahoma(*l);

    // The speaker file.
    drv.speakerBrand = "RQN";
    drv.speakerFileTitle = "RQN8";

    // Crossover sections and drivers.
    for (int k = 1; k <= 10; ++k) {
        flt.sectionOrder[k] = 1;
        flt.driverImpedance[k] = 4;
    }

    // Port set 1 and the first volumes.
    res.chamber2Volume = 70;
    res.totalVolume = 70;
    bx.port1Count = "1";
    res.port1Length = 10;
    bx.port1Diameter = "70";

    // The unit switch is not running.
    f.tummeny.tag = "False";

    // Fonts of the dimension boxes.
    for (ui::TextBox* t : {&f.Text3, &f.Text2, &f.Text1, &f.Text4, &f.Text5}) setArialThenTahoma(*t);

    // The dimension spinners' words.
    for (ui::Spinner* s : {&f.vscroll1, &f.vscroll2, &f.vscroll3, &f.VScroll4, &f.vscroll5}) s->tag = "True";

    // Toolbar: every visible button takes the picture of its normal-look holder.
    f.Image15.setPicture(f.Image7.picture());
    f.Image16.setPicture(f.Image2.picture());
    f.Image17.setPicture(f.Image3.picture());
    f.Image19.setPicture(f.Image4.picture());
    f.Image20.setPicture(f.Image5.picture());
    f.Image21.setPicture(f.Image6.picture());
    f.Image1.setPicture(f.Image18.picture());

    // Rating box: the percentage text centred in height, and the 0..100 scale.
    stmt([&] {
        f.Label5.setTop(roundHalfEven32(f.Picture5.height() / 2.0 - f.Label5.height() / 2.0 - 2.0 * sh.twipsPerPixel));
    });
    f.Picture5.graphics.scale(0, 0, 100, 100);

    // System colours: button face for the window, window background for the work area.
    f.setBackColor(ui::systemColor(15));
    f.Picture4.setBackColor(ui::systemColor(5));

    // English texts.
    if (sh.englishUi != 0) f.applyEnglishCaptions();

    // One unit of drivers until the box type says otherwise.
    drv.driverUnits = 1;

    // Screen twips per pixel, measured on the window's inner width.
    stmt([&] {
        f.graphics.setScaleMode(ui::ScaleMode::Pixels);
        const double pixels = f.graphics.scaleWidth();
        f.graphics.setScaleMode(ui::ScaleMode::Twips);
        const double twips = f.graphics.scaleWidth();
        sh.twipsPerPixel = roundHalfEven16(cdiv(twips, pixels));
    });
    f.graphics.setScaleMode(ui::ScaleMode::Twips);

    // The drawings wait until the load is done.
    sh.loadingDone = 0;

    // Music character "Allt".
    f.all.setChecked(true);

    // The depth is computed; baffle placement Type 1.
    f.Option1.setValue(true);
    bx.baffleType1 = -1;
    f.Option3.setValue(false);
    f.Option4.setValue(false);
    bx.baffleType2 = 0;
    bx.baffleType3 = 0;

    // Dimension boxes (their handlers return at once while the window is hidden).
    f.Text1.setText("480");
    f.Text2.setText("800");
    f.Text4.setText("100");
    f.Text1.setEnabled(true);
    f.Text2.setEnabled(true);
    f.Text4.setEnabled(true);
    f.Text3.setEnabled(false);

    // An untitled design.
    f.setCaption("Namnlös");

    // Listening space "Sedanbil".
    f.stand.setChecked(true);
    for (ui::MenuItem* m : {&f.ange, &f.hög, &f.halvbil, &f.låg, &f.storvan, &f.literlås}) m->setChecked(false);

    // Design texts; both port sets as numbers.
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

    // Board thickness, a vented box and a 12-inch driver of Qts 0.35.
    bx.materialThickness = "19";
    bx.boxType = 1;
    drv.driverSizeInch = 12;
    drv.qts = 0.35f;

    // No redraw request.
    clearRedrawRequest(RedrawRequest::Views);

    // Two drivers.
    drv.driverCount = 2;

    // Sub-measures from the driver size.
    applySubMeasureDefaults(drv.driverSizeInch);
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
    Form1& f = form1();
    BoxResults& res = results();

    // Unit captions, with the unit switch's handler muted.
    f.tummeny.tag = "True";
    if (f.tummeny.checked())
        f.applyInchCaptions();
    else
        f.milimeter.setChecked(true);
    f.tummeny.tag = "False";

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

void writeAngleText() {
    Form1& f = form1();
    // Angle of the sloped side, written with its handler muted (opening a box file writes it so too).
    f.Text5.tag = "False";
    stmt([&] {
        if (f.Text4.text() == "0") {
            f.Text5.setText("90");
        } else {
            const double h = leadingNumber(f.Text1.text());
            const double e = leadingNumber(f.Text4.text());
            f.Text5.setText(formatPattern(catan(cdiv(h, e)) / kPi * 180.0, "##"));
        }
    });
    f.Text5.tag = "True";
    stmt([&] { f.vscroll5.setValue(roundHalfEven32(leadingNumber(f.Text5.text()))); });
}

void form1Load() {
    applyLoadDefaults();
    // Opening the box file uses the command line up, so whether it named one is taken first.
    const bool fromCommandLine = !shell().commandLineFile.empty();
    const SettingsReadResult restored = restoreSavedDesign();
    applyUnitAndZeroFixUps();
    showLoadedDesign(restored, fromCommandLine);
}

void showLoadedDesign(const SettingsReadResult& restored, bool fromCommandLine) {
    Form1& f = form1();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();
    ShellState& sh = shell();

    // Driver count and board thickness spinners.
    f.HScroll1.setValue(drv.driverCount);
    stmt([&] { f.hscroll2.setValue(roundHalfEven32(leadingNumber(bx.materialThickness))); });

    // Menu marks, box-type controls and the rating.
    markBaffleMenu();
    markPortMenus();
    updateBoxTypeUi();
    updateSuitabilityRating();

    // From here on the design routines and the drawings run.
    sh.loadingDone = -1;

    // The driver-count step: the drivers per unit.
    stmt([&] {
        const int step = roundHalfEven32(std::floor(cdiv(drv.driverCount, drv.driverUnits) + 0.5));
        f.HScroll1.setSmallChange(step);
        f.HScroll1.setLargeChange(step);
    });

    // Driver-count label.
    f.Label2.setCaption(sh.englishUi != 0 ? numberText(drv.driverCount) + " woofers"
                                          : "Element:" + numberText(drv.driverCount));

    // Dimension spinners from their boxes.
    stmt([&] { f.vscroll1.setValue(roundHalfEven32(leadingNumber(f.Text4.text()))); });
    stmt([&] { f.vscroll2.setValue(roundHalfEven32(leadingNumber(f.Text1.text()))); });
    stmt([&] { f.vscroll3.setValue(roundHalfEven32(leadingNumber(f.Text2.text()))); });
    stmt([&] { f.VScroll4.setValue(roundHalfEven32(leadingNumber(f.Text3.text()))); });

    writeAngleText();

    // First run (nothing restored): a vented box with default ports.
    if (f.panel3d2.text().empty()) {
        bx.boxType = 1;
        updateBoxTypeUi();
        setupBoxType();
    }

    // Show the window (its resize and activate handlers run).
    f.show();

    // Volume text, status summary and the box of the computed dimension.
    stmt([&] { f.Label13.setCaption(" Vbtot:" + formatPattern(res.totalVolume, "##")); });
    // A summary read back from the settings file is the design's own: keep it.
    if (!restored.statusTextRead) stmt([&] {
        const std::string n = numberText(std::floor(res.totalVolume + 0.5));
        const std::string c = numberText(bx.port1Count.value());
        const std::string l = numberText(std::floor(res.port1Length + 0.5) * 10);
        const std::string d = numberText(bx.port1Diameter.value());
        f.panel3d2.setText(sh.englishUi != 0
                               ? "Vented box volume" + n + " l," + c + " tube(s)" + l + "x ø" + d + " mm."
                               : "Basreflex totalvolym" + n + " l," + c + " rör" + l + "x ø" + d + " mm.");
    });
    disableComputedDimensionBox(f);

    // The first calculation, unless settings were restored.
    checkaantal();
    if (!restored.settingsRead) recalcBox(0);

    // The views of the design as it now stands.
    redrawViews();

    // The tips window, when the user asked for it.
    // A box file named on the command line keeps the tips window closed.
    // The splash, on top of every window, steps aside first so that it does not cover it.
    if (sh.showTipsAtStart != 0 && !fromCommandLine) {
        lowerSplash();
        showTipsWindow();
    }
}

void bindLoadAndExitHandlers() {
    Form1& f = form1();
    f.onLoad = [] { form1Load(); };
    f.onUnload = [](int&) {
        writeSettingsFile();
        ui::Application::quit(0);
    };
}

}  // namespace q2k
