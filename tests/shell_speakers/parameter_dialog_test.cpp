// The parameter dialog and the speaker files through the dialog host, over the main window as
// the load leaves it (visible, its load and the controls' own handlers detached) and a program
// folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>

#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "forms/sub_measures_dialog.h"
#include "forms/parameter_dialog.h"
#include "shell/shell.h"
#include "speaker_fixture.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace q2k {
namespace {

using testing::fileBytes;
using testing::listing;
using testing::writeBytes;

// Fixture for each test: a scripted dialog host, a temp program folder of its own and the main
// window shown as the load leaves it. The host logs every message and file request and answers
// from queued replies. An empty fileAnswers queue acts as a cancelled file dialog, which the
// cancel tests rely on.
class ParameterDialogUse : public testing::MainWindowTest {
protected:
    ui::ScriptedHost host;
    // Declared after host, so host is built first and destroyed last; the scope never outlives the
    // host it installs.
    ui::HostScope hostScope{host};
    testing::TempFolders folders;
    // Bound once at construction. Tests ask loaded() rather than holding state of their own to
    // know whether the dialog is still up.
    ParameterDialog& d = parameterDialog();

    void SetUp() override {
        folders.create("q2k-params-");
        resetDesignState();
        // 0 gives the Swedish captions and messages the tests expect unless they set -1 for
        // English.
        shell().englishUi = 0;
        // Detached first, so the applyLoad steps below set the window's controls without those
        // controls' own handlers reacting to the changes.
        testing::detachHandlers(f, {.frame = true, .texts = true, .options = true, .check1 = true});
        applyLoadDesign();
        applyLoadFigures();
        applyLoadMarks();
        applyLoadTexts();
        // The caption every test compares against to show that a save or open left the window
        // untouched.
        f.setCaption("Namnlös");
        f.move(1500, 900, 12000, 9000);
        f.show();
        // Matches the default brand "RQN" after resetDesignState, so saves into data/RQN have a
        // folder to land in.
        fs::create_directories(folders.data() / "RQN");
    }
    void TearDown() override {
        // Unloading both dialogs keeps a failed test from leaving one loaded for the next test.
        if (d.loaded()) d.unload();
        if (subMeasuresDialog().loaded()) subMeasuresDialog().unload();
        // Undoes the comma set by the save test, since the decimal mark is shared process state.
        setRegionalDecimalMark('.');
        std::error_code ec;
        // Moves the current directory out of the temp tree before it is removed; the error code
        // swallows any failure.
        fs::current_path(fs::temp_directory_path(), ec);
        folders.remove();
    }

