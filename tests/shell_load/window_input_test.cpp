// The program's windows under the mouse and the keyboard as the window system delivers them: a
// click anywhere on a button reaches that button (whatever else is drawn near it), every control
// that holds the focus shows it, and Enter presses the focused button (the default button only
// while the focus is on a control that is not a button).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "model/filter_type.h"
#include "model/state.h"
#include "platform/controls.h"
#include "forms/main_window.h"
#include "forms/print_dialog.h"
#include "forms/box_type_gallery.h"
#include "forms/splash_window.h"
#include "forms/sub_measures_dialog.h"
#include "forms/welcome_window.h"
#include "forms/parameter_dialog.h"
#include "forms/redraw_request.h"
#include "tests/support/active_window.h"
#include "tests/support/shown_program.h"

using namespace q2k;

namespace {

using q2k::testing::widgetOf;

std::string nameOf(ui::Control& c) { return c.form()->name() + "." + c.name() + "(" + std::to_string(c.index()) + ")"; }

// The window of a form on screen (nullptr when it has none).
QWidget* windowOf(const ui::Form& f) { return q2k::testing::visibleTopWindow(f.name()); }

void collect(ui::Control& c, std::vector<ui::Control*>& out) {
    for (ui::Control* k : c.children()) {
        out.push_back(k);
        collect(*k, out);
    }
}

// The click handlers of a window's command buttons replaced by marks of which ran, so that no
// real command (a file dialog, a print job) runs; put back at the end.
class ButtonMarks {
public:
    explicit ButtonMarks(ui::Form& f) {
        std::vector<ui::Control*> all;
        collect(f, all);
        for (ui::Control* c : all)
            if (auto* b = dynamic_cast<ui::CommandButton*>(c)) {
                saved_.emplace_back(b, std::move(b->onClick));
                b->onClick = [this, b] { ran.push_back(b); };
            }
    }
    ~ButtonMarks() {
        for (auto& [b, handler] : saved_) b->onClick = std::move(handler);
    }
    ButtonMarks(const ButtonMarks&) = delete;
    ButtonMarks& operator=(const ButtonMarks&) = delete;
    std::vector<const ui::CommandButton*> ran;

private:
    std::vector<std::pair<ui::CommandButton*, std::function<void()>>> saved_;
};

// A window of the program and how the user opens it.
struct Opened {
    const char* label;
    std::function<void()> open;
    std::function<ui::Form&()> form;
};

void PrintTo(const Opened& c, std::ostream* os) { *os << c.label; }

const Opened kAboutBox{"AboutBox", [] { mainWindow().aboutItem.userClick(); }, []() -> ui::Form& { return splashWindow(); }};
const Opened kWelcome{"WelcomeWindow", [] { welcomeWindow().show(false, &mainWindow()); }, []() -> ui::Form& { return welcomeWindow(); }};
const Opened kPrint{"PrintDialog", [] { mainWindow().printDialogItem.userClick(); }, []() -> ui::Form& { return printDialog(); }};
const Opened kParameters{"ParameterDialog", [] { parameterDialog().show(false, &mainWindow()); },
                         []() -> ui::Form& { return parameterDialog(); }};
const Opened kSubMeasures{"SubMeasuresDialog", [] { openSubMeasuresDialog(); }, []() -> ui::Form& { return subMeasuresDialog(); }};
const Opened kGallery{"BoxTypeGallery", [] { boxTypeGallery().show(false, &mainWindow()); }, []() -> ui::Form& { return boxTypeGallery(); }};
const Opened kMainWindow{"MainWindow", [] {}, []() -> ui::Form& { return mainWindow(); }};
const Opened kFilterView{"FilterView",
                         [] {
                             mainWindow().filterViewButton.userClick();
                             mainWindow().filterTypeButtons[buttonIndexOf(FilterType::FourWay)].userClick();  // every slot in use
                         },
                         []() -> ui::Form& { return mainWindow(); }};

std::string caseName(const ::testing::TestParamInfo<Opened>& info) { return info.param.label; }

class WindowInput : public q2k::testing::ShownProgram {
protected:
    WindowInput() : ShownProgram("q2k-window-input-") {}

