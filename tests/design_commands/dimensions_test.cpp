// The dimension inputs: the typed dimension texts (comma rewrite, the 6-character rule, the
// ranges), the extra length and the angle of the sloped side, the spinners bound to their
// boxes, the computed-dimension options, the board thickness and the unit switch.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "design/design.h"
#include "model/numbers.h"
#include "model/state.h"
#include "forms/redraw_request.h"
#include "window_fixture.h"

namespace q2k {
namespace {

using testing::WindowFixture;
using enum ComputedDimension;

// ---------------------------------------------------------------------------------------
// Typed depth, width and height.

struct TypedRow {
    // Row description, printed by PrintTo for a failing row.
    const char* what;
    ComputedDimension solved;  // the option chosen first
    bool inch;
    // Member pointer to the MainWindow box that receives the text, so one test body serves the
    // depth, width and height boxes.
    ui::TextBox MainWindow::*box;
    // The text entered, with any comma still in it before the rewrite.
    const char* typed;
    bool byCode;  // more than the 5 characters the box lets the user type
    const char* text;   // the box afterwards
    TextOrNumber BoxDesign::*field;  // nullptr for the depth
    // The design field's expected text: accepted values get a leading space, clamped ones none;
    // unused for the depth.
    const char* stored;
    // The spinner bound to the box. A rejected entry leaves its start value: 800 for the width,
    // 480 for the height, 500 for the depth.
    ui::Spinner MainWindow::*spinner;
    int spinnerValue;
    // Host beeps expected: 1 when the 6-character rule cut the text.
    int beeps;
    // Whether the entry was accepted and solved. Solving re-arms the angle handler and posts the
    // redraw.
    bool solvedAndPosted;
};

void PrintTo(const TypedRow& r, std::ostream* os) { *os << r.what; }

class TypedDimension : public WindowFixture, public ::testing::WithParamInterface<TypedRow> {};

TEST_P(TypedDimension, CascadeAsTyped) {
    const TypedRow& r = GetParam();
    // With no click the depth is the computed dimension; the width or height option switches it
    // before typing.
    if (r.solved == SolveWidth) f.widthOption.userClick();
    if (r.solved == SolveHeight) f.heightOption.userClick();
    if (r.inch) f.inchItem.userClick();
    // The solver leaves the angle box's handler live (these rows do not touch the angle).
    f.angleHandlerLive = false;
    // Cleared so the check below sees only a request made by this entry.
    clearRedrawRequest(RedrawRequest::ViewsAndGraph);
    ui::TextBox& b = f.*r.box;
    // setText can put in texts longer than a user may type into the box; userSetText runs as
    // typing does.
    if (r.byCode)
        b.setText(r.typed);
    else
        b.userSetText(r.typed);

    EXPECT_EQ(b.text(), r.text);
    if (r.field) {
        EXPECT_EQ((box().*r.field).text(), r.stored);
    }
    // An accepted value moves the spinner to the value rounded to a whole number: 900.5 gives 900
    // and 1.5 in gives 2.
    EXPECT_EQ((f.*r.spinner).value(), r.spinnerValue);
    EXPECT_EQ(host.beeps, r.beeps);
    // Width and height post the redraw to the timer; the depth redraws at once.
    if (r.box != &MainWindow::depthBox) {
        EXPECT_EQ(redrawRequested(RedrawRequest::ViewsAndGraph), r.solvedAndPosted);
    }
    EXPECT_EQ(f.angleHandlerLive, r.solvedAndPosted);
    // The caret stands after the last character once a comma was rewritten.
    if (std::string(r.typed).find(',') != std::string::npos) {
        EXPECT_EQ(b.selStart(), static_cast<int>(b.text().size()));
    }
}

// The width takes 100 to 5000 mm: 50 is stored as "100" and 6000 as "5000", unsolved, while the
// box keeps the typed text. A 6- or 7-character text is cut to its first 4 characters with one
// beep. "654321" becomes 6543, above 5000, so "5000" is stored unsolved; "123456" gives the valid
// 1234. "12,345" is rewritten to "12.345" before the cut, which leaves "12.3", below the range.
// For the depth, 20 mm is solved though its spinner cannot show it.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedDimension,
    ::testing::Values(TypedRow{"width", SolveDepth, false, &MainWindow::widthBox, "1000", false, "1000",
                               &BoxDesign::boxWidth, " 1000", &MainWindow::widthSpinner, 1000, 0, true},
                      TypedRow{"width too small", SolveDepth, false, &MainWindow::widthBox, "50", false, "50",
                               &BoxDesign::boxWidth, "100", &MainWindow::widthSpinner, 800, 0, false},
                      TypedRow{"width too large", SolveDepth, false, &MainWindow::widthBox, "6000", false, "6000",
                               &BoxDesign::boxWidth, "5000", &MainWindow::widthSpinner, 800, 0, false},
                      TypedRow{"width comma", SolveDepth, false, &MainWindow::widthBox, "900,5", false, "900.5",
                               &BoxDesign::boxWidth, " 900.5", &MainWindow::widthSpinner, 900, 0, true},
                      TypedRow{"width 6 characters", SolveDepth, false, &MainWindow::widthBox, "654321", true, "6543",
                               &BoxDesign::boxWidth, "5000", &MainWindow::widthSpinner, 800, 1, false},
                      TypedRow{"width 6 characters kept 4", SolveDepth, false, &MainWindow::widthBox, "123456", true,
                               "1234", &BoxDesign::boxWidth, " 1234", &MainWindow::widthSpinner, 800, 1, true},
                      TypedRow{"width comma then 6 characters", SolveDepth, false, &MainWindow::widthBox, "12,345", true,
                               "12.3", &BoxDesign::boxWidth, "100", &MainWindow::widthSpinner, 800, 1, false},
                      TypedRow{"width empty", SolveDepth, false, &MainWindow::widthBox, "", false, "", &BoxDesign::boxWidth,
                               "100", &MainWindow::widthSpinner, 800, 0, false},
                      TypedRow{"width solved: not stored", SolveWidth, false, &MainWindow::widthBox, "700", true, "700",
                               &BoxDesign::boxWidth, "800", &MainWindow::widthSpinner, 800, 0, false},
                      TypedRow{"height", SolveDepth, false, &MainWindow::heightBox, "600", false, "600",
                               &BoxDesign::boxHeight, " 600", &MainWindow::heightSpinner, 600, 0, true},
                      TypedRow{"height exponent", SolveDepth, false, &MainWindow::heightBox, "4,5e2", false, "4.5e2",
                               &BoxDesign::boxHeight, " 450", &MainWindow::heightSpinner, 450, 0, true},
                      TypedRow{"height too small", SolveDepth, false, &MainWindow::heightBox, "99", false, "99",
                               &BoxDesign::boxHeight, "100", &MainWindow::heightSpinner, 480, 0, false},
                      TypedRow{"height 7 characters", SolveDepth, false, &MainWindow::heightBox, "4800000", true, "4800",
                               &BoxDesign::boxHeight, " 4800", &MainWindow::heightSpinner, 480, 1, true},
                      TypedRow{"inch height comma", SolveDepth, true, &MainWindow::heightBox, "1,5", false, "1.5",
                               &BoxDesign::boxHeight, " 1.5", &MainWindow::heightSpinner, 2, 0, true},
                      TypedRow{"inch width too large", SolveDepth, true, &MainWindow::widthBox, "150", false, "150",
                               &BoxDesign::boxWidth, "100", &MainWindow::widthSpinner, 32, 0, false},
                      TypedRow{"inch width too small", SolveDepth, true, &MainWindow::widthBox, "0,5", false, "0.5",
                               &BoxDesign::boxWidth, "1", &MainWindow::widthSpinner, 32, 0, false},
                      TypedRow{"depth", SolveWidth, false, &MainWindow::depthBox, "600", false, "600", nullptr, "",
                               &MainWindow::depthSpinner, 600, 0, true},
                      TypedRow{"depth 20 mm: solved, spinner out of its range", SolveWidth, false, &MainWindow::depthBox,
                               "20", false, "20", nullptr, "", &MainWindow::depthSpinner, 500, 0, true},
                      TypedRow{"depth 5 mm ignored", SolveWidth, false, &MainWindow::depthBox, "5", false, "5", nullptr, "",
                               &MainWindow::depthSpinner, 500, 0, false},
                      TypedRow{"depth too large ignored", SolveWidth, false, &MainWindow::depthBox, "15001", false, "15001",
                               nullptr, "", &MainWindow::depthSpinner, 500, 0, false},
                      TypedRow{"depth comma, ignored", SolveHeight, false, &MainWindow::depthBox, "6,5", false, "6.5",
                               nullptr, "", &MainWindow::depthSpinner, 500, 0, false},
                      TypedRow{"depth computed: not typed", SolveDepth, false, &MainWindow::depthBox, "700", true, "700",
                               nullptr, "", &MainWindow::depthSpinner, 500, 0, false},
                      TypedRow{"inch depth", SolveWidth, true, &MainWindow::depthBox, "50", false, "50", nullptr, "",
                               &MainWindow::depthSpinner, 50, 0, true},
                      TypedRow{"inch depth too small", SolveWidth, true, &MainWindow::depthBox, "0,5", false, "0.5",
                               nullptr, "", &MainWindow::depthSpinner, 20, 0, false}),
    [](const ::testing::TestParamInfo<TypedRow>& info) { return "row" + std::to_string(info.index); });

// A zero extra length makes the box rectangular, so the angle box reads 90. The volume is set
// before the width is typed because typing the width runs the solve.
TEST_F(WindowFixture, RectangularBoxSolvesTheDepthFromTheVolume) {
    f.extraLengthBox.userSetText("0");
    results().totalVolume = 70;
    f.widthBox.userSetText("800.0");
    // D = floor(70 / (762 x 442 / 1000000) + 38 + 0.5) = 246
    EXPECT_EQ(f.depthBox.text(), "246");
    EXPECT_EQ(f.depthSpinner.value(), 246);
    // "800.0" is stored reformatted as " 800".
    EXPECT_EQ(box().boxWidth, " 800");
    EXPECT_EQ(f.angleBox.text(), "90");
}

// While the window is hidden, typed texts reach no design field. The fields keep the fixture's
// 800, 480 and 100, and the angle keeps 78.
TEST_F(WindowFixture, HiddenWindowIgnoresTypedDimensions) {
    f.hide();
    f.widthBox.userSetText("900");
    f.heightBox.userSetText("300");
    f.extraLengthBox.userSetText("0");
    EXPECT_EQ(box().boxWidth, "800");
    EXPECT_EQ(box().boxHeight, "480");
    EXPECT_EQ(box().extraLength, "100");
    EXPECT_EQ(f.angleBox.text(), "78");
}

// ---------------------------------------------------------------------------------------
// Extra length and angle.

TEST_F(WindowFixture, ExtraLengthOfZeroOrLessIsARightAngle) {
    // A zero, a negative and a non-number are all rewritten to "0".
    for (const char* typed : {"0", "-5", "abc"}) {
        // Both boxes are reset by code each round, so every entry starts from the sloped default.
        f.extraLengthBox.setText("100");
        f.angleBox.setText("78");
        markResultsUntouched();
        f.extraLengthBox.userSetText(typed);
        EXPECT_EQ(f.extraLengthBox.text(), "0") << typed;
        EXPECT_EQ(box().extraLength, " 0") << typed;
        EXPECT_EQ(f.angleBox.text(), "90") << typed;
        EXPECT_EQ(f.angleSpinner.value(), 90) << typed;
        // The angle's handler turns the right angle into a recalculation.
        EXPECT_TRUE(recalculated()) << typed;
    }
}

TEST_F(WindowFixture, ExtraLengthWritesTheAngleAndSolves) {
    struct Case {
        const char* typed;
        const char* text;
        const char* stored;
        int spinner;
        const char* angle;
    };
    // The angle is the arctangent of the height, 480 mm, over the extra length, in whole degrees.
    // 480 / 200 gives 67.4, so "67"; 480 / 150.5 gives 72.6, so "73"; 480 / 480 gives 45.
    const Case cases[] = {{"200", "200", " 200", 200, "67"}, {"150,5", "150.5", " 150.5", 150, "73"}, {"480", "480", " 480", 480, "45"}};
    for (const Case& c : cases) {
        clearRedrawRequest(RedrawRequest::ViewsAndGraph);
        const std::string depthBefore = f.depthBox.text();
        f.extraLengthBox.userSetText(c.typed);
        EXPECT_EQ(f.extraLengthBox.text(), c.text);
        EXPECT_EQ(box().extraLength, c.stored);
        // The spinner shows 150 for 150.5, as the width spinner showed 900 for 900.5.
        EXPECT_EQ(f.extraLengthSpinner.value(), c.spinner);
        EXPECT_EQ(f.angleBox.text(), c.angle);
        EXPECT_EQ(f.angleSpinner.value(), std::stoi(c.angle));
        // After an accepted extra length the solver has run, which leaves the angle handler live,
        // and the redraw is posted.
        EXPECT_TRUE(f.angleHandlerLive);
        EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
        // depthBefore is read before the entry, so a changed depth shows that the solve ran on the
        // new extra length.
        EXPECT_NE(f.depthBox.text(), depthBefore) << c.typed;
    }
}

TEST_F(WindowFixture, AngleGivesTheExtraLength) {
    // A height of 400 makes the expected extra length at 45 degrees 400 / tan 45 = 400.
    f.heightBox.userSetText("400");
    clearRedrawRequest(RedrawRequest::ViewsAndGraph);
    markResultsUntouched();
    f.angleBox.userSetText("45");
    EXPECT_EQ(f.extraLengthBox.text(), "400");
    EXPECT_EQ(box().extraLength, " 400");
    EXPECT_EQ(f.angleBox.text(), "45");
    EXPECT_EQ(f.angleSpinner.value(), 45);
    EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
    // A sloped angle redraws without a recalculation; only 90 degrees recalculates, as below.
    EXPECT_FALSE(recalculated());

    // 90 degrees: an empty extra-length text, which turns into "0", and a recalculation.
    f.angleBox.userSetText("90");
    EXPECT_EQ(f.extraLengthBox.text(), "0");
    EXPECT_EQ(box().extraLength, " 0");
    EXPECT_EQ(f.angleBox.text(), "90");
    EXPECT_TRUE(recalculated());

    // 0 degrees has no extra length: the box keeps its text.
    f.extraLengthBox.userSetText("100");
    f.angleBox.userSetText("0");
    EXPECT_EQ(f.extraLengthBox.text(), "100");
    EXPECT_EQ(f.angleBox.text(), "0");
}

TEST_F(WindowFixture, AngleInInchesHasOneDecimalWhateverTheDecimalMark) {
    f.inchItem.userClick();
    // 480 mm is 18.9 in, the height this calculation starts from.
    ASSERT_EQ(f.heightBox.text(), "18.9");
    for (char mark : {'.', ','}) {
        // Under both regional decimal marks the extra-length text must use a point.
        setRegionalDecimalMark(mark);
        f.extraLengthBox.userSetText("5");
        f.angleBox.userSetText("60");
        // E = 18.9 / tan(60 degrees) = 10.91
        EXPECT_EQ(f.extraLengthBox.text(), "10.9") << mark;
        EXPECT_EQ(box().extraLength, " 10.9") << mark;
        EXPECT_EQ(f.angleBox.text(), "60") << mark;
    }
    // Restores the point so that later tests see the default mark.
    setRegionalDecimalMark('.');
}

TEST_F(WindowFixture, AngleIsMutedUntilCodeHasWrittenIt) {
    // With the handler muted, a typed angle writes neither the extra-length box nor the design
    // field, and both keep 100.
    f.angleHandlerLive = false;
    f.angleBox.userSetText("45");
    EXPECT_EQ(f.extraLengthBox.text(), "100");
    EXPECT_EQ(box().extraLength, "100");
}

// ---------------------------------------------------------------------------------------
// Spinners bound to their boxes.

TEST_F(WindowFixture, SpinnerStepWritesItsBoxAndTheBoxDoesTheWork) {
    const std::string depthBefore = f.depthBox.text();
    // One step moves the width by the millimetre small change, 10. abs is taken because the step's
    // direction depends on the order of the spinner's min and max.
    f.widthSpinner.userStep(1);
    EXPECT_EQ(std::abs(f.widthSpinner.value() - 800), 10);
    EXPECT_EQ(f.widthBox.text(), std::to_string(f.widthSpinner.value()));
    // The box's handler, not the spinner, stores the value, with the leading space of an accepted
    // entry.
    EXPECT_EQ(box().boxWidth.text(), " " + std::to_string(f.widthSpinner.value()));
    EXPECT_TRUE(redrawRequested(RedrawRequest::ViewsAndGraph));
    EXPECT_NE(f.depthBox.text(), depthBefore);

    // The angle spinner: a new angle, and so a new extra length.
    f.angleSpinner.userStep(1);
    EXPECT_EQ(f.angleBox.text(), std::to_string(f.angleSpinner.value()));
    // The extra length is recomputed from the new angle, so it no longer reads 100.
    EXPECT_NE(f.extraLengthBox.text(), "100");

    // The spinner of the computed dimension is disabled.
    const int depthSpinner = f.depthSpinner.value();
    f.depthSpinner.userStep(1);
    EXPECT_EQ(f.depthSpinner.value(), depthSpinner);
}

// An arrow press steps from the number the box shows, by the spinner's step, within the numbers
// the box takes, whatever the spinner's own range and value (a typed width of 1200 lies outside
// the 100 to 1000 the spinner holds in millimetres). Up and Down in the box press the upper and
// the lower arrow: each row runs by the arrow and by the key.
struct ArrowRow {
    const char* what;
    ComputedDimension solved;  // the option chosen first: depth or width
    bool inch;
    ui::TextBox MainWindow::*box;
    ui::Spinner MainWindow::*spinner;
    // Entered first through userSetText, so the box's handler has stored it before the press.
    const char* typed;
    // true presses towards larger numbers, false towards smaller.
    bool raise;
    const char* text;  // the box after the press
};

void PrintTo(const ArrowRow& r, std::ostream* os) { *os << r.what; }

// The two ways of making the same step: the spinner's arrow, or Up and Down in the box.
enum class Press { Arrow, Key };

// Combine runs each row once for each Press value.
class ArrowPress : public WindowFixture, public ::testing::WithParamInterface<std::tuple<ArrowRow, Press>> {};

TEST_P(ArrowPress, StepsTheNumberTheBoxShows) {
    const ArrowRow& r = std::get<0>(GetParam());
    const Press press = std::get<1>(GetParam());
    if (r.solved == SolveWidth) f.widthOption.userClick();
    if (r.inch) f.inchItem.userClick();
    ui::TextBox& b = f.*r.box;
    ui::Spinner& s = f.*r.spinner;
    b.userSetText(r.typed);
    clearRedrawRequest(RedrawRequest::ViewsAndGraph);
    // The arrow towards the spinner's larger bound raises the number.
    const int towardsLarger = s.min() > s.max() ? -1 : +1;
    if (press == Press::Arrow)
        s.userStep(r.raise ? towardsLarger : -towardsLarger);
    else
        EXPECT_TRUE(b.userKey(r.raise ? ui::Key::Up : ui::Key::Down));
    EXPECT_EQ(b.text(), r.text);
    if (r.box == &MainWindow::widthBox) {
        EXPECT_EQ(box().boxWidth.text(), " " + std::string(r.text));
    }
    if (r.box == &MainWindow::heightBox) {
        EXPECT_EQ(box().boxHeight.text(), " " + std::string(r.text));
    }
    if (r.box == &MainWindow::extraLengthBox) {
        EXPECT_EQ(box().extraLength.text(), " " + std::string(r.text));
    }

    // The solver worked from the stepped number: typing that number solves the same box.
    ui::TextBox& solvedBox = r.solved == SolveWidth ? f.widthBox : f.depthBox;
    const std::string solvedAfterPress = solvedBox.text();
    // Typing the original text first makes the stepped text a real change, so the handler runs and
    // solves again from it.
    b.userSetText(r.typed);
    b.userSetText(r.text);
    EXPECT_EQ(solvedBox.text(), solvedAfterPress);
}

// A press steps from the box's number by 10 mm or 1 in and clamps to the box's range, not the
// spinner's. 1200 goes to 1210, past the spinner's 1000; 4995 up stops at 5000; 6000 down and 50
// up land on the bounds 5000 and 100; 812.4 keeps its decimal as 822.4. In inches 13.8 goes to
// 14.8, and the height holds at its bounds 100 and 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, ArrowPress,
    ::testing::Combine(::testing::Values(
        ArrowRow{"width 1200 up", SolveDepth, false, &MainWindow::widthBox, &MainWindow::widthSpinner, "1200", true, "1210"},
        ArrowRow{"width 1200 down", SolveDepth, false, &MainWindow::widthBox, &MainWindow::widthSpinner, "1200", false, "1190"},
        ArrowRow{"width 4995 up stops at 5000", SolveDepth, false, &MainWindow::widthBox, &MainWindow::widthSpinner, "4995",
                 true, "5000"},
        ArrowRow{"width 6000 down comes into range", SolveDepth, false, &MainWindow::widthBox, &MainWindow::widthSpinner, "6000",
                 false, "5000"},
        ArrowRow{"width 50 up comes into range", SolveDepth, false, &MainWindow::widthBox, &MainWindow::widthSpinner, "50", true,
                 "100"},
        ArrowRow{"width 812.4 up", SolveDepth, false, &MainWindow::widthBox, &MainWindow::widthSpinner, "812.4", true, "822.4"},
        ArrowRow{"height 1500 up", SolveDepth, false, &MainWindow::heightBox, &MainWindow::heightSpinner, "1500", true, "1510"},
        ArrowRow{"depth 1200 up", SolveWidth, false, &MainWindow::depthBox, &MainWindow::depthSpinner, "1200", true, "1210"},
        ArrowRow{"extra 1500 down", SolveDepth, false, &MainWindow::extraLengthBox, &MainWindow::extraLengthSpinner, "1500",
                 false, "1490"},
        ArrowRow{"inch width 13.8 up", SolveDepth, true, &MainWindow::widthBox, &MainWindow::widthSpinner, "13.8", true, "14.8"},
        ArrowRow{"inch height 100 up stays", SolveDepth, true, &MainWindow::heightBox, &MainWindow::heightSpinner, "100", true,
                 "100"},
        ArrowRow{"inch height 1 down stays", SolveDepth, true, &MainWindow::heightBox, &MainWindow::heightSpinner, "1", false,
                 "1"}),
        ::testing::Values(Press::Arrow, Press::Key)),
    [](const ::testing::TestParamInfo<std::tuple<ArrowRow, Press>>& info) {
        // Rows are named by index because gtest test names may hold only letters, digits and
        // underscores, which the descriptions do not keep to.
        return "row" + std::to_string(info.index);
    });

