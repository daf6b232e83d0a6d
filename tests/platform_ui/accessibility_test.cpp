// The controls through the accessibility interface (as a screen reader, or a test driving the
// program, reaches them): each is named as it names itself, and its action does exactly what a
// click does, nothing inside a disabled menu or frame, and nothing in the middle of work that
// yields to pending events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "platform/controls.h"
#include "platform/qt_internal_accessible.h"
#include "platform/system.h"

namespace {

using namespace ui;

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<Application>(argc_, argv_);
        form_ = std::make_unique<Form>("Form1", "Namnlös");
        form_->move(0, 0, 9000, 6000);
    }
    void TearDown() override {
        owned_.clear();
        form_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    // The interface of a control's widget in the shown form.
    static QAccessibleInterface* accessibleOf(const char* name, const char* form = "Form1") {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == form)
                if (QWidget* w = top->findChild<QWidget*>(QString::fromUtf8(name)))
                    return QAccessible::queryAccessibleInterface(w);
        return nullptr;
    }
    static QStringList actionsOf(QAccessibleInterface* i) { return i->actionInterface()->actionNames(); }
    static void act(QAccessibleInterface* i, const QString& action) { i->actionInterface()->doAction(action); }

    int argc_ = 1;
    char name_[16] = "platform_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
    std::unique_ptr<Form> form_;
    std::vector<std::unique_ptr<Control>> owned_;  // controls a case makes, gone before the form
};

using Owned = std::vector<std::unique_ptr<Control>>;

template <class T, class... Args>
T* own(Owned& owned, Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    owned.push_back(std::move(c));
    return raw;
}

// Each kind of control that answers a click, driven by its accessible action.
struct ActionCase {
    const char* label;
    // The control, its click counting into `clicks`.
    std::function<Control*(Form&, int& clicks, Owned&)> make;
    QAccessible::Role role;
    const QString& (*action)();
    const char* name;  // its accessible name
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.label; }

class AccessibleActions : public AccessibilityTest, public ::testing::WithParamInterface<ActionCase> {
protected:
    // The case's control, made and shown in the form; counts its clicks in clicks_.
    Control* showCaseControl() {
        Control* control = GetParam().make(*form_, clicks_, owned_);
        control->move(300, 300, 1500, 300);
        form_->show();
        return control;
    }
    int clicks_ = 0;
};

TEST_P(AccessibleActions, RunTheClickOnceAndShowItsEffect) {
    const ActionCase& c = GetParam();
    Control* control = showCaseControl();
    const int& clicks = clicks_;
    QAccessibleInterface* i = accessibleOf(control->name().c_str());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), c.role);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.name);
    ASSERT_FALSE(actionsOf(i).isEmpty());
    EXPECT_EQ(actionsOf(i).front(), c.action());

    act(i, c.action());
    EXPECT_EQ(clicks, 1);
    // An option button or a check box shows what its click did, to the user and the reader.
    if (auto* o = dynamic_cast<OptionButton*>(control)) {
        EXPECT_TRUE(o->value());
        EXPECT_TRUE(static_cast<QRadioButton*>(i->object())->isChecked());
        EXPECT_TRUE(i->state().checked);
    }
    if (auto* k = dynamic_cast<CheckBox*>(control)) {
        EXPECT_EQ(k->value(), 0);  // made ticked: the action unticks it
        EXPECT_FALSE(static_cast<QCheckBox*>(i->object())->isChecked());
        EXPECT_FALSE(i->state().checked);
    }
}