    void SetUp() override {
        ShownProgram::SetUp();
        if (HasFatalFailure()) return;
        // The work area comes on view with the first redraw the timer serves.
        requestRedraw(RedrawRequest::ViewsAndGraph);
        mainWindow().redrawTimer.tick();
        ASSERT_TRUE(mainWindow().workArea.visible());
    }
    void TearDown() override {
        for (ui::Form* f : {static_cast<ui::Form*>(&boxTypeGallery()), static_cast<ui::Form*>(&splashWindow()),
                            static_cast<ui::Form*>(&subMeasuresDialog()), static_cast<ui::Form*>(&welcomeWindow()),
                            static_cast<ui::Form*>(&printDialog()), static_cast<ui::Form*>(&parameterDialog())})
            if (f->loaded()) f->unload();
        ShownProgram::TearDown();
    }

    // Opens the window of the case and makes it the active one.
    ui::Form& openWindow(const Opened& c) {
        c.open();
        settle();
        ui::Form& f = c.form();
        EXPECT_TRUE(f.isVisible()) << c.label;
        if (QWidget* top = windowOf(f)) q2k::testing::activateWindow(*top);
        return f;
    }

    // A press and release of the left button at a point of a control's widget, delivered to its
    // window as the window system delivers it: the window finds the widget at that point.
    static void clickAt(ui::Control& c, QPoint local) {
        QWidget* w = widgetOf(c);
        ASSERT_NE(w, nullptr) << nameOf(c);
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, local));
        settle();
    }

    // Return pressed on the keyboard, delivered to the active window.
    static void pressReturn(ui::Form& f) {
        QWidget* top = windowOf(f);
        ASSERT_NE(top, nullptr);
        QTest::keyClick(top->windowHandle(), Qt::Key_Return);
        settle();
    }
};

// ---------------------------------------------------------------- the mouse

// The centre of a widget and a point just inside each of its edges.
std::vector<QPoint> pointsOn(const QWidget* w) {
    const QRect r = w->rect();
    const QPoint c = r.center();
    return {c, {r.left() + 2, c.y()}, {r.right() - 2, c.y()}, {c.x(), r.top() + 2}, {c.x(), r.bottom() - 2}};
}

class ClicksReach : public WindowInput, public ::testing::WithParamInterface<Opened> {};

// Every button, check box and option button of the window takes a click at its centre and at
// each of its edges: nothing drawn near it (a caption, a picture) takes the click instead.
TEST_P(ClicksReach, EveryButtonWhereItIsDrawn) {
    ui::Form& f = openWindow(GetParam());
    std::vector<ui::Control*> all;
    collect(f, all);
    ButtonMarks marks(f);
    int tried = 0;
    for (ui::Control* c : all) {
        if (!c->answersUser() || c->obscured()) continue;
        auto* button = dynamic_cast<ui::CommandButton*>(c);
        auto* check = dynamic_cast<ui::CheckBox*>(c);
        auto* option = dynamic_cast<ui::OptionButton*>(c);
        if (button == nullptr && check == nullptr && option == nullptr) continue;
        QWidget* w = widgetOf(*c);
        ASSERT_NE(w, nullptr) << nameOf(*c);
        ++tried;
        for (const QPoint p : pointsOn(w)) {
            const std::string where = nameOf(*c) + " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
            if (button != nullptr) {
                marks.ran.clear();
                clickAt(*c, p);
                EXPECT_EQ(marks.ran, (std::vector<const ui::CommandButton*>{button})) << where;
            } else if (check != nullptr) {
                const int before = check->value();
                clickAt(*c, p);
                EXPECT_EQ(check->value(), before == 1 ? 0 : 1) << where;
            } else {
                option->setValue(false);
                clickAt(*c, p);
                EXPECT_TRUE(option->value()) << where;
            }
        }
    }
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClicksReach,
                         ::testing::Values(kAboutBox, kWelcome, kPrint, kParameters, kSubMeasures), caseName);

// The About box's "Ok", the welcome window's "Stäng" and the print dialog's "Avbryt", clicked at
// their centres, close their windows.
struct Closer {
    Opened window;
    std::function<ui::CommandButton&()> button;
};

void PrintTo(const Closer& c, std::ostream* os) { *os << c.window.label; }

class ClickCloses : public WindowInput, public ::testing::WithParamInterface<Closer> {};

TEST_P(ClickCloses, TheWindow) {
    ui::Form& f = openWindow(GetParam().window);
    ui::CommandButton& b = GetParam().button();
    QWidget* w = widgetOf(b);
    ASSERT_NE(w, nullptr);
    clickAt(b, w->rect().center());
    EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClickCloses,
    ::testing::Values(Closer{kAboutBox, []() -> ui::CommandButton& { return splashWindow().okButton; }},
                      Closer{kWelcome, []() -> ui::CommandButton& { return welcomeWindow().closeButton; }},
                      Closer{kPrint, []() -> ui::CommandButton& { return printDialog().cancelButton; }}),
    [](const ::testing::TestParamInfo<Closer>& info) { return std::string(info.param.window.label); });

