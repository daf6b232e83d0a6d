// The welcome window headless: which tip each opening and each button shows in either language,
// the start-up choice kept in showTipsAtStart, the English texts and the menu item.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/state.h"
#include "forms/main_window.h"
#include "forms/sub_measures_dialog.h"
#include "forms/welcome_window.h"
#include "shell/shell.h"

namespace q2k {
namespace {

// Values for shell().englishUi; the cases treat any nonzero language as English, as
// expectTip(c.language != 0, ...) shows.
constexpr std::int16_t kEnglish = -1, kSwedish = 0;

class TipsWindowTest : public ::testing::Test {
protected:
    WelcomeWindow& w = welcomeWindow();


    // Each case starts from the reset state with the main window's load handler cleared.
    void SetUp() override {
        resetDesignState();
        mainWindow().onLoad = nullptr;
    }

    // Opens the window with the stored tip number and start-up choice, in a language.
    void open(std::int16_t language, std::int16_t storedTip, std::int16_t atStart = -1) {
        // atStart defaults to -1, which the opening shows as a ticked start-up check (value 1).
        shell().englishUi = language;
        shell().tipNumber = storedTip;
        shell().showTipsAtStart = atStart;
        showTipsWindow();
    }

    // Checks both the stored number and the label, so it proves that opening or stepping writes
    // the shown tip back into shell().tipNumber.
    void expectTip(bool english, int number) {
        EXPECT_EQ(shell().tipNumber, number);
        EXPECT_EQ(w.tipTextLabel.caption(), tipText(english, number));
    }
};

// Stored tip 0 is a first run: the opening steps on to tip 1.
TEST_F(TipsWindowTest, FirstRunShowsTipOneWithTheStartChoiceTicked) {
    open(kSwedish, 0, -1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isModalShown());
    expectTip(false, 1);
    EXPECT_EQ(w.showAtStartCheck.value(), 1);
    EXPECT_EQ(w.caption(), "Välkommen");
    EXPECT_EQ(w.tipTextLabel.caption().rfind("I en bil utan fast hatthylla", 0), 0u);
}

// stored is shell().tipNumber before the opening; shown is the tip expected after it.
struct OpeningCase {
    const char* name;
    std::int16_t language;
    std::int16_t stored;
    int shown;
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class TipsOpening : public TipsWindowTest, public ::testing::WithParamInterface<OpeningCase> {};

// The opening shows stored + 1, wrapped to 1 past the language's list. English has 3 tips, so 2
// gives 3 and 3 gives 1. Swedish has 28, so 27 gives 28 and 28 gives 1. A negative number or
// INT16_MAX, whose increment would overflow an int16, also gives 1.
TEST_P(TipsOpening, ShowsTheNextTipWrappedToTheLanguagesList) {
    const OpeningCase& c = GetParam();
    open(c.language, c.stored);
    expectTip(c.language != 0, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, TipsOpening,
    ::testing::Values(OpeningCase{"EnglishAfterTwo", kEnglish, 2, 3}, OpeningCase{"EnglishAfterThree", kEnglish, 3, 1},
                      OpeningCase{"EnglishAfterSwedishTip", kEnglish, 20, 1},
                      OpeningCase{"SwedishAfterThree", kSwedish, 3, 4},
                      OpeningCase{"SwedishAfterLast", kSwedish, 28, 1},
                      OpeningCase{"SwedishAfterTwentySeven", kSwedish, 27, 28},
                      OpeningCase{"DamagedNegative", kSwedish, -7, 1},
                      OpeningCase{"AtTheLimit", kSwedish, INT16_MAX, 1}),
    [](const ::testing::TestParamInfo<OpeningCase>& i) { return std::string(i.param.name); });

// Trace: 28, Next wraps to 1, Previous stays at 1, Next twice reaches 3, Previous back to 2.
TEST_F(TipsWindowTest, NextWrapsAndPreviousStopsAtTheFirst) {
    open(kSwedish, 27);  // shows 28
    w.nextButton.userClick();
    expectTip(false, 1);
    w.previousButton.userClick();
    expectTip(false, 1);
    w.nextButton.userClick();
    w.nextButton.userClick();
    expectTip(false, 3);
    w.previousButton.userClick();
    expectTip(false, 2);
}

TEST_F(TipsWindowTest, EnglishNextWrapsAfterTheThirdTip) {
    open(kEnglish, 2);  // shows 3
    w.nextButton.userClick();
    expectTip(true, 1);
}

// Close writes the check into showTipsAtStart (unticked 0, ticked -1) and keeps tipNumber at 5, so
// the next opening shows 6.
TEST_F(TipsWindowTest, CloseKeepsTheStartChoiceAndTheNextOpeningStepsOn) {
    open(kSwedish, 4, -1);
    ASSERT_EQ(w.showAtStartCheck.value(), 1);
    w.showAtStartCheck.userClick();
    w.closeButton.userClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(shell().showTipsAtStart, 0);
    EXPECT_EQ(shell().tipNumber, 5);

    // The menu still opens it: unticked, on the next tip.
    showTipsWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.showAtStartCheck.value(), 0);
    expectTip(false, 6);
    w.showAtStartCheck.userClick();
    w.closeButton.userClick();
    EXPECT_EQ(shell().showTipsAtStart, -1);
}

TEST_F(TipsWindowTest, EnglishTexts) {
    open(kEnglish, 0);
    EXPECT_EQ(w.caption(), "Welcome");
    EXPECT_EQ(w.titleLabel.caption(), "Welcome to Quarnel");
    EXPECT_EQ(w.tipHeading.caption(), "Did you know...");
    EXPECT_EQ(w.showAtStartCheck.caption(), "Show this the next time you start Quarnel 2k");
    EXPECT_EQ(w.previousButton.caption(), "Previous");
    EXPECT_EQ(w.nextButton.caption(), "Next");
    EXPECT_EQ(w.closeButton.caption(), "Close");
    EXPECT_EQ(w.tipTextLabel.caption(), tipText(true, 1));
    EXPECT_EQ(tipCount(true), 3);
    EXPECT_EQ(tipCount(false), 28);
}

// The menu item acts only once bindTipsAndMeasuresHandlers has bound it; after the reset the
// opening shows tip 1.
TEST_F(TipsWindowTest, MenuItemOpensTheWindow) {
    shell().englishUi = kSwedish;
    bindTipsAndMeasuresHandlers();
    mainWindow().showTipsItem.userClick();
    EXPECT_TRUE(w.isVisible());
    expectTip(false, 1);
}

}  // namespace
}  // namespace q2k
