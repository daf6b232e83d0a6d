// The program's windows as a screen reader (or a keyboard-only user) meets them: a control that
// is hidden, inside a hidden holder or window, or disabled does nothing by any path; windows
// opened again and again stay in the accessibility tree; the filter view's buttons, boxes,
// pictures and panels say what they are.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "model/state.h"
#include "platform/controls.h"
#include "forms/main_window.h"
#include "forms/print_dialog.h"
#include "forms/box_type_gallery.h"
#include "forms/splash_window.h"
#include "forms/sub_measures_dialog.h"
#include "forms/welcome_window.h"
#include "forms/parameter_dialog.h"
#include "tests/support/shown_program.h"

using namespace q2k;

namespace {

using q2k::testing::visibleTopWindow;
using q2k::testing::widgetOf;

QAction* actionOf(ui::MenuItem& m) {
    ui::Form* f = m.form();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (f != nullptr && top->objectName() == QString::fromStdString(f->name()))
            if (QAction* a = top->findChild<QAction*>(QString::fromStdString(m.name()))) return a;
    return nullptr;
}

void collect(ui::Control& c, std::vector<ui::Control*>& out) {
    for (ui::Control* k : c.children()) {
        out.push_back(k);
        collect(*k, out);
    }
}

// What the user can see of a control's state: a change here is a change the user made.
std::string stateOf(ui::Control& c) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) return t->text();
    if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) return o->value() ? "1" : "0";
    if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) return std::to_string(k->value());
    if (auto* s = dynamic_cast<ui::Spinner*>(&c)) return std::to_string(s->value());
    if (auto* s = dynamic_cast<ui::ScrollBar*>(&c)) return std::to_string(s->value());
    return {};
}

class ScreenReader : public q2k::testing::ShownProgram {
protected:
    ScreenReader() : ShownProgram("q2k-screen-reader-") {}
};

// Every handler of every control of the program's windows replaced by a mark that it ran, so
// that no real command (an exit, a file dialog) runs while the walk tries every path; the real
// handlers come back at the end (the windows live for the whole process).
class HandlerMarks {
public:
    std::set<const ui::Control*> ran;

    HandlerMarks() = default;
    HandlerMarks(const HandlerMarks&) = delete;
    HandlerMarks& operator=(const HandlerMarks&) = delete;
    ~HandlerMarks() {
        for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
    }

    void replaceIn(ui::Control& c) {
        const std::function<void()> mark = [this, p = &c] { ran.insert(p); };
        if (auto* x = dynamic_cast<ui::Label*>(&c)) {
            put(x->onClick, mark);
            put(x->onDblClick, mark);
        }
        if (auto* x = dynamic_cast<ui::TextBox*>(&c)) {
            put(x->onChange, mark);
            put(x->onDblClick, mark);
        }
        if (auto* x = dynamic_cast<ui::CommandButton*>(&c)) put(x->onClick, mark);
        if (auto* x = dynamic_cast<ui::OptionButton*>(&c)) put(x->onClick, mark);
        if (auto* x = dynamic_cast<ui::CheckBox*>(&c)) put(x->onClick, mark);
        if (auto* x = dynamic_cast<ui::MenuItem*>(&c)) put(x->onClick, mark);
        if (auto* x = dynamic_cast<ui::Spinner*>(&c)) {
            put(x->onChange, mark);
            put(x->onUserStep, std::function<bool(int)>([mark](int) {
                    mark();
                    return true;
                }));
        }
        if (auto* x = dynamic_cast<ui::ScrollBar*>(&c)) put(x->onChange, mark);
        if (auto* x = dynamic_cast<ui::ProgressBar*>(&c)) put(x->onClick, mark);
        if (auto* x = dynamic_cast<ui::ImageBox*>(&c)) {
            put(x->onClick, mark);
            put(x->onDblClick, mark);
        }
        if (auto* x = dynamic_cast<ui::PictureBox*>(&c)) {
            put(x->onClick, mark);
            put(x->onDblClick, mark);
        }
    }

private:
    // A handler slot gets the mark (only where there is a handler: a control without one keeps
    // none, so that it stays what it was for the keyboard and the screen reader).
    template <class F>
    void put(F& slot, F mark) {
        if (!slot) return;
        restores_.push_back([&slot, old = slot]() mutable { slot = std::move(old); });
        slot = std::move(mark);
    }
    std::vector<std::function<void()>> restores_;
};

