// The main window under test: the fixture base with the menu-mark helpers, the detaching of the
// controls' own handlers (each fixture names the ones it detaches), and the load's defaults in
// pieces (each fixture applies the pieces its cases rely on).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/state.h"
#include "platform/controls.h"
#include "forms/main_window.h"

namespace q2k::testing {

// The handlers a fixture detaches; none unless named.
struct Detach {
    bool frame = false;     // the window's load, resize and activate handlers
    bool texts = false;     // the dimension boxes heightBox ... angleBox
    bool spinners = false;  // their spinners extraLengthSpinner ... angleSpinner
    bool options = false;   // the option buttons depthOption, widthOption, heightOption
    bool check1 = false;    // the check box filterViewCheck
};

inline std::array<ui::TextBox*, 5> dimensionTexts(MainWindow& f) {
    return {&f.heightBox, &f.widthBox, &f.depthBox, &f.extraLengthBox, &f.angleBox};
}
inline std::array<ui::Spinner*, 5> dimensionSpinners(MainWindow& f) {
    return {&f.extraLengthSpinner, &f.heightSpinner, &f.widthSpinner, &f.depthSpinner, &f.angleSpinner};
}

inline void detachHandlers(MainWindow& f, const Detach& d) {
    if (d.frame) {
        f.onLoad = nullptr;
        f.onResize = nullptr;
        f.onActivate = nullptr;
    }
    if (d.texts)
        for (ui::TextBox* b : dimensionTexts(f)) b->onChange = nullptr;
    if (d.spinners)
        for (ui::Spinner* s : dimensionSpinners(f)) s->onChange = nullptr;
    if (d.options)
        for (ui::OptionButton* o : {&f.depthOption, &f.widthOption, &f.heightOption}) o->onClick = nullptr;
    if (d.check1) f.filterViewCheck.onClick = nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindow& f = mainWindow();

    // Checks one item of a menu and clears the others.
    static void checkOnly(ui::MenuItem& menu, ui::MenuItem& item) {
        for (ui::Control* c : menu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c)) m->setChecked(m == &item);
    }

    // The names of the checked items of a menu.
    static std::vector<std::string> checkedItems(ui::MenuItem& menu) {
        std::vector<std::string> names;
        for (ui::Control* c : menu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c); m && m->checked()) names.push_back(m->name());
        return names;
    }

    // The item of a menu with the name, or null.
    static ui::MenuItem* findItem(ui::MenuItem& menu, const std::string& name) {
        for (ui::Control* c : menu.children())
            if (c->name() == name) return dynamic_cast<ui::MenuItem*>(c);
        return nullptr;
    }

    // The load's marks: music "Allt", space "Sedan", millimetres, and the first box option.
    void applyLoadMarks() {
        checkOnly(f.musicMenu, f.allRoundItem);
        checkOnly(f.listeningSpaceMenu, f.sedanCarItem);
        checkOnly(f.optionsMenu, f.millimetreItem);
        f.depthOption.setValue(true);
    }

    // The load's dimension texts: height 480, width 800, depth 500, extra 100.
    void applyLoadTexts() {
        f.heightBox.setText("480");
        f.widthBox.setText("800");
        f.depthBox.setText("500");
        f.extraLengthBox.setText("100");
    }

    // The load's design: a vented box for two 12-inch drivers (Qts .35) of one unit, one 70 mm
    // tube per port, the first results of 70 l and a 10 cm tube.
    static void applyLoadDesign() {
        results().chamber2Volume = 70;
        results().totalVolume = 70;
        results().port1Length = 10;
        driver().driverUnits = 1;
        box().port1Count = 1;
        box().port1Diameter = 70;
        box().port2Count = 1;
        box().port2Diameter = 70;
        box().setType(BoxType::Vented);
        driver().driverSizeInch = 12;
        driver().qts = 0.35f;
        driver().driverCount = 2;
    }

    // The load's figures: the box's dimension fields, the driver's Vas and Fs, the target F3,
    // 19 mm boards and the driver's mounting sizes.
    static void applyLoadFigures() {
        box().boxWidth = "800";
        box().boxHeight = "480";
        box().extraLength = "100";
        driver().vas = "210";
        driver().fs = "25";
        box().f3dB = "40";
        box().materialThickness = "19";
        driver().subT1 = 306;
        driver().subT2 = 12;
        driver().subD1 = 120;
        driver().subM1 = 180;
    }

    // The dimension boxes and the box's fields at once (the boxes' handlers detached).
    void setDimensions(const char* depth, const char* width, const char* height, const char* extra) {
        f.depthBox.setText(depth);
        f.widthBox.setText(width);
        f.heightBox.setText(height);
        f.extraLengthBox.setText(extra);
        box().boxWidth = width;
        box().boxHeight = height;
        box().extraLength = extra;
    }

    // The baffle placement, as the menu sets it.
    static void setBaffle(BafflePlacement p) { box().setPlacement(p); }
};

// The drawing's extents and block count as a new drawing file starts them.
inline void resetDrawingExtents() {
    DrawingState& d = drawing();
    d.drawingMaxX = -10000;
    d.drawingMinX = 10000;
    d.drawingMaxY = -10000;
    d.drawingMinY = 10000;
    d.drawingBlockCount = 0;
}

}  // namespace q2k::testing
