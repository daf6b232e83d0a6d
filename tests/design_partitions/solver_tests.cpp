// The dimension solver: the computed depth, width or height for a rectangular and a sloped
// box, in millimetres and inches, the solved box and spinner, the angle box. Expected values
// from the solver's formulas worked out by hand (t 19, so the inner sizes are less 38).
#include <gtest/gtest.h>

#include <optional>

#include "design/design.h"
#include "main_window_fixture.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k::testing {
namespace {

class Solver : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        results().totalVolume = 70;
        setDimensions("500", "800", "480", "0");
    }
};

TEST_F(Solver, DepthOfARectangularBox) {
    // floor(70 / (762 * 442 / 1e6) + 38 + 0.5) = 246
    solveBoxDimensions();
    EXPECT_EQ(f.depthBox.text(), "246");
    EXPECT_EQ(f.depthSpinner.value(), 246);
    EXPECT_EQ(f.angleBox.text(), "90");
    EXPECT_TRUE(f.angleHandlerLive);
    EXPECT_EQ(f.angleSpinner.value(), 90);
    // The other dimensions are left alone.
    EXPECT_EQ(box().boxWidth, "800");
    EXPECT_EQ(box().boxHeight, "480");
}

TEST_F(Solver, DepthOfASlopedBox) {
    setDimensions("500", "800", "480", "100");
    // a = atan(4.8); Vs = 762 * (100 - 38 / tan a) * 442 / 2 / 1e6 = 15.507;
    // floor((70 - 15.507) / 0.336804 + 38 + 0.5 - 19 / tan a) = 196
    solveBoxDimensions();
    EXPECT_EQ(f.depthBox.text(), "196");
    EXPECT_EQ(f.depthSpinner.value(), 196);
    EXPECT_FLOAT_EQ(results().slantAngle, 1.3654009f);
    // atan(480 / 100) / 3.1415 * 180 = 78.2
    EXPECT_EQ(f.angleBox.text(), "78");
    EXPECT_EQ(f.angleSpinner.value(), 78);
}

TEST_F(Solver, NegativeDepthKeepsItsSign) {
    // A volume of 1 l is smaller than the sloped part (15.5 l):
    // floor((1 - 15.507) / 0.336804 + 34.54) = -9
    setDimensions("500", "800", "480", "100");
    results().totalVolume = 1;
    solveBoxDimensions();
    EXPECT_EQ(f.depthBox.text(), "-9");
}

TEST_F(Solver, WidthOfARectangularAndASlopedBox) {
    f.widthOption.setValue(true);
    setDimensions("350", "800", "480", "0");
    // floor(70 / (442 * 312 / 1e6) + 38.5) = 546
    solveBoxDimensions();
    EXPECT_EQ(box().boxWidth, " 546");
    EXPECT_EQ(f.widthBox.text(), "546");
    EXPECT_EQ(f.widthSpinner.value(), 546);
    EXPECT_EQ(f.depthBox.text(), "350");

    // Aside = 442 * (350 - 19 + 19 / tan a - 19 / sin a) + 442 * (100 - 38 / tan a) / 2
    setDimensions("350", "800", "480", "100");
    solveBoxDimensions();
    EXPECT_EQ(box().boxWidth, " 476");
    EXPECT_EQ(f.widthBox.text(), "476");
}

TEST_F(Solver, NegativeWidthKeepsItsSignInTheBox) {
    f.widthOption.setValue(true);
    // depth 20 < 2t: floor(70 / (442 * -18 / 1e6) + 38.5) = -8760
    setDimensions("20", "800", "480", "0");
    solveBoxDimensions();
    EXPECT_EQ(box().boxWidth, "-8760");
    EXPECT_EQ(f.widthBox.text(), "-8760");
}

TEST_F(Solver, HeightOfARectangularBox) {
    f.heightOption.setValue(true);
    setDimensions("350", "800", "480", "0");
    // floor(70 / (312 * 762 / 1e6) + 38.5) = 332
    solveBoxDimensions();
    EXPECT_EQ(box().boxHeight, " 332");
    EXPECT_EQ(f.heightBox.text(), "332");
    EXPECT_EQ(f.heightSpinner.value(), 332);
}