// Every path by which the user reaches a control: its accessibility actions (and a scroll
// bar's value), its menu action, and the window system's entry points.
void tryEveryPath(ui::Control& c) {
    if (QWidget* w = widgetOf(c))
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w)) {
            if (QAccessibleActionInterface* a = i->actionInterface()) {
                // The actions offered, and those a reader may ask for all the same.
                QStringList names = a->actionNames();
                names << QAccessibleActionInterface::pressAction() << QAccessibleActionInterface::toggleAction()
                      << QAccessibleActionInterface::increaseAction()
                      << QAccessibleActionInterface::decreaseAction() << QStringLiteral("Double-click");
                for (const QString& name : names) a->doAction(name);
            }
            if (QAccessibleValueInterface* v = i->valueInterface()) v->setCurrentValue(QVariant(5));
        }
    if (auto* m = dynamic_cast<ui::MenuItem*>(&c)) {
        if (QAction* a = actionOf(*m)) a->trigger();
        m->userClick();
    }
    if (auto* x = dynamic_cast<ui::Label*>(&c)) {
        x->userClick();
        x->userDblClick();
    }
    if (auto* x = dynamic_cast<ui::TextBox*>(&c)) {
        x->userSetText(x->text() + "7");
        x->userKey(ui::Key::Up);
    }
    if (auto* x = dynamic_cast<ui::CommandButton*>(&c)) x->userClick();
    if (auto* x = dynamic_cast<ui::OptionButton*>(&c)) x->userClick();
    if (auto* x = dynamic_cast<ui::CheckBox*>(&c)) x->userClick();
    if (auto* x = dynamic_cast<ui::Spinner*>(&c)) {
        x->userStep(1);
        x->userStep(-1);
        x->userKey(ui::Key::Up);
        x->userKey(ui::Key::Right);
    }
    if (auto* x = dynamic_cast<ui::ScrollBar*>(&c)) {
        x->userKey(ui::Key::End);
        x->userStep(1);
        x->userPage(-1);
        x->userRelease(x->value() + 2);
    }
    if (auto* x = dynamic_cast<ui::ProgressBar*>(&c)) x->userClick();
    if (auto* x = dynamic_cast<ui::ImageBox*>(&c)) {
        x->userClick();
        x->userKeyPress();
    }
    if (auto* x = dynamic_cast<ui::PictureBox*>(&c)) {
        x->userClick();
        x->userKeyPress();
    }
    QCoreApplication::processEvents();
}

// How a control is put out of the user's reach.
struct OutOfReach {
    const char* label;
    // Puts it out of reach; returns what puts it back (nothing when the case does not apply).
    std::function<std::function<void()>(ui::Control&)> apply;
};

void PrintTo(const OutOfReach& c, std::ostream* os) { *os << c.label; }

class EveryControl : public ScreenReader, public ::testing::WithParamInterface<OutOfReach> {};

// Every control of every window, hidden itself, inside a hidden holder, or disabled: none of
// its paths runs a handler or changes what it shows.
TEST_P(EveryControl, OutOfReachDoesNothingByAnyPath) {
    std::vector<ui::Form*> forms = {&mainWindow(), &boxTypeGallery(), &splashWindow(), &subMeasuresDialog(), &welcomeWindow(), &printDialog(), &parameterDialog()};
    HandlerMarks marks;
    std::vector<ui::Control*> controls;
    for (ui::Form* f : forms) {
        if (f != &mainWindow()) f->show(false, &mainWindow());
        ASSERT_TRUE(f->isVisible()) << f->name();
        std::vector<ui::Control*> own;
        collect(*f, own);
        for (ui::Control* c : own) marks.replaceIn(*c);
        controls.insert(controls.end(), own.begin(), own.end());
    }
    settle();

    int tried = 0;
    for (ui::Control* c : controls) {
        if (dynamic_cast<ui::Timer*>(c)) continue;
        const std::function<void()> restore = GetParam().apply(*c);
        if (!restore) continue;
        ++tried;
        const std::string before = stateOf(*c);
        tryEveryPath(*c);
        EXPECT_EQ(marks.ran.count(c), 0u) << c->form()->name() << "." << c->name() << "(" << c->index() << ")";
        EXPECT_EQ(stateOf(*c), before) << c->form()->name() << "." << c->name() << "(" << c->index() << ")";
        restore();
        marks.ran.clear();
    }
    EXPECT_GT(tried, 0);
    // Unloaded, so that the next opening of each starts as the program opens it.
    for (ui::Form* f : forms)
        if (f != &mainWindow()) f->unload();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EveryControl,
    ::testing::Values(
        OutOfReach{"Hidden",
                   [](ui::Control& c) -> std::function<void()> {
                       if (!c.visible()) return nullptr;
                       c.setVisible(false);
                       return [&c] { c.setVisible(true); };
                   }},
        OutOfReach{"InsideAHiddenHolder",
                   [](ui::Control& c) -> std::function<void()> {
                       ui::Control* holder = c.parent();
                       if (holder == nullptr || holder == c.form() || !holder->visible() || !c.visible())
                           return nullptr;
                       holder->setVisible(false);
                       return [holder] { holder->setVisible(true); };
                   }},
        OutOfReach{"Disabled",
                   [](ui::Control& c) -> std::function<void()> {
                       if (!c.enabled()) return nullptr;
                       c.setEnabled(false);
                       return [&c] { c.setEnabled(true); };
                   }}),
    [](const ::testing::TestParamInfo<OutOfReach>& info) { return std::string(info.param.label); });