    void openDialog() {
        f.editParametersItem.userClick();
        // An ASSERT in a void helper only returns from the helper, so the calling test goes on
        // after a failure here.
        ASSERT_TRUE(d.isVisible());
    }
    bool logged(const std::string& line) const {
        // Searches the whole log, for messages that other host calls may have followed; the other
        // tests check only log.back().
        return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
    }
    fs::path data() const { return folders.data(); }
};

TEST_F(ParameterDialogUse, OpensBesideTheMainWindowWithTheDriverAndItsSize) {
    driver().vas = "210";
    driver().fs = 25;
    // Both openers are tried in turn; the dynamic_casts pick the click that matches each control's
    // type.
    for (ui::Control* opener : std::initializer_list<ui::Control*>{&f.editParametersItem, &f.parameterDialogButton}) {
        if (auto* m = dynamic_cast<ui::MenuItem*>(opener)) m->userClick();
        if (auto* i = dynamic_cast<ui::ImageBox*>(opener)) i->userClick();
        ASSERT_TRUE(d.isVisible()) << opener->name();
        EXPECT_EQ(d.left(), f.left() + 540);
        EXPECT_EQ(d.top(), f.top() + 740);
        EXPECT_EQ(d.vasBox.text(), "210");
        EXPECT_EQ(d.fsBox.text(), "25");
        // The default qts 0.35 is shown with a leading space and no zero before the point.
        EXPECT_EQ(d.qtsBox.text(), " .35");
        // sizeOptions is indexed by inch size, so the default 12-inch driver selects option 12;
        // option 0 is "Annan:".
        EXPECT_TRUE(d.sizeOptions[12].value());
        EXPECT_EQ(d.sizeOptions[12].caption(), "12");
        // Cancel unloads the dialog, so the next round opens it fresh from the other opener.
        d.cancelButton.userClick();  // "Avbryt"
        EXPECT_FALSE(d.loaded());
    }
    // A size of no option is typed under "Annan:".
    driver().driverSizeInch = 32;
    openDialog();
    // 32 has no option of its own, so option 0 is chosen and the number goes into its box.
    EXPECT_TRUE(d.sizeOptions[0].value());
    EXPECT_EQ(d.otherSizeBox.text(), "32");
}

TEST_F(ParameterDialogUse, EnglishCaptions) {
    // -1 switches the captions to English.
    shell().englishUi = -1;
    openDialog();
    EXPECT_EQ(d.sizeLabel.caption(), "Speaker size in in");
    EXPECT_EQ(d.sizeOptions[6].caption(), "6in");
    EXPECT_EQ(d.sizeOptions[0].caption(), "Other in");
    EXPECT_EQ(d.saveButton.caption(), "Save");
    EXPECT_EQ(d.cancelButton.caption(), "Exit");
    EXPECT_EQ(d.vasUnitLabel.caption(), "Liters");
}

// Typed Vas text and the litre text the dialog should turn it into.
struct CubicFeetCase {
    const char* typed;
    const char* litres;
};

// Prints the typed text as the parameter's name in test output.
void PrintTo(const CubicFeetCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class CubicFeet : public ParameterDialogUse, public ::testing::WithParamInterface<CubicFeetCase> {};

// The conversion runs when the box loses focus, and again at Ok straight from the raw text.
// Example: 3.45 cubic feet at about 28.3 litres each gives " 97.6". A comma is read like a point,
// and a number without f is kept as typed.
TEST_P(CubicFeet, AVasAfterAnFIsCubicFeetWhenTheBoxIsLeftAndAtOk) {
    openDialog();
    d.vasBox.userFocus(true);
    d.vasBox.userSetText(GetParam().typed);
    d.vasBox.userFocus(false);
    EXPECT_EQ(d.vasBox.text(), GetParam().litres);
    // Straight to "Ok" too.
    d.vasBox.userSetText(GetParam().typed);
    d.okButton.userClick();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(driver().vas.text(), GetParam().litres);
}

INSTANTIATE_TEST_SUITE_P(Entries, CubicFeet,
                         ::testing::Values(CubicFeetCase{"f3.45", " 97.6"}, CubicFeetCase{"F1", " 28.3"},
                                           CubicFeetCase{"f3,45", " 97.6"}, CubicFeetCase{"55", "55"}));

TEST_F(ParameterDialogUse, OkTakesTheValuesTheSizeAndThenItsSubMeasures) {
    openDialog();
    // The comma is read as a decimal point, so the design stores "45.5".
    d.vasBox.userSetText("45,5");
    d.fsBox.userSetText("31");
    d.qtsBox.userSetText("0,42");
    // Choosing 10 inches derives the four sub measures from the size: 255, 10, 100 and 150.
    d.sizeOptions[10].userClick();
    d.okButton.userClick();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(driver().vas.text(), "45.5");
    EXPECT_EQ(driver().fs.text(), "31");
    EXPECT_FLOAT_EQ(driver().qts, 0.42f);
    EXPECT_EQ(driver().driverSizeInch, 10);
    EXPECT_FLOAT_EQ(driver().subT1, 255);
    EXPECT_FLOAT_EQ(driver().subT2, 10);
    EXPECT_FLOAT_EQ(driver().subD1, 100);
    EXPECT_FLOAT_EQ(driver().subM1, 150);
    // Typing a size selects "Annan:".
    openDialog();
    // Typing into the "Annan:" box selects option 0 without a click on it.
    d.otherSizeBox.userSetText("7");
    EXPECT_TRUE(d.sizeOptions[0].value());
}

// One empty box, the button pressed and the message expected.
struct EmptyCase {
    bool english;
    bool save;         // "Spara", else "Ok"
    int box;           // 1 Vas, 2 Fs, 3 Qts
    const char* message;
};

void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << (c.english ? "English " : "Swedish ") << (c.save ? "Spara" : "Ok") << " box " << c.box;
}

class EmptyValue : public ParameterDialogUse, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyValue, GivesItsMessageAndLeavesTheDialogOpenAndTheDesignAlone) {
    const EmptyCase& c = GetParam();
    shell().englishUi = c.english ? -1 : 0;
    openDialog();
    // Vas is filled first, so only the chosen box is empty; the design's Vas must stay at its
    // default "210".
    d.vasBox.userSetText("99");
    // Slot 0 is null, so the case's box number indexes the array directly.
    ui::TextBox* boxes[] = {nullptr, &d.vasBox, &d.fsBox, &d.qtsBox};
    boxes[c.box]->userSetText("");
    (c.save ? d.saveButton : d.okButton).userClick();
    ASSERT_FALSE(host.log.empty());
    EXPECT_EQ(host.log.back(), std::string("msg:Quarnel 2000:") + c.message);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(driver().vas.text(), "210");
    // No file request means Spara stopped before its save dialog.
    EXPECT_TRUE(host.fileRequests.empty());
}

