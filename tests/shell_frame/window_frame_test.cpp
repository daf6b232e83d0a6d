// The program's windows under a window manager that frames each window after its show: the main
// window's outer frame goes where the settings put it and comes back there at the next start,
// moved or not, and the dialogs open at their place beside it and keep their size however often
// they are opened.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/qt_peers_internal.h"
#include "forms/fixed_dialog.h"
#include "forms/main_window.h"
#include "forms/print_dialog.h"
#include "forms/sub_measures_dialog.h"
#include "shell/startup.h"
#include "tests/support/frameless_screen.h"
#include "tests/support/shown_program.h"

using namespace q2k;

namespace {

using q2k::testing::visibleTopWindow;

// The window manager's frame: a border of 1 pixel and a title bar of 19.
constexpr ui::detail::FrameMargins kFrame{1, 20, 1, 1};

QRect windowRect(const ui::Form& f) {
    QWidget* w = visibleTopWindow(f.name());
    return w ? w->geometry() : QRect();
}

class FramedProgram : public q2k::testing::ShownProgram {
protected:
    FramedProgram() : ShownProgram("q2k-framed-") {}
    void SetUp() override {
        ui::detail::simulateLateWindowFrames(kFrame);
        ShownProgram::SetUp();
        settle();
    }
    void TearDown() override {
        ShownProgram::TearDown();
        ui::detail::simulateLateWindowFrames(std::nullopt);
    }

    // Where a window of the form lies inside its frame, the frame's corner at the form's place.
    static QPoint insideFrame(const ui::Form& f) { return {f.left() / 15 + kFrame.left, f.top() / 15 + kFrame.top}; }

    // Opens a dialog, opens it again while it is open, and closes it, `times` times: the window's
    // rectangle each time it was on screen.
    std::vector<QRect> openAndClose(ui::Form& dialog, const std::function<void()>& open,
                                    ui::CommandButton& close, int times) {
        std::vector<QRect> seen;
        for (int i = 0; i < times; ++i) {
            open();
            settle();
            seen.push_back(windowRect(dialog));
            open();
            settle();
            seen.push_back(windowRect(dialog));
            close.userClick();
            settle();
            EXPECT_FALSE(dialog.isVisible());
        }
        return seen;
    }

    q2k::testing::FramelessScreen screen_;  // the window manager's frames are the only ones
};

TEST_F(FramedProgram, TheMainWindowsFrameIsWhereItsPlaceSays) {
    MainWindow& f = mainWindow();
    const ui::Rect g = f.geometry();
    EXPECT_EQ(windowRect(f).topLeft(), insideFrame(f));
    // The outer size is the stored one, the frame inside it.
    EXPECT_EQ(windowRect(f).width(), g.width / 15 - kFrame.left - kFrame.right);
    EXPECT_EQ(f.clientWidth(), windowRect(f).width() * 15);
}

struct DialogCase {
    const char* label;
    std::function<ui::Form&()> dialog;
    std::function<void()> open;
    std::function<ui::CommandButton&()> close;
    int clientWidth, clientHeight;  // pixels: the client area of the standard frame
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.label; }

class FramedDialog : public FramedProgram, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(FramedDialog, OpensBesideTheMainWindowWithItsSizeEveryTime) {
    const DialogCase& c = GetParam();
    ui::Form& dialog = c.dialog();
    const std::vector<QRect> seen = openAndClose(dialog, c.open, c.close(), 5);
    const MainWindow& main = mainWindow();
    const QPoint corner(main.left() / 15 + kDialogOffsetRight / 15 + kFrame.left,
                        main.top() / 15 + kDialogOffsetDown / 15 + kFrame.top);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i], QRect(corner, QSize(c.clientWidth, c.clientHeight)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FramedDialog,
    ::testing::Values(
        DialogCase{"PrintDialog", []() -> ui::Form& { return printDialog(); },
                   [] { mainWindow().printButton.userClick(); },
                   []() -> ui::CommandButton& { return printDialog().cancelButton; }, 186, 115},
        DialogCase{"SubMeasuresDialog", []() -> ui::Form& { return subMeasuresDialog(); },
                   [] { mainWindow().subMeasuresItem.userClick(); },
                   []() -> ui::CommandButton& { return subMeasuresDialog().cancelButton; }, 322, 139}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.label); });

// Moved, closed and started again: the window opens where it was moved, of the same outer and
// client size; started once more without a move, it stays there.
TEST_F(FramedProgram, AMovedMainWindowComesBackWhereItWas) {
    MainWindow& f = mainWindow();
    const ui::Rect before = f.geometry();
    QWidget* win = visibleTopWindow(f.name());
    ASSERT_NE(win, nullptr);
    win->setGeometry(win->geometry().translated(100, 100));  // the window manager moves it
    settle();
    const ui::Rect moved{before.left + 1500, before.top + 1500, before.width, before.height};
    ASSERT_EQ(f.geometry(), moved);
    const QRect movedWindow = windowRect(f);
    const int clientWidth = f.clientWidth(), clientHeight = f.clientHeight();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        f.userClose();  // writes the settings
        app_->run();
        app_.reset();
        const std::optional<std::vector<std::string>> saved = ui::readLines(folders_.config() / "quarnel2000.ini");
        ASSERT_TRUE(saved.has_value());
        ASSERT_GE(saved->size(), 30u);
        EXPECT_EQ(std::vector<std::string>(saved->begin() + 26, saved->begin() + 30),
                  (std::vector<std::string>{ui::printForm(static_cast<float>(moved.top)),
                                            ui::printForm(static_cast<float>(moved.left)),
                                            ui::printForm(static_cast<float>(moved.width)),
                                            ui::printForm(static_cast<float>(moved.height))}));

        prepareSplash();
        prepareMainWindowLoad();
        app_.emplace(argc_, argv_);
        f.load();
        settle();
        EXPECT_EQ(f.geometry(), moved);
        EXPECT_EQ(windowRect(f), movedWindow);
        EXPECT_EQ(f.clientWidth(), clientWidth);
        EXPECT_EQ(f.clientHeight(), clientHeight);
    }
}

}  // namespace
