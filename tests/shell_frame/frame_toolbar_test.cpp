// The toolbar of picture buttons (normal, pressed and hover looks, the slow-machine rule, the
// clicks) and the exit through "Avsluta" or the close box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "model/state.h"
#include "platform/files.h"
#include "resources/toolbar_pictures.h"
#include "forms/main_window.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;
using namespace q2k;
using q2k::testing::FrameFixture;

namespace {

struct Button {
    ui::ImageBox MainWindow::*button;
    ui::ImageBox MainWindow::*normal;
    ui::ImageBox MainWindow::*hover;
};

// The seven buttons with the holders of their normal and hover looks.
const Button kButtons[] = {
    {&MainWindow::galleryButton, &MainWindow::galleryNormalLook, &MainWindow::galleryHoverLook},
    {&MainWindow::getParametersButton, &MainWindow::getParametersNormalLook, &MainWindow::getParametersHoverLook},
    {&MainWindow::openBoxButton, &MainWindow::openBoxNormalLook, &MainWindow::openBoxHoverLook},
    {&MainWindow::saveBoxButton, &MainWindow::saveBoxNormalLook, &MainWindow::saveBoxHoverLook},
    {&MainWindow::parameterDialogButton, &MainWindow::parameterDialogNormalLook, &MainWindow::parameterDialogHoverLook},
    {&MainWindow::drawingPreviewButton, &MainWindow::drawingPreviewNormalLook, &MainWindow::drawingPreviewHoverLook},
    {&MainWindow::printButton, &MainWindow::printNormalLook, &MainWindow::printHoverLook},
};

bool samePicture(const ui::Picture& a, const ui::Picture& b) { return a.data && a.data == b.data; }

// Number of pixels in which two pictures of one size differ.
int differingPixels(const ui::Picture& a, const ui::Picture& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y))) ++n;
    return n;
}

}  // namespace

class FrameToolbar : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The load hands every button the picture of its normal-look holder.
        for (const Button& b : kButtons) (f.*b.button).setPicture((f.*b.normal).picture());
    }
    // Which buttons show their hover look.
    std::vector<bool> hoverLooks() {
        std::vector<bool> out;
        for (const Button& b : kButtons) {
            const ui::Picture& shown = (f.*b.button).picture();
            EXPECT_TRUE(samePicture(shown, (f.*b.normal).picture()) || samePicture(shown, (f.*b.hover).picture()));
            out.push_back(samePicture(shown, (f.*b.hover).picture()));
        }
        return out;
    }
    static std::vector<bool> only(int k) {
        std::vector<bool> v(7, false);
        if (k >= 0) v[static_cast<std::size_t>(k)] = true;
        return v;
    }
};

TEST_F(FrameToolbar, EveryHolderHasADistinctPictureAtTheButtonsPixelSize) {
    std::vector<const ui::Picture*> normals;
    for (const Button& b : kButtons) {
        const ui::Picture& normal = (f.*b.normal).picture();
        const ui::Picture& hover = (f.*b.hover).picture();
        SCOPED_TRACE((f.*b.button).name());
        ASSERT_FALSE(normal.isNull());
        ASSERT_FALSE(hover.isNull());
        EXPECT_EQ(normal.width(), (f.*b.button).width() / 15);
        EXPECT_EQ(normal.height(), (f.*b.button).height() / 15);
        EXPECT_EQ(hover.width(), normal.width());
        // The hover look is plainly different, the icon is plainly drawn.
        EXPECT_GT(differingPixels(normal, hover), normal.width() * normal.height() / 4);
        EXPECT_GT(differingPixels(normal, ui::Picture::fromSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                               "width=\"32\" height=\"32\"/>",
                                                               normal.width(), normal.height())),
                  normal.width() * normal.height() / 5);
        for (const ui::Picture* other : normals) EXPECT_GT(differingPixels(normal, *other), 100);
        normals.push_back(&normal);
    }
    // The filter-view switch: its own picture, the same when off (filterViewOffLook), another when on
    // (filterViewOnLook).
    ASSERT_FALSE(f.filterViewButton.picture().isNull());
    EXPECT_EQ(differingPixels(f.filterViewButton.picture(), f.filterViewOffLook.picture()), 0);
    EXPECT_GT(differingPixels(f.filterViewButton.picture(), f.filterViewOnLook.picture()), 100);
}