// The keys of a box that are not its spinner's move the caret and step nothing.
TEST_F(WindowFixture, CaretKeysInADimensionBoxStepNothing) {
    const std::string depth = f.depthBox.text();
    for (ui::Key k : {ui::Key::Left, ui::Key::Right, ui::Key::PageUp, ui::Key::PageDown, ui::Key::Home, ui::Key::End})
        EXPECT_FALSE(f.widthBox.userKey(k));
    EXPECT_EQ(f.widthBox.text(), "800");
    EXPECT_EQ(f.depthBox.text(), depth);
}

// The angle box: Up raises the angle and so shortens the extra length; at 90 it stops. The
// computed depth's box steps nothing.
TEST_F(WindowFixture, KeysInTheAngleAndTheComputedBox) {
    // Up raises the angle from the default 78 to 79, and the box mirrors the spinner.
    EXPECT_TRUE(f.angleBox.userKey(ui::Key::Up));
    EXPECT_EQ(f.angleBox.text(), std::to_string(f.angleSpinner.value()));
    EXPECT_EQ(f.angleBox.text(), "79");
    // A steeper side needs a shorter extra length: height / tan 79 is below 100.
    EXPECT_LT(leadingNumber(f.extraLengthBox.text()), 100);
    f.angleBox.userSetText("90");
    // At 90 the key is still reported as handled, yet the angle stays.
    EXPECT_TRUE(f.angleBox.userKey(ui::Key::Up));
    EXPECT_EQ(f.angleBox.text(), "90");

    const std::string depth = f.depthBox.text();
    // The depth, computed by default, is disabled, and a key there leaves its text.
    EXPECT_FALSE(f.depthBox.enabled());
    f.depthBox.userKey(ui::Key::Up);
    EXPECT_EQ(f.depthBox.text(), depth);
}

