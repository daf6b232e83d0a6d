// A window under a window manager, which frames it only after it is shown: the form's geometry is
// the outer frame (its left and top where the frame's corner goes), the window's client area lies
// inside it, and a frame that comes late never moves the frame's corner nor shrinks the client
// area of a fixed window, however often the window is shown.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QWidget>

#include "platform/controls.h"
#include "platform/qt_peers_internal.h"
#include "platform/system.h"
#include "tests/support/frameless_screen.h"

namespace {

using namespace ui;
using detail::FrameMargins;
using detail::WindowRect;

// ---------------------------------------------------------------- the mapping, both ways

struct MappingCase {
    const char* label;
    Rect outer;  // twips
    int menuBar;
    FrameMargins placement, sizing;
    WindowRect window;  // pixels
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.label; }

const FrameMargins kNone{};
const FrameMargins kDialogFrame{1, 20, 1, 1};      // a window manager's frame of a dialog
const FrameMargins kMainFrame{1, 20, 1, 5};        // ... and of a sizable window, with its handle
const FrameMargins kStandardDialog{3, 25, 3, 3};   // the standard frame of a fixed dialog

const MappingCase kMappings[] = {
    // Without a frame the window is the outer rectangle.
    {"NoFrame", {0, 0, 8160, 6000}, 0, kNone, kNone, {0, 0, 544, 400}},
    {"NoFrameMenuBar", {1500, 1500, 8160, 6000}, 21, kNone, kNone, {100, 100, 544, 400}},
    // A sizable window at the corner of the screen: the frame at 0, 0, the client area inside.
    {"FramedAtTheCorner", {0, 0, 8160, 6000}, 21, kMainFrame, kMainFrame, {1, 20, 542, 375}},
    {"FramedMoved", {1500, 1500, 8160, 6000}, 0, kMainFrame, kMainFrame, {101, 120, 542, 375}},
    // A fixed dialog made for the standard frame and framed by a thinner one: the client area is
    // the design's, the frame's corner where the form says.
    {"FixedDialogFramed", {540, 735, 2880, 2145}, 0, kDialogFrame, kStandardDialog, {37, 69, 186, 115}},
    {"FixedDialogUnframed", {540, 735, 2880, 2145}, 0, kNone, kStandardDialog, {36, 49, 186, 115}},
};

class WindowMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowMapping, PutsTheClientAreaInsideTheOuterFrameAndBack) {
    const MappingCase& c = GetParam();
    EXPECT_EQ(detail::windowRectFor(c.outer, c.menuBar, c.placement, c.sizing), c.window);
    EXPECT_EQ(detail::outerRectFor(c.window, c.placement, c.sizing), c.outer);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowMapping, ::testing::ValuesIn(kMappings),
                         [](const ::testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.label); });

TEST(WindowMappingEdges, RoundsToPixelsAndKeepsNoLessThanTheMenuBar) {
    // Twips between pixels round to the nearest pixel; the way back gives whole pixels.
    EXPECT_EQ(detail::windowRectFor({1507, 1493, 8170, 5990}, 0, kMainFrame, kMainFrame),
              (WindowRect{101, 120, 543, 374}));
    // An outer size smaller than its frame leaves no client area, only the menu bar.
    EXPECT_EQ(detail::windowRectFor({0, 0, 30, 150}, 21, kMainFrame, kMainFrame), (WindowRect{1, 20, 0, 21}));
}

// ---------------------------------------------------------------- windows framed after the show

class LateFrame : public ::testing::Test {
protected:
    void SetUp() override {
        detail::simulateLateWindowFrames(kDialogFrame);
        app_ = std::make_unique<Application>(argc_, argv_);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
        detail::simulateLateWindowFrames(std::nullopt);
    }

    q2k::testing::FramelessScreen screen_;  // the window manager's frames are the only ones

    // Serves what the show left pending: the frame arrives, and the window is laid out anew.
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QWidget* window(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }

