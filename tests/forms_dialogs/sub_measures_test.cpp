// The sub-measures dialog headless over the main window as the load leaves it (visible, the
// load and the controls' own handlers detached): the boxes write the four measures, recalculate
// with F-3dB kept and post the redraw word only while the dialog is on view; "Avbryt" puts back
// the opening values.
#include <gtest/gtest.h>

#include <string>

#include "design/design.h"
#include "model/state.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "forms/sub_measures_dialog.h"
#include "shell/shell.h"
#include "tests/support/main_window.h"

namespace q2k {
namespace {

// A volume the calculation never produces: it shows whether a calculation ran.
constexpr float kNotCalculated = -1.0f;

class SubMeasuresTest : public testing::MainWindowTest {
protected:
    ui::ScriptedHost host;
    ui::HostScope hostScope{host};
    SubMeasuresDialog& d = subMeasuresDialog();


    void SetUp() override {
        if (d.loaded()) d.unload();  // an earlier case may have left it open: each opening loads it
        resetDesignState();
        shell().englishUi = 0;
        testing::detachHandlers(f, {.frame = true, .texts = true, .options = true, .check1 = true});
        applyLoadDesign();
        applyLoadFigures();  // t1 306, t2 12, d1 120, m1 180
        applyLoadMarks();
        applyLoadTexts();
        f.show();
        f.tag.clear();
        box().f3dB = "33";
        results().totalVolume = kNotCalculated;
    }

    void openDialog() {
        bindTipsAndMeasuresHandlers();
        f.subMeasuresItem.userClick();
        ASSERT_TRUE(d.isVisible());
    }

    void expectCalculated() {
        EXPECT_NE(results().totalVolume, kNotCalculated);
        EXPECT_TRUE(redrawRequested(RedrawRequest::Views));
        results().totalVolume = kNotCalculated;
        f.tag.clear();
    }
};

TEST_F(SubMeasuresTest, OpeningFillsTheBoxesAndKeepsTheValuesWithoutCalculating) {
    openDialog();
    EXPECT_FALSE(d.isModalShown());  // from the menu it is modeless
    EXPECT_EQ(d.caption(), "Submått");
    EXPECT_EQ(d.outerDiameterBox.text(), " 306");
    EXPECT_EQ(d.flangeThicknessBox.text(), " 12");
    EXPECT_EQ(d.mountingDepthBox.text(), " 120");
    EXPECT_EQ(d.magnetDiameterBox.text(), " 180");
    EXPECT_EQ(d.outerDiameterBox.maxLength(), 4);
    const DriverParameters& drv = driver();
    EXPECT_EQ(drv.savedSubT1, 306.0f);
    EXPECT_EQ(drv.savedSubT2, 12.0f);
    EXPECT_EQ(drv.savedSubD1, 120.0f);
    EXPECT_EQ(drv.savedSubM1, 180.0f);
    EXPECT_EQ(results().totalVolume, kNotCalculated);
    EXPECT_TRUE(f.tag.empty());
    // The sketch is centred in its panel.
    EXPECT_EQ(d.measuresSketch.left(), (d.sketchPanel.width() - d.measuresSketch.width()) / 2);
    EXPECT_EQ(d.measuresSketch.top(), (d.sketchPanel.height() - d.measuresSketch.height()) / 2);
    EXPECT_FALSE(d.measuresSketch.picture().isNull());
}

TEST_F(SubMeasuresTest, EachKeystrokeWritesTheMeasureAndRecalculates) {
    openDialog();
    for (const char* typed : {"3", "35", "350"}) {
        d.outerDiameterBox.userSetText(typed);
        EXPECT_EQ(driver().subT1, std::stof(typed)) << typed;
        expectCalculated();
    }
    d.flangeThicknessBox.userSetText("15");
    d.mountingDepthBox.userSetText("140");
    d.magnetDiameterBox.userSetText("170");
    EXPECT_EQ(driver().subT2, 15.0f);
    EXPECT_EQ(driver().subD1, 140.0f);
    EXPECT_EQ(driver().subM1, 170.0f);
}

TEST_F(SubMeasuresTest, EmptyZeroOrNonNumberTextsKeepTheMeasure) {
    openDialog();
    for (const char* typed : {"", "0", "x", "9E99"}) {
        d.mountingDepthBox.userSetText(typed);
        EXPECT_EQ(driver().subD1, 120.0f) << '"' << typed << '"';
        EXPECT_EQ(results().totalVolume, kNotCalculated) << typed;
    }
}

TEST_F(SubMeasuresTest, AbortPutsBackTheOpeningValuesAndRecalculates) {
    openDialog();
    d.outerDiameterBox.userSetText("350");
    d.magnetDiameterBox.userSetText("99");
    results().totalVolume = kNotCalculated;
    f.tag.clear();
    d.cancelButton.userClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(driver().subT1, 306.0f);
    EXPECT_EQ(driver().subT2, 12.0f);
    EXPECT_EQ(driver().subD1, 120.0f);
    EXPECT_EQ(driver().subM1, 180.0f);
    expectCalculated();

    // The next opening takes its copies anew.
    driver().subT1 = 250;
    openDialog();
    EXPECT_EQ(d.outerDiameterBox.text(), " 250");
    EXPECT_EQ(driver().savedSubT1, 250.0f);
}

TEST_F(SubMeasuresTest, OkRecalculatesKeepingFThreeDbAndPostsTheRedraw) {
    openDialog();
    d.okButton.userClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(box().f3dB.value(), 33.0);
    expectCalculated();
    // A fresh estimate would have moved it: the kept value is mode 1's doing.
    recalcBox(Estimate::Fresh);
    EXPECT_NE(box().f3dB.value(), 33.0);
}

TEST_F(SubMeasuresTest, EnglishTextsAndTheModalOpening) {
    shell().englishUi = -1;
    showSubMeasuresDialog();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.isModalShown());
    EXPECT_EQ(d.caption(), "Speaker measures");
    EXPECT_EQ(d.cancelButton.caption(), "Abort");
    EXPECT_EQ(d.okButton.caption(), "OK");
}

// The dialog opens where the main window's other dialogs open: 540 twips right of and 740
// below the main window's top-left corner, wherever that window stands.
TEST_F(SubMeasuresTest, OpensBesideTheMainWindowsCorner) {
    struct Case {
        int left, top;
        bool modal;
    };
    for (const Case c : {Case{0, 0, false}, Case{4500, 2250, false}, Case{1500, 300, true}}) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        f.move(c.left, c.top, f.width(), f.height());
        if (c.modal)
            showSubMeasuresDialog();
        else
            openDialog();
        EXPECT_EQ(d.left(), c.left + 540);
        EXPECT_EQ(d.top(), c.top + 740);
        d.okButton.userClick();
        EXPECT_FALSE(d.loaded());
    }
}

}  // namespace
}  // namespace q2k
