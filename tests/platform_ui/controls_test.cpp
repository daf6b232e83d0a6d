// Control semantics without a window system: code writes, user input, groups, spinners, menus,
// timers, forms and picture boxes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <ostream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt_peers_internal.h"
#include "platform/system.h"

namespace {

using namespace ui;

struct HeadlessForm : ::testing::Test {
    Form form{"Form1", "Test"};
};

// ---------------------------------------------------------------- text boxes

struct TextWriteCase {
    const char* initial;
    const char* written;
    int handlerRuns;
};

void PrintTo(const TextWriteCase& c, std::ostream* os) {
    *os << '"' << c.initial << "\" to \"" << c.written << '"';
}

class TextWrite : public ::testing::TestWithParam<TextWriteCase> {};

TEST_P(TextWrite, RunsTheHandlerOnlyOnARealChange) {
    const TextWriteCase c = GetParam();
    Form form("Form1");
    TextBox box(&form, "Text1", c.initial);
    int runs = 0;
    box.onChange = [&] { ++runs; };
    box.setText(c.written);
    EXPECT_EQ(runs, c.handlerRuns);
    EXPECT_EQ(box.text(), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWrite,
                         ::testing::Values(TextWriteCase{"480", "480", 0}, TextWriteCase{"480", "481", 1},
                                           TextWriteCase{"", "", 0}, TextWriteCase{"", "0", 1},
                                           TextWriteCase{"1,5", "1.5", 1}, TextWriteCase{"x", "", 1}));

TEST_F(HeadlessForm, AHandlerWritingAnotherBoxRunsThatHandlerInsideItsOwn) {
    TextBox a(&form, "Text4"), b(&form, "Text5");
    std::vector<std::string> order;
    a.onChange = [&] {
        order.push_back("a:" + a.text());
        b.setText("angle of " + a.text());
        order.push_back("a done, b is " + b.text());
    };
    b.onChange = [&] { order.push_back("b:" + b.text()); };
    a.setText("100");
    EXPECT_EQ(order, (std::vector<std::string>{"a:100", "b:angle of 100", "a done, b is angle of 100"}));
}

TEST_F(HeadlessForm, AHandlerRewritingItsOwnBoxRunsAgainOnTheNewText) {
    TextBox box(&form, "Text1");
    std::vector<std::string> seen;
    box.onChange = [&] {
        seen.push_back(box.text());
        std::string t = box.text();
        for (char& ch : t)
            if (ch == ',') ch = '.';
        box.setText(t);  // the second run finds nothing to change
    };
    box.userSetText("1,5");
    EXPECT_EQ(seen, (std::vector<std::string>{"1,5", "1.5"}));
    EXPECT_EQ(box.text(), "1.5");
}

TEST_F(HeadlessForm, MaxLengthLimitsTypingButNotCode) {
    TextBox box(&form, "Text2");
    box.setMaxLength(4);
    int runs = 0;
    box.onChange = [&] { ++runs; };
    box.userSetText("1234");
    box.userSetText("12345");  // refused
    EXPECT_EQ(box.text(), "1234");
    EXPECT_EQ(runs, 1);
    box.userSetText("123");  // deleting is always allowed
    EXPECT_EQ(box.text(), "123");
    box.setText("1234567");
    EXPECT_EQ(box.text(), "1234567");
    EXPECT_EQ(runs, 3);
}

TEST_F(HeadlessForm, ACodeWritePutsTheCaretAtTheStartAndSelectionIsClamped) {
    TextBox box(&form, "Text3", "12");
    box.setSelection(2, 0);
    box.setText("123");
    EXPECT_EQ(box.selStart(), 0);
    box.setSelection(10, 5);
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelection(1, 10);
    EXPECT_EQ(box.selLength(), 2);
}

TEST_F(HeadlessForm, FocusMovesBetweenBoxesWithTheirHandlers) {
    TextBox a(&form, "Text1"), b(&form, "Text2");
    std::vector<std::string> log;
    a.onGotFocus = [&] { log.push_back("a got"); };
    a.onLostFocus = [&] { log.push_back("a lost"); };
    b.onGotFocus = [&] { log.push_back("b got"); };
    a.setFocus();
    b.setFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"a got", "a lost", "b got"}));
    EXPECT_FALSE(a.hasFocus());
    EXPECT_TRUE(b.hasFocus());
}

// ---------------------------------------------------------------- option buttons and check boxes