TEST_F(FrameToolbar, PressingAButtonGivesItABorderUntilTheMouseIsReleased) {
    for (const Button& b : kButtons) {
        ui::ImageBox& button = f.*b.button;
        SCOPED_TRACE(button.name());
        ASSERT_TRUE(button.onMouseDown);
        button.onMouseDown(1, 0, 100, 100);
        EXPECT_EQ(button.borderStyle(), 1);
        button.onMouseUp(1, 0, 100, 100);
        EXPECT_EQ(button.borderStyle(), 0);
    }
    // The filter-view switch's border is the view flag: pressing it does not touch it.
    EXPECT_FALSE(f.filterViewButton.onMouseDown);
    EXPECT_FALSE(f.filterViewButton.onMouseUp);
}

TEST_F(FrameToolbar, HoveringShowsOneHoverLookAndLeavingRestoresTheNormalLooks) {
    for (int k = 0; k < 7; ++k) {
        (f.*kButtons[k].button).onMouseMove(0, 0, 10, 10);
        EXPECT_EQ(hoverLooks(), only(k)) << k;
    }
    // openBoxButton, then onto the work area, the window background or the volume text.
    for (int place = 0; place < 3; ++place) {
        f.openBoxButton.onMouseMove(0, 0, 10, 10);
        EXPECT_EQ(hoverLooks(), only(2));
        if (place == 0) f.workArea.onMouseMove(0, 0, 500, 500);
        if (place == 1) f.onMouseMove(0, 0, 500, 500);
        if (place == 2) f.totalVolumeLabel.onMouseMove(0, 0, 5, 5);
        EXPECT_EQ(hoverLooks(), only(-1)) << place;
    }
}

TEST_F(FrameToolbar, OnASlowMachineTheHoverLookStaysUntilAnotherButtonIsHovered) {
    shell().slowMachine = -1;
    f.openBoxButton.onMouseMove(0, 0, 10, 10);
    f.workArea.onMouseMove(0, 0, 500, 500);
    f.onMouseMove(0, 0, 500, 500);
    f.totalVolumeLabel.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(hoverLooks(), only(2));
    f.saveBoxButton.onMouseMove(0, 0, 10, 10);
    EXPECT_EQ(hoverLooks(), only(3));
}

TEST_F(FrameToolbar, EveryButtonAnswersAClick) {
    for (ui::ImageBox* button :
         {&f.galleryButton, &f.getParametersButton, &f.openBoxButton, &f.saveBoxButton,
          &f.parameterDialogButton, &f.drawingPreviewButton, &f.printButton, &f.filterViewButton}) {
        SCOPED_TRACE(button->name());
        ASSERT_TRUE(button->onClick);
        button->userClick();  // commands still to come do nothing yet
    }
}

// "Avsluta" and the close box unload the window; the unload writes the settings file.
TEST_F(FrameToolbar, ExitByTheMenuOrTheCloseBoxWritesTheSettings) {
    q2k::testing::TempFolders folders;
    folders.create("q2k-shell-frame-");
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "sluta" : "close box");
        const fs::path ini = folders.config() / ("quarnel2000-" + std::to_string(way) + ".ini");
        shell().settingsPath = ini.string();
        f.show();
        ASSERT_TRUE(f.isVisible());
        if (way == 0)
            f.exitItem.userClick();
        else
            f.userClose();
        EXPECT_FALSE(f.loaded());
        EXPECT_FALSE(f.isVisible());
        ASSERT_TRUE(fs::exists(ini));
        EXPECT_GT(fs::file_size(ini), 0u);
    }
    folders.remove();
}
