// Box files: the save and open dialogs, the 64 lines, reading them back from the dialog and from
// the command line, and what a box opened from the command line keeps of the settings file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QThreadPool>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "files_fixture.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "shell/shell.h"
#include "tests/support/deadline.h"
#include "tests/support/full_disk.h"

using namespace q2k;
using namespace q2k::testing;

namespace {

class BoxFile : public FilesFixture {
protected:
    void chooseFile(const fs::path& p) { host.fileAnswers.push_back({p.string(), p.filename().string()}); }

    // Saves the current design through the save dialog.
    std::vector<std::string> saveAs(const fs::path& p) {
        chooseFile(p);
        saveBox();
        return crlfLines(readBytes(p));
    }

    // The spinners as the design's count and thickness leave them (so opening changes neither).
    void syncSpinners() {
        f.driverCountSpinner.setValue(driver().driverCount);
        f.boardThicknessSpinner.setValue(22);
    }
};

}  // namespace

// ---------------------------------------------------------------- dialogs

TEST_F(BoxFile, SaveAndOpenDialogsAskForABoxInTheUiLanguage) {
    struct Case {
        std::int16_t english;
        const char* filter;
        const char* saveTitle;
        const char* openTitle;
    };
    for (const Case& c : {Case{0, "Låda (*.box)|*.box|", "Spara färdig låda", "Hämta färdig låda"},
                          Case{-1, "Boxes (*.box)|*.box|", "Save box", "Open saved box"}}) {
        host.fileRequests.clear();
        shell().englishUi = c.english;
        saveBox();
        openBox();
        ASSERT_EQ(host.fileRequests.size(), 2u);
        const ui::FileDialogRequest& s = host.fileRequests[0];
        const ui::FileDialogRequest& o = host.fileRequests[1];
        EXPECT_TRUE(s.save);
        EXPECT_FALSE(o.save);
        EXPECT_EQ(s.title, c.saveTitle);
        EXPECT_EQ(o.title, c.openTitle);
        for (const ui::FileDialogRequest* r : {&s, &o}) {
            EXPECT_EQ(r->filter, c.filter);
            EXPECT_EQ(r->defaultExt, "box");
            EXPECT_EQ(r->initDir, ui::programFolder().string());
            EXPECT_EQ(r->fileName, "");
        }
        EXPECT_EQ(s.flags, ui::kHideReadOnly | ui::kOverwritePrompt);
        EXPECT_EQ(s.flags, 6);
        EXPECT_EQ(o.flags, ui::kHideReadOnly);
    }
}

TEST_F(BoxFile, CancelInEitherDialogChangesNothing) {
    setDistinctDesign();
    syncSpinners();
    requestRedraw(RedrawRequest::Views);  // a pending redraw survives a cancelled open
    shell().loadingDone = -1;
    const auto before = snapshot();
    saveBox();  // no answer queued: cancel
    openBox();
    EXPECT_EQ(host.fileRequests.size(), 2u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(f.caption(), "Min låda.box");
    EXPECT_TRUE(redrawRequested(RedrawRequest::Views));
    EXPECT_EQ(shell().loadingDone, -1);
    EXPECT_TRUE(fs::is_empty(data));
}

// ---------------------------------------------------------------- save and open

TEST_F(BoxFile, SaveThenOpenGivesTheSameDesign) {
    setDistinctDesign();
    syncSpinners();
    const fs::path p = data / "bas låda.box";
    const std::vector<std::string> lines = saveAs(p);
    EXPECT_EQ(f.caption(), "bas låda.box");
    const auto before = snapshot(false);

    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[14], "bas l\xE5" "da.box");  // line 15: the new caption
    EXPECT_EQ(lines[26], " 4 ");                  // boxType
    EXPECT_EQ(lines[27], " 10");                  // driver size, a text without a trailing blank
    EXPECT_EQ(lines[28], " .42 ");                // qts
    EXPECT_EQ(lines[54], "");                     // line 55
    EXPECT_EQ(lines[61], "Tv\xE5kammars isobarik totalvolym 61 l. Qtc .71 SPL 121 dB");

    loadDefaults();
    syncSpinners();
    std::vector<std::string> tagsWhileReading;
    f.heightBox.onChange = [&] { tagsWhileReading.push_back(f.tag); };
    requestRedraw(RedrawRequest::Views);
    chooseFile(p);
    openBox();

    EXPECT_EQ(tagsWhileReading, std::vector<std::string>{"rita inte"});
    EXPECT_EQ(f.tag, "");
    EXPECT_EQ(f.caption(), "bas låda.box");
    EXPECT_EQ(shell().loadingDone, -1);
    EXPECT_EQ(snapshot(false), before);
    EXPECT_EQ(f.heightSpinner.value(), 450);  // spinners follow the boxes
    EXPECT_EQ(f.angleBox.text(), "80");       // atan(450 / 80) in whole degrees
    EXPECT_TRUE(f.angleHandlerLive);
}