TEST_F(HeadlessForm, OptionButtonsOfOneParentExcludeEachOtherAndClickOnlyOnChange) {
    Frame other(&form, "Frame1");
    OptionButton o1(&form, "Option1"), o3(&form, "Option3"), o4(&form, "Option4");
    OptionButton elsewhere(&other, "Option9");
    std::vector<std::string> clicks;
    o1.onClick = [&] { clicks.push_back("1"); };
    o3.onClick = [&] { clicks.push_back("3"); };
    o4.onClick = [&] { clicks.push_back("4"); };
    elsewhere.setValue(true);

    o1.setValue(true);
    o1.setValue(true);  // already chosen: nothing
    o3.userClick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"1", "3"}));
    EXPECT_FALSE(o1.value());
    EXPECT_TRUE(o3.value());
    EXPECT_FALSE(o4.value());
    EXPECT_TRUE(elsewhere.value());  // another parent is another group

    o3.setValue(false);  // clears, runs nothing
    EXPECT_FALSE(o3.value());
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(HeadlessForm, CheckBoxRunsItsHandlerOnChangeOnly) {
    CheckBox box(&form, "Check1");
    int runs = 0;
    box.onClick = [&] { ++runs; };
    box.setValue(0);
    EXPECT_EQ(runs, 0);
    box.setValue(1);
    box.setValue(1);
    EXPECT_EQ(runs, 1);
    box.userClick();
    EXPECT_EQ(box.value(), 0);
    box.setValue(2);
    box.userClick();  // greyed becomes ticked
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(runs, 4);
}

// ---------------------------------------------------------------- spinners

struct SpinCase {
    int min, max, start;
    int write;
    bool accepted;
    int value;
    int runs;
};

void PrintTo(const SpinCase& c, std::ostream* os) {
    *os << "min " << c.min << " max " << c.max << " from " << c.start << " write " << c.write;
}

