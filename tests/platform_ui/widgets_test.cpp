// Forms with real widgets (offscreen): the widgets mirror the state, show their fonts in the faces
// that the painters draw, and user input reaches the handlers exactly once.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QWidget>


#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/qt_internal_canvas.h"
#include "platform/system.h"
#include "tests/support/active_window.h"
#include "tests/support/frameless_screen.h"

namespace {

using namespace ui;

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { app_ = std::make_unique<Application>(argc_, argv_); }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    static QWidget* window(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name) return w;
        return nullptr;
    }
    template <class W>
    static W* child(const char* form, const char* name) {
        QWidget* win = window(form);
        return win ? win->findChild<W*>(QString::fromUtf8(name)) : nullptr;
    }
    static void type(QWidget* w, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
    // Runs the event loop until `done`. A machine under load only takes longer; the guard only
    // ends a wait whose `done` never comes, failing the case instead of holding up the run.
    template <class F>
    static void spinUntil(F done) {
        if (done()) return;
        const QDeadlineTimer guard(q2k::testing::kActivationGuardMs);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done() || guard.hasExpired()) loop.quit();
        });
        poll.start(5);
        loop.exec();
        if (!done()) ADD_FAILURE() << "what the case waited for did not come within " << q2k::testing::kActivationGuardMs / 1000 << " s";
    }

    int argc_ = 1;
    char name_[16] = "platform_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

TEST_F(WidgetsTest, AShownFormGetsItsWidgetsMirroringTheState) {
    Form f("Form1", "Namnlös");
    f.move(1500, 1500, 6000, 4500);
    Label label(&f, "Label13", " Vbtot: 70");
    TextBox text(&f, "Text3", "500");
    text.move(150, 300, 1200, 285);
    CheckBox check(&f, "Check2", "Konjugatlänk");
    f.show();

    QWidget* win = window("Form1");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), "Namnlös");
    EXPECT_EQ(win->frameGeometry(), QRect(100, 100, 400, 300));  // no window-manager frame offscreen
    EXPECT_EQ(f.geometry(), (Rect{1500, 1500, 6000, 4500}));
    ASSERT_NE(child<QLabel>("Form1", "Label13"), nullptr);
    EXPECT_EQ(child<QLabel>("Form1", "Label13")->text(), " Vbtot: 70");
    QLineEdit* edit = child<QLineEdit>("Form1", "Text3");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "500");
    EXPECT_EQ(edit->geometry(), QRect(10, 20, 80, 19));
    check.setValue(1);
    EXPECT_TRUE(child<QCheckBox>("Form1", "Check2")->isChecked());
    EXPECT_EQ(f.clientWidth() % 15, 0);
    EXPECT_EQ(f.visibleImage().width(), f.clientWidth() / 15);

    // Controls made after the show get widgets too.
    Label late(&f, "Label30", "Material: 19");
    EXPECT_NE(child<QLabel>("Form1", "Label30"), nullptr);

    EXPECT_TRUE(f.unload());
    EXPECT_EQ(f.peer(), nullptr);
    EXPECT_EQ(text.peer(), nullptr);
}

TEST_F(WidgetsTest, TypingRunsTheHandlerOnceAndACodeWriteUpdatesTheWidgetOnly) {
    Form f("Form1");
    f.move(0, 0, 6000, 4500);
    TextBox text(&f, "Text2", "80");
    text.move(0, 0, 1500, 300);
    std::vector<std::string> seen;
    text.onChange = [&] { seen.push_back(text.text()); };
    f.show();
    QLineEdit* edit = child<QLineEdit>("Form1", "Text2");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setCursorPosition(2);

    type(edit, Qt::Key_0, "0");
    EXPECT_EQ(text.text(), "800");
    EXPECT_EQ(seen, (std::vector<std::string>{"800"}));
    EXPECT_EQ(text.selStart(), 3);

    text.setText("480");
    EXPECT_EQ(edit->text(), "480");
    EXPECT_EQ(seen, (std::vector<std::string>{"800", "480"}));  // the code write, not a second user run
    edit->setText("123");  // a write to the widget that is not typing
    EXPECT_EQ(text.text(), "480");
}