// The cases show that Ok always speaks Swedish, while Spara follows the language setting.
INSTANTIATE_TEST_SUITE_P(
    Checks, EmptyValue,
    ::testing::Values(EmptyCase{false, false, 2, "Du måste ange ett fs-värde!"},
                      EmptyCase{true, false, 2, "Du måste ange ett fs-värde!"},  // "Ok" speaks Swedish
                      EmptyCase{false, false, 1, "Du måste ange ett vas-värde!"},
                      EmptyCase{true, false, 3, "Du måste ange ett qts-värde!"},
                      EmptyCase{true, true, 1, "You have to give vas!"},
                      EmptyCase{true, true, 2, "You have to give fs!"},
                      EmptyCase{false, true, 3, "Du måste ange ett qts-värde!"}));

TEST_F(ParameterDialogUse, SparaWritesTheEightLinesAndOpeningThemGivesTheSameDesignAndLeavesTheFile) {
    // With a comma mark, the four sub-measure lines are written with a comma, as in " 178,5 ",
    // while the first four lines keep a point.
    setRegionalDecimalMark(',');
    const fs::path file = data() / "RQN" / "Test7.spc";
    openDialog();
    d.vasBox.userSetText("f3.45");
    d.fsBox.userSetText("31");
    d.qtsBox.userSetText("0,38");
    // Size 7 gives sub measures 178.5, 7, 70 and 105. Like 10 giving 255, 10, 100 and 150, these
    // fit 25.5, 1, 10 and 15 times the size.
    d.otherSizeBox.userSetText("7");  // "Annan:"
    // No to the question skips the sub-measures dialog, so the save goes straight on.
    host.messageAnswers.push_back(ui::MsgResult::No);
    host.fileAnswers.push_back({file.string(), "Test7.spc"});
    d.saveButton.userClick();

    EXPECT_TRUE(logged("msg:Quarnel 2000:Vill du ange högtalarens fysiska mått?"));
    ASSERT_EQ(host.fileRequests.size(), 1u);
    const ui::FileDialogRequest& save = host.fileRequests[0];
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.title, "Spara högtalarparametrar...");
    EXPECT_EQ(save.filter, "Parametrar (*.spc)|*.spc|");
    EXPECT_EQ(save.defaultExt, "spc");
    EXPECT_EQ(save.flags, 6);
    // Line order: Vas, Fs, size, Qts, then the four sub measures, each ending in CR LF.
    const std::string written = " 97.6\r\n31\r\n 7 \r\n0.38\r\n 178,5 \r\n 7 \r\n 70 \r\n 105 \r\n";
    EXPECT_EQ(fileBytes(file), written);
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(f.caption(), "Test7.spc");
    const DriverParameters saved = driver();
    // The brand is taken from the folder the file was saved in.
    EXPECT_EQ(saved.speakerBrand, "RQN");
    EXPECT_EQ(saved.speakerFileTitle, "Test7.spc");
    EXPECT_EQ(saved.vas.text(), " 97.6");
    EXPECT_FLOAT_EQ(saved.qts, 0.38f);
    EXPECT_EQ(saved.driverSizeInch, 7);
    EXPECT_FLOAT_EQ(saved.subT1, 178.5f);

    // Another driver, then the saved file opened again.
    DriverParameters& drv = driver();
    drv.vas = "1";
    drv.fs = "1";
    drv.qts = 0.9f;
    drv.driverSizeInch = 12;
    drv.subT1 = drv.subT2 = drv.subD1 = drv.subM1 = 1;
    drv.speakerBrand = "Other";
    f.setCaption("Namnlös");
    host.fileAnswers.push_back({file.string(), "Test7.spc"});
    f.getParametersItem.userClick();

    ASSERT_EQ(host.fileRequests.size(), 2u);
    const ui::FileDialogRequest& open = host.fileRequests[1];
    EXPECT_FALSE(open.save);
    // The open dialog starts in the current brand's folder, "Other", even though no such folder
    // was made.
    EXPECT_EQ(fs::path(open.initDir), data() / "Other");
    EXPECT_EQ(open.title, "Hämta högtalarparametrar...");
    EXPECT_EQ(open.flags, 4);
    // Values are compared rather than texts, because the saved Vas text carries formatting.
    EXPECT_DOUBLE_EQ(drv.vas.value(), saved.vas.value());
    EXPECT_DOUBLE_EQ(drv.fs.value(), saved.fs.value());
    EXPECT_FLOAT_EQ(drv.qts, saved.qts);
    EXPECT_EQ(drv.driverSizeInch, saved.driverSizeInch);
    EXPECT_FLOAT_EQ(drv.subT1, saved.subT1);
    EXPECT_FLOAT_EQ(drv.subT2, saved.subT2);
    EXPECT_FLOAT_EQ(drv.subD1, saved.subD1);
    EXPECT_FLOAT_EQ(drv.subM1, saved.subM1);
    EXPECT_EQ(drv.speakerBrand, "RQN");
    EXPECT_EQ(drv.speakerFileTitle, "Test7.spc");
    EXPECT_EQ(f.caption(), "Test7.spc");
    // Its commas were read as points in memory: the file is as it was written.
    EXPECT_EQ(fileBytes(file), written);
}