// In the filter view the boxes hold section frequencies: Up steps the section's spinner as its
// upper arrow does there, and the box follows.
TEST_F(WindowFixture, KeysStepASectionFrequencyInTheFilterView) {
    // The filter view is entered by setting the check box and the button's border style. The depth
    // spinner then gets the section range 20 to 20000, held with min above max as the dimension
    // spinners are, and the depth box is enabled.
    f.filterViewCheck.setValue(1);
    f.filterViewButton.setBorderStyle(1);
    f.depthSpinner.setMax(20);
    f.depthSpinner.setMin(20000);
    f.depthBox.setEnabled(true);
    f.depthSpinner.setEnabled(true);
    f.depthBox.userSetText("5000");
    EXPECT_TRUE(f.depthBox.userKey(ui::Key::Up));
    // Up steps 5000 by 10 to 5010 on the spinner, and the box follows.
    EXPECT_EQ(f.depthSpinner.value(), 5010);
    EXPECT_EQ(f.depthBox.text(), "5010");
    EXPECT_TRUE(f.depthBox.userKey(ui::Key::Down));
    EXPECT_EQ(f.depthBox.text(), "5000");
}

// The spinners without a box (driver count, board thickness) step with the arrow keys as with
// their arrows: Right and Up raise, Left and Down lower, the ends hold; the handlers write the
// label and the design.
struct SpinnerKeyRow {
    const char* what;
    // The spinner being stepped: the driver count or the board thickness, which chooses the checks
    // at the end.
    ui::Spinner MainWindow::*spinner;
    int start;
    ui::Key key;
    int expected;
};