class SpinnerWrite : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinnerWrite, OutOfRangeChangesNothingAndRunsNothing) {
    const SpinCase c = GetParam();
    Form form("Form1");
    Spinner s(&form, "VScroll4", Spinner::Orientation::Vertical);
    s.setMin(c.min);
    s.setMax(c.max);
    ASSERT_TRUE(s.setValue(c.start));
    int runs = 0;
    s.onChange = [&] { ++runs; };
    EXPECT_EQ(s.setValue(c.write), c.accepted);
    EXPECT_EQ(s.value(), c.value);
    EXPECT_EQ(runs, c.runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinnerWrite,
                         ::testing::Values(SpinCase{100, 1000, 500, 1001, false, 500, 0},
                                           SpinCase{100, 1000, 500, 99, false, 500, 0},
                                           SpinCase{100, 1000, 500, 1000, true, 1000, 1},
                                           SpinCase{100, 1000, 500, 500, true, 500, 0},
                                           // min above max: the range is still [100, 1000]
                                           SpinCase{1000, 100, 500, 100, true, 100, 1},
                                           SpinCase{1000, 100, 500, 1000, true, 1000, 1},
                                           SpinCase{1000, 100, 500, 50, false, 500, 0},
                                           SpinCase{100, 1, 50, 0, false, 50, 0}));

TEST_F(HeadlessForm, ANewLimitPullsTheValueInAndRunsTheHandler) {
    Spinner s(&form, "vscroll3");
    s.setMin(1000);
    s.setMax(100);
    s.setValue(800);
    std::vector<int> seen;
    s.onChange = [&] { seen.push_back(s.value()); };
    s.setMin(100);  // range [100, 100]: the value goes to the nearest limit
    EXPECT_EQ(s.value(), 100);
    s.setMax(1);   // range [1, 100]: 100 still inside
    s.setMin(50);  // range [1, 50]
    EXPECT_EQ(seen, (std::vector<int>{100, 50}));
}

struct StepCase {
    int min, max, start, small, direction, expected;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "min " << c.min << " max " << c.max << " from " << c.start << " step " << c.direction;
}

class SpinnerStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SpinnerStep, StepsTowardsMaxOrMinAndStopsAtTheLimit) {
    const StepCase c = GetParam();
    Form form("Form1");
    Spinner s(&form, "vscroll1");
    s.setMin(c.min);
    s.setMax(c.max);
    s.setValue(c.start);
    s.setSmallChange(c.small);
    s.userStep(c.direction);
    EXPECT_EQ(s.value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinnerStep,
                         ::testing::Values(StepCase{100, 1000, 500, 10, +1, 510},
                                           StepCase{100, 1000, 500, 10, -1, 490},
                                           StepCase{100, 1000, 995, 10, +1, 1000},
                                           StepCase{100, 1000, 105, 10, -1, 100},
                                           // min above max: towards max is a smaller number
                                           StepCase{1000, 100, 500, 10, +1, 490},
                                           StepCase{1000, 100, 500, 10, -1, 510},
                                           StepCase{1000, 100, 105, 10, +1, 100},
                                           StepCase{1000, 100, 995, 10, -1, 1000}));

TEST_F(HeadlessForm, ADisabledSpinnerDoesNotStep) {
    Spinner s(&form, "hscroll2");
    s.setValue(19);
    s.setEnabled(false);
    s.userStep(1);
    EXPECT_EQ(s.value(), 19);
}

// The program may take an arrow press over: it hears the direction, and the spinner steps
// itself only when the press is not taken (a disabled spinner hands on nothing).
TEST_F(HeadlessForm, AnArrowPressGoesToTheProgramFirst) {
    Spinner s(&form, "vscroll3");
    s.setMin(1000);
    s.setMax(100);
    s.setValue(500);
    s.setSmallChange(10);
    std::vector<int> heard;
    bool take = true;
    s.onUserStep = [&](int direction) {
        heard.push_back(direction);
        return take;
    };
    s.userStep(+1);
    s.userStep(-3);
    EXPECT_EQ(s.value(), 500);
    take = false;
    s.userStep(+1);
    EXPECT_EQ(s.value(), 490);
    s.setEnabled(false);
    s.userStep(-1);
    EXPECT_EQ(heard, (std::vector<int>{+1, -1, +1}));
    EXPECT_EQ(s.value(), 490);
}

// A key presses the spinner's arrow it points at (towards min is up or left; Up on a horizontal
// spinner is its right arrow), through the arrow's own path; other keys are not the spinner's.
struct SpinnerKeyCase {
    const char* label;
    Spinner::Orientation orientation;
    int min, max, start;
    Key key;
    bool taken;
    int expected;
};

void PrintTo(const SpinnerKeyCase& c, std::ostream* os) { *os << c.label; }

class SpinnerKeys : public ::testing::TestWithParam<SpinnerKeyCase> {};

TEST_P(SpinnerKeys, PressTheArrowTheKeyPointsAt) {
    const SpinnerKeyCase& c = GetParam();
    Form form("Form1");
    Spinner s(&form, "HScroll1", c.orientation);
    s.setMin(c.min);
    s.setMax(c.max);
    ASSERT_TRUE(s.setValue(c.start));
    std::vector<int> heard;
    s.onUserStep = [&](int direction) {
        heard.push_back(direction);
        return false;
    };
    EXPECT_EQ(s.userKey(c.key), c.taken);
    EXPECT_EQ(s.value(), c.expected);
    // The arrow's path heard the press: the program's arrow handler sees the key as an arrow.
    EXPECT_EQ(heard.size(), c.taken ? 1u : 0u);
}

constexpr auto kH = Spinner::Orientation::Horizontal;
constexpr auto kV = Spinner::Orientation::Vertical;

INSTANTIATE_TEST_SUITE_P(
    Keys, SpinnerKeys,
    ::testing::Values(SpinnerKeyCase{"HorizontalRight", kH, 1, 40, 2, Key::Right, true, 3},
                      SpinnerKeyCase{"HorizontalUp", kH, 1, 40, 2, Key::Up, true, 3},
                      SpinnerKeyCase{"HorizontalLeft", kH, 1, 40, 2, Key::Left, true, 1},
                      SpinnerKeyCase{"HorizontalDown", kH, 1, 40, 2, Key::Down, true, 1},
                      SpinnerKeyCase{"HorizontalStopsAtMax", kH, 1, 40, 40, Key::Right, true, 40},
                      SpinnerKeyCase{"HorizontalStopsAtMin", kH, 1, 40, 1, Key::Left, true, 1},
                      SpinnerKeyCase{"NoPageStep", kH, 1, 40, 2, Key::PageUp, false, 2},
                      SpinnerKeyCase{"NoEnd", kH, 1, 40, 2, Key::End, false, 2},
                      // min above max: the upper arrow (towards min) raises the number
                      SpinnerKeyCase{"VerticalUp", kV, 1000, 100, 500, Key::Up, true, 501},
                      SpinnerKeyCase{"VerticalDown", kV, 1000, 100, 500, Key::Down, true, 499},
                      SpinnerKeyCase{"VerticalUpStopsAtMin", kV, 1000, 100, 1000, Key::Up, true, 1000},
                      SpinnerKeyCase{"VerticalLeftIsNotItsKey", kV, 1000, 100, 500, Key::Left, false, 500},
                      SpinnerKeyCase{"VerticalRightIsNotItsKey", kV, 1000, 100, 500, Key::Right, false, 500}),
    [](const ::testing::TestParamInfo<SpinnerKeyCase>& info) { return std::string(info.param.label); });

// A box bound to a spinner works it: Up and Down in the box press the spinner's arrows (the
// program hears them as arrows); the caret keys stay the box's. The spinner is then no Tab stop
// of its own; the tie goes with either of the two.
TEST_F(HeadlessForm, ABoxWorksItsSpinnerAndTakesItsTabStop) {
    auto box = std::make_unique<TextBox>(&form, "Text2", "800");
    auto spinner = std::make_unique<Spinner>(&form, "vscroll3", Spinner::Orientation::Vertical);
    spinner->setMin(1000);
    spinner->setMax(100);
    ASSERT_TRUE(spinner->setValue(800));
    std::vector<int> heard;
    spinner->onUserStep = [&](int direction) {
        heard.push_back(direction);
        return true;
    };
    EXPECT_TRUE(spinner->takesFocus());
    EXPECT_FALSE(box->userKey(Key::Up));  // not bound yet: the editor's key

    spinner->bindBox(box.get());
    EXPECT_EQ(box->boundSpinner(), spinner.get());
    EXPECT_FALSE(spinner->takesFocus());
    EXPECT_TRUE(box->userKey(Key::Up));
    EXPECT_TRUE(box->userKey(Key::Down));
    for (Key k : {Key::Left, Key::Right, Key::PageUp, Key::PageDown, Key::Home, Key::End})
        EXPECT_FALSE(box->userKey(k));
    EXPECT_EQ(heard, (std::vector<int>{-1, +1}));  // the upper arrow, then the lower one

    // A disabled box passes nothing on.
    box->setEnabled(false);
    EXPECT_FALSE(box->userKey(Key::Up));
    EXPECT_EQ(heard.size(), 2u);
    box->setEnabled(true);

    // A second spinner bound to the box takes it from the first.
    Spinner other(&form, "vscroll2", Spinner::Orientation::Vertical);
    other.bindBox(box.get());
    EXPECT_EQ(spinner->boundBox(), nullptr);
    EXPECT_TRUE(spinner->takesFocus());
    spinner->bindBox(box.get());
    EXPECT_EQ(other.boundBox(), nullptr);

    box.reset();
    EXPECT_EQ(spinner->boundBox(), nullptr);
    EXPECT_TRUE(spinner->takesFocus());
    TextBox again(&form, "Text1");
    spinner->bindBox(&again);
    spinner.reset();
    EXPECT_EQ(again.boundSpinner(), nullptr);
    EXPECT_FALSE(again.userKey(Key::Up));
}

// ---------------------------------------------------------------- menus, timers

TEST_F(HeadlessForm, AMenuClickRunsTheHandlerAndLeavesTheMark) {
    MenuItem menu(&form, "egen", "Egenskaper");
    MenuItem inch(&menu, "tummeny", "Tum");
    int clicks = 0;
    inch.onClick = [&] { ++clicks; };
    inch.userClick();
    EXPECT_FALSE(inch.checked());
    inch.setChecked(true);
    inch.userClick();
    EXPECT_TRUE(inch.checked());
    EXPECT_EQ(clicks, 2);
    inch.setEnabled(false);
    inch.userClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(HeadlessForm, ATimerTickNeverReentersItsHandler) {
    Timer t(&form, "Timer3", 50);
    int runs = 0, depth = 0, deepest = 0;
    t.onTimer = [&] {
        ++runs;
        ++depth;
        deepest = std::max(deepest, depth);
        t.tick();  // a yield inside the handler lets the timer come due again
        --depth;
    };
    t.tick();
    t.tick();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(deepest, 1);
}

TEST_F(HeadlessForm, AStoppedTimerDoesNotTick) {
    Timer t(&form, "Timer1");
    int runs = 0;
    t.onTimer = [&] { ++runs; };
    t.tick();  // interval 0
    t.setInterval(3000);
    t.setEnabled(false);
    t.tick();
    EXPECT_EQ(runs, 0);
    t.setEnabled(true);
    t.tick();
    EXPECT_EQ(runs, 1);
}

// ---------------------------------------------------------------- forms

TEST_F(HeadlessForm, ShowLoadsOnceAndRunsResizeAndActivate) {
    std::vector<std::string> log;
    form.onLoad = [&] {
        log.push_back("load");
        EXPECT_FALSE(form.isVisible());
    };
    form.onResize = [&] { log.push_back("resize"); };
    form.onActivate = [&] { log.push_back("activate"); };
    form.show();
    EXPECT_TRUE(form.isVisible());
    form.hide();
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "resize", "activate", "activate"}));
}