TEST_F(BoxFile, SavedWithTheDecimalCommaOpensAnywhere) {
    setRegionalDecimalMark(',');
    setDistinctDesign();
    syncSpinners();
    const fs::path p = data / "komma.box";
    const std::vector<std::string> lines = saveAs(p);
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[28], " ,42 ");
    const std::string bytes = readBytes(p);
    const auto before = snapshot(false);

    setRegionalDecimalMark('.');
    loadDefaults();
    syncSpinners();
    writeBytes(data / "ritning.tmp", "old scratch");
    chooseFile(p);
    openBox();
    EXPECT_EQ(snapshot(false), before);
    EXPECT_FLOAT_EQ(driver().qts, 0.42f);
    // The repair works in memory: neither the box file nor the scratch file changes.
    EXPECT_EQ(readBytes(p), bytes);
    EXPECT_EQ(readBytes(data / "ritning.tmp"), "old scratch");
}

// The filter view borrows the dimension boxes for section frequencies and enables them all. A
// save meanwhile writes the texts kept for the box view, and the boxes enabled as the box view
// shows them (all but the computed width): the box file, and the settings file at exit with the
// view marked by either of its controls.
namespace {

struct FilterViewSaveCase {
    const char* name;
    bool settingsFile;  // the settings file at exit; otherwise the box file
    bool byButton;      // the view marked by filterViewButton; otherwise by filterViewCheck
    std::size_t lineCount;
    std::size_t ownLine;  // one more line the file holds, and its text
    const char* ownText;
};

void PrintTo(const FilterViewSaveCase& c, std::ostream* os) { *os << c.name; }

class FilterViewSave : public BoxFile, public ::testing::WithParamInterface<FilterViewSaveCase> {};

}  // namespace

TEST_P(FilterViewSave, WritesTheKeptBoxTexts) {
    const FilterViewSaveCase& c = GetParam();
    setDistinctDesign();  // widthOption: the width is computed
    filter().savedHeightText = "450";
    filter().savedWidthText = "650";
    filter().savedDepthText = "410.5";
    filter().savedExtraMmText = "80";
    f.depthBox.setText("500");
    f.widthBox.setText("3000");
    f.heightBox.setText("5000");
    f.extraLengthBox.setText("5000");
    for (ui::TextBox* t : {&f.heightBox, &f.widthBox, &f.depthBox, &f.extraLengthBox}) t->setEnabled(true);
    if (c.byButton)
        f.filterViewButton.setBorderStyle(1);
    else
        f.filterViewCheck.setValue(1);

    std::vector<std::string> lines;
    if (c.settingsFile) {
        writeSettingsFile();
        lines = crlfLines(readBytes(settingsFile()));
    } else {
        lines = saveAs(data / "filter.box");
    }
    ASSERT_EQ(lines.size(), c.lineCount);
    const std::pair<std::size_t, const char*> expected[] = {
        {6, "450"}, {7, "650"}, {8, "410.5"}, {9, "80"}, {15, "410.5"},
        {10, "True"}, {11, "False"}, {12, "True"}, {c.ownLine, c.ownText}};
    for (const auto& [index, text] : expected) EXPECT_EQ(lines[index], text) << "line " << index + 1;
}

INSTANTIATE_TEST_SUITE_P(
    BoxAndSettingsFile, FilterViewSave,
    ::testing::Values(
        // boxWidth, untouched by the filter view
        FilterViewSaveCase{"box file", false, false, 64, 16, " 650"},
        // the extra length's box, enabled
        FilterViewSaveCase{"settings file, view ticked", true, false, 77, 13, "True"},
        FilterViewSaveCase{"settings file, view button sunken", true, true, 77, 13, "True"}));