void PrintTo(const SpinnerKeyRow& r, std::ostream* os) { *os << r.what; }

class CountAndThicknessKey : public WindowFixture, public ::testing::WithParamInterface<SpinnerKeyRow> {};

TEST_P(CountAndThicknessKey, StepsAndRunsTheHandler) {
    const SpinnerKeyRow& r = GetParam();
    ui::Spinner& s = f.*r.spinner;
    // setValue returns whether the start value was taken; a rejected start would leave the row
    // nothing to test, so the test stops.
    ASSERT_TRUE(s.setValue(r.start));
    EXPECT_TRUE(s.userKey(r.key));
    EXPECT_EQ(s.value(), r.expected);
    // The driver count goes to the driver record and its label. The thickness goes to the box
    // design as plain text without a leading space.
    if (r.spinner == &MainWindow::driverCountSpinner) {
        EXPECT_EQ(driver().driverCount, r.expected);
        EXPECT_EQ(f.driverCountLabel.caption(), "Element: " + std::to_string(r.expected));
    } else {
        EXPECT_EQ(box().materialThickness, std::to_string(r.expected));
        EXPECT_EQ(f.boardThicknessLabel.caption(), "Material: " + std::to_string(r.expected));
    }
}

// The count runs from 1 to 40 and the thickness from 1 to 100; a key at either end keeps the
// value.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountAndThicknessKey,
    ::testing::Values(SpinnerKeyRow{"count right", &MainWindow::driverCountSpinner, 2, ui::Key::Right, 3},
                      SpinnerKeyRow{"count up", &MainWindow::driverCountSpinner, 2, ui::Key::Up, 3},
                      SpinnerKeyRow{"count left", &MainWindow::driverCountSpinner, 3, ui::Key::Left, 2},
                      SpinnerKeyRow{"count down stops at 1", &MainWindow::driverCountSpinner, 1, ui::Key::Down, 1},
                      SpinnerKeyRow{"count right stops at 40", &MainWindow::driverCountSpinner, 40, ui::Key::Right, 40},
                      SpinnerKeyRow{"thickness right", &MainWindow::boardThicknessSpinner, 19, ui::Key::Right, 20},
                      SpinnerKeyRow{"thickness down", &MainWindow::boardThicknessSpinner, 19, ui::Key::Down, 18},
                      SpinnerKeyRow{"thickness up stops at 100", &MainWindow::boardThicknessSpinner, 100, ui::Key::Up,
                                    100},
                      SpinnerKeyRow{"thickness left stops at 1", &MainWindow::boardThicknessSpinner, 1, ui::Key::Left,
                                    1}),
    [](const ::testing::TestParamInfo<SpinnerKeyRow>& info) { return "row" + std::to_string(info.index); });