TEST_F(HeadlessForm, UnloadAsksBothHandlersWithTheModeAndMayBeCancelled) {
    std::vector<std::string> log;
    int refuse = 1;
    form.onQueryUnload = [&](int& cancel, int mode) {
        log.push_back("query " + std::to_string(mode));
        cancel = refuse;
    };
    form.onUnload = [&](int&) { log.push_back("unload"); };
    form.show();
    form.userClose();
    EXPECT_TRUE(form.isVisible());
    refuse = 0;
    form.userClose();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_TRUE(form.unload());
    EXPECT_EQ(log, (std::vector<std::string>{"query 0", "query 0", "unload", "query 1", "unload"}));
}

TEST_F(HeadlessForm, UnloadCancelledByTheUnloadHandlerKeepsTheForm) {
    form.onUnload = [](int& cancel) { cancel = 1; };
    form.show();
    EXPECT_FALSE(form.unload());
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(HeadlessForm, AModalShowReturnsAtOnceWithoutWindows) {
    Form owner("Form1");
    form.show(true, &owner);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isModalShown());
    form.hide();
    EXPECT_FALSE(form.isModalShown());
}

TEST_F(HeadlessForm, VisibilityOfAFormIsItsShownState) {
    EXPECT_FALSE(form.visible());
    form.setVisible(true);
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(form.isVisible());
    form.setVisible(false);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.loaded());
}

TEST_F(HeadlessForm, SizesNeverGoNegativeAndPlacementIsInTwips) {
    Label l(&form, "Label13");
    l.move(10, 20, -5, -1);
    EXPECT_EQ(l.geometry(), (Rect{10, 20, 0, 0}));
    form.move(0, 0, 3000, 2000);
    Form dialog("Form10");
    dialog.move(0, 0, 1000, 1000);
    form.setLeft(600);
    dialog.placeRelativeTo(form, 540, 740);
    EXPECT_EQ(dialog.left(), 1140);
    EXPECT_EQ(dialog.top(), 740);
    dialog.centreOnScreen();
    EXPECT_EQ(dialog.left(), (screenWidthTwips() - 1000) / 2);
}