// Hidden, or inside a hidden holder: the control offers no action, reads as invisible, and an
// action asked for all the same runs nothing.
TEST_P(AccessibleActions, OfferNothingWhileHiddenOrInsideAHiddenHolder) {
    const ActionCase& c = GetParam();
    Control* control = showCaseControl();
    const int& clicks = clicks_;
    QAccessibleInterface* i = accessibleOf(control->name().c_str());
    ASSERT_NE(i, nullptr);
    const std::string before = control->accessibleName();

    control->setVisible(false);
    EXPECT_TRUE(i->state().invisible);
    EXPECT_FALSE(actionsOf(i).contains(c.action()));
    act(i, c.action());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    control->setVisible(true);

    form_->hide();
    EXPECT_TRUE(i->state().invisible);
    act(i, c.action());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(control->accessibleName(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AccessibleActions,
    ::testing::Values(
        ActionCase{"OptionButton",
                   [](Form& f, int& clicks, Owned& owned) -> Control* {
                       auto* chosen = own<OptionButton>(owned, &f, "Option1", "Djup");
                       auto* o = own<OptionButton>(owned, &f, "Option3", "Bredd");
                       chosen->move(300, 900, 1500, 300);
                       chosen->setValue(true);
                       o->onClick = [&clicks] { ++clicks; };
                       return o;
                   },
                   QAccessible::RadioButton, &QAccessibleActionInterface::toggleAction, "Bredd"},
        ActionCase{"CheckBox",
                   [](Form& f, int& clicks, Owned& owned) -> Control* {
                       auto* k = own<CheckBox>(owned, &f, "Check1", "Visa vid start");
                       k->setValue(1);
                       k->onClick = [&clicks] { ++clicks; };
                       return k;
                   },
                   QAccessible::CheckBox, &QAccessibleActionInterface::toggleAction, "Visa vid start"},
        ActionCase{"CommandButton",
                   [](Form& f, int& clicks, Owned& owned) -> Control* {
                       auto* b = own<CommandButton>(owned, &f, "Command2", "Stäng");
                       b->onClick = [&clicks] { ++clicks; };
                       return b;
                   },
                   QAccessible::Button, &QAccessibleActionInterface::pressAction, "Stäng"},
        ActionCase{"PictureButton",
                   [](Form& f, int& clicks, Owned& owned) -> Control* {
                       auto* b = own<ImageBox>(owned, &f, "Image16");
                       b->setAccessibleName("Open");
                       b->onClick = [&clicks] { ++clicks; };
                       return b;
                   },
                   QAccessible::Button, &QAccessibleActionInterface::pressAction, "Open"},
        ActionCase{"ClickablePicture",
                   [](Form& f, int& clicks, Owned& owned) -> Control* {
                       auto* p = own<PictureBox>(owned, &f, "Picture6");
                       p->setAccessibleName("Basreflex");
                       p->onClick = [&clicks] { ++clicks; };
                       return p;
                   },
                   QAccessible::Button, &QAccessibleActionInterface::pressAction, "Basreflex"},
        ActionCase{"ClickableBar",
                   [](Form& f, int& clicks, Owned& owned) -> Control* {
                       auto* b = own<ProgressBar>(owned, &f, "ProgressBar1", 1);
                       b->onClick = [&clicks] { ++clicks; };
                       return b;
                   },
                   QAccessible::ProgressBar, &QAccessibleActionInterface::pressAction, ""},
        // A bar that leaves the Tab order (to the picture beside it) is still pressed by a reader.
        ActionCase{"BarOutOfTheTabOrder",
                   [](Form& f, int& clicks, Owned& owned) -> Control* {
                       auto* b = own<ProgressBar>(owned, &f, "ProgressBar1", 9);
                       b->setAccessibleName("Basreflex, Hårdrock");
                       b->setAccessibleText("63%");
                       b->setTabStop(false);
                       b->onClick = [&clicks] { ++clicks; };
                       return b;
                   },
                   QAccessible::ProgressBar, &QAccessibleActionInterface::pressAction,
                   "Basreflex, Hårdrock: 63%"}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.label); });

// A widget the toolkit was asked about before it was tied to its control (a screen reader that
// listens may ask while a widget is being made) answers for its control once tied; one never
// asked about is tied without a question.
TEST_F(AccessibilityTest, AWidgetAskedAboutBeforeItsTieAnswersForItsControl) {
    auto* b = own<CommandButton>(owned_, form_.get(), "Command9", "Beräkna");
    for (const bool askedEarly : {true, false}) {
        SCOPED_TRACE(askedEarly);
        QPushButton widget(QStringLiteral("the toolkit's own"));
        if (askedEarly) {
            QAccessibleInterface* early = QAccessible::queryAccessibleInterface(&widget);
            ASSERT_NE(early, nullptr);
            EXPECT_EQ(early->text(QAccessible::Name), "the toolkit's own");
        }
        qt::bindAccessible(&widget, b);
        QAccessibleInterface* tied = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_NE(tied, nullptr);
        EXPECT_EQ(tied->text(QAccessible::Name).toStdString(), "Beräkna");
        qt::unbindAccessible(&widget);
    }
}

TEST_F(AccessibilityTest, AnOptionButtonChosenByItsActionClearsItsGroupOnScreen) {
    OptionButton depth(form_.get(), "Option1", "Djup"), width(form_.get(), "Option3", "Bredd");
    depth.move(0, 0, 1500, 300);
    width.move(0, 300, 1500, 300);
    depth.setValue(true);
    form_->show();
    QAccessibleInterface* w = accessibleOf("Option3");
    QAccessibleInterface* d = accessibleOf("Option1");
    ASSERT_TRUE(w && d);
    act(w, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(width.value());
    EXPECT_FALSE(depth.value());
    EXPECT_FALSE(static_cast<QRadioButton*>(d->object())->isChecked());
    EXPECT_FALSE(d->state().checked);
    // Toggling the chosen one again keeps it chosen, as a second click does.
    act(w, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(width.value());
    EXPECT_TRUE(static_cast<QRadioButton*>(w->object())->isChecked());
}

TEST_F(AccessibilityTest, TheNameFollowsTheCaptionUnlessOneIsSet) {
    OptionButton o(form_.get(), "Option1", "Djup");
    CheckBox k(form_.get(), "Check3d1");
    ImageBox b(form_.get(), "Image20");
    form_->show();
    QAccessibleInterface* oi = accessibleOf("Option1");
    QAccessibleInterface* ki = accessibleOf("Check3d1");
    QAccessibleInterface* bi = accessibleOf("Image20");
    ASSERT_TRUE(oi && ki && bi);
    EXPECT_EQ(oi->text(QAccessible::Name), "Djup");
    o.setCaption("Depth");
    EXPECT_EQ(oi->text(QAccessible::Name), "Depth");
    k.setAccessibleName("Adj. curve");
    EXPECT_EQ(ki->text(QAccessible::Name), "Adj. curve");
    EXPECT_EQ(bi->text(QAccessible::Name), "");
    b.setAccessibleName("Drawing preview");
    EXPECT_EQ(bi->text(QAccessible::Name), "Drawing preview");
    EXPECT_EQ(static_cast<QWidget*>(bi->object())->accessibleName(), "Drawing preview");
    // A picture without a click is no button.
    EXPECT_EQ(bi->role(), QAccessible::Graphic);
}

// A control inside a disabled frame, picture or form is disabled to the reader and does nothing
// by any path; enabled again, it answers.
TEST_F(AccessibilityTest, AControlInsideADisabledHolderDoesNothing) {
    Frame frame(form_.get(), "Frame2", "");
    frame.move(0, 0, 6000, 3000);
    CheckBox k(&frame, "Check2", "Lpad -dB:");
    k.move(120, 240, 1500, 300);
    int clicks = 0;
    k.onClick = [&] { ++clicks; };
    form_->show();
    QAccessibleInterface* i = accessibleOf("Check2");
    ASSERT_NE(i, nullptr);

    frame.setEnabled(false);
    EXPECT_TRUE(i->state().disabled);
    EXPECT_FALSE(actionsOf(i).contains(QAccessibleActionInterface::toggleAction()));
    act(i, QAccessibleActionInterface::toggleAction());
    k.userClick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(k.value(), 0);

    frame.setEnabled(true);
    act(i, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(k.value(), 1);
}

// The items of a disabled menu: their actions are disabled and neither a trigger, nor the menu's
// accessible items, nor a click by code runs them.
TEST_F(AccessibilityTest, AnItemOfADisabledMenuDoesNothingByAnyPath) {
    MenuItem port(form_.get(), "rör1", "Rör 1");
    MenuItem preset(&port, "e1x7", "1x7");
    int clicks = 0;
    preset.onClick = [&] { ++clicks; };
    form_->show();
    QAction* action = nullptr;
    QMenu* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "Form1") {
            action = top->findChild<QAction*>("e1x7");
            menu = top->findChild<QMenu*>("rör1");
        }
    ASSERT_TRUE(action && menu);
    QAccessibleInterface* menuAccessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(menuAccessible, nullptr);
    ASSERT_EQ(menuAccessible->childCount(), 1);
    QAccessibleInterface* item = menuAccessible->child(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), "1x7");

    port.setEnabled(false);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_TRUE(item->state().disabled);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    action->trigger();
    preset.userClick();
    EXPECT_EQ(clicks, 0);

    port.setEnabled(true);
    EXPECT_TRUE(action->isEnabled());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

// An action that arrives while the program yields to pending events in the middle of its work
// waits, as a mouse click does, and runs once the work is over.
TEST_F(AccessibilityTest, AnActionDuringAYieldRunsAfterTheWork) {
    CommandButton b(form_.get(), "Command1", "Nästa >");
    b.move(0, 0, 1500, 375);
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    form_->show();
    QAccessibleInterface* i = accessibleOf("Command1");
    ASSERT_NE(i, nullptr);

    int clicksDuringWork = -1;
    // The work: it yields once, and the reader's press is among the pending events then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { act(i, QAccessibleActionInterface::pressAction()); },
        Qt::QueuedConnection);
    doEvents();
    clicksDuringWork = clicks;
    doEvents();  // a second yield of the same work
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clicksDuringWork, 0);

    QCoreApplication::sendPostedEvents();  // the work is over: back in the event loop
    EXPECT_EQ(clicks, 1);
}

// While a modal dialog blocks its owner, the owner's controls and menus answer no path, as they
// answer no click; the dialog's own controls answer.
TEST_F(AccessibilityTest, AWindowBlockedByAModalDialogAnswersNoAction) {
    CommandButton next(form_.get(), "Command1", "Nästa >");
    next.move(0, 0, 1500, 375);
    MenuItem file(form_.get(), "ark", "Arkiv");
    MenuItem open(&file, "OPENBOX", "Hämta låda");
    int ownerClicks = 0;
    next.onClick = [&] { ++ownerClicks; };
    open.onClick = [&] { ++ownerClicks; };
    form_->show();

    Form dialog("Form10", "Skriv ut");
    dialog.move(600, 600, 4500, 3000);
    CommandButton ok(&dialog, "Command2", "OK");
    ok.move(120, 120, 1200, 375);
    int okClicks = 0;
    ok.onClick = [&] {
        ++okClicks;
        dialog.hide();
    };
    QTimer::singleShot(0, [&] {  // inside the dialog's own loop
        act(accessibleOf("Command1"), QAccessibleActionInterface::pressAction());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Form1") top->findChild<QAction*>("OPENBOX")->trigger();
        act(accessibleOf("Command2", "Form10"), QAccessibleActionInterface::pressAction());
    });
    dialog.show(true, form_.get());
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(ownerClicks, 0);

    act(accessibleOf("Command1"), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ownerClicks, 1);
}

// A picture that answers only a double-click (a schematic that asks for an impedance) offers it
// as its press; one that answers both offers the double-click beside the press.
TEST_F(AccessibilityTest, APicturesDoubleClickIsAnAction) {
    ImageBox schematic(form_.get(), "Image27", 0);
    schematic.setAccessibleName("Schematic of driver 1");
    schematic.move(0, 0, 1500, 1500);
    ImageBox both(form_.get(), "Image15");
    both.move(1500, 0, 600, 600);
    int clicks = 0, doubles = 0;
    schematic.onDblClick = [&] { ++doubles; };
    both.onClick = [&] { ++clicks; };
    both.onDblClick = [&] { doubles += 10; };
    form_->show();

    QAccessibleInterface* i = accessibleOf("Image27");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(actionsOf(i).front(), QAccessibleActionInterface::pressAction());
    act(i, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(doubles, 1);

    QAccessibleInterface* j = accessibleOf("Image15");
    ASSERT_NE(j, nullptr);
    ASSERT_GE(actionsOf(j).size(), 2);
    act(j, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    act(j, actionsOf(j).at(1));
    EXPECT_EQ(doubles, 11);
}

// A panel's text is read with its name and as its description, and follows what is written.
TEST_F(AccessibilityTest, APanelReadsItsLines) {
    PictureBox panel(form_.get(), "Picture14", 0);
    panel.setAccessibleName("Values of driver 1");
    panel.move(0, 0, 1500, 900);
    form_->show();
    QAccessibleInterface* i = accessibleOf("Picture14");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Values of driver 1");
    panel.setAccessibleText("Lowpass 6dB 500Hz\nL1=1.27mH");
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Values of driver 1: Lowpass 6dB 500Hz; L1=1.27mH");
    EXPECT_EQ(i->text(QAccessible::Description).toStdString(), "Lowpass 6dB 500Hz\nL1=1.27mH");
    panel.setAccessibleText("");
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Values of driver 1");
}

// The scroll bar: a screen reader reads its name and value and may set it (as a released thumb);
// the widget's track steps by the large change through the control.
TEST_F(AccessibilityTest, AScrollBarIsReadAndMovedThroughTheControl) {
    ScrollBar bar(form_.get(), "HScroll3");
    bar.setMin(1);
    bar.setMax(24);
    bar.setLargeChange(3);
    bar.setValue(1);
    bar.setAccessibleName("L-pad attenuation (dB)");
    bar.move(0, 0, 1455, 210);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.value()); };
    form_->show();

    QAccessibleInterface* i = accessibleOf("HScroll3");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::ScrollBar);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "L-pad attenuation (dB)");
    ASSERT_NE(i->valueInterface(), nullptr);
    EXPECT_EQ(i->valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(i->valueInterface()->maximumValue().toInt(), 24);
    i->valueInterface()->setCurrentValue(QVariant(10));
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(i->text(QAccessible::Value).toStdString(), "10");

    auto* widget = qobject_cast<QScrollBar*>(static_cast<QWidget*>(i->object()));
    ASSERT_NE(widget, nullptr);
    widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), 13);
    widget->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar.value(), 12);
    EXPECT_EQ(widget->value(), 12);
    EXPECT_EQ(seen, (std::vector<int>{10, 13, 12}));

    // Disabled, the widget's moves are put back and run nothing.
    bar.setEnabled(false);
    widget->setEnabled(true);  // as if the widget were reached all the same
    widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), 12);
    EXPECT_EQ(widget->value(), 12);
    EXPECT_EQ(seen.size(), 3u);
}

