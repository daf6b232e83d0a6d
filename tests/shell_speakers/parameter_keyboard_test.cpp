// The parameter dialog on screen, walked with the keyboard as a user walks it: Tab and Shift+Tab
// visit the boxes, the sizes and the buttons and change nothing; the box of "Other in" is a stop
// only while its own size is chosen, and a click still reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "model/state.h"
#include "platform/controls.h"
#include "platform/qt_internal_accessible.h"
#include "forms/main_window.h"
#include "forms/parameter_dialog.h"
#include "tests/support/active_window.h"
#include "tests/support/shown_program.h"

namespace q2k {
namespace {

using testing::visibleTopWindow;
using testing::widgetOf;

// The control whose widget has the keyboard focus.
const ui::Control* focusedControl() {
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const ui::Control* c = ui::qt::accessibleControl(w)) return c;
    return nullptr;
}

std::string nameOf(const ui::Control* c) {
    if (c == nullptr) return "(none)";
    return c->index() >= 0 ? c->name() + "(" + std::to_string(c->index()) + ")" : c->name();
}

struct Driver {
    std::string vas, fs;
    float qts = 0;
    int size = 0;
    friend bool operator==(const Driver&, const Driver&) = default;
};

std::ostream& operator<<(std::ostream& os, const Driver& d) {
    return os << "vas " << d.vas << ", fs " << d.fs << ", qts " << d.qts << ", size " << d.size;
}

Driver current() {
    const DriverParameters& d = driver();
    return {d.vas.text(), d.fs.text(), d.qts, d.driverSizeInch};
}

class ParameterKeyboard : public testing::ShownProgram {
protected:
    ParameterKeyboard() : ShownProgram("q2k-param-keys-") {}

    // Opens the dialog as "Change/save param." does and runs `walk` inside it; the dialog is
    // closed afterwards if the walk left it open.
    void insideDialog(const std::function<void()>& walk) {
        QTimer::singleShot(0, [&] {
            QWidget* top = visibleTopWindow(parameterDialog().name());
            EXPECT_NE(top, nullptr);
            if (top != nullptr && testing::activateWindow(*top)) walk();
            if (parameterDialog().loaded()) parameterDialog().unload();
        });
        mainWindow().editParametersItem.userClick();
    }

    // A key pressed and released on the keyboard, delivered to the dialog's window.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* top = visibleTopWindow(parameterDialog().name());
        ASSERT_NE(top, nullptr);
        QTest::keyClick(top->windowHandle(), key, modifiers);
        settle();
    }

    // The stops Tab visits from the focused control until `last`, or Shift+Tab back.
    static std::vector<std::string> walk(const ui::Control& last, bool forward) {
        std::vector<std::string> stops;
        for (int i = 0; i < 20 && focusedControl() != &last; ++i) {
            press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            stops.push_back(nameOf(focusedControl()));
        }
        return stops;
    }

    static std::vector<std::string> reversed(std::vector<std::string> v) {
        std::reverse(v.begin(), v.end());
        return v;
    }
};

struct WalkCase {
    const char* label;
    int size;                         // the driver's size as the dialog opens
    std::vector<std::string> stops;   // after Vas, up to "Ok"
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.label; }

class TabWalk : public ParameterKeyboard, public ::testing::WithParamInterface<WalkCase> {};

// From Vas to "Ok" and back: every stop in order, and the dialog's "Ok" then takes the values as
// they were.
TEST_P(TabWalk, VisitsEveryStopAndChangesNothing) {
    ParameterDialog& d = parameterDialog();
    driver().vas = "45.5";
    driver().fs = "31";
    driver().qts = 0.38f;
    driver().driverSizeInch = static_cast<std::int16_t>(GetParam().size);
    const Driver before = current();
    insideDialog([&] {
        ASSERT_EQ(focusedControl(), &d.vasBox);
        const std::vector<std::string> forward = walk(d.okButton, true);
        EXPECT_EQ(forward, GetParam().stops);
        std::vector<std::string> back = walk(d.vasBox, false);
        // Back from "Ok" the stops come in the opposite order, ending on Vas.
        std::vector<std::string> expected = reversed(GetParam().stops);
        expected.erase(expected.begin());
        expected.push_back("Text1");
        EXPECT_EQ(back, expected);
        walk(d.okButton, true);
        ASSERT_EQ(focusedControl(), &d.okButton);
        press(Qt::Key_Space);  // "Ok" pressed with the keyboard
        EXPECT_FALSE(d.loaded());
    });
    EXPECT_EQ(current(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TabWalk,
    ::testing::Values(
        WalkCase{"StandardSize", 12,
                 {"Text2", "Text3", "Option3d1(6)", "Option3d1(8)", "Option3d1(10)", "Option3d1(12)",
                  "Option3d1(15)", "Option3d1(18)", "Option3d1(0)", "Command3d2", "Command3d1", "Command3d3"}},
        WalkCase{"OtherSize", 32,
                 {"Text2", "Text3", "Option3d1(6)", "Option3d1(8)", "Option3d1(10)", "Option3d1(12)",
                  "Option3d1(15)", "Option3d1(18)", "Option3d1(0)", "Text4", "Command3d2", "Command3d1",
                  "Command3d3"}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.label); });

// "Other in" chosen with the keyboard: Tab then goes on into its box; another size chosen takes
// the box out of the walk again.
TEST_F(ParameterKeyboard, ChoosingOtherMakesItsBoxTheNextStop) {
    ParameterDialog& d = parameterDialog();
    driver().driverSizeInch = 12;
    insideDialog([&] {
        walk(d.sizeOptions[0], true);
        ASSERT_EQ(focusedControl(), &d.sizeOptions[0]);
        press(Qt::Key_Space);
        EXPECT_TRUE(d.sizeOptions[0].value());
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedControl(), &d.otherSizeBox);

        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(focusedControl(), &d.sizeOptions[18]);
        press(Qt::Key_Space);
        EXPECT_TRUE(d.sizeOptions[18].value());
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedControl(), &d.cancelButton);
        EXPECT_TRUE(d.sizeOptions[18].value());
    });
}

// Out of the walk, the box still takes a click, which chooses "Other in".
TEST_F(ParameterKeyboard, AClickOnTheOtherBoxStillChoosesOther) {
    ParameterDialog& d = parameterDialog();
    driver().driverSizeInch = 12;
    insideDialog([&] {
        ASSERT_TRUE(d.sizeOptions[12].value());
        QWidget* box = widgetOf(d.otherSizeBox);
        ASSERT_NE(box, nullptr);
        QWidget* top = box->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, box->mapTo(top, box->rect().center()));
        settle();
        EXPECT_EQ(focusedControl(), &d.otherSizeBox);
        EXPECT_TRUE(d.sizeOptions[0].value());
    });
}

}  // namespace
}  // namespace q2k