TEST_F(HeadlessForm, TheStatusBarLiesAlongTheBottomOfTheClientArea) {
    MenuItem file(&form, "ark", "Arkiv");
    StatusBar bar(&form, "panel3d2");
    form.move(0, 0, 8160, 6000);
    EXPECT_LT(form.clientHeight(), 6000);
    EXPECT_EQ(bar.top() + bar.height(), form.clientHeight());
    EXPECT_EQ(bar.width(), form.clientWidth());
    bar.move(500, 100, 100, 300);  // the program cannot move it off the edge
    EXPECT_EQ(bar.geometry(), (Rect{0, form.clientHeight() - 300, form.clientWidth(), 300}));
    form.userResized({0, 0, 9000, 7000}, 8880, 6000, WindowState::Normal);
    EXPECT_EQ(bar.geometry(), (Rect{0, 5700, 8880, 300}));
    EXPECT_EQ(form.clientWidth(), 8880);
}

// The frame a window is sized with: the window system's where it tells one, otherwise the
// standard frame of a fixed border style (3-pixel borders, a 22-pixel title bar, 17 for a tool
// window), and none for a sizable window or one without a border.
TEST(WindowFrame, IsTheReportedOneOrTheStandardFrameOfAFixedWindow) {
    using detail::FrameMargins;
    struct Case {
        BorderStyle border;
        FrameMargins reported, expected;
    };
    const FrameMargins none{}, wm{4, 30, 4, 4};
    const Case cases[] = {
        {BorderStyle::FixedDialog, none, {3, 25, 3, 3}},  {BorderStyle::FixedSingle, none, {3, 25, 3, 3}},
        {BorderStyle::FixedToolWindow, none, {3, 20, 3, 3}}, {BorderStyle::Sizable, none, none},
        {BorderStyle::None, none, none},                  {BorderStyle::FixedDialog, wm, wm},
        {BorderStyle::Sizable, wm, wm},
    };
    for (const Case& c : cases) {
        Form f("Parametrar");
        f.setBorderStyle(c.border);
        const FrameMargins got = detail::windowFrame(f, c.reported);
        EXPECT_TRUE(got == c.expected) << static_cast<int>(c.border) << ": " << got.left << "," << got.top << ","
                                       << got.right << "," << got.bottom;
    }
}

TEST_F(HeadlessForm, UserResizeRunsTheResizeHandlerOnlyWhenTheClientChanges) {
    form.show();
    int resizes = 0;
    form.onResize = [&] { ++resizes; };
    form.userResized({0, 0, 6000, 5000}, 5880, 4500, WindowState::Normal);
    form.userResized({300, 300, 6000, 5000}, 5880, 4500, WindowState::Normal);  // moved only
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(form.left(), 300);
    EXPECT_EQ(form.pixelWidth(), 5880 / 15);
    EXPECT_EQ(form.visibleImage().width(), 5880 / 15);
    form.userResized({300, 300, 6000, 5000}, 5880, 4500, WindowState::Minimized);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(form.windowState(), WindowState::Minimized);
}

// ---------------------------------------------------------------- picture boxes

TEST_F(HeadlessForm, APictureBoxResizeResizesItsImagesToTheClientArea) {
    PictureBox pic(&form, "Picture1");
    int resizes = 0;
    pic.onResize = [&] { ++resizes; };
    pic.move(0, 0, 3000, 1500);  // 200 x 100 pixels less the 2-pixel border on each side
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(pic.pixelWidth(), 196);
    EXPECT_EQ(pic.pixelHeight(), 96);
    EXPECT_EQ(pic.visibleImage().width(), 196);
    EXPECT_EQ(pic.visibleImage().height(), 96);
    pic.move(150, 150, 3000, 1500);  // moved only
    EXPECT_EQ(resizes, 1);
    pic.setBorderStyle(0);
    EXPECT_EQ(pic.visibleImage().width(), 200);
    EXPECT_EQ(resizes, 2);
}

TEST_F(HeadlessForm, PictureBoxMouseArrivesInUserUnits) {
    PictureBox pic(&form, "Picture3");
    pic.setBorderStyle(0);
    pic.move(0, 0, 1500, 1500);  // 100 x 100 pixels
    pic.graphics.scale(0, 100, 1000, 0);
    double gotX = -1, gotY = -1;
    int gotButton = 0;
    pic.onMouseDown = [&](int button, int, double x, double y) {
        gotButton = button;
        gotX = x;
        gotY = y;
    };
    pic.userMouse(0, LeftButton, 0, 50, 25);
    EXPECT_EQ(gotButton, LeftButton);
    EXPECT_NEAR(gotX, 500, 1e-9);
    EXPECT_NEAR(gotY, 75, 1e-9);
}

TEST_F(HeadlessForm, TheBackgroundPictureLiesUnderTheDrawingAndComesBackWithCls) {
    PictureBox pic(&form, "Picture6");
    pic.setBorderStyle(0);
    pic.move(0, 0, 300, 300);  // 20 x 20 pixels
    ImageCanvas red(4, 4);
    red.clear(Color(255, 0, 0));
    pic.setPicture(red.toPicture());
    EXPECT_EQ(pic.visibleImage().pixel(1, 1), Color(255, 0, 0));
    EXPECT_EQ(pic.visibleImage().pixel(10, 10), pic.backColor());
    pic.graphics.setAutoRedraw(true);
    pic.graphics.cls();
    EXPECT_EQ(pic.visibleImage().pixel(1, 1), Color(255, 0, 0));
}