TEST_F(WidgetsTest, AHandlerRewritingTheTypedTextLeavesTheCaretWhereItPutsIt) {
    Form f("Form1");
    TextBox text(&f, "Text1", "1");
    text.move(0, 0, 1500, 300);
    text.onChange = [&] {
        std::string t = text.text();
        for (char& c : t)
            if (c == ',') c = '.';
        text.setText(t);
        text.setSelection(static_cast<int>(t.size()), 0);
    };
    f.show();
    QLineEdit* edit = child<QLineEdit>("Form1", "Text1");
    ASSERT_NE(edit, nullptr);
    edit->setCursorPosition(1);
    type(edit, Qt::Key_Comma, ",");
    type(edit, Qt::Key_5, "5");
    EXPECT_EQ(edit->text(), "1.5");
    EXPECT_EQ(text.text(), "1.5");
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(WidgetsTest, KeyHandlerCanDropOrReplaceATypedCharacter) {
    Form f("Form1");
    TextBox text(&f, "Text5", "");
    text.move(0, 0, 1500, 300);
    text.onKeyPress = [](int& k) {
        if (k == 'x') k = 0;
        if (k == ',') k = '.';
    };
    f.show();
    QLineEdit* edit = child<QLineEdit>("Form1", "Text5");
    ASSERT_NE(edit, nullptr);
    type(edit, Qt::Key_1, "1");
    type(edit, Qt::Key_X, "x");
    type(edit, Qt::Key_Comma, ",");
    type(edit, Qt::Key_5, "5");
    EXPECT_EQ(text.text(), "1.5");
}

TEST_F(WidgetsTest, FocusAndTheEnterAndEscapeKeysReachTheControls) {
    Form f("Parametrar");
    f.move(0, 0, 6000, 4500);
    TextBox vas(&f, "Text1", "210"), fs(&f, "Text2", "25");
    vas.move(0, 0, 1500, 300);
    fs.move(0, 400, 1500, 300);
    CommandButton ok(&f, "Command1", "Ok"), cancel(&f, "Command2", "Avbryt");
    ok.setDefault(true);
    cancel.setCancel(true);
    std::vector<std::string> log;
    vas.onLostFocus = [&] { log.push_back("vas lost"); };
    fs.onGotFocus = [&] { log.push_back("fs got"); };
    ok.onClick = [&] { log.push_back("ok"); };
    cancel.onClick = [&] { log.push_back("cancel"); };
    f.show();
    QWidget* win = window("Parametrar");
    ASSERT_NE(win, nullptr);
    spinUntil([&] { return win->isActiveWindow(); });
    vas.setFocus();
    spinUntil([&] { return vas.hasFocus(); });
    fs.setFocus();
    spinUntil([&] { return fs.hasFocus(); });
    EXPECT_FALSE(vas.hasFocus());
    QLineEdit* edit = child<QLineEdit>("Parametrar", "Text2");
    ASSERT_NE(edit, nullptr);
    type(edit, Qt::Key_Return, "\r");
    type(edit, Qt::Key_Escape, "");
    EXPECT_EQ(log, (std::vector<std::string>{"vas lost", "fs got", "ok", "cancel"}));
}

TEST_F(WidgetsTest, AMenuActionTriggerRunsTheClickAndLeavesTheMark) {
    Form f("Form1");
    f.move(0, 0, 6000, 4500);
    MenuItem options(&f, "egen", "Egenskaper");
    MenuItem mm(&options, "milimeter", "Mm");
    MenuItem inch(&options, "tummeny", "Tum");
    MenuItem sep(&options, "streck", "-");
    mm.setChecked(true);
    int clicks = 0;
    mm.onClick = [&] { ++clicks; };
    inch.onClick = [&] { ++clicks; };
    f.show();

    QWidget* win = window("Form1");
    ASSERT_NE(win, nullptr);
    QMenuBar* bar = win->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* mmAction = win->findChild<QAction*>("milimeter");
    QAction* inchAction = win->findChild<QAction*>("tummeny");
    QAction* sepAction = win->findChild<QAction*>("streck");
    ASSERT_TRUE(mmAction && inchAction && sepAction);
    EXPECT_TRUE(sepAction->isSeparator());
    EXPECT_TRUE(mmAction->isChecked());

    mmAction->trigger();
    inchAction->trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(mm.checked());
    EXPECT_FALSE(inch.checked());
    EXPECT_TRUE(mmAction->isChecked());
    EXPECT_FALSE(inchAction->isChecked());

    inch.setChecked(true);  // only code sets the mark
    mm.setChecked(false);
    EXPECT_TRUE(inchAction->isChecked());
    EXPECT_FALSE(mmAction->isChecked());
    EXPECT_EQ(clicks, 2);
    // Without a visible menu the bar goes and the client area takes its place.
    const int withBar = f.clientHeight(), barTwips = bar->height() * 15;
    options.setVisible(false);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(f.clientHeight(), withBar + barTwips);
    EXPECT_EQ(f.visibleImage().height(), f.clientHeight() / 15);
}

TEST_F(WidgetsTest, AClickOnAnOptionButtonChoosesItAndClearsTheGroup) {
    Form f("Form1");
    OptionButton o1(&f, "Option1", "Djup"), o3(&f, "Option3", "Bredd");
    o1.move(0, 0, 1000, 300);
    o3.move(0, 300, 1000, 300);
    int clicks = 0;
    o1.onClick = [&] { ++clicks; };
    o3.onClick = [&] { ++clicks; };
    o1.setValue(true);
    f.show();
    QRadioButton* r1 = child<QRadioButton>("Form1", "Option1");
    QRadioButton* r3 = child<QRadioButton>("Form1", "Option3");
    ASSERT_TRUE(r1 && r3);
    r3->click();
    EXPECT_TRUE(o3.value());
    EXPECT_FALSE(o1.value());
    EXPECT_TRUE(r3->isChecked());
    EXPECT_FALSE(r1->isChecked());
    r3->click();  // already chosen: stays chosen, no click
    EXPECT_TRUE(r3->isChecked());
    EXPECT_EQ(clicks, 2);
}

// The widgets stack as the controls do: a caption and a picture made after a button lie beneath
// it, so the button is the widget at its centre; a box made after it lies above it.
TEST_F(WidgetsTest, WidgetsStackAsTheirControlsDo) {
    Form f("Form3");
    f.move(0, 0, 7485, 4485);
    CommandButton ok(&f, "Command1", "Ok");
    ok.move(6240, 3720, 855, 375);
    Label notice(&f, "Label5", "Alla rättigheter förbehållna.");
    notice.move(0, 3360, 7485, 900);
    notice.setTransparent(true);
    ImageBox picture(&f, "Image1");
    picture.move(0, 0, 7485, 4485);
    f.show();
    QWidget* win = window("Form3");
    ASSERT_NE(win, nullptr);
    QWidget* button = child<QPushButton>("Form3", "Command1");
    ASSERT_NE(button, nullptr);
    const QPoint centre = button->mapTo(win, button->rect().center());
    EXPECT_EQ(win->childAt(centre), button);

    // Made after the show, the same.
    Label late(&f, "Label7", "Tregolt");
    late.move(0, 3360, 7485, 900);
    EXPECT_EQ(win->childAt(centre), button);
    TextBox box(&f, "Text1");
    box.move(6000, 3600, 1400, 600);
    EXPECT_EQ(win->childAt(centre), child<QLineEdit>("Form3", "Text1"));
}

TEST_F(WidgetsTest, SpinnerArrowsStepTheValue) {
    Form f("Form1");
    Spinner s(&f, "VScroll4", Spinner::Orientation::Vertical);
    s.move(0, 0, 255, 450);
    s.setMin(1000);
    s.setMax(100);
    s.setSmallChange(10);
    s.setValue(500);
    f.show();
    QWidget* sw = child<QWidget>("Form1", "VScroll4");
    ASSERT_NE(sw, nullptr);
    const auto buttons = sw->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    QToolButton* down = up == buttons[0] ? buttons[1] : buttons[0];
    up->click();  // towards min, which is the larger number here
    EXPECT_EQ(s.value(), 510);
    down->click();
    down->click();
    EXPECT_EQ(s.value(), 490);
}

// Keys on the widgets: a spinner without a box takes the focus, steps with the arrow keys and
// shows that it has the focus over its arrows; Up and Down in a bound box press the box's
// spinner's arrows, and the box keeps the caret keys.
TEST_F(WidgetsTest, ArrowKeysStepASpinnerAndTheSpinnerOfABox) {
    Form f("Form1");
    f.move(0, 0, 6000, 4500);
    auto range = [](Spinner& s, int min, int max, int step, int value) {
        s.setMin(min);
        s.setMax(max);
        s.setSmallChange(step);
        s.setValue(value);
    };
    Spinner count(&f, "HScroll1", Spinner::Orientation::Horizontal);
    count.move(900, 0, 420, 240);
    range(count, 1, 40, 1, 2);
    TextBox width(&f, "Text2", "800");
    width.move(0, 600, 1020, 315);
    Spinner widthSpinner(&f, "vscroll3", Spinner::Orientation::Vertical);
    widthSpinner.move(1020, 600, 240, 315);
    range(widthSpinner, 1000, 100, 10, 800);
    widthSpinner.bindBox(&width);
    f.show();
    QWidget* win = window("Form1");
    ASSERT_NE(win, nullptr);
    spinUntil([&] { return win->isActiveWindow(); });

    QWidget* countWidget = child<QWidget>("Form1", "HScroll1");
    ASSERT_NE(countWidget, nullptr);
    EXPECT_NE(countWidget->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(child<QWidget>("Form1", "vscroll3")->focusPolicy(), Qt::NoFocus);  // its box is the stop

    QLineEdit* edit = child<QLineEdit>("Form1", "Text2");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    spinUntil([&] { return edit->hasFocus(); });
    edit->setCursorPosition(1);
    type(edit, Qt::Key_Up, "");  // the upper arrow: towards min, the larger number
    EXPECT_EQ(widthSpinner.value(), 810);
    type(edit, Qt::Key_Down, "");
    type(edit, Qt::Key_Down, "");
    EXPECT_EQ(widthSpinner.value(), 790);
    type(edit, Qt::Key_Right, "");
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(widthSpinner.value(), 790);

    const QImage unfocused = countWidget->grab().toImage();
    countWidget->setFocus();
    spinUntil([&] { return countWidget->hasFocus(); });
    EXPECT_NE(countWidget->grab().toImage(), unfocused);  // the focus mark
    type(countWidget, Qt::Key_Right, "");
    type(countWidget, Qt::Key_Up, "");
    EXPECT_EQ(count.value(), 4);
    type(countWidget, Qt::Key_Left, "");
    EXPECT_EQ(count.value(), 3);
}

// One direction on a scroll bar for the mouse and the keys: the right arrow, the track right of
// the thumb, Right, Up and Page Up raise the value, their counterparts lower it, and Home and
// End go to the ends that Left and Right go towards.
struct ScrollDirectionCase {
    const char* label;
    std::function<void(QScrollBar*)> act;
    int expected;  // from 10, in 1..24 with steps of 1 and 3
};

void PrintTo(const ScrollDirectionCase& c, std::ostream* os) { *os << c.label; }

// A left click in the middle of one part of the bar (an arrow, the track beside the thumb).
void clickOn(QScrollBar* w, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(w);
    opt.orientation = w->orientation();
    opt.minimum = w->minimum();
    opt.maximum = w->maximum();
    opt.sliderPosition = w->sliderPosition();
    opt.sliderValue = w->value();
    opt.singleStep = w->singleStep();
    opt.pageStep = w->pageStep();
    opt.subControls = QStyle::SC_All;
    const QPointF at = w->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, w).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void keyOn(QScrollBar* w, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class ScrollDirection : public WidgetsTest, public ::testing::WithParamInterface<ScrollDirectionCase> {};

TEST_P(ScrollDirection, MouseAndKeysAgree) {
    const ScrollDirectionCase& c = GetParam();
    Form f("Form1");
    f.move(0, 0, 6000, 4500);
    ScrollBar bar(&f, "HScroll3");
    bar.move(0, 0, 1455, 210);
    bar.setMin(1);
    bar.setMax(24);
    bar.setSmallChange(1);
    bar.setLargeChange(3);
    bar.setValue(10);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.value()); };
    f.show();
    auto* w = child<QScrollBar>("Form1", "HScroll3");
    ASSERT_NE(w, nullptr);
    c.act(w);
    EXPECT_EQ(bar.value(), c.expected);
    EXPECT_EQ(w->value(), c.expected);
    EXPECT_EQ(seen, std::vector<int>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollDirection,
    ::testing::Values(
        ScrollDirectionCase{"RightArrow", [](QScrollBar* w) { clickOn(w, QStyle::SC_ScrollBarAddLine); }, 11},
        ScrollDirectionCase{"LeftArrow", [](QScrollBar* w) { clickOn(w, QStyle::SC_ScrollBarSubLine); }, 9},
        ScrollDirectionCase{"TrackRight", [](QScrollBar* w) { clickOn(w, QStyle::SC_ScrollBarAddPage); }, 13},
        ScrollDirectionCase{"TrackLeft", [](QScrollBar* w) { clickOn(w, QStyle::SC_ScrollBarSubPage); }, 7},
        ScrollDirectionCase{"KeyRight", [](QScrollBar* w) { keyOn(w, Qt::Key_Right); }, 11},
        ScrollDirectionCase{"KeyUp", [](QScrollBar* w) { keyOn(w, Qt::Key_Up); }, 11},
        ScrollDirectionCase{"KeyLeft", [](QScrollBar* w) { keyOn(w, Qt::Key_Left); }, 9},
        ScrollDirectionCase{"KeyDown", [](QScrollBar* w) { keyOn(w, Qt::Key_Down); }, 9},
        ScrollDirectionCase{"KeyPageUp", [](QScrollBar* w) { keyOn(w, Qt::Key_PageUp); }, 13},
        ScrollDirectionCase{"KeyPageDown", [](QScrollBar* w) { keyOn(w, Qt::Key_PageDown); }, 7},
        ScrollDirectionCase{"KeyHome", [](QScrollBar* w) { keyOn(w, Qt::Key_Home); }, 1},
        ScrollDirectionCase{"KeyEnd", [](QScrollBar* w) { keyOn(w, Qt::Key_End); }, 24}),
    [](const ::testing::TestParamInfo<ScrollDirectionCase>& info) { return std::string(info.param.label); });

TEST_F(WidgetsTest, APictureBoxResizeResizesItsImagesAndItsWidget) {
    Form f("Form1");
    f.move(0, 0, 9000, 6000);
    PictureBox pic(&f, "Picture4");
    pic.move(300, 300, 3000, 1500);
    f.show();
    int resizes = 0;
    pic.onResize = [&] {
        ++resizes;
        EXPECT_EQ(pic.visibleImage().width(), pic.pixelWidth());
    };
    pic.move(300, 300, 4500, 3000);
    QWidget* w = child<QWidget>("Form1", "Picture4");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(300, 200));
    EXPECT_EQ(pic.visibleImage().width(), 296);
    EXPECT_EQ(pic.visibleImage().height(), 196);
    EXPECT_EQ(resizes, 1);
    pic.setMousePointer(MousePointer::SizeWE);
    EXPECT_EQ(w->cursor().shape(), Qt::SizeHorCursor);
}

// An image box shows its picture from SVG when its widget paints: at the picture's own size as
// its pixels, stretched over a larger box drawn anew at that size (so a sharp edge stays sharp),
// and a picture that two boxes share shows in both.
TEST_F(WidgetsTest, AnImageBoxShowsItsSvgPictureAtItsSizeOrStretched) {
    const std::string halves =
        "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'><rect width='1' height='2' fill='#ff0000'/>"
        "<rect x='1' width='1' height='2' fill='#0000ff'/></svg>";
    Form f("Form1");
    f.move(0, 0, 9000, 6000);
    ImageBox own(&f, "Image1"), shared(&f, "Image2"), stretched(&f, "Image3");
    own.move(0, 0, 300, 300);
    shared.move(600, 0, 300, 300);
    stretched.move(0, 600, 1500, 1500);
    stretched.setStretch(true);
    const Picture picture = Picture::fromSvg(halves, 20, 20);
    own.setPicture(picture);
    shared.setPicture(picture);
    stretched.setPicture(picture);
    f.show();
    for (const char* name : {"Image1", "Image2", "Image3"}) {
        QWidget* w = child<QWidget>("Form1", name);
        ASSERT_NE(w, nullptr) << name;
        const QImage shot = w->grab().toImage();
        const int half = shot.width() / 2;
        EXPECT_EQ(QColor(shot.pixel(half - 1, half)), QColor(255, 0, 0)) << name;
        EXPECT_EQ(QColor(shot.pixel(half, half)), QColor(0, 0, 255)) << name;
        EXPECT_EQ(QColor(shot.pixel(0, shot.height() - 1)), QColor(255, 0, 0)) << name;
    }
}

TEST_F(WidgetsTest, PictureBoxMouseComesInsideTheBorderAndADoubleClickIsNoSecondClick) {
    Form f("Form1");
    f.move(0, 0, 9000, 6000);
    PictureBox pic(&f, "Picture3");
    pic.move(0, 0, 3000, 1500);
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        return [&log, what](int button, int, double x, double y) {
            log.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(int(x)) + "," +
                          std::to_string(int(y)));
        };
    };
    pic.onMouseDown = note("down");
    pic.onMouseUp = note("up");
    pic.onClick = [&] { log.push_back("click"); };
    pic.onDblClick = [&] { log.push_back("dblclick"); };
    f.show();
    QWidget* w = child<QWidget>("Form1", "Picture3");
    ASSERT_NE(w, nullptr);
    auto send = [&](QEvent::Type t) {
        QMouseEvent e(t, QPointF(12, 7), w->mapToGlobal(QPointF(12, 7)), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    // Pixel (10, 5) of the client area is (150, 75) twips.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 150,75", "up 1 150,75", "click", "dblclick", "up 1 150,75"}));
}

TEST_F(WidgetsTest, TheCloseBoxRunsQueryUnloadAndUnloadAndMayBeRefused) {
    Form f("Form1");
    f.move(0, 0, 6000, 4500);
    std::vector<std::string> log;
    int refuse = 1;
    f.onQueryUnload = [&](int& cancel, int mode) {
        log.push_back("query " + std::to_string(mode));
        cancel = refuse;
    };
    f.onUnload = [&](int&) { log.push_back("unload"); };
    f.show();
    QWidget* win = window("Form1");
    ASSERT_NE(win, nullptr);
    win->close();
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(f.loaded());
    refuse = 0;
    win->close();
    EXPECT_FALSE(f.loaded());
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"query 0", "query 0", "unload"}));
}