TEST_F(BoxFile, SaveKeepsTheOldFileWhenItCannotWrite) {
    const fs::path p = data / "old.box";
    writeBytes(p, "old box\r\n");
    setDistinctDesign();
    {
        const DiskFullBeyond full(100);
        chooseFile(p);
        saveBox();
    }
    EXPECT_EQ(readBytes(p), "old box\r\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(data)) ++files;
    EXPECT_EQ(files, 1u);
}

// Every name the folder takes can be saved under, typed into the save dialog: up to its longest,
// in characters of one, two and three bytes; the caption is the file's title, nothing is said and
// the file stands alone in its folder.
TEST_F(BoxFile, SaveTakesEveryNameTheFolderTakes) {
    auto repeat = [](const std::string& s, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i) out += s;
        return out;
    };
    const std::string names[] = {
        "a.box",
        std::string(229, 'a') + ".box",  // a 233-byte name
        std::string(230, 'a') + ".box",  // a 234-byte name
        std::string(236, 'a') + ".box",  // a 240-byte name
        std::string(251, 'a') + ".box",  // a 255-byte name
        repeat("å", 118) + ".box",       // 240 bytes, 122 characters
        "c" + repeat("€", 83) + "d.box", // 255 bytes
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        host.log.clear();
        const fs::path folder = dir / "boxes";
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (int pass = 0; pass < 2; ++pass) {
            const std::vector<std::string> lines = saveAs(folder / name);
            ASSERT_EQ(lines.size(), 64u);
            EXPECT_EQ(lines[14], ui::utf8ToCp1252(name));
        }
        EXPECT_EQ(f.caption(), name);
        EXPECT_EQ(host.log.size(), 2u);  // the two dialogs, no message
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
        EXPECT_EQ(files, 1u);
    }
}

// A save that writes nothing leaves the caption as it was and says so, naming the file, in the
// interface language. (The cases run as any user: a folder that cannot be written does not
// stop every user, a folder that does not exist does.)
TEST_F(BoxFile, SaveThatCannotWriteKeepsTheCaptionAndSaysSo) {
    writeBytes(dir / "plain", "a file, not a folder\r\n");
    const fs::path oldFile = data / "old.box";
    writeBytes(oldFile, "old box\r\n");
    struct Case {
        const char* what;
        fs::path path;
        std::int16_t english;
        const char* message;  // before the path
        bool diskFull = false;
    };
    const Case cases[] = {
        {"a folder that does not exist", dir / "no such folder" / "box.box", 0, "Kunde inte spara filen "},
        {"a folder that is a file", dir / "plain" / "box.box", -1, "Could not save the file "},
        {"a name longer than the folder takes", data / (std::string(252, 'c') + ".box"), 0, "Kunde inte spara filen "},
        {"a full disk", oldFile, -1, "Could not save the file ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell().englishUi = c.english;
        f.setCaption("before.box");
        host.log.clear();
        chooseFile(c.path);
        {
            std::optional<DiskFullBeyond> full;
            if (c.diskFull) full.emplace(100);
            saveBox();
        }
        EXPECT_EQ(f.caption(), "before.box");
        EXPECT_EQ(host.log, (std::vector<std::string>{"file:save:" + std::string(c.english ? "Save box" : "Spara färdig låda"),
                                                      "msg:Quarnel 2000:" + std::string(c.message) + c.path.string() + "."}));
        std::error_code ec;
        EXPECT_FALSE(fs::exists(c.path, ec) && c.path != oldFile);
    }
    EXPECT_EQ(readBytes(oldFile), "old box\r\n");

    // A save that writes its file takes the file's title as the caption and says nothing.
    host.log.clear();
    chooseFile(data / "good.box");
    saveBox();
    EXPECT_EQ(f.caption(), "good.box");
    EXPECT_EQ(host.log.size(), 1u);
    EXPECT_EQ(crlfLines(readBytes(data / "good.box")).at(14), "good.box");
}

// A drop folder: one the user can enter and write but not list (mode 0300). Save As replaces the
// file there, takes its title as the caption and says nothing: the folder cannot be opened to be
// synced, but the file was synced before it took its name. The temporary names are looked up one
// by one, no listing: one that another write holds is passed over, a stale one goes. Saved by a
// user the permissions hold for: root, which passes them, saves as nobody.
TEST_F(BoxFile, SaveAsInAFolderThatCannotBeListedReplacesTheFileAndSaysNothing) {
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    const fs::path drop = dir / "drop";
    fs::create_directories(drop);
    const fs::path p = drop / "p.box";
    const std::string held = ui::tempFileName("p.box", 0, 255);
    const std::string stale = ui::tempFileName("p.box", 1, 255);
    writeBytes(p, "old box\r\n");
    writeBytes(drop / held, "being written");
    writeBytes(drop / stale, "left over");
    const int holder = ::open((drop / held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);  // a write in progress holds it
    if (root) {
        for (const fs::path& e : {drop, p, drop / held, drop / stale}) ASSERT_EQ(::chown(e.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chmod(drop.c_str(), 0300), 0);
    if (!root) {
        const int listed = ::open(drop.c_str(), O_RDONLY | O_DIRECTORY);
        if (listed >= 0) {
            ::close(listed);
            ::chmod(drop.c_str(), 0700);
            ::close(holder);
            GTEST_SKIP() << "this user lists a folder of mode 0300";
        }
    }
    setDistinctDesign();
    if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
    const q2k::testing::ChildRun run = q2k::testing::runWithin(60, [&] {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return std::string("could not become nobody");
        if (const int listed = ::open(drop.c_str(), O_RDONLY | O_DIRECTORY); listed >= 0)
            return std::string("the folder can be listed");
        host.log.clear();
        chooseFile(p);
        saveBox();
        std::string said = f.caption() + "\n";
        for (const std::string& line : host.log) said += line + "\n";
        return said;
    });
    ::chmod(drop.c_str(), 0700);
    ::close(holder);
    ASSERT_TRUE(run.finished) << run.how << ": " << run.report;
    EXPECT_EQ(run.report, "p.box\nfile:save:Spara färdig låda\n");
    const std::vector<std::string> lines = crlfLines(readBytes(p));
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[14], "p.box");
    EXPECT_EQ(lines[26], " 4 ");
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(drop)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"p.box", held}));
    EXPECT_EQ(readBytes(drop / held), "being written");
}

