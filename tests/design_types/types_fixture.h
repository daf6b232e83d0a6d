// The main window as its load leaves it on a first run, shown headless (visible, no widgets),
// with the box-type handlers bound as the program binds them. The dimension boxes' and option
// buttons' handlers are detached: the cases here look at the box type, the counts, the menus,
// the port sets and the rating, not at the solved dimensions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design.h"
#include "model/state.h"
#include "forms/main_window.h"
#include "tests/support/main_window.h"

namespace q2k::testing {

class TypesFixture : public MainWindowTest {
protected:
    void SetUp() override {
        resetDesignState();
        // The box-type menu handlers stay bound.
        detachHandlers(f, {.frame = true, .texts = true, .spinners = true, .options = true, .check1 = true});
        for (ui::Spinner* s : dimensionSpinners(f)) s->tag = "True";

        // The load's defaults (not its figures: the cases here do not solve the dimensions).
        applyLoadDesign();
        f.unitSwitchRunning = false;
        applyLoadMarks();
        applyLoadTexts();
        shell().englishUi = 0;
        shell().loadingDone = -1;
        f.tag = "";
        f.show();
    }

    // The driver count as a file would leave it: the field and the spinner, without the
    // spinner's handler.
    void setCountQuietly(int n) {
        auto handler = f.driverCountSpinner.onChange;
        f.driverCountSpinner.onChange = nullptr;
        f.driverCountSpinner.setValue(n);
        f.driverCountSpinner.onChange = handler;
        driver().driverCount = static_cast<std::int16_t>(n);
    }

    // The spinner as the window is designed: it moves by one and stops at one.
    void resetSpinnerSteps() {
        f.driverCountSpinner.setSmallChange(1);
        f.driverCountSpinner.setLargeChange(1);
        f.driverCountSpinner.setMin(1);
    }

    void choose(BoxType type) {
        ui::MenuItem* item = f.boxTypeItem(type);
        ASSERT_NE(item, nullptr);
        item->userClick();
    }
};

}  // namespace q2k::testing