// A window that is not on screen: the buttons of the print dialog, hidden again, answer no
// accessibility action.
TEST_F(ScreenReader, AHiddenWindowsButtonsAnswerNoAction) {
    PrintDialog& dialog = printDialog();
    dialog.show(false, &mainWindow());
    settle();
    bool ran = false;
    dialog.okButton.onClick = [&] { ran = true; };
    QWidget* w = widgetOf(dialog.okButton);
    ASSERT_NE(w, nullptr);
    dialog.hide();
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->state().invisible);
    for (const QString& name : i->actionInterface()->actionNames()) i->actionInterface()->doAction(name);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    dialog.unload();
}

// "Trevägsfilter" in the box view: its palette is hidden, so the box keeps its dimensions.
TEST_F(ScreenReader, AFilterTypePressedInTheBoxViewLeavesTheBoxAlone) {
    MainWindow& f = mainWindow();
    const std::string depth = f.depthBox.text(), width = f.widthBox.text(), height = f.heightBox.text(),
                      extra = f.extraLengthBox.text();
    const int filterType = filter().filterType;
    QWidget* w = widgetOf(f.filterTypeButtons[4]);
    ASSERT_NE(w, nullptr);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Trevägsfilter");
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(filter().filterType, filterType);
    EXPECT_EQ(f.depthBox.text(), depth);
    EXPECT_EQ(f.widthBox.text(), width);
    EXPECT_EQ(f.heightBox.text(), height);
    EXPECT_EQ(f.extraLengthBox.text(), extra);
    EXPECT_FALSE(f.orderRow2.visible());
}

// ---------------------------------------------------------------- windows opened again and again

struct Reopened {
    const char* label;
    std::function<void()> open;
    std::function<ui::Form&()> form;
    std::function<ui::CommandButton&()> button;  // the button that closes it
};

void PrintTo(const Reopened& c, std::ostream* os) { *os << c.label; }

class WindowOpenedAgain : public ScreenReader, public ::testing::WithParamInterface<Reopened> {};