// ---------------------------------------------------------------- short, empty and odd files

TEST_F(BoxFile, ShortFileKeepsTheLaterValuesAndSetsTheSubMeasures) {
    setDistinctDesign();
    syncSpinners();
    std::vector<std::string> lines = saveAs(data / "full.box");
    lines.resize(28);
    writeBytes(data / "short.box", crlf(lines));
    loadDefaults();
    driver().qts = 0.5f;
    driver().subT1 = 999;
    chooseFile(data / "short.box");
    openBox();
    EXPECT_EQ(box().type(), BoxType::TwoChamberIsobaric);
    EXPECT_EQ(driver().driverSizeInch, 10);
    EXPECT_FLOAT_EQ(driver().qts, 0.5f);
    EXPECT_EQ(driver().speakerBrand, "RQN");
    EXPECT_FLOAT_EQ(driver().subT1, 255.0f);
    EXPECT_FLOAT_EQ(driver().subT2, 10.0f);
    EXPECT_FLOAT_EQ(driver().subD1, 100.0f);
    EXPECT_FLOAT_EQ(driver().subM1, 150.0f);
}

TEST_F(BoxFile, ImplausibleOuterDiameterIsReplaced) {
    std::vector<std::string> lines = saveAs(data / "a.box");  // the defaults: a 12-inch driver
    ASSERT_EQ(lines.size(), 64u);
    lines[56] = " 100 ";  // subT1 below 10 mm per inch
    writeBytes(data / "b.box", crlf(lines));
    chooseFile(data / "b.box");
    openBox();
    EXPECT_FLOAT_EQ(driver().subT1, 306.0f);
    EXPECT_FLOAT_EQ(driver().subT2, 12.0f);
    EXPECT_FLOAT_EQ(driver().subD1, 120.0f);
    EXPECT_FLOAT_EQ(driver().subM1, 180.0f);
}

TEST_F(BoxFile, EmptyLinesAreAppliedToo) {
    setDistinctDesign();
    syncSpinners();
    std::vector<std::string> lines = saveAs(data / "full.box");
    for (int n : {7, 27, 33, 37, 43, 62}) lines[static_cast<std::size_t>(n - 1)] = "";
    writeBytes(data / "empty.box", crlf(lines));
    loadDefaults();
    results().fb1 = 99;
    f.statusBar.setText("old");
    chooseFile(data / "empty.box");
    openBox();
    EXPECT_EQ(f.heightBox.text(), "");          // an empty text clears the box
    EXPECT_EQ(box().type(), BoxType::Sealed);  // an empty number reads as 0
    EXPECT_TRUE(f.sedanCarItem.checked());  // an empty flag fails to convert
    EXPECT_EQ(results().fb1, 0);
    EXPECT_EQ(driver().speakerBrand, "");
    EXPECT_EQ(f.statusBar.text(), "");
}

