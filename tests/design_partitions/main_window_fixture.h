// The main window as its load leaves it before any file is read: the defaults of the design
// state, the dimension texts and the menu marks, visible (so the design routines run) but
// without widgets. Only the routines under test run: the load itself and the controls' own
// handlers are detached, so each case sees exactly what the routine does.
#pragma once

#include <gtest/gtest.h>

#include "model/state.h"
#include "forms/main_window.h"
#include "tests/support/main_window.h"

namespace q2k::testing {

// setDimensions (from MainWindowTest) gives the millimetre dimensions of a rectangular
// (extra 0) or sloped box, in the boxes and fields.
class MainWindowFixture : public MainWindowTest {
protected:
    void SetUp() override {
        resetDesignState();
        // filterViewCheck keeps its handler.
        detachHandlers(f, {.frame = true, .texts = true, .spinners = true, .options = true});
        for (ui::Spinner* s : dimensionSpinners(f)) s->tag = "True";

        // The load's defaults.
        applyLoadDesign();
        applyLoadFigures();
        f.unitSwitchRunning = false;
        shell().loadingDone = 0;
        applyLoadMarks();
        applyLoadTexts();
        setBaffle(BafflePlacement::Type1);
        f.tag = "";
        shell().englishUi = 0;
        f.statusBar.setText("");
        f.show();
    }
};

}  // namespace q2k::testing
