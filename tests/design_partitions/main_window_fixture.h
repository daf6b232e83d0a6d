// The main window as its load leaves it before any file is read: the defaults of the design
// state, the dimension texts and the menu marks, visible (so the design routines run) but
// without widgets. Only the routines under test run: the load itself and the controls' own
// handlers are detached, so each case sees exactly what the routine does.
#pragma once

#include <gtest/gtest.h>

#include "model/state.h"
#include "shell/form1.h"

namespace q2k::testing {

class MainWindowFixture : public ::testing::Test {
protected:
    Form1& f = form1();

    void SetUp() override {
        resetDesignState();
        f.onLoad = nullptr;
        f.onResize = nullptr;
        f.onActivate = nullptr;
        for (ui::TextBox* b : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5}) b->onChange = nullptr;
        for (ui::Spinner* s : {&f.vscroll1, &f.vscroll2, &f.vscroll3, &f.VScroll4, &f.vscroll5}) {
            s->onChange = nullptr;
            s->tag = "True";
        }
        for (ui::OptionButton* o : {&f.Option1, &f.Option3, &f.Option4}) o->onClick = nullptr;

        // The load's defaults.
        results().chamber2Volume = 70;
        results().totalVolume = 70;
        results().port1Length = 10;
        f.tummeny.tag = "False";
        driver().driverUnits = 1;
        shell().loadingDone = 0;
        checkOnly(f.kara, f.all);
        f.Option1.setValue(true);
        box().baffleType1 = -1;
        box().baffleType2 = 0;
        box().baffleType3 = 0;
        f.Text1.setText("480");
        f.Text2.setText("800");
        f.Text3.setText("500");
        f.Text4.setText("100");
        checkOnly(f.f3, f.stand);
        box().boxWidth = "800";
        box().boxHeight = "480";
        box().extraLength = "100";
        driver().vas = "210";
        driver().fs = "25";
        box().f3dB = "40";
        box().port1Count = 1;
        box().port1Diameter = 70;
        box().port2Count = 1;
        box().port2Diameter = 70;
        box().materialThickness = "19";
        box().boxType = 1;
        driver().driverSizeInch = 12;
        driver().qts = 0.35f;
        f.tag = "";
        driver().driverCount = 2;
        driver().subT1 = 306;
        driver().subT2 = 12;
        driver().subD1 = 120;
        driver().subM1 = 180;
        checkOnly(f.egen, f.milimeter);
        shell().englishUi = 0;
        f.panel3d2.setText("");
        f.show();
    }

    // Checks one item of a menu and clears the others.
    static void checkOnly(ui::MenuItem& menu, ui::MenuItem& item) {
        for (ui::Control* c : menu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c)) m->setChecked(m == &item);
    }

    // Millimetre dimensions of a rectangular (extra 0) or sloped box, in the boxes and fields.
    void setDimensions(const char* depth, const char* width, const char* height, const char* extra) {
        f.Text3.setText(depth);
        f.Text2.setText(width);
        f.Text1.setText(height);
        f.Text4.setText(extra);
        box().boxWidth = width;
        box().boxHeight = height;
        box().extraLength = extra;
    }
};

}  // namespace q2k::testing