TEST_F(BoxFile, UnreadableFileLeavesTheValues) {
    setDistinctDesign();
    syncSpinners();
    const auto before = snapshot(false);
    chooseFile(data / "missing.box");
    openBox();
    EXPECT_EQ(snapshot(false), before);  // the sub-measures are not re-derived from the size
    EXPECT_EQ(f.caption(), "missing.box");  // the caption follows the choice
    EXPECT_EQ(f.tag, "");
    EXPECT_EQ(shell().loadingDone, -1);
}

TEST_F(BoxFile, BreaksInsideATextDoNotMoveTheLines) {
    f.statusBar.setText("two\r\nlines");
    host.fileAnswers.push_back({(data / "x.box").string(), "odd\nname.box"});
    saveBox();
    const std::vector<std::string> lines = crlfLines(readBytes(data / "x.box"));
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[14], "odd name.box");
    EXPECT_EQ(lines[61], "two  lines");
}

// ---------------------------------------------------------------- the command line

TEST_F(BoxFile, CommandLineOpenReadsTheBoxAndKeepsTheWindowTipsPrintAndUnitLines) {
    // A box of its own, and settings from another design.
    f.heightBox.setText("333");
    driver().speakerBrand = "BoxBrand";
    const fs::path p = data / "cmd.box";
    saveAs(p);
    host.fileRequests.clear();
    setDistinctDesign();
    writeSettingsFile();
    const std::vector<std::string> settings = crlfLines(readBytes(settingsFile()));
    ASSERT_EQ(settings.size(), 77u);

    // The load with a command-line file: repair, the box, then the settings lines it lacks.
    loadDefaults();
    shell().commandLineFile = p.string();
    requestRedraw(RedrawRequest::Views);
    repairSettingsFile();
    openBox();
    readSettingsWindowAndChoices();

    EXPECT_TRUE(host.fileRequests.empty());
    EXPECT_EQ(shell().commandLineFile, "");
    EXPECT_EQ(f.caption(), "Namnlös");
    EXPECT_EQ(f.heightBox.text(), "333");
    EXPECT_EQ(driver().speakerBrand, "BoxBrand");
    EXPECT_EQ(f.geometry(), (ui::Rect{1230, 915, 9060, 7020}));
    EXPECT_EQ(f.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(shell().showTipsAtStart, 0);
    EXPECT_EQ(shell().tipNumber, 7);
    EXPECT_EQ(shell().printDrawingTicked, 1);
    EXPECT_EQ(shell().printCalculationTicked, 0);
    EXPECT_EQ(shell().printTipsTicked, 1);
    EXPECT_TRUE(f.inchItem.checked());
    EXPECT_FALSE(f.millimetreItem.checked());

    // The exit then writes those lines back as they were.
    writeSettingsFile();
    const std::vector<std::string> after = crlfLines(readBytes(settingsFile()));
    ASSERT_EQ(after.size(), 77u);
    for (int n : {27, 28, 29, 30, 31, 44, 45, 68, 69, 70, 73, 74})
        EXPECT_EQ(after[static_cast<std::size_t>(n - 1)], settings[static_cast<std::size_t>(n - 1)]) << "line " << n;
    EXPECT_EQ(after[49], "BoxBrand");
}

TEST_F(BoxFile, CommandLineWithoutSettingsFileKeepsTheDefaults) {
    saveAs(data / "cmd.box");
    loadDefaults();
    shell().commandLineFile = (data / "cmd.box").string();
    repairSettingsFile();
    openBox();
    readSettingsWindowAndChoices();
    EXPECT_EQ(f.geometry(), (ui::Rect{0, 0, 8160, 6000}));
    EXPECT_EQ(shell().showTipsAtStart, 0);  // no tips line to keep: the tips window stays closed
    EXPECT_TRUE(f.millimetreItem.checked());
}

TEST_F(BoxFile, QuotedCommandLineCannotBeOpenedAndChangesNothing) {
    setDistinctDesign();
    syncSpinners();
    saveAs(data / "q.box");
    const auto before = snapshot(false);
    loadDefaults();
    setDistinctDesign();
    f.heightBox.setText("111");
    shell().commandLineFile = "\"" + (data / "q.box").string() + "\"";
    openBox();
    EXPECT_EQ(f.heightBox.text(), "111");
    EXPECT_EQ(shell().commandLineFile, "");
    EXPECT_EQ(snapshot(false)["brand"], before.at("brand"));
}