// Tab goes from the graph's check box to the driver count and the board thickness; the
// dimension spinners are worked from their boxes, which are the stops.
TEST_F(WindowFixture, TheCountAndTheThicknessAreTabStopsAfterTheGraphsCheckBox) {
    // nextInTabOrder with true moves forward through the stops.
    EXPECT_EQ(f.nextInTabOrder(&f.gainCheck, true), &f.driverCountSpinner);
    EXPECT_EQ(f.nextInTabOrder(&f.driverCountSpinner, true), &f.boardThicknessSpinner);
    const std::vector<ui::Control*> order = f.tabOrder();
    // An enabled dimension box must be a tab stop, and no spinner may be one. A disabled box, the
    // computed one, is not checked.
    for (auto [text, spinner] : boxesAndSpinners()) {
        if (text->enabled()) {
            EXPECT_NE(std::find(order.begin(), order.end(), text), order.end()) << text->name();
        }
        EXPECT_EQ(std::find(order.begin(), order.end(), spinner), order.end()) << spinner->name();
    }
}

TEST_F(WindowFixture, SpinnerKeptInStepByItsBoxDoesNotRewriteTheBox) {
    f.heightBox.userSetText("1,5");  // out of range in millimetres: stored as 100, box keeps it
    EXPECT_EQ(f.heightBox.text(), "1.5");
    f.widthBox.userSetText("812.4");
    EXPECT_EQ(f.widthBox.text(), "812.4");
    // The spinner moves to 812, the rounded value, while the box keeps "812.4" rather than taking
    // the spinner's whole number.
    EXPECT_EQ(f.widthSpinner.value(), 812);
}