TEST_F(Solver, HeightOfASlopedBoxIteratesFourTimes) {
    f.heightOption.setValue(true);
    setDimensions("350", "800", "480", "100");
    // q = 70 / 762; from 480: h = 254.053, 254.765, 254.760, 254.760 (inner);
    // floor(254.760 + 38.5) = 293
    solveBoxDimensions();
    EXPECT_EQ(box().boxHeight, " 293");
    EXPECT_EQ(f.heightBox.text(), "293");
    // The angle of the third iteration's height: atan(254.7598 / 100); the second one's
    // (254.7652) would give 1.1967564.
    EXPECT_FLOAT_EQ(results().slantAngle, 1.1967491f);
    // The angle box reads the texts: atan(293 / 100).
    EXPECT_EQ(f.angleBox.text(), "71");
}

TEST_F(Solver, InchOutput) {
    checkOnly(f.optionsMenu, f.inchItem);
    for (ui::Spinner* s : {&f.depthSpinner, &f.widthSpinner, &f.heightSpinner}) {  // the inch ranges
        s->setMin(100);
        s->setMax(1);
    }
    // 31.5 x 18.9 in = 800.1 x 480.06 mm: depth 246 mm -> 9.7 in
    setDimensions("20", "31.5", "18.9", "0");
    solveBoxDimensions();
    EXPECT_EQ(f.depthBox.text(), "9.7");
    EXPECT_EQ(f.depthSpinner.value(), 10);

    // width for a depth of 13.8 in (350.52 mm): 545 mm -> 21.5 in
    f.widthOption.setValue(true);
    setDimensions("13.8", "31.5", "18.9", "0");
    solveBoxDimensions();
    EXPECT_EQ(box().boxWidth, " 21.5");
    EXPECT_EQ(f.widthBox.text(), "21.5");
    EXPECT_EQ(f.widthSpinner.value(), 22);

    // height: 332 mm -> 13.1 in
    f.heightOption.setValue(true);
    setDimensions("13.8", "31.5", "18.9", "0");
    solveBoxDimensions();
    EXPECT_EQ(box().boxHeight, " 13.1");
    EXPECT_EQ(f.heightBox.text(), "13.1");
}

TEST_F(Solver, UnsolvableDimensionKeepsItsText) {
    // zero inner width: the division fails
    setDimensions("500", "38", "480", "0");
    solveBoxDimensions();
    EXPECT_EQ(f.depthBox.text(), "500");

    f.heightOption.setValue(true);
    setDimensions("350", "38", "480", "100");
    solveBoxDimensions();
    EXPECT_EQ(box().boxHeight, "480");
    EXPECT_EQ(f.heightBox.text(), "480");
}

TEST_F(Solver, AngleBox) {
    struct {
        const char* extraText;
        const char* heightText;
        const char* angle;
    } cases[] = {
        {"0", "480", "90"},
        {"100", "480", "78"},
        {"480", "480", "45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extraText);
        f.angleBox.setText("12");
        f.extraLengthBox.setText(c.extraText);
        f.heightBox.setText(c.heightText);
        solveBoxDimensions();
        EXPECT_EQ(f.angleBox.text(), c.angle);
        EXPECT_TRUE(f.angleHandlerLive);
    }
    // "0.0" is not exactly "0": the division fails and the angle box keeps its text.
    f.angleBox.setText("12");
    f.extraLengthBox.setText("0.0");
    solveBoxDimensions();
    EXPECT_EQ(f.angleBox.text(), "12");
    EXPECT_TRUE(f.angleHandlerLive);
}

TEST_F(Solver, AngleHandlerIsMutedWhileTheSolverWritesIt) {
    std::optional<bool> liveSeen;
    f.angleBox.onChange = [&] { liveSeen = f.angleHandlerLive; };
    solveBoxDimensions();
    EXPECT_EQ(liveSeen, false);
}

TEST_F(Solver, HiddenWindowIsLeftAlone) {
    f.hide();
    solveBoxDimensions();
    EXPECT_EQ(f.depthBox.text(), "500");
}

}  // namespace
}  // namespace q2k::testing