TEST_F(ParameterDialogUse, YesToTheQuestionOpensTheSubMeasuresDialogModally) {
    openDialog();
    host.messageAnswers.push_back(ui::MsgResult::Yes);
    // No file answer is queued, so the save dialog that follows is cancelled.
    d.saveButton.userClick();  // the save dialog is cancelled afterwards
    EXPECT_TRUE(subMeasuresDialog().isModalShown());
    EXPECT_TRUE(d.isVisible());
}

struct BrandCase {
    const char* where;  // relative to the temp root
    const char* brand;
};

void PrintTo(const BrandCase& c, std::ostream* os) { *os << c.where; }

class SavedBrand : public ParameterDialogUse, public ::testing::WithParamInterface<BrandCase> {};

// The brand is the first folder below data, even when the file lies deeper. A file directly in
// data gives an empty brand. A file outside data gives its own parent folder's name.
TEST_P(SavedBrand, IsTheFolderBelowTheProgramFolderOrElseTheFilesOwnFolder) {
    const fs::path file = folders.root() / GetParam().where;
    fs::create_directories(file.parent_path());
    openDialog();
    host.fileAnswers.push_back({file.string(), file.filename().string()});
    d.saveButton.userClick();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(driver().speakerBrand, GetParam().brand);
}

INSTANTIATE_TEST_SUITE_P(Paths, SavedBrand,
                         ::testing::Values(BrandCase{"data/RQN/a.spc", "RQN"}, BrandCase{"data/RQN/sub/a.spc", "RQN"},
                                           BrandCase{"data/a.spc", ""}, BrandCase{"config/Else/a.spc", "Else"}));

TEST_F(ParameterDialogUse, ASaveThatFailsSaysSoAndChangesNothingMore) {
    // The folder "missing" does not exist, so the write fails. "RQN8" below is the file title that
    // resetDesignState leaves.
    const fs::path file = data() / "missing" / "a.spc";
    openDialog();
    host.fileAnswers.push_back({file.string(), "a.spc"});
    d.saveButton.userClick();
    EXPECT_EQ(host.log.back(), "msg:Quarnel 2000:Kunde inte spara filen " + file.string() + ".");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.caption(), "Namnlös");
    EXPECT_EQ(driver().speakerBrand, "RQN");
    EXPECT_EQ(driver().speakerFileTitle, "RQN8");
}

