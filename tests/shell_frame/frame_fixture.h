// The main window shown headless with its frame handlers bound, but without its load: each case
// sees the design layout, the design state's defaults and nothing but the frame at work.
#pragma once

#include <gtest/gtest.h>

#include "model/state.h"
#include "platform/controls.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"

namespace q2k::testing {

class FrameFixture : public ::testing::Test {
protected:
    MainWindow& f = mainWindow();

    void SetUp() override {
        resetDesignState();
        f.onLoad = nullptr;
        f.filterViewCheck.onClick = nullptr;
        f.show();  // the first show runs the resize handler at the design size
        f.tag.clear();
        clearRedrawRequest(RedrawRequest::ViewsAndGraph);
    }

    // The window system reports a new outer size, inner size and state.
    void resize(int width, int height, int clientWidth, int clientHeight,
                ui::WindowState state = ui::WindowState::Normal) {
        f.userResized({0, 0, width, height}, clientWidth, clientHeight, state);
    }

    // Makes another window active, so that the main window's next activation is a real one.
    void activateAgain() {
        static ui::Form other("FrameFixtureOther");
        other.userActivated();
        f.userActivated();
    }
};

}  // namespace q2k::testing