// ---------------------------------------------------------------------------------------
// Filter view: the boxes hold section frequencies.

TEST_F(WindowFixture, FilterViewOnlyKeepsTheSpinnersInStep) {
    // Same filter-view setup as in the key test above.
    f.filterViewCheck.setValue(1);
    f.filterViewButton.setBorderStyle(1);
    f.depthSpinner.setMax(20);
    f.depthSpinner.setMin(20000);
    f.depthBox.setEnabled(true);  // the filter view enables every section box
    clearRedrawRequest(RedrawRequest::ViewsAndGraph);
    markResultsUntouched();
    f.depthBox.userSetText("5000");
    f.widthBox.userSetText("500");
    f.extraLengthBox.userSetText("0");
    // 3000 lies outside the angle spinner's range, so that spinner keeps 78 while the box keeps
    // the typed text.
    f.angleBox.userSetText("3000");
    EXPECT_EQ(f.depthSpinner.value(), 5000);
    EXPECT_EQ(f.widthSpinner.value(), 500);
    EXPECT_EQ(f.extraLengthBox.text(), "0");
    EXPECT_EQ(f.angleBox.text(), "3000");
    EXPECT_EQ(f.angleSpinner.value(), 78);  // outside the angle spinner's range
    // The design fields keep the fixture's values, since in this view the texts are frequencies,
    // not dimensions.
    EXPECT_EQ(box().boxWidth, "800");
    EXPECT_EQ(box().extraLength, "100");
    EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
    EXPECT_EQ(host.beeps, 0);
    // None of the four entries causes a beep, a redraw request or a recalculation.
    EXPECT_FALSE(recalculated());
}

// ---------------------------------------------------------------------------------------
// Computed dimension and board thickness.

TEST_F(WindowFixture, ComputedDimensionDisablesItsBoxAndSpinnerOnly) {
    struct Case {
        ui::OptionButton* option;
        bool depth, width, height;  // enabled
    };
    // Each option disables only its own box and spinner and enables the other two.
    const Case cases[] = {{&f.widthOption, true, false, true},
                          {&f.heightOption, true, true, false},
                          {&f.depthOption, false, true, true}};
    for (const Case& c : cases) {
        // The options are clicked in sequence, so each row also shows the previous option's box
        // enabled again.
        c.option->userClick();
        EXPECT_EQ(f.depthBox.enabled(), c.depth) << c.option->name();
        EXPECT_EQ(f.widthBox.enabled(), c.width) << c.option->name();
        EXPECT_EQ(f.heightBox.enabled(), c.height) << c.option->name();
        EXPECT_EQ(f.depthSpinner.enabled(), c.depth) << c.option->name();
        EXPECT_EQ(f.widthSpinner.enabled(), c.width) << c.option->name();
        EXPECT_EQ(f.heightSpinner.enabled(), c.height) << c.option->name();
        // Nothing is solved: the choice takes effect at the next solve.
        EXPECT_EQ(f.depthBox.text(), "500");
        EXPECT_EQ(box().boxWidth, "800");
        EXPECT_EQ(box().boxHeight, "480");
    }
}