// A spinner reads as a spin box with its value; its increase and decrease actions press the
// arrows that raise and lower the number, through the arrows' own path.
TEST_F(AccessibilityTest, ASpinnerIsReadAndSteppedThroughItsArrows) {
    Spinner count(form_.get(), "HScroll1", Spinner::Orientation::Horizontal);
    count.setMin(1);
    count.setMax(40);
    count.setValue(2);
    count.setAccessibleName("Number of woofers");
    count.move(900, 0, 420, 240);
    Spinner depth(form_.get(), "VScroll4", Spinner::Orientation::Vertical);
    depth.setMin(1000);
    depth.setMax(100);
    depth.setSmallChange(10);
    depth.setValue(500);
    depth.move(1020, 600, 240, 315);
    std::vector<int> heard;
    depth.onUserStep = [&](int direction) {
        heard.push_back(direction);
        return false;
    };
    form_->show();

    QAccessibleInterface* i = accessibleOf("HScroll1");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::SpinBox);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Number of woofers");
    EXPECT_EQ(i->text(QAccessible::Value).toStdString(), "2");
    ASSERT_NE(i->valueInterface(), nullptr);
    EXPECT_EQ(i->valueInterface()->maximumValue().toInt(), 40);
    act(i, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(count.value(), 3);
    EXPECT_EQ(i->valueInterface()->currentValue().toInt(), 3);
    act(i, QAccessibleActionInterface::decreaseAction());
    act(i, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(count.value(), 1);

    // min above max: raising is the upper arrow, towards min.
    QAccessibleInterface* d = accessibleOf("VScroll4");
    ASSERT_NE(d, nullptr);
    act(d, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(depth.value(), 510);
    EXPECT_EQ(heard, std::vector<int>{-1});
    EXPECT_EQ(d->valueInterface()->minimumValue().toInt(), 100);

    count.setEnabled(false);
    act(i, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(count.value(), 1);
}

// Tab walks the form's own order, skipping what is hidden, and Space presses a picture.
TEST_F(AccessibilityTest, TabReachesPicturesAndSpacePressesThem) {
    ImageBox first(form_.get(), "Image15");
    first.move(0, 0, 600, 600);
    ImageBox hidden(form_.get(), "Image21");
    hidden.move(600, 0, 600, 600);
    ImageBox last(form_.get(), "Image25");
    last.move(1200, 0, 600, 600);
    int pressed = 0, hiddenPressed = 0;
    first.onClick = [] {};
    hidden.onClick = [&] { ++hiddenPressed; };
    last.onClick = [&] { ++pressed; };
    hidden.setVisible(false);
    form_->show();
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form1") top = w;
    ASSERT_NE(top, nullptr);
    auto key = [&](int k) {
        QWidget* target = top->focusWidget() ? top->focusWidget() : top;
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(target, &e);
    };
    // The window comes with its first control focused.
    EXPECT_EQ(top->focusWidget(), static_cast<QWidget*>(accessibleOf("Image15")->object()));
    key(Qt::Key_Tab);
    EXPECT_EQ(top->focusWidget(), static_cast<QWidget*>(accessibleOf("Image25")->object()));
    key(Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
    key(Qt::Key_Tab);  // round the end
    EXPECT_EQ(top->focusWidget(), static_cast<QWidget*>(accessibleOf("Image15")->object()));
    EXPECT_EQ(hiddenPressed, 0);
}

}  // namespace

namespace {

// A box in a frame is named by the label beside it, on screen too, and follows the label's
// caption (a dialog's load sets its language after its widgets may exist); a window by its
// caption, or by the name given to a window without one.
TEST_F(AccessibilityTest, ABoxIsNamedByTheLabelBesideItAndAWindowByItsCaption) {
    auto* frame = own<Frame>(owned_, form_.get(), "Frame3d1", "Parametrar");
    frame->move(120, 720, 1860, 1320);
    auto* label = own<Label>(owned_, frame, "Label1", "Annan:");
    label->move(90, 300, 420, 255);
    auto* box = own<TextBox>(owned_, frame, "Text1");
    box->move(540, 270, 720, 300);
    form_->show();
    QAccessibleInterface* boxInterface = accessibleOf("Text1");
    ASSERT_NE(boxInterface, nullptr);
    EXPECT_EQ(boxInterface->text(QAccessible::Name).toStdString(), "Annan:");
    label->setCaption("Other in");
    EXPECT_EQ(boxInterface->text(QAccessible::Name).toStdString(), "Other in");

    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "Form1") window = top;
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(window);
    EXPECT_EQ(windowInterface->text(QAccessible::Name).toStdString(), "Namnlös");
    form_->setCaption("");
    form_->setAccessibleName("About Quarnel");
    EXPECT_EQ(windowInterface->text(QAccessible::Name).toStdString(), "About Quarnel");
}

}  // namespace
