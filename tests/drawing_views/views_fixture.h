// The main window visible (headless) with a box designed and the box views sized, its program
// folder a fresh temporary folder; the controls' own handlers are detached, so each case sees
// only what the drawing routines do.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "drawing/drawing.h"
#include "model/state.h"
#include "platform/files.h"
#include "shell/form1.h"

namespace q2k::testing {

inline const ui::Color kWhite{255, 255, 255};
inline const ui::Color kCavity{255, 255, 224};
inline const ui::Color kBoard{255, 255, 192};
inline const ui::Color kLightGrey{192, 192, 192};
inline const ui::Color kGrey{128, 128, 128};
inline const ui::Color kDarkGrey{64, 64, 64};
inline const ui::Color kBlack{0, 0, 0};

class ViewsFixture : public ::testing::Test {
protected:
    Form1& f = form1();
    std::filesystem::path dir_;

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("q2k-views-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "config");
        std::filesystem::create_directories(dir_ / "data");
        ui::setFolders(dir_ / "config", dir_ / "data");

        resetDesignState();
        f.onLoad = nullptr;
        f.onResize = nullptr;
        f.onActivate = nullptr;
        for (ui::TextBox* b : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5}) b->onChange = nullptr;
        f.Check1.onClick = nullptr;
        f.Picture1.onResize = nullptr;
        f.Picture2.onResize = nullptr;
        f.Check1.setValue(0);
        f.tummeny.setChecked(false);
        f.milimeter.setChecked(true);
        // Work-area pictures of 400 x 300 and 300 x 300 pixels inside their borders.
        sizeFront(400, 300);
        f.Picture2.move(6500, 0, 300 * 15 + 60, 300 * 15 + 60);
        for (ui::PictureBox* p : {&f.Picture1, &f.Picture2}) {
            p->graphics.setAutoRedraw(true);
            p->graphics.cls();
            p->graphics.setAutoRedraw(false);
        }

        // A closed box 600 wide, 400 high and 350 deep, boards of 19 mm, one 12-inch unit.
        setBox(0, "600", "400", "350", "0");
        box().baffleType1 = -1;
        box().baffleType2 = 0;
        box().baffleType3 = 0;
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

    void TearDown() override {
        ui::setFolders({}, {});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The front picture's inner size in pixels (its border takes 2 pixels each side).
    void sizeFront(int w, int h) { f.Picture1.move(0, 0, w * 15 + 60, h * 15 + 60); }

    void setBox(std::int16_t type, const char* width, const char* height, const char* depth, const char* extra) {
        box().boxType = type;
        box().boxWidth = width;
        box().boxHeight = height;
        box().extraLength = extra;
        f.Text2.setText(width);
        f.Text1.setText(height);
        f.Text3.setText(depth);
        f.Text4.setText(extra);
    }

    void placement(int typ) {
        box().baffleType1 = typ == 1 ? -1 : 0;
        box().baffleType2 = typ == 2 ? -1 : 0;
        box().baffleType3 = typ == 3 ? -1 : 0;
    }

    // The colour of the front view at a point in millimetres.
    ui::Color frontAt(double x, double y) {
        const ui::PointF p = f.Picture1.graphics.toPixels(x, y);
        return f.Picture1.visibleImage().pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }

    std::filesystem::path meshPath() const { return dir_ / "data" / "quarnel.x"; }
};

}  // namespace q2k::testing