TEST_F(WidgetsTest, AModalShowReturnsWhenTheFormIsHidden) {
    Form owner("Form1");
    owner.move(0, 0, 6000, 4500);
    owner.show();
    Form dialog("Form10", "Skriv ut");
    dialog.setBorderStyle(BorderStyle::FixedDialog);
    dialog.move(0, 0, 4000, 3000);
    bool shownInside = false;
    QTimer::singleShot(50, [&] {
        shownInside = dialog.isVisible() && dialog.isModalShown() && window("Form10")->isVisible();
        dialog.hide();
    });
    dialog.show(true, &owner);
    EXPECT_TRUE(shownInside);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModalShown());
    EXPECT_FALSE(window("Form10")->isVisible());
}

TEST_F(WidgetsTest, AModalShowAlsoReturnsWhenTheFormUnloadsItself) {
    Form dialog("Parametrar");
    CommandButton ok(&dialog, "Command1", "Ok");
    ok.move(0, 0, 900, 400);
    ok.onClick = [&] { dialog.unload(); };
    QTimer::singleShot(50, [&] {
        if (QPushButton* b = child<QPushButton>("Parametrar", "Command1")) b->click();
    });
    dialog.show(true);
    EXPECT_FALSE(dialog.loaded());
}

TEST_F(WidgetsTest, TimersRunWhileTheFormIsLoadedAndDoEventsServesThem) {
    Form f("Form3");
    Timer t(&f, "Timer1", 10);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    f.load();
    spinUntil([&] { return ticks > 0; });
    EXPECT_GT(ticks, 0);
    t.setEnabled(false);
    const int stopped = ticks;
    // A witness timer of three intervals: by its first tick the stopped timer would have come
    // due more than once, had it still run.
    Timer witness(&f, "Timer2", 30);
    bool witnessed = false;
    witness.onTimer = [&] { witnessed = true; };
    spinUntil([&] { return witnessed; });
    witness.setEnabled(false);
    EXPECT_EQ(ticks, stopped);

    t.setEnabled(true);
    const int before = ticks;
    // No event loop runs here: only doEvents can serve the timer once it comes due.
    while (ticks == before) doEvents();
    EXPECT_GT(ticks, before);
}

