// The main window visible (headless) with a box designed and the box views sized, its program
// folder a fresh temporary folder; the controls' own handlers are detached, so each case sees
// only what the drawing routines do.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "drawing/drawing.h"
#include "model/state.h"
#include "platform/files.h"
#include "forms/main_window.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k::testing {

inline const ui::Color kWhite{255, 255, 255};
inline const ui::Color kCavity{255, 255, 224};
inline const ui::Color kBoard{255, 255, 192};
inline const ui::Color kLightGrey{192, 192, 192};
inline const ui::Color kGrey{128, 128, 128};
inline const ui::Color kDarkGrey{64, 64, 64};
inline const ui::Color kBlack{0, 0, 0};

class ViewsFixture : public MainWindowTest {
protected:
    TempFolders folders_;

    void SetUp() override {
        folders_.create("q2k-views-");

        resetDesignState();
        detachHandlers(f, {.frame = true, .texts = true, .check1 = true});
        f.frontView.onResize = nullptr;
        f.sideView.onResize = nullptr;
        f.filterViewCheck.setValue(0);
        f.inchItem.setChecked(false);
        f.millimetreItem.setChecked(true);
        // Work-area pictures of 400 x 300 and 300 x 300 pixels inside their borders.
        sizeFront(400, 300);
        f.sideView.move(6500, 0, 300 * 15 + 60, 300 * 15 + 60);
        for (ui::PictureBox* p : {&f.frontView, &f.sideView}) {
            p->graphics.setAutoRedraw(true);
            p->graphics.cls();
            p->graphics.setAutoRedraw(false);
        }

        // A closed box 600 wide, 400 high and 350 deep, boards of 19 mm, one 12-inch unit.
        setBox(BoxType::Sealed, "600", "400", "350", "0");
        setBaffle(BafflePlacement::Type1);
        driver().driverUnits = 1;
        results().chamber1Volume = 50;
        results().chamber2Volume = 20;
        results().totalVolume = 70;
        results().port1Length = 10;
        results().port2Length = 10;
        results().baseFb1 = 35;
        shell().loadingDone = -1;
        drawing().drawingViewShown = 0;
        f.show();
    }

    void TearDown() override { folders_.remove(); }

    // The front picture's inner size in pixels (its border takes 2 pixels each side).
    void sizeFront(int w, int h) { f.frontView.move(0, 0, w * 15 + 60, h * 15 + 60); }

    void setBox(BoxType type, const char* width, const char* height, const char* depth, const char* extra) {
        box().setType(type);
        setDimensions(depth, width, height, extra);
    }

    // The colour of the front view at a point in millimetres.
    ui::Color frontAt(double x, double y) {
        const ui::PointF p = f.frontView.graphics.toPixels(x, y);
        return f.frontView.visibleImage().pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }

    std::filesystem::path meshPath() const { return folders_.data() / "quarnel.x"; }
};

}  // namespace q2k::testing