TEST_F(WindowFixture, BoardThicknessWritesLabelAndTextAndRecalculates) {
    for (int t : {25, 100, 1}) {
        f.tag = "";
        markResultsUntouched();
        // setValue by code runs the spinner's handler. The handler writes the label and the
        // thickness text, requests a views redraw and recalculates; the values include both ends,
        // 1 and 100.
        f.boardThicknessSpinner.setValue(t);
        EXPECT_EQ(f.boardThicknessLabel.caption(), "Material: " + std::to_string(t));
        EXPECT_EQ(box().materialThickness, std::to_string(t));
        EXPECT_TRUE(redrawRequested(RedrawRequest::Views));
        EXPECT_TRUE(recalculated()) << t;
    }
}

// ---------------------------------------------------------------------------------------
// The unit switch.

void expectPortCaptions(MainWindow& f, const std::vector<std::string>& captions) {
    // portItem(set, index) gives the ten preset items of each set, and both sets must show the
    // same captions.
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(f.portItem(1, p)->caption(), captions[static_cast<std::size_t>(p)]) << p;
        EXPECT_EQ(f.portItem(2, p)->caption(), captions[static_cast<std::size_t>(p)]) << p;
    }
    // The custom-count item keeps its caption in both units.
    EXPECT_EQ(f.port1CustomCountItem.caption(), "Ange antal");
    EXPECT_EQ(f.port2CustomCountItem.caption(), "Ange antal");
}

// The ten preset captions in menu order, first in millimetres, then in inches.
const std::vector<std::string> kMmCaptions{"1x7cm", "1x10cm", "2x7cm", "2x10cm", "3x7cm",
                                           "3x10cm", "4x7cm", "1x16cm", "2x16cm", "1x20cm"};
const std::vector<std::string> kInchCaptions{"1x3\"", "1x4\"", "2x3\"", "2x4\"", "3x3\"",
                                             "3x4\"", "4x3\"", "1x6\"", "2x6\"", "1x8\""};

TEST_F(WindowFixture, InchConvertsTheBoxesWithoutRecalculating) {
    f.depthBox.setText("350");
    markResultsUntouched();
    // Each box is converted at 25.4 mm per inch to one decimal: 350 to 13.8, 800 to 31.5, 480 to
    // 18.9 and 100 to 3.9. The angle needs no conversion.
    f.inchItem.userClick();
    EXPECT_EQ(f.depthBox.text(), "13.8");
    EXPECT_EQ(f.widthBox.text(), "31.5");
    EXPECT_EQ(f.heightBox.text(), "18.9");
    EXPECT_EQ(f.extraLengthBox.text(), "3.9");
    EXPECT_EQ(f.angleBox.text(), "78");
    EXPECT_EQ(box().boxWidth, " 31.5");
    EXPECT_EQ(box().boxHeight, " 18.9");
    EXPECT_EQ(box().extraLength, " 3.9");
    // The spinners take the converted values rounded: 13.8 to 14 and 31.5 to 32.
    EXPECT_EQ(f.depthSpinner.value(), 14);
    EXPECT_EQ(f.widthSpinner.value(), 32);
    EXPECT_EQ(f.heightSpinner.value(), 19);
    EXPECT_EQ(f.extraLengthSpinner.value(), 4);
    // In inches the dimension spinners run from 1 to 100, stored as min 100 and max 1.
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner}) {
        EXPECT_EQ(s->min(), 100) << s->name();
        EXPECT_EQ(s->max(), 1) << s->name();
    }
    EXPECT_EQ(f.extraLengthSpinner.min(), 100);
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner, &f.extraLengthSpinner})
        EXPECT_EQ(s->smallChange(), 1) << s->name();
    EXPECT_EQ(f.depthLabel.caption(), " Djup i tum");
    EXPECT_EQ(f.widthLabel.caption(), " Bredd i tum");
    EXPECT_EQ(f.heightLabel.caption(), " Höjd i tum");
    EXPECT_EQ(f.extraLengthLabel.caption(), " Extra i tum");
    expectPortCaptions(f, kInchCaptions);
    // "tummeny" is the inch item's name; the millimetre mark was cleared.
    EXPECT_EQ(checkedItems(f.optionsMenu), (std::vector<std::string>{"tummeny"}));
    // The switch's guard flag is down again once the switch ends.
    EXPECT_FALSE(f.unitSwitchRunning);
    // The switch converts only; it neither redraws nor recalculates.
    EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
    EXPECT_FALSE(recalculated());
    EXPECT_EQ(host.beeps, 0);

    // Chosen again: nothing is converted twice.
    f.inchItem.userClick();
    EXPECT_EQ(f.widthBox.text(), "31.5");
}