TEST_F(WidgetsTest, BorderStyleAndTheWindowOptionsBecomeWindowFlags) {
    Form splash("Form3");
    splash.setBorderStyle(BorderStyle::FixedDialog);
    splash.controlBox = false;
    splash.showInTaskbar = false;
    splash.move(0, 0, 7485, 4485);
    splash.show();
    splash.setTopmost(true);
    QWidget* win = window("Form3");
    ASSERT_NE(win, nullptr);
    const Qt::WindowFlags flags = win->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->minimumSize(), win->maximumSize());  // fixed size
    EXPECT_EQ(win->frameGeometry().size(), QSize(499, 299));  // the outer size of the form
    int closes = 0;
    splash.onQueryUnload = [&](int&, int) { ++closes; };
    win->close();  // no close box: the window manager's close does nothing
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(splash.loaded());

    Form main("Form1");
    main.move(0, 0, 6000, 4500);
    main.show();
    QWidget* mw = window("Form1");
    ASSERT_NE(mw, nullptr);
    EXPECT_EQ(mw->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(mw->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(mw->minimumSize(), mw->maximumSize());
}

TEST_F(WidgetsTest, AQuitDuringTheStartUpEndsTheRunAtOnce) {
    Form tips("Form5");
    QTimer::singleShot(20, [] { Application::quit(3); });  // the user ends the program from a dialog
    tips.show(true);  // the nested loop ends with the quit
    EXPECT_TRUE(tips.isVisible());
    EXPECT_EQ(app_->run(), 3);
}

TEST_F(WidgetsTest, TheApplicationInstallsTheDialogHostAndKnowsItsName) {
    EXPECT_TRUE(Application::exists());
    EXPECT_EQ(QCoreApplication::applicationName(), "Quarnel 2000");
    EXPECT_TRUE(Application::arguments().empty());
    ScriptedHost scripted;
    {
        HostScope scope(scripted);
        EXPECT_EQ(&host(), &scripted);
    }
    EXPECT_NE(&host(), &scripted);  // back to the dialog host of the application
    EXPECT_EQ(colorCount(), 16777216);
    EXPECT_EQ(systemColor(kButtonFaceColour), Color(QApplication::palette().color(QPalette::Button).red(),
                                     QApplication::palette().color(QPalette::Button).green(),
                                     QApplication::palette().color(QPalette::Button).blue()));
}

// A window's size is its outer size, title bar and frame included, whatever frame the window
// system gives it (offscreen gives a thin one): the client area is what is left inside, and it
// stays so once the window has reported its place and after a later change.
TEST_F(WidgetsTest, AWindowsSizeHoldsItsTitleBarAndFrame) {
    for (const BorderStyle border : {BorderStyle::FixedDialog, BorderStyle::FixedSingle, BorderStyle::FixedToolWindow,
                                     BorderStyle::Sizable, BorderStyle::None}) {
        SCOPED_TRACE(static_cast<int>(border));
        Form f("Parametrar", "Ange parametrar");
        f.setBorderStyle(border);
        f.move(540, 735, 4200, 3120);
        f.show();
        QWidget* win = window("Parametrar");
        ASSERT_NE(win, nullptr);
        for (int round = 0; round < 2; ++round) {
            QCoreApplication::processEvents();  // the window reports its geometry after the show
            EXPECT_EQ(win->frameGeometry(), QRect(36, 49, 280, 208)) << round;
            EXPECT_EQ(f.geometry(), (Rect{540, 735, 4200, 3120})) << round;
            EXPECT_EQ(f.clientWidth(), win->width() * 15) << round;
            EXPECT_EQ(f.clientHeight(), win->height() * 15) << round;
            EXPECT_EQ(f.visibleImage().height(), win->height()) << round;
            f.setCaption("Speaker parameters");  // a change after the show keeps the size
        }
        EXPECT_TRUE(f.unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---------------------------------------------------------------- fonts

// The faces of the font names the program asks for: the widgets show and the painters draw each
// name in the face the system's font configuration gives for it, and in Arial's face where the
// system knows nothing closer to the name than the face every unknown name gets.

// A name that no font on any system has.
constexpr const char* kMadeUp = "Quarnel Zorblax Antiqua";

QString withoutFoundry(QString family) {
    if (const qsizetype at = family.indexOf(QStringLiteral(" [")); at > 0) family.truncate(at);
    return family;
}

// What the font system's own matcher gives for a family name; nothing when it cannot be asked.
std::optional<QString> fontSystemMatch(const std::string& family) {
    const std::string command = "fc-match -f '%{family[0]}' '" + family + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::array<char, 256> buffer{};
    std::string out;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
    if (::pclose(pipe) != 0 || out.empty()) return std::nullopt;
    return QString::fromStdString(out);
}

// The text drawn in a font on an image of its own.
QImage drawn(const std::string& family, bool bold) {
    ImageCanvas canvas(420, 60);
    canvas.drawText({4, 4}, "Quarnel 2000 WiMo 0123", Font{family, 20, bold}, Color(0, 0, 0));
    return qt::imageOf(canvas);
}

TEST_F(WidgetsTest, WidgetsAndPaintersUseTheFaceTheFontSystemGives) {
    struct Case {
        const char* name;
        bool asArial;    // the system has nothing closer to it than its default face
        bool monospace;  // the face is one of fixed pitch
    };
    const bool tahoma = QFontDatabase::hasFamily("Tahoma");
    const Case cases[] = {
        {"Arial", false, false},
        {"Courier New", false, true},
        {"Times New Roman", false, false},
        {"Tahoma", !tahoma, false},
        {kMadeUp, true, false},
    };

    Form f("Form1", "Namnlös");
    f.move(0, 0, 9000, 6000);
    std::vector<std::unique_ptr<Label>> labels;
    for (const Case& c : cases) {
        labels.push_back(std::make_unique<Label>(&f, c.name, "Quarnel 2000"));
        labels.back()->setFont({c.name, 12, true});
    }
    f.show();
    QWidget* win = window("Form1");
    ASSERT_NE(win, nullptr);
    auto label = [&](const char* name) { return win->findChild<QLabel*>(QString::fromUtf8(name)); };
    auto shown = [&](const char* name) {
        QLabel* l = label(name);
        return l ? withoutFoundry(l->fontInfo().family()) : QString();
    };

    const QString arialFace = shown("Arial");
    if (QFontDatabase::hasFamily("Liberation Sans")) {
        EXPECT_EQ(arialFace.toStdString(), "Liberation Sans") << "Arial's metric twin";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString face = shown(c.name);
        ASSERT_FALSE(face.isEmpty());
        if (c.asArial) {
            EXPECT_EQ(face.toStdString(), arialFace.toStdString());
        } else if (const std::optional<QString> match = fontSystemMatch(c.name)) {
            EXPECT_EQ(face.toStdString(), match->toStdString());
        }
        EXPECT_EQ(label(c.name)->fontInfo().fixedPitch(), c.monospace) << face.toStdString();
        // Drawn text is in the same face, plain and bold.
        for (bool bold : {false, true}) EXPECT_EQ(drawn(c.name, bold), drawn(face.toStdString(), bold)) << bold;
    }
    EXPECT_TRUE(f.unload());
}

// An empty name is drawn and shown as Arial.
TEST_F(WidgetsTest, AnEmptyFontNameIsArial) {
    EXPECT_EQ(qt::fontFamilyFor(""), qt::fontFamilyFor("Arial"));
    EXPECT_EQ(drawn("", false), drawn("Arial", false));
}

// The family a name resolves to is one the toolkit has faces of, so that it draws it without a
// search for stand-ins; and where the name keeps its own face, the face is the one the toolkit
// gives the name itself.
TEST_F(WidgetsTest, AResolvedFamilyIsAFaceOfItsOwn) {
    for (const char* name : {"Arial", "Courier New", "Times New Roman", "Tahoma", kMadeUp, "Sans Serif", "Monospace"}) {
        SCOPED_TRACE(name);
        const QString family = qt::fontFamilyFor(name);
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
        QFont asked;
        asked.setFamilies({QString::fromUtf8(name)});
        EXPECT_EQ(qt::drawnFamily(QString::fromUtf8(name)).toStdString(),
                  withoutFoundry(QFontInfo(asked).family()).toStdString());
    }
}

// The widgets show a font at the size the painters draw and measure it in: a size out of range
// is held at 1 or 1000 points, one that is no positive number is 8.25, so that the toolkit is
// never handed a size it cannot take.
TEST_F(WidgetsTest, WidgetsShowAFontAtTheSizeThePaintersUse) {
    struct Case {
        double asked, shown;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{8.25, 8.25}, {6, 6},      {12, 12},   {0.5, 1},   {1000, 1000}, {5000, 1000},
                          {0, 8.25},    {-3, 8.25},  {inf, 8.25}, {std::nan(""), 8.25}};

    Form f("Form1", "Namnlös");
    f.move(0, 0, 9000, 6000);
    std::vector<std::unique_ptr<Label>> labels;
    std::vector<std::unique_ptr<TextBox>> boxes;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Font font{"Arial", cases[i].asked};
        labels.push_back(std::make_unique<Label>(&f, "Label" + std::to_string(i), "Vb 70"));
        labels.back()->setFont(font);
        boxes.push_back(std::make_unique<TextBox>(&f, "Text" + std::to_string(i), "500"));
        boxes.back()->setFont(font);
    }
    f.show();
    ImageCanvas canvas(10, 10);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.asked);
        QLabel* label = child<QLabel>("Form1", ("Label" + std::to_string(i)).c_str());
        QLineEdit* box = child<QLineEdit>("Form1", ("Text" + std::to_string(i)).c_str());
        ASSERT_NE(label, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.shown);
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), c.shown);
        EXPECT_DOUBLE_EQ(qt::toQFont(Font{"Arial", c.asked}).pointSizeF(), c.shown);
        EXPECT_EQ(canvas.textHeight(Font{"Arial", c.asked}), canvas.textHeight(Font{"Arial", c.shown}));
    }
    EXPECT_TRUE(f.unload());
}