// Each of 20 openings is in the accessibility tree: its button is found there, named, and its
// press closes the window.
TEST_P(WindowOpenedAgain, IsReachableEveryTime) {
    const Reopened& c = GetParam();
    for (int opening = 1; opening <= 20; ++opening) {
        c.open();
        settle();
        ui::Form& form = c.form();
        ASSERT_TRUE(form.isVisible()) << "opening " << opening;
        QWidget* top = visibleTopWindow(form.name());
        ASSERT_NE(top, nullptr) << "opening " << opening;
        QWidget* button = top->findChild<QWidget*>(QString::fromStdString(c.button().name()));
        ASSERT_NE(button, nullptr) << "opening " << opening;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(i, nullptr) << "opening " << opening;
        ASSERT_TRUE(i->isValid()) << "opening " << opening;
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.button().caption()) << "opening " << opening;
        // The window lists the button among its children, as a reader walking the tree sees it.
        QAccessibleInterface* win = QAccessible::queryAccessibleInterface(top);
        ASSERT_NE(win, nullptr);
        bool listed = false;
        std::vector<QAccessibleInterface*> stack{win};
        while (!stack.empty() && !listed) {
            QAccessibleInterface* n = stack.back();
            stack.pop_back();
            if (n == i) listed = true;
            for (int k = 0; k < n->childCount(); ++k)
                if (QAccessibleInterface* child = n->child(k)) stack.push_back(child);
        }
        EXPECT_TRUE(listed) << "opening " << opening;
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << "opening " << opening;
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle();
        EXPECT_FALSE(form.isVisible()) << "opening " << opening;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowOpenedAgain,
    ::testing::Values(Reopened{"AboutBox", [] { mainWindow().aboutItem.userClick(); }, []() -> ui::Form& { return splashWindow(); },
                               []() -> ui::CommandButton& { return splashWindow().okButton; }},
                      Reopened{"PrintDialog", [] { mainWindow().printDialogItem.userClick(); },
                               []() -> ui::Form& { return printDialog(); },
                               []() -> ui::CommandButton& { return printDialog().cancelButton; }}),
    [](const ::testing::TestParamInfo<Reopened>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------- the filter view by keyboard

QWidget* focusedIn(QWidget* top) { return top->focusWidget(); }

void pressKey(QWidget* top, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = top->focusWidget() ? top->focusWidget() : top;
    QKeyEvent down(QEvent::KeyPress, key, mods, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &up);
    QCoreApplication::processEvents();
}

// Tab until the control has the focus; false when a whole round does not reach it.
bool tabTo(QWidget* top, ui::Control& c) {
    for (int n = 0; n < 200; ++n) {
        if (QWidget* w = focusedIn(top); w != nullptr && w == widgetOf(c)) return true;
        pressKey(top, Qt::Key_Tab);
    }
    return false;
}

// From the main window, by Tab and Space only: the filter view, a filter type, an order button.
// Hidden controls (the box view's options under the order rows, the palette in the box view)
// are never reached on the way.
TEST_F(ScreenReader, TheFilterViewIsRunFromTheKeyboard) {
    MainWindow& f = mainWindow();
    QWidget* top = visibleTopWindow("Form1");
    ASSERT_NE(top, nullptr);
    top->activateWindow();
    settle();

    // The box view: a whole round of Tab never lands on the palette's filter types.
    for (int n = 0; n < 120; ++n) {
        pressKey(top, Qt::Key_Tab);
        QWidget* w = focusedIn(top);
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w, widgetOf(f.filterTypeButtons[4]));
    }
    ASSERT_TRUE(tabTo(top, f.filterViewButton));
    pressKey(top, Qt::Key_Space);
    ASSERT_EQ(f.filterViewCheck.value(), 1);

    ASSERT_TRUE(tabTo(top, f.filterTypeButtons[4]));
    pressKey(top, Qt::Key_Space);
    EXPECT_EQ(filter().filterType, code(FilterType::ThreeWay));

    // The order rows lie over the box view's depth option: Tab skips the covered option.
    for (int n = 0; n < 120; ++n) {
        pressKey(top, Qt::Key_Tab);
        EXPECT_NE(focusedIn(top), widgetOf(f.depthOption));
    }
    ASSERT_TRUE(tabTo(top, f.orderButtons[4]));
    pressKey(top, Qt::Key_Space);
    EXPECT_EQ(filter().sectionOrder[2], 2.0f);
    ASSERT_TRUE(tabTo(top, f.impedanceButtons[2]));
    ASSERT_TRUE(tabTo(top, f.lpadScroll));
}

// The filter view's tree: no two visible buttons share a name, every section box, schematic and
// value panel has one, and the panels read out their lines.
TEST_F(ScreenReader, TheFilterViewSaysWhatEachControlIs) {
    MainWindow& f = mainWindow();
    f.filterViewButton.userClick();
    f.filterTypeButtons[5].userClick();  // four-way: every slot in use
    settle();
    QWidget* top = visibleTopWindow("Form1");
    ASSERT_NE(top, nullptr);

    std::set<QString> buttonNames;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i == nullptr || i->state().invisible) continue;
        const QAccessible::Role r = i->role();
        if (r != QAccessible::Button && r != QAccessible::RadioButton && r != QAccessible::CheckBox) continue;
        const QString name = i->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        EXPECT_TRUE(buttonNames.insert(name).second) << name.toStdString();
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.depthBox, &f.widthBox, &f.heightBox, &f.extraLengthBox, &f.angleBox, &f.sixthSectionBox,
             &f.lpadScroll, &f.schematicSlots[0], &f.schematicSlots[3]}) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widgetOf(*c));
        ASSERT_NE(i, nullptr) << c->name();
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << c->name();
    }
    for (int k = 0; k < 4; ++k) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widgetOf(f.valuePanels[k]));
        ASSERT_NE(i, nullptr);
        EXPECT_TRUE(i->text(QAccessible::Name).contains(QStringLiteral("Impedans"))) << k;
        EXPECT_EQ(i->text(QAccessible::Description).toStdString(), f.valuePanels[k].accessibleText());
    }
    // The L-pad's value reads as the scroll bar stands.
    QAccessibleInterface* lpad = QAccessible::queryAccessibleInterface(widgetOf(f.lpadScroll));
    ASSERT_NE(lpad, nullptr);
    ASSERT_NE(lpad->valueInterface(), nullptr);
    EXPECT_EQ(lpad->valueInterface()->currentValue().toInt(), f.lpadScroll.value());
    EXPECT_EQ(lpad->text(QAccessible::Value).toStdString(), std::to_string(f.lpadScroll.value()));
}

}  // namespace