// ---------------------------------------------------------------- the focus

class FocusShows : public WindowInput, public ::testing::WithParamInterface<Opened> {};

// Each control of the window's Tab order looks different while it holds the focus (from the
// look it has while the next one holds it, or, alone in its window, while none does).
TEST_P(FocusShows, OnEveryControlThatTakesIt) {
    ui::Form& f = openWindow(GetParam());
    const std::vector<ui::Control*> order = f.tabOrder();
    ASSERT_FALSE(order.empty());
    for (std::size_t i = 0; i < order.size(); ++i) {
        ui::Control& c = *order[i];
        QWidget* w = widgetOf(c);
        ASSERT_NE(w, nullptr) << nameOf(c);
        QWidget* other = order.size() > 1 ? widgetOf(*order[(i + 1) % order.size()]) : nullptr;
        w->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(w->hasFocus()) << nameOf(c);
        const QImage focused = w->grab().toImage();
        if (other != nullptr)
            other->setFocus(Qt::TabFocusReason);
        else
            w->clearFocus();
        settle();
        ASSERT_FALSE(w->hasFocus()) << nameOf(c);
        EXPECT_NE(w->grab().toImage(), focused) << nameOf(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusShows,
                         ::testing::Values(kMainWindow, kFilterView, kAboutBox, kWelcome, kPrint, kParameters,
                                           kSubMeasures, kGallery),
                         caseName);

// ---------------------------------------------------------------- Enter

class EnterPresses : public WindowInput, public ::testing::WithParamInterface<Opened> {};

// With the focus on a button, Enter presses that button; on any other control, the window's
// default button (when it has one).
TEST_P(EnterPresses, TheFocusedButtonElseTheDefault) {
    ui::Form& f = openWindow(GetParam());
    std::vector<ui::Control*> all;
    collect(f, all);
    const ui::CommandButton* defaultButton = nullptr;
    for (ui::Control* c : all)
        if (auto* b = dynamic_cast<ui::CommandButton*>(c); b != nullptr && b->isDefault() && b->answersUser())
            defaultButton = b;
    ButtonMarks marks(f);
    int buttons = 0;
    for (ui::Control* c : f.tabOrder()) {
        QWidget* w = widgetOf(*c);
        ASSERT_NE(w, nullptr) << nameOf(*c);
        w->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(w->hasFocus()) << nameOf(*c);
        const bool textBox = dynamic_cast<ui::TextBox*>(c) != nullptr;
        auto* button = dynamic_cast<ui::CommandButton*>(c);
        // Only the keys of buttons and boxes: a focused picture or bar runs its own command.
        if (button == nullptr && !textBox && dynamic_cast<ui::CheckBox*>(c) == nullptr &&
            dynamic_cast<ui::OptionButton*>(c) == nullptr)
            continue;
        marks.ran.clear();
        pressReturn(f);
        if (button != nullptr) {
            ++buttons;
            EXPECT_EQ(marks.ran, (std::vector<const ui::CommandButton*>{button})) << nameOf(*c);
        } else if (defaultButton != nullptr && !(textBox && static_cast<ui::TextBox*>(c)->multiLine())) {
            EXPECT_EQ(marks.ran, (std::vector<const ui::CommandButton*>{defaultButton})) << nameOf(*c);
        }
    }
    EXPECT_GT(buttons, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, EnterPresses,
                         ::testing::Values(kFilterView, kAboutBox, kWelcome, kPrint, kParameters, kSubMeasures),
                         caseName);

// The welcome window as the user meets it: Enter on "Stäng" closes it on the same tip; Enter on
// "Visa vid start" shows the next tip (the default button) and the window stays.
TEST_F(WindowInput, EnterOnCloseClosesTheWelcomeWindowOnTheSameTip) {
    WelcomeWindow& w = static_cast<WelcomeWindow&>(openWindow(kWelcome));
    widgetOf(w.showAtStartCheck)->setFocus(Qt::TabFocusReason);
    settle();
    const int tip = shell().tipNumber;
    pressReturn(w);
    EXPECT_EQ(shell().tipNumber, tip + 1);
    EXPECT_TRUE(w.isVisible());

    widgetOf(w.closeButton)->setFocus(Qt::TabFocusReason);
    settle();
    pressReturn(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(shell().tipNumber, tip + 1);
}

}  // namespace