// The application's default font (menus, dialogs) names a face of its own, and draws as the
// desktop's general font it stands for.
TEST_F(WidgetsTest, TheDefaultFontNamesTheFaceOfTheGeneralFont) {
    const QFont standard = QApplication::font();
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_TRUE(QFontDatabase::hasFamily(standard.family())) << standard.family().toStdString();
    EXPECT_EQ(standard.pointSizeF(), general.pointSizeF());
    auto text = [](const QFont& f) {
        QImage image(300, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(f);
        p.drawText(4, 28, QStringLiteral("Arkiv Visa Hjälp 0123"));
        p.end();
        return image;
    };
    EXPECT_EQ(text(standard), text(general));
}

// Text in an SVG picture names the family the toolkit draws its font in; a list of families, a
// generic family and everything else are left as they stand.
TEST_F(WidgetsTest, AnSvgNamesTheFamiliesItsTextIsDrawnIn) {
    const QByteArray arial = qt::drawnFamily(QStringLiteral("Arial")).toUtf8();
    ASSERT_FALSE(arial.isEmpty());
    struct Case {
        QByteArray svg, expected;
    };
    const Case cases[] = {
        {"<text font-family='Arial'>a</text>", "<text font-family='" + arial + "'>a</text>"},
        {"<text font-family=\"Arial\" x='1'>a</text><text font-family='Arial'>b</text>",
         "<text font-family=\"" + arial + "\" x='1'>a</text><text font-family='" + arial + "'>b</text>"},
        {"<text font-family='Arial, Tahoma'>a</text>", "<text font-family='Arial, Tahoma'>a</text>"},
        {"<text font-family='sans-serif'>a</text>", "<text font-family='sans-serif'>a</text>"},
        {"<text font-family=Arial>a</text>", "<text font-family=Arial>a</text>"},
        {"<text font-family='Arial>a</text>", "<text font-family='Arial>a</text>"},
        {"<rect width='2' height='2'/>", "<rect width='2' height='2'/>"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(qt::withDrawnFamilies(c.svg), c.expected) << c.svg.toStdString();
}

// A picture with text has the pixels the toolkit's own renderer gives its SVG as written, drawn
// on this thread or ahead on a thread of its own.
TEST_F(WidgetsTest, SvgTextIsDrawnAsTheRendererDrawsItHereOrAhead) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='240' height='60' viewBox='0 0 480 120'>"
        "<rect width='480' height='120' fill='#000080'/>"
        "<text x='20' y='80' font-family='Arial' font-size='50' font-weight='bold' fill='#ffff00'>Quarnel 2000</text>"
        "<text x='20' y='112' font-family='Tahoma' font-size='24' fill='#ffffff'>Högtalare</text></svg>";
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QImage expected(240, 60, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        renderer.render(&p);
    }
    QImage here = qt::imageOf(Picture::fromSvg(svg, 240, 60));
    EXPECT_EQ(here, expected);
    // Made anew (the first is gone) and drawn ahead; the first use takes the thread's pixels.
    Picture ahead = Picture::fromSvg(svg, 240, 60);
    ahead.renderAhead();
    EXPECT_EQ(qt::imageOf(ahead), expected);
    EXPECT_EQ(ahead.width(), 240);
    // A picture that goes while it is drawn ahead waits for its thread; one without SVG or
    // without both sides given is not drawn ahead.
    Picture::fromSvg(svg, 120, 30).renderAhead();
    Picture().renderAhead();
    Picture own = Picture::fromSvg(svg);
    own.renderAhead();
    EXPECT_EQ(own.width(), 240);
    EXPECT_EQ(qt::imageOf(own), expected);
}

// Menu bars stay in their windows, and the extension button a bar shows when it is too narrow
// for its menus has the look's own picture (made when first drawn); other pictures of the look
// are its own as they stand.
TEST_F(WidgetsTest, TheMenuBarsExtensionPictureIsTheLooksOwn) {
    QMenuBar bar;
    EXPECT_FALSE(bar.isNativeMenuBar());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning})
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << which << " " << direction);
            QStyleOption option;
            option.direction = direction;
            const QIcon ours = QApplication::style()->standardIcon(which, &option);
            const QIcon own = fusion->standardIcon(which, &option);
            EXPECT_EQ(ours.isNull(), own.isNull());
            EXPECT_EQ(ours.availableSizes(), own.availableSizes());
            for (const int side : {8, 16, 32}) {
                const QSize size(side, side);
                EXPECT_EQ(ours.actualSize(size), own.actualSize(size));
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                    EXPECT_EQ(ours.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage()) << side;
            }
        }
}