TEST_F(WindowFixture, MillimetreBringsBackTheBoxWithOneDecimal) {
    // English labels here; the Swedish ones are checked in MillimetreSwedishLabels.
    shell().englishUi = -1;
    f.heightOption.userClick();  // the height is computed
    f.depthBox.setText("350");
    f.inchItem.userClick();
    EXPECT_EQ(f.depthLabel.caption(), " Depth in in");
    EXPECT_EQ(f.extraLengthLabel.caption(), " Extra in in");
    f.millimetreItem.userClick();
    // Back in millimetres each box is its inch text times 25.4, to one decimal. 13.8 gives 350.52,
    // shown as "350.5"; 31.5 gives 800.1; 3.9 gives 99.06, shown as "99.1". The one-decimal inch
    // texts can be off by up to 1.27 mm.
    EXPECT_EQ(f.depthBox.text(), "350.5");
    EXPECT_EQ(f.widthBox.text(), "800.1");
    EXPECT_EQ(f.extraLengthBox.text(), "99.1");
    EXPECT_EQ(box().boxWidth, " 800.1");
    EXPECT_EQ(box().extraLength, " 99.1");
    EXPECT_EQ(f.depthSpinner.value(), 350);
    EXPECT_EQ(f.widthSpinner.value(), 800);
    EXPECT_EQ(f.extraLengthSpinner.value(), 99);
    // The solver ran on the millimetre box: the height fits the volume.
    const std::string height = f.heightBox.text();
    // Running the solver again leaves the height text unchanged, so the switch already solved from
    // the millimetre boxes.
    solveBoxDimensions();
    EXPECT_EQ(f.heightBox.text(), height);
    // In millimetres the spinners are back to 100 to 1000, stored with min 1000 and max 100. The
    // small change is 10, the angle spinner's included.
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner}) {
        EXPECT_EQ(s->min(), 1000) << s->name();
        EXPECT_EQ(s->max(), 100) << s->name();
    }
    EXPECT_EQ(f.extraLengthSpinner.min(), 1000);
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner, &f.extraLengthSpinner, &f.angleSpinner})
        EXPECT_EQ(s->smallChange(), 10) << s->name();
    EXPECT_EQ(f.depthLabel.caption(), " Depth");
    EXPECT_EQ(f.widthLabel.caption(), " Width");
    EXPECT_EQ(f.heightLabel.caption(), " Height");
    // The English extra-length label names the unit, " Extra in mm", while the Swedish one is the
    // plain " Extra".
    EXPECT_EQ(f.extraLengthLabel.caption(), " Extra in mm");
    expectPortCaptions(f, kMmCaptions);
    EXPECT_EQ(checkedItems(f.optionsMenu), (std::vector<std::string>{"milimeter"}));
    EXPECT_FALSE(f.unitSwitchRunning);
}

TEST_F(WindowFixture, MillimetreSwedishLabels) {
    f.inchItem.userClick();
    f.millimetreItem.userClick();
    EXPECT_EQ(f.depthLabel.caption(), " Djup");
    EXPECT_EQ(f.widthLabel.caption(), " Bredd");
    EXPECT_EQ(f.heightLabel.caption(), " Höjd");
    EXPECT_EQ(f.extraLengthLabel.caption(), " Extra");
}

// The computed height of a rectangular box comes back from inches as it went, not 25.4 times
// over: every box is converted from the value it had when "Mm" was chosen.
TEST_F(WindowFixture, MillimetreKeepsAComputedHeight) {
    // A rectangular box, extra length 0, with the height computed, so the depth entry solves the
    // height from the 70 litres.
    f.heightOption.userClick();
    f.extraLengthBox.userSetText("0");
    results().totalVolume = 70;
    f.depthBox.userSetText("350");
    const double height = box().boxHeight.value();
    ASSERT_GT(height, 100);
    f.inchItem.userClick();
    f.millimetreItem.userClick();
    // The height comes back within 1.5 mm, the error of one decimal in inches, rather than
    // multiplied by 25.4 again.
    EXPECT_NEAR(box().boxHeight.value(), height, 1.5);
    EXPECT_NEAR(leadingNumber(f.heightBox.text()), height, 1.5);
    // The depth went from 350 to 13.8 and back to 350.52.
    EXPECT_EQ(f.depthBox.text(), "350.5");
    // A zero extra length is zero in both units and keeps the text "0".
    EXPECT_EQ(f.extraLengthBox.text(), "0");
}

TEST_F(WindowFixture, MillimetreInMillimetresChangesNoDimension) {
    // Already in millimetres: the texts keep their unspaced form, so no box was rewritten, and no
    // beep sounds.
    f.millimetreItem.userClick();
    EXPECT_EQ(f.depthBox.text(), "500");
    EXPECT_EQ(f.widthBox.text(), "800");
    EXPECT_EQ(f.heightBox.text(), "480");
    EXPECT_EQ(f.extraLengthBox.text(), "100");
    EXPECT_EQ(box().boxWidth, "800");
    EXPECT_EQ(box().extraLength, "100");
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(checkedItems(f.optionsMenu), (std::vector<std::string>{"milimeter"}));
    expectPortCaptions(f, kMmCaptions);
}

// In the filter view the boxes hold frequencies, so "In" beeps once and leaves the marks, the
// boxes and the captions as they were.
TEST_F(WindowFixture, UnitSwitchInTheFilterViewOnlyBeeps) {
    f.filterViewCheck.setValue(1);
    f.filterViewButton.setBorderStyle(1);
    f.depthBox.setText("500");
    f.inchItem.userClick();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(f.inchItem.checked());
    EXPECT_TRUE(f.millimetreItem.checked());
    EXPECT_EQ(f.widthBox.text(), "800");
    expectPortCaptions(f, kMmCaptions);

    // "Mm" in inch mode would multiply the section frequencies by 25.4 and leave the kept box
    // texts in inches under a millimetre unit: it only beeps too.
    f.inchItem.setChecked(true);
    f.millimetreItem.setChecked(false);
    f.millimetreItem.userClick();
    // A second beep, with the marks and the box texts unchanged.
    EXPECT_EQ(host.beeps, 2);
    EXPECT_TRUE(f.inchItem.checked());
    EXPECT_FALSE(f.millimetreItem.checked());
    EXPECT_EQ(f.depthBox.text(), "500");
    EXPECT_EQ(f.widthBox.text(), "800");
}

}  // namespace
}  // namespace q2k
