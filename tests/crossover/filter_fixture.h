// The main window shown headless with every real handler bound (the load and the frame's
// resize and activate handlers left out), a scripted host that keeps the input boxes' default
// texts, and helpers for the filter view.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "crossover/crossover.h"
#include "crossover/filter_view.h"
#include "model/filter_type.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/canvas.h"
#include "forms/main_window.h"
#include "tests/design_commands/window_fixture.h"

namespace q2k::testing {

class FilterViewFixture : public WindowFixture {
protected:
    void SetUp() override {
        // A case that ended in the filter view leaves the window so: every case starts in the
        // box view.
        if (mainWindow().filterViewCheck.value() == 1 || mainWindow().filterViewButton.borderStyle() == 1) toggleFilterView();
        WindowFixture::SetUp();
        resetPalette();
        setRegionalDecimalMark('.');
        shell().loadingDone = -1;
        // The work area as the first served redraw request leaves it: on view, so that the
        // slots' buttons and pictures answer the user.
        f.workArea.setVisible(true);
    }

    // The order buttons and the palette as a new start of the program leaves them (they keep
    // their state for the whole run, so a case would otherwise see the choices of the last one).
    void resetPalette() {
        for (int i = 0; i < 18; ++i)
            if (orderButtonOrder(i) == 1) quietly(f.orderButtons[i].onClick, [&] { f.orderButtons[i].setValue(true); });
        quietly(f.lpadCheck.onClick, [&] { f.lpadCheck.setValue(0); });
        quietly(f.conjugateCheck.onClick, [&] { f.conjugateCheck.setValue(0); });
        quietly(f.lpadScroll.onChange, [&] { f.lpadScroll.setValue(1); });
        quietly(f.filterDriverSizeOptions[6].onClick, [&] { f.filterDriverSizeOptions[6].setValue(true); });
        f.lpadCheck.setCaption("Lpad -dB:");
    }

    // Runs a write with the control's handler detached.
    template <class Write>
    static void quietly(std::function<void()>& handler, Write write) {
        std::function<void()> kept = std::move(handler);
        handler = nullptr;
        write();
        handler = std::move(kept);
    }
    void TearDown() override { setRegionalDecimalMark('.'); }

    bool filterViewOn() { return f.filterViewCheck.value() == 1; }

    // A filter-type button clicked.
    void chooseType(FilterType type) { f.filterTypeButtons[buttonIndexOf(type)].userClick(); }

    // The picture index schematicPictures(i) that a slot shows, -1 for the blank picture (or any other).
    int slotPicture(int slot) {
        for (int i = 0; i <= 22; ++i)
            if (f.schematicPictures.has(i) &&
                f.schematicSlots[slot].picture().data == f.schematicPictures[i].picture().data)
                return i;
        return -1;
    }

    // The section boxes in section order.
    std::array<ui::TextBox*, 6> sectionBoxes() {
        return {&f.depthBox, &f.widthBox, &f.heightBox, &f.extraLengthBox, &f.angleBox, &f.sixthSectionBox};
    }
    std::array<ui::Spinner*, 6> sectionSpinners() {
        return {&f.depthSpinner,       &f.widthSpinner, &f.heightSpinner,
                &f.extraLengthSpinner, &f.angleSpinner, &f.sixthSectionSpinner};
    }
    std::array<ui::PictureBox*, 6> orderRows() {
        return {&f.orderRow1, &f.orderRow2, &f.orderRow3, &f.orderRow4, &f.orderRow5, &f.orderRow6};
    }

    // Pixels of a picture box's visible image that differ from its background.
    static int inkedPixels(ui::PictureBox& p) {
        const ui::ImageCanvas& img = p.visibleImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!(img.pixel(x, y) == p.backColor())) ++n;
        return n;
    }
};

}  // namespace q2k::testing