// A picture still being drawn ahead when the application goes is waited for first.
TEST_F(WidgetsTest, APictureDrawnAheadIsWaitedForWhenTheApplicationGoes) {
    const Picture p = Picture::fromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='600'>"
        "<text x='10' y='300' font-family='Arial' font-size='200'>Quarnel</text></svg>",
        800, 600);
    p.renderAhead();
    app_.reset();
    EXPECT_EQ(p.width(), 800);
}

// A window system that tells no frame (as a display without a window manager, or one that has
// not framed the window yet): a fixed window's client area is its outer size less the standard
// frame, so that its controls, placed for the client area, fill it as designed.
class FramelessWindowSystemTest : public WidgetsTest {
protected:
    void SetUp() override {
        screen_.emplace();
        WidgetsTest::SetUp();
    }
    void TearDown() override {
        WidgetsTest::TearDown();
        screen_.reset();
    }
    std::optional<q2k::testing::FramelessScreen> screen_;
};

TEST_F(FramelessWindowSystemTest, AFixedWindowsClientAreaIsItsSizeLessTheStandardFrame) {
    struct Case {
        BorderStyle border;
        int clientWidth, clientHeight;  // pixels, of an outer 280 x 208
    };
    const Case cases[] = {
        {BorderStyle::FixedDialog, 274, 180},  {BorderStyle::FixedSingle, 274, 180},
        {BorderStyle::FixedToolWindow, 274, 185}, {BorderStyle::Sizable, 280, 208},
        {BorderStyle::None, 280, 208},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.border));
        Form f("Parametrar", "Ange parametrar");
        f.setBorderStyle(c.border);
        f.move(540, 735, 4200, 3120);
        f.show();
        QWidget* win = window("Parametrar");
        ASSERT_NE(win, nullptr);
        for (int round = 0; round < 2; ++round) {
            QCoreApplication::processEvents();
            EXPECT_EQ(win->frameGeometry(), QRect(36, 49, c.clientWidth, c.clientHeight)) << round;
            EXPECT_EQ(f.geometry(), (Rect{540, 735, 4200, 3120})) << round;
            EXPECT_EQ(f.clientWidth(), c.clientWidth * 15) << round;
            EXPECT_EQ(f.clientHeight(), c.clientHeight * 15) << round;
            f.setCaption("Speaker parameters");
        }
        EXPECT_TRUE(f.unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