    int argc_ = 1;
    char name_[16] = "platform_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

struct BorderCase {
    BorderStyle border;
    QRect window;  // where the framed window lies, of a form at 540, 735, 4200 x 3120 twips
};

// Shown, hidden and shown again, shown while it is open, and unloaded and shown again: each
// time the window lies inside its frame at the form's place, and keeps its size.
TEST_F(LateFrame, AWindowShownAgainKeepsItsPlaceAndSize) {
    const BorderCase cases[] = {
        // A fixed window keeps the client area of the standard frame, the frame goes round it.
        {BorderStyle::FixedDialog, {37, 69, 274, 180}},
        {BorderStyle::FixedSingle, {37, 69, 274, 180}},
        {BorderStyle::FixedToolWindow, {37, 69, 274, 185}},
        // A sizable window keeps its outer size: the frame is taken off the client area.
        {BorderStyle::Sizable, {37, 69, 278, 187}},
    };
    const Rect design{540, 735, 4200, 3120};
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.border));
        Form f("Parametrar", "Ange parametrar");
        f.setBorderStyle(c.border);
        f.move(design.left, design.top, design.width, design.height);
        const auto expectInPlace = [&](const char* step) {
            SCOPED_TRACE(step);
            QWidget* win = window("Parametrar");
            ASSERT_NE(win, nullptr);
            EXPECT_EQ(win->geometry(), c.window);
            EXPECT_EQ(f.geometry(), design);
            EXPECT_EQ(f.clientWidth(), c.window.width() * 15);
            EXPECT_EQ(f.clientHeight(), c.window.height() * 15);
            EXPECT_EQ(f.visibleImage().width(), c.window.width());
        };
        for (int round = 0; round < 3; ++round) {
            f.show();
            settle();
            expectInPlace("shown");
            f.show();  // while it is open
            settle();
            expectInPlace("shown while open");
            f.hide();
            settle();
        }
        for (int round = 0; round < 3; ++round) {
            f.show();
            settle();
            expectInPlace("shown after an unload");
            f.setCaption("Speaker parameters");  // a change after the show keeps the window as it is
            settle();
            expectInPlace("after a change");
            EXPECT_TRUE(f.unload());
            settle();
        }
    }
}

// A window the user moves keeps its outer frame's place in its form; a window given that
// geometry opens where the moved one was, framed alike.
TEST_F(LateFrame, AMovedWindowsPlaceComesBackAsItWas) {
    Form f("Form1", "Namnlös");
    f.move(0, 0, 8160, 6000);
    f.show();
    settle();
    QWidget* win = window("Form1");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->geometry(), QRect(1, 20, 542, 379));  // the frame at 0, 0: its title bar on the screen
    EXPECT_EQ(f.geometry(), (Rect{0, 0, 8160, 6000}));

    win->setGeometry(win->geometry().translated(100, 100));  // the window manager moves it
    settle();
    const Rect moved = f.geometry();
    EXPECT_EQ(moved, (Rect{1500, 1500, 8160, 6000}));
    const int clientWidth = f.clientWidth(), clientHeight = f.clientHeight();
    EXPECT_TRUE(f.unload());
    settle();

    Form again("Form1", "Namnlös");
    again.move(moved.left, moved.top, moved.width, moved.height);
    again.show();
    settle();
    win = window("Form1");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->geometry(), QRect(101, 120, 542, 379));
    EXPECT_EQ(again.geometry(), moved);
    EXPECT_EQ(again.clientWidth(), clientWidth);
    EXPECT_EQ(again.clientHeight(), clientHeight);
}

// A frame told while the window manager is still putting it together (sides below zero) is no
// frame: the window stays where it was put.
TEST_F(LateFrame, AHalfMadeFrameIsNoFrame) {
    detail::simulateLateWindowFrames(FrameMargins{0, 0, -321, -138});
    Form f("Form4", "Speaker measures");
    f.setBorderStyle(BorderStyle::FixedDialog);
    f.move(540, 735, 4200, 3120);
    f.show();
    settle();
    QWidget* win = window("Form4");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->geometry(), QRect(36, 49, 274, 180));
    EXPECT_EQ(f.geometry(), (Rect{540, 735, 4200, 3120}));
}

}  // namespace