// ---------------------------------------------------------------- the scroll bar

struct ScrollCase {
    const char* label;
    int min, max, start;
    std::function<void(ScrollBar&)> move;
    int expected;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.label; }

class ScrollBarMoves : public ::testing::TestWithParam<ScrollCase> {};

// An arrow steps by the small change, the track by the large change, a released thumb sets its
// value (taken into the range); each stops at the limits, and the handler runs once for a change
// and not at all without one.
TEST_P(ScrollBarMoves, StepAndStopAtTheLimits) {
    const ScrollCase& c = GetParam();
    Form form("Form1");
    ScrollBar bar(&form, "HScroll3");
    bar.setMin(c.min);
    bar.setMax(c.max);
    bar.setSmallChange(1);
    bar.setLargeChange(3);
    ASSERT_TRUE(bar.setValue(c.start));
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.value()); };
    c.move(bar);
    EXPECT_EQ(bar.value(), c.expected);
    EXPECT_EQ(seen, c.expected == c.start ? std::vector<int>{} : std::vector<int>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ScrollBarMoves,
    ::testing::Values(ScrollCase{"ArrowUp", 1, 24, 5, [](ScrollBar& b) { b.userStep(+1); }, 6},
                      ScrollCase{"ArrowDown", 1, 24, 5, [](ScrollBar& b) { b.userStep(-1); }, 4},
                      ScrollCase{"TrackUp", 1, 24, 5, [](ScrollBar& b) { b.userPage(+1); }, 8},
                      ScrollCase{"TrackDown", 1, 24, 5, [](ScrollBar& b) { b.userPage(-1); }, 2},
                      ScrollCase{"TrackStopsAtTheTop", 1, 24, 23, [](ScrollBar& b) { b.userPage(+1); }, 24},
                      ScrollCase{"TrackStopsAtTheBottom", 1, 24, 2, [](ScrollBar& b) { b.userPage(-1); }, 1},
                      ScrollCase{"ArrowAtTheLimitRunsNothing", 1, 24, 24, [](ScrollBar& b) { b.userStep(+1); }, 24},
                      ScrollCase{"ThumbReleased", 1, 24, 5, [](ScrollBar& b) { b.userRelease(17); }, 17},
                      ScrollCase{"ThumbBeyondTheEnd", 1, 24, 5, [](ScrollBar& b) { b.userRelease(90); }, 24},
                      ScrollCase{"ThumbWhereItWas", 1, 24, 5, [](ScrollBar& b) { b.userRelease(5); }, 5},
                      ScrollCase{"ReversedRangeArrowTowardsMax", 24, 1, 5, [](ScrollBar& b) { b.userStep(+1); }, 4},
                      ScrollCase{"CodeWriteOutsideIsRefused", 1, 24, 5,
                                 [](ScrollBar& b) { EXPECT_FALSE(b.setValue(0)); }, 5},
                      ScrollCase{"CodeWriteOfTheSameValue", 1, 24, 5,
                                 [](ScrollBar& b) { EXPECT_TRUE(b.setValue(5)); }, 5},
                      ScrollCase{"CodeWrite", 1, 24, 5, [](ScrollBar& b) { EXPECT_TRUE(b.setValue(3)); }, 3},
                      // The keys go the way the right arrow goes, towards the larger number.
                      ScrollCase{"KeyRight", 1, 24, 5, [](ScrollBar& b) { EXPECT_TRUE(b.userKey(Key::Right)); }, 6},
                      ScrollCase{"KeyUp", 1, 24, 5, [](ScrollBar& b) { EXPECT_TRUE(b.userKey(Key::Up)); }, 6},
                      ScrollCase{"KeyLeft", 1, 24, 5, [](ScrollBar& b) { EXPECT_TRUE(b.userKey(Key::Left)); }, 4},
                      ScrollCase{"KeyDown", 1, 24, 5, [](ScrollBar& b) { EXPECT_TRUE(b.userKey(Key::Down)); }, 4},
                      ScrollCase{"KeyPageUp", 1, 24, 5, [](ScrollBar& b) { b.userKey(Key::PageUp); }, 8},
                      ScrollCase{"KeyPageDown", 1, 24, 5, [](ScrollBar& b) { b.userKey(Key::PageDown); }, 2},
                      ScrollCase{"KeyHome", 1, 24, 5, [](ScrollBar& b) { EXPECT_TRUE(b.userKey(Key::Home)); }, 1},
                      ScrollCase{"KeyEnd", 1, 24, 5, [](ScrollBar& b) { EXPECT_TRUE(b.userKey(Key::End)); }, 24},
                      ScrollCase{"KeyRightAtTheEndRunsNothing", 1, 24, 24, [](ScrollBar& b) { b.userKey(Key::Right); },
                                 24},
                      ScrollCase{"KeyHomeAtTheStartRunsNothing", 1, 24, 1, [](ScrollBar& b) { b.userKey(Key::Home); },
                                 1},
                      ScrollCase{"ReversedRangeKeyRightRaises", 24, 1, 5, [](ScrollBar& b) { b.userKey(Key::Right); },
                                 6},
                      ScrollCase{"ReversedRangeKeyEndIsTheLargest", 24, 1, 5, [](ScrollBar& b) { b.userKey(Key::End); },
                                 24}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------- controls out of reach

// A control that is hidden, or inside a hidden holder, answers no user input, as a disabled
// one; code still writes it.
TEST_F(HeadlessForm, HiddenControlsAnswerNoUserInput) {
    Frame holder(&form, "Frame2");
    ImageBox image(&holder, "Image22", 4);
    CheckBox check(&holder, "Check2");
    ScrollBar bar(&holder, "HScroll3");
    TextBox box(&form, "Text6");
    Spinner spin(&form, "vscroll6");
    MenuItem item(&form, "skriv2");
    int runs = 0;
    image.onClick = image.onDblClick = [&] { ++runs; };
    check.onClick = [&] { ++runs; };
    bar.onChange = [&] { ++runs; };
    box.onChange = [&] { ++runs; };
    spin.onChange = [&] { ++runs; };
    item.onClick = [&] { ++runs; };
    auto tryAll = [&] {
        image.userClick();
        image.userDblClick();
        image.userKeyPress();
        check.userClick();
        bar.userStep(1);
        bar.userPage(1);
        bar.userRelease(9);
        box.userSetText("12");
        spin.userStep(1);
        item.userClick();
    };
    holder.setVisible(false);
    box.setVisible(false);
    spin.setVisible(false);
    item.setVisible(false);
    tryAll();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(check.value(), 0);
    EXPECT_EQ(box.text(), "");

    // Code writes still run the handlers.
    box.setText("7");
    bar.setValue(3);
    EXPECT_EQ(runs, 2);

    // Shown again, each path works.
    runs = 0;
    holder.setVisible(true);
    box.setVisible(true);
    spin.setVisible(true);
    item.setVisible(true);
    tryAll();
    EXPECT_EQ(runs, 10);  // the image and the scroll bar three times each, the others once
}

// ---------------------------------------------------------------- the Tab order

// The Tab order holds the controls that take the focus, in the order they were made (a holder's
// controls where the holder stands), and leaves out what is hidden, disabled, covered by a later
// sibling or cleared as a tab stop; pictures and bars join it only when they run a command.
TEST_F(HeadlessForm, TheTabOrderHoldsWhatTheUserCanReach) {
    form.move(0, 0, 9000, 6000);
    ImageBox toolbar(&form, "Image25");
    toolbar.move(0, 0, 480, 480);
    toolbar.onClick = [] {};
    ImageBox holderPicture(&form, "Image23");  // no command: not a stop
    holderPicture.move(600, 0, 480, 480);
    OptionButton covered(&form, "Option1", "Djup");
    covered.move(0, 600, 240, 195);
    TextBox depth(&form, "Text3");
    depth.move(0, 840, 900, 300);
    TextBox disabled(&form, "Text2");
    disabled.move(0, 1200, 900, 300);
    disabled.setEnabled(false);
    TextBox noStop(&form, "Text1");
    noStop.move(0, 1500, 900, 300);
    noStop.setTabStop(false);
    PictureBox row(&form, "Picture7");  // lies over depthOption
    row.move(0, 600, 1320, 240);
    OptionButton order(&row, "Option2", "", 0);
    order.move(0, 0, 200, 195);
    Frame palette(&form, "Frame2");
    palette.move(6000, 0, 1455, 4920);
    ImageBox type(&palette, "Image22", 0);
    type.onClick = [] {};
    ProgressBar bar(&form, "ProgressBar1", 1);
    bar.onClick = [] {};
    ProgressBar plainBar(&form, "ProgressBar1", 2);
    CommandButton hiddenButton(&form, "Command1");
    hiddenButton.setVisible(false);
    ScrollBar lpad(&palette, "HScroll3");

    auto names = [&] {
        std::vector<std::string> out;
        for (Control* c : form.tabOrder()) out.push_back(c->name());
        return out;
    };
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Image25", "Text3", "Option2", "Image22", "HScroll3", "ProgressBar1"}));

    // The row hidden uncovers the option; the palette hidden takes its controls out.
    row.setVisible(false);
    palette.setVisible(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Image25", "Option1", "Text3", "ProgressBar1"}));

    // Forward and back, round the ends; from outside the order, the first or the last.
    EXPECT_EQ(form.nextInTabOrder(&toolbar, true), &covered);
    EXPECT_EQ(form.nextInTabOrder(&bar, true), &toolbar);
    EXPECT_EQ(form.nextInTabOrder(&toolbar, false), &bar);
    EXPECT_EQ(form.nextInTabOrder(nullptr, true), &toolbar);
    EXPECT_EQ(form.nextInTabOrder(&hiddenButton, false), &bar);

    Form empty("Form4");
    EXPECT_EQ(empty.nextInTabOrder(nullptr, true), nullptr);
}

// Labels and images are drawn on their holder's surface, beneath every windowed sibling, made
// before them or after: a caption laid over a button leaves it in reach, a windowed control laid
// over it does not, and a picture under a button (or under a later caption) is out of reach.
TEST_F(HeadlessForm, WindowlessControlsLieBeneathWindowedOnes) {
    form.move(0, 0, 7485, 4485);
    CommandButton ok(&form, "Command1", "Ok");
    ok.move(6240, 3720, 855, 375);
    Label notice(&form, "Label5", "Alla rättigheter förbehållna.");
    notice.move(0, 3360, 7485, 900);
    ImageBox picture(&form, "Image1");
    picture.move(0, 0, 7485, 4485);
    EXPECT_FALSE(ok.obscured());
    EXPECT_EQ(form.tabOrder(), (std::vector<Control*>{&ok}));

    ImageBox icon(&form, "Image2");
    icon.move(6300, 3750, 300, 300);
    icon.onClick = [] {};
    EXPECT_TRUE(icon.obscured());
    ok.setVisible(false);
    EXPECT_FALSE(icon.obscured());
    Label over(&form, "Label6");  // among windowless controls, the later one lies above
    over.move(6000, 3600, 1400, 600);
    EXPECT_TRUE(icon.obscured());
    ok.setVisible(true);

    TextBox box(&form, "Text1");
    box.move(6000, 3600, 1400, 600);
    EXPECT_TRUE(ok.obscured());
    EXPECT_EQ(form.tabOrder(), (std::vector<Control*>{&box}));
}

// ---------------------------------------------------------------- the names of text boxes

// A box in a frame, with what stands around it (twips; the box at 540..1260 x 270..570).
struct BoxNameCase {
    const char* label;
    std::function<void(Frame& frame, std::vector<std::unique_ptr<Control>>& around)> place;
    std::string name;
};

void PrintTo(const BoxNameCase& c, std::ostream* os) { *os << c.label; }

class BoxName : public HeadlessForm, public ::testing::WithParamInterface<BoxNameCase> {};

template <class C>
C& placed(std::vector<std::unique_ptr<Control>>& around, Control* parent, const std::string& caption, int left,
          int top, int width, int height) {
    auto c = std::make_unique<C>(parent, "Around" + std::to_string(around.size()), caption);
    c->move(left, top, width, height);
    around.push_back(std::move(c));
    return static_cast<C&>(*around.back());
}

// A screen reader names a box by the caption beside it at its left, never by its frame's.
TEST_P(BoxName, IsTheCaptionBesideItAtItsLeft) {
    Frame frame(&form, "Frame1", "Parametrar");
    frame.move(0, 0, 3000, 1500);
    std::vector<std::unique_ptr<Control>> around;
    GetParam().place(frame, around);
    TextBox box(&frame, "Text1");
    box.move(540, 270, 720, 300);
    EXPECT_EQ(box.accessibleName(), GetParam().name);
    // A name of its own goes first.
    box.setAccessibleName("Vas (liter)");
    EXPECT_EQ(box.accessibleName(), "Vas (liter)");
}

using Around = std::vector<std::unique_ptr<Control>>;

INSTANTIATE_TEST_SUITE_P(
    Layouts, BoxName,
    ::testing::Values(
        BoxNameCase{"NothingBesideIt", [](Frame&, Around&) {}, ""},
        BoxNameCase{"ItsLabel", [](Frame& f, Around& a) { placed<Label>(a, &f, "Vas", 90, 300, 420, 255); }, "Vas"},
        BoxNameCase{"TheNearestOfTwo",
                    [](Frame& f, Around& a) {
                        placed<Label>(a, &f, " Fs ", 310, 300, 200, 255);
                        placed<Label>(a, &f, "Farther", 100, 300, 200, 255);
                    },
                    "Fs"},
        BoxNameCase{"AnOptionBesideIt",
                    [](Frame& f, Around& a) { placed<OptionButton>(a, &f, "Annan:", 0, 300, 510, 270); }, "Annan:"},
        BoxNameCase{"NotTheUnitAtItsRight",
                    [](Frame& f, Around& a) { placed<Label>(a, &f, "Liter", 1320, 300, 480, 255); }, ""},
        BoxNameCase{"NotALabelOnAnotherRow",
                    [](Frame& f, Around& a) { placed<Label>(a, &f, "Fs", 90, 615, 420, 255); }, ""},
        BoxNameCase{"NotALabelFarOff",
                    [](Frame& f, Around& a) { placed<Label>(a, &f, "Vas", 0, 300, 200, 255); }, ""},
        BoxNameCase{"NotAHiddenLabel",
                    [](Frame& f, Around& a) { placed<Label>(a, &f, "Vas", 90, 300, 420, 255).setVisible(false); }, ""},
        BoxNameCase{"NotALabelOutsideItsFrame",
                    [](Frame& f, Around& a) { placed<Label>(a, f.form(), "Vas", 90, 300, 420, 255); }, ""},
        BoxNameCase{"NotAButton",
                    [](Frame& f, Around& a) { placed<CommandButton>(a, &f, "Ok", 90, 300, 420, 255); }, ""}),
    [](const ::testing::TestParamInfo<BoxNameCase>& info) { return std::string(info.param.label); });

}  // namespace