TEST_F(ParameterDialogUse, ACancelledSaveOrANameOfOnlyTheExtensionLeavesTheDialogOpen) {
    // The empty title queues no answer, which cancels. The other two are names of only the
    // extension, in either case.
    for (const char* title : {"", ".spc", ".SPC"}) {
        openDialog();
        const auto before = listing(folders.root());
        if (*title) host.fileAnswers.push_back({(data() / title).string(), title});
        d.saveButton.userClick();
        EXPECT_TRUE(d.isVisible()) << title;
        // An unchanged listing shows that nothing was written anywhere in the temp tree.
        EXPECT_EQ(listing(folders.root()), before) << title;
        d.cancelButton.userClick();
    }
}

TEST_F(ParameterDialogUse, AFourLineFileGetsItsSubMeasuresFromTheSize) {
    // A four-line file holds no sub measures, so they are derived from its size of 10 as Ok
    // derives them.
    writeBytes(data() / "RQN" / "RQN10.spc", "45.5\r\n31\r\n10\r\n.42\r\n");
    for (ui::Control* opener : std::initializer_list<ui::Control*>{&f.getParametersItem, &f.getParametersButton}) {
        // Reset each round, so the derivation is shown again for each opener.
        driver().subT1 = 1;
        host.fileAnswers.push_back({(data() / "RQN" / "RQN10.spc").string(), "RQN10.spc"});
        if (auto* m = dynamic_cast<ui::MenuItem*>(opener)) m->userClick();
        if (auto* i = dynamic_cast<ui::ImageBox*>(opener)) i->userClick();
        EXPECT_EQ(driver().driverSizeInch, 10) << opener->name();
        EXPECT_FLOAT_EQ(driver().qts, 0.42f);
        EXPECT_FLOAT_EQ(driver().subT1, 255);
        EXPECT_FLOAT_EQ(driver().subT2, 10);
        EXPECT_FLOAT_EQ(driver().subD1, 100);
        EXPECT_FLOAT_EQ(driver().subM1, 150);
    }
}

TEST_F(ParameterDialogUse, ACancelledOpenChangesNothing) {
    // No file answer is queued, so the open is cancelled.
    f.getParametersItem.userClick();
    EXPECT_EQ(f.caption(), "Namnlös");
    EXPECT_EQ(driver().speakerBrand, "RQN");
    EXPECT_EQ(driver().vas.text(), "210");
}

struct BrandNameCase {
    const char* typed;
    // The folder the typed name should become.
    const char* folder;  // "" = none is made
};

void PrintTo(const BrandNameCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class NewBrand : public ParameterDialogUse, public ::testing::WithParamInterface<BrandNameCase> {};

// Spaces and punctuation are dropped and the rest is cut to eight letters, with ö counting as one.
// Empty results, or names with path parts or a drive colon, make no folder. The current brand
// never changes.
TEST_P(NewBrand, MakesOneFolderOfAtMostEightCharactersOrNothingAtAll) {
    auto before = listing(folders.root());
    host.inputAnswers.push_back(GetParam().typed);
    f.newBrandItem.userClick();
    EXPECT_EQ(host.log.back(), "input:Ny leverantör.:Mata in leverantörens namn med max 8 bokstäver.");
    // The expected folder is added to the old listing with the "<dir>" mark that listing uses for
    // folders.
    if (*GetParam().folder) before[std::string("data/") + GetParam().folder] = "<dir>";
    EXPECT_EQ(listing(folders.root()), before);
    EXPECT_EQ(driver().speakerBrand, "RQN");
}

INSTANTIATE_TEST_SUITE_P(Names, NewBrand,
                         ::testing::Values(BrandNameCase{"Ab, c.d", "Abcd"}, BrandNameCase{"Longbrandname", "Longbran"},
                                           BrandNameCase{"Höga Ljud Ab", "HögaLjud"}, BrandNameCase{"", ""},
                                           BrandNameCase{"..", ""}, BrandNameCase{"../x", ""},
                                           BrandNameCase{"a/b", ""}, BrandNameCase{"c:", ""},
                                           BrandNameCase{"a\\b", ""}));

}  // namespace
}  // namespace q2k
