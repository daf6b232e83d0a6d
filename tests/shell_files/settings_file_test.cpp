// The settings file: its 77 lines, reading them back (missing and empty lines), the repair of its
// decimal commas, and writes that never leave a broken file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files_fixture.h"
#include "model/state.h"
#include "platform/files.h"
#include "forms/main_window.h"
#include "forms/main_window_layout.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "tests/support/full_disk.h"

using namespace q2k;
using namespace q2k::testing;

namespace {

class SettingsFile : public FilesFixture {
protected:
    // The distinct design written by the writer (with the given regional mark), as the lines of
    // the file; written beside the settings file, which stays as it was.
    std::vector<std::string> writtenDistinctLines(char mark = '.') {
        const std::string path = shell().settingsPath;
        shell().settingsPath = (dir / "written.ini").string();
        setRegionalDecimalMark(mark);
        setDistinctDesign();
        writeSettingsFile();
        setRegionalDecimalMark('.');
        std::vector<std::string> lines = crlfLines(readBytes(dir / "written.ini"));
        fs::remove(dir / "written.ini");
        shell().settingsPath = path;
        return lines;
    }
};

class SettingsRoundTrip : public SettingsFile, public ::testing::WithParamInterface<char> {};

}  // namespace

// ---------------------------------------------------------------- writer and reader

TEST_P(SettingsRoundTrip, WriteThenReadGivesTheSameState) {
    setRegionalDecimalMark(GetParam());
    setDistinctDesign();
    const auto before = snapshot();
    writeSettingsFile();

    const std::string bytes = readBytes(settingsFile());
    const std::vector<std::string> lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::string mark(1, GetParam());
    EXPECT_EQ(lines[0], "False");                // depthOption
    EXPECT_EQ(lines[14], "Min l\xE5" "da.box");  // caption, single-byte
    EXPECT_EQ(lines[19], "\"123.4\"");           // vas, quoted text
    EXPECT_EQ(lines[22], " 2");                  // port2Count, a text as it stands
    EXPECT_EQ(lines[26], " 915 ");               // window top
    EXPECT_EQ(lines[30], " 2 ");                 // maximised
    EXPECT_EQ(lines[33], " " + mark + "42 ");    // qts with the regional mark
    EXPECT_EQ(lines[52], " 61" + mark + "25 ");  // totalVolume
    EXPECT_EQ(lines[49], "\xC5" "ngstr\xF6m");   // brand
    EXPECT_EQ(lines[76], lines[49]);

    loadDefaults();
    repairSettingsFile();
    const SettingsReadResult r = readSettingsFile();
    EXPECT_TRUE(r.settingsRead);
    EXPECT_TRUE(r.subMeasuresRead);
    EXPECT_TRUE(r.statusTextRead);
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, SettingsRoundTrip, ::testing::Values('.', ','));

TEST_F(SettingsFile, NumbersHeldAsNumbersAreWrittenAsNumbers) {
    box().port1Count = 1;
    box().port1Diameter = 70;
    driver().vas = 210;
    writeSettingsFile();
    const std::vector<std::string> lines = crlfLines(readBytes(settingsFile()));
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(lines[24], " 1 ");
    EXPECT_EQ(lines[25], " 70 ");
    EXPECT_EQ(lines[19], "210");  // a quoted line holding a number: bare, no blanks
}

TEST_F(SettingsFile, FileWrittenWithTheDecimalCommaIsRepairedAndRead) {
    // Written in a region with the decimal comma: single-byte text, CR LF, quoted Vas/Fs/F-3dB.
    const std::vector<std::string> lines = {
        "False", " 0 ", "True", "False", " -1 ", " 0 ", "450", "650", "410,5", "80",            // lines 1-10
        "True", "False", "True", "True", "Bas f\xF6r bilen", "410,5", " 650 ", " 450 ", " 80 ",  // lines 11-19
        "\"123,4\"", "\"31\"", "38.5", " 2 ", "103", " 3 ", "70",                                // lines 20-26
        " 1230 ", " 915 ", " 9060 ", " 7020 ", " 0 ", " 4 ", " 10 ", " ,42 ", " 4 ",             // lines 27-35
        "False", "False", "False", "True", "False", "False", " 33 ", " 66 ", " 0 ", " 7 ",       // lines 36-45
        "False", "False", "False", "True", "\xC5ngstr\xF6m", "\xC5S10", "22", " 61,25 ",         // lines 46-53
        " 40 ", " 21 ", " 34 ", " 68 ", " 12 ", " 23 ", "False", " Vbtot: 61",                   // lines 54-61
        "Tv\xE5kammars isobarik totalvolym 61 l, Qtc ,71", " 150 ",                              // lines 62-63
        " 255,5 ", " 10 ", " 100 ", " 150 ", " 1 ", " 0 ", " 1 ", " Vbtot: 61",                  // lines 64-71
        "Tv\xE5kammars isobarik totalvolym 61 l, Qtc ,71", "False", "True", "False", "False",    // lines 72-76
        "\xC5ngstr\xF6m"};                                                                       // line 77
    ASSERT_EQ(lines.size(), 77u);
    writeBytes(settingsFile(), crlf(lines));

    repairSettingsFile();
    const std::string repaired = readBytes(settingsFile());
    EXPECT_EQ(repaired.find(','), std::string::npos);
    EXPECT_EQ(crlfLines(repaired).size(), 77u);
    EXPECT_NE(repaired.find("\xC5ngstr\xF6m\r\n"), std::string::npos);  // still single-byte

    const SettingsReadResult r = readSettingsFile();
    EXPECT_TRUE(r.settingsRead);
    EXPECT_TRUE(r.statusTextRead);
    EXPECT_TRUE(f.widthOption.value());
    EXPECT_FALSE(f.depthOption.value());
    EXPECT_EQ(box().baffleType2, -1);
    EXPECT_EQ(f.depthBox.text(), "410.5");
    EXPECT_FALSE(f.widthBox.enabled());
    EXPECT_EQ(f.caption(), "Bas för bilen");
    EXPECT_EQ(box().boxWidth.text(), "650 ");  // blanks before a field are skipped
    EXPECT_EQ(driver().vas.text(), "123.4");
    EXPECT_EQ(driver().fs.text(), "31");
    EXPECT_EQ(box().f3dB.text(), "38.5");
    EXPECT_EQ(box().port1Count.value(), 3);
    EXPECT_EQ(f.geometry(), (ui::Rect{915, 1230, 9060, 7020}));
    EXPECT_EQ(f.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(box().type(), BoxType::TwoChamberIsobaric);
    EXPECT_EQ(driver().driverSizeInch, 10);
    EXPECT_FLOAT_EQ(driver().qts, 0.42f);
    EXPECT_TRUE(f.combiCoupeItem.checked());
    EXPECT_FALSE(f.sedanCarItem.checked());
    EXPECT_EQ(results().fb1, 33);
    EXPECT_EQ(shell().showTipsAtStart, 0);
    EXPECT_EQ(shell().tipNumber, 7);
    EXPECT_TRUE(f.deepBassItem.checked());
    EXPECT_FALSE(f.allRoundItem.checked());
    EXPECT_EQ(driver().speakerBrand, "Ångström");
    EXPECT_EQ(driver().speakerFileTitle, "ÅS10");
    EXPECT_EQ(box().materialThickness, "22");
    EXPECT_FLOAT_EQ(results().totalVolume, 61.25f);
    EXPECT_EQ(f.totalVolumeLabel.caption(), "Vbtot: 61");
    EXPECT_EQ(f.statusBar.text(), "Tvåkammars isobarik totalvolym 61 l. Qtc .71");
    EXPECT_EQ(box().lockedLitres, 150);
    EXPECT_FLOAT_EQ(driver().subT1, 255.5f);
    EXPECT_EQ(shell().printDrawingTicked, 1);
    EXPECT_EQ(shell().printTipsTicked, 1);
    EXPECT_TRUE(f.inchItem.checked());
    EXPECT_FALSE(f.millimetreItem.checked());
}

// ---------------------------------------------------------------- missing and empty lines

namespace {

struct LinesCase {
    const char* name;
    std::size_t keepLines;           // the file is cut after this many lines
    std::vector<int> emptyLines;     // these lines are made empty
    std::function<void()> before;    // values set before reading
    std::function<void(MainWindow&, const SettingsReadResult&)> check;
};

class SettingsLines : public SettingsFile, public ::testing::WithParamInterface<LinesCase> {};

std::string caseName(const ::testing::TestParamInfo<LinesCase>& i) { return i.param.name; }
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(SettingsLines, ReadAsTheTableSays) {
    const LinesCase& c = GetParam();
    std::vector<std::string> lines = writtenDistinctLines();
    ASSERT_EQ(lines.size(), 77u);
    lines.resize(c.keepLines);
    for (int n : c.emptyLines) lines[static_cast<std::size_t>(n - 1)] = "";
    writeBytes(settingsFile(), crlf(lines));
    loadDefaults();
    if (c.before) c.before();
    const SettingsReadResult r = readSettingsFile();
    c.check(f, r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLines,
    ::testing::Values(
        LinesCase{"EndsAfterLine33", 33, {}, nullptr,
                  [](MainWindow& f, const SettingsReadResult& r) {
                      EXPECT_TRUE(r.settingsRead);
                      EXPECT_FALSE(r.subMeasuresRead);
                      EXPECT_FALSE(r.statusTextRead);
                      EXPECT_EQ(box().type(), BoxType::TwoChamberIsobaric);
                      EXPECT_EQ(driver().driverSizeInch, 10);
                      EXPECT_FLOAT_EQ(driver().qts, 0.35f);
                      EXPECT_EQ(driver().driverCount, 2);
                      EXPECT_TRUE(f.sedanCarItem.checked());
                      EXPECT_EQ(shell().showTipsAtStart, -1);  // the tips window opens
                      EXPECT_EQ(driver().speakerBrand, "RQN");
                      EXPECT_FLOAT_EQ(results().totalVolume, 70.0f);
                      EXPECT_EQ(f.statusBar.text(), "");
                  }},
        LinesCase{"EmptyFirstLine", 77, {1}, nullptr,
                  [](MainWindow& f, const SettingsReadResult& r) {
                      EXPECT_FALSE(r.settingsRead);
                      EXPECT_TRUE(f.widthOption.value());  // the rest is restored
                      EXPECT_EQ(driver().speakerBrand, "Ångström");
                  }},
        LinesCase{"EmptyBrandClearsItEmptyThicknessKeepsIt", 60, {50, 52}, nullptr,
                  [](MainWindow&, const SettingsReadResult&) {
                      EXPECT_EQ(driver().speakerBrand, "");
                      EXPECT_EQ(driver().speakerFileTitle, "ÅS10 €");
                      EXPECT_EQ(box().materialThickness, "19");
                  }},
        LinesCase{"EmptyNumberLinesGiveZero", 77, {42, 53, 64}, [] { results().fb1 = 99; },
                  [](MainWindow&, const SettingsReadResult& r) {
                      EXPECT_EQ(results().fb1, 0);
                      EXPECT_EQ(results().totalVolume, 0.0f);  // the load's fix-ups replace it
                      EXPECT_EQ(driver().subT1, 0.0f);
                      EXPECT_TRUE(r.subMeasuresRead);
                  }},
        LinesCase{"EmptyTextAndFlagLinesKeepTheirValues", 77, {7, 11, 15, 17, 20, 34, 38, 73}, nullptr,
                  [](MainWindow& f, const SettingsReadResult&) {
                      EXPECT_EQ(f.heightBox.text(), "480");
                      EXPECT_TRUE(f.heightBox.enabled());
                      EXPECT_EQ(f.caption(), "Namnlös");
                      EXPECT_EQ(box().boxWidth.text(), "800");
                      EXPECT_EQ(driver().vas.text(), "210");
                      EXPECT_FLOAT_EQ(driver().qts, 0.35f);
                      EXPECT_TRUE(f.sedanCarItem.checked());
                      EXPECT_TRUE(f.millimetreItem.checked());  // an empty flag fails to convert
                      EXPECT_TRUE(f.inchItem.checked());
                  }},
        LinesCase{"EmptyFirstStatusKeepsItWhenTheSecondIsMissing", 70, {61, 62},
                  [] {
                      mainWindow().statusBar.setText("old");
                      mainWindow().totalVolumeLabel.setCaption("old");
                  },
                  [](MainWindow& f, const SettingsReadResult& r) {
                      EXPECT_EQ(f.statusBar.text(), "old");
                      EXPECT_EQ(f.totalVolumeLabel.caption(), "old");
                      EXPECT_FALSE(r.statusTextRead);
                  }},
        LinesCase{"EmptySecondStatusClearsIt", 77, {71, 72}, [] { mainWindow().statusBar.setText("old"); },
                  [](MainWindow& f, const SettingsReadResult& r) {
                      EXPECT_EQ(f.statusBar.text(), "");
                      EXPECT_EQ(f.totalVolumeLabel.caption(), "");
                      EXPECT_FALSE(r.statusTextRead);
                  }},
        LinesCase{"StatusFromTheFirstLineOnly", 71, {},
                  nullptr,
                  [](MainWindow& f, const SettingsReadResult& r) {
                      EXPECT_EQ(f.statusBar.text(), "Tvåkammars isobarik totalvolym 61 l. Qtc .71 SPL 121 dB");
                      EXPECT_TRUE(r.statusTextRead);
                      EXPECT_TRUE(f.millimetreItem.checked());  // lines 73 on are missing
                  }}),
    caseName);

TEST_F(SettingsFile, MissingFileLeavesTheDefaults) {
    setDistinctDesign();
    loadDefaults();
    const auto before = snapshot();
    repairSettingsFile();
    const SettingsReadResult r = readSettingsFile();
    EXPECT_FALSE(r.settingsRead);
    EXPECT_FALSE(r.subMeasuresRead);
    EXPECT_FALSE(r.statusTextRead);
    auto after = snapshot();
    EXPECT_EQ(after["tips"], "-1/0");  // a first run opens the tips window
    after["tips"] = before.at("tips");
    EXPECT_EQ(after, before);
    EXPECT_FALSE(fs::exists(settingsFile()));  // the repair does not make an empty file
}

TEST_F(SettingsFile, UnconvertibleValuesKeepTheirValues) {
    std::vector<std::string> lines = writtenDistinctLines();
    lines[1] = "x";      // baffleType1 (a whole number of the text)
    lines[31] = "abc";   // boxType read with leadingNumber: 0
    lines[27] = " 1,5 ";  // window left: turned into 1.5 by the repair, fails with the regional ","
    lines[35] = "maybe";  // a flag
    writeBytes(settingsFile(), crlf(lines));
    setRegionalDecimalMark(',');
    loadDefaults();
    readSettingsFile();
    EXPECT_EQ(box().baffleType1, -1);
    EXPECT_EQ(box().type(), BoxType::Sealed);
    EXPECT_EQ(f.left(), 0);
    EXPECT_FALSE(f.givenF3dBItem.checked());
}

// A window size beyond the screen, from an edited or damaged file, is held to the screen's size
// (every picture of the window is made as large as the window); a size within it is kept.
// A window size beyond the screen (an edited or damaged file) would have every picture of the
// window made as large, gigabytes of images: such a size gives the design size instead.
TEST_F(SettingsFile, AWindowLargerThanTheScreenGetsTheDesignSize) {
    struct Case {
        const char* name;
        std::string width, height;
        int expectedWidth, expectedHeight;
    };
    const int sw = ui::screenWidthTwips(), sh = ui::screenHeightTwips();
    ASSERT_LE(kMainWindowDesignWidth, sw);
    ASSERT_LE(kMainWindowDesignHeight, sh);
    for (const Case& c : {Case{"both huge", " 9000000 ", " 8000000 ", kMainWindowDesignWidth, kMainWindowDesignHeight},
                          Case{"width huge", " 2E+09 ", " 6000 ", kMainWindowDesignWidth, kMainWindowDesignHeight},
                          Case{"height a pixel over", " 9000 ", " " + std::to_string(sh + 15) + " ",
                               kMainWindowDesignWidth, kMainWindowDesignHeight},
                          Case{"within the screen", " 9000 ", " 7000 ", 9000, 7000}}) {
        std::vector<std::string> lines = writtenDistinctLines();
        lines[26] = " 0 ";
        lines[27] = " 0 ";
        lines[28] = c.width;
        lines[29] = c.height;
        writeBytes(settingsFile(), crlf(lines));
        loadDefaults();
        readSettingsFile();
        EXPECT_EQ(f.width(), c.expectedWidth) << c.name;
        EXPECT_EQ(f.height(), c.expectedHeight) << c.name;
    }
}

// ---------------------------------------------------------------- the repair

TEST_F(SettingsFile, RepairCutsTo2001CharactersAndTurnsCommas) {
    std::string bytes;
    while (bytes.size() < 2500) bytes += " 1,5 \r\n";
    writeBytes(settingsFile(), bytes);
    repairSettingsFile();
    const std::string repaired = readBytes(settingsFile());
    ASSERT_EQ(repaired.size(), 2001u);
    std::string expected = bytes.substr(0, 2001);
    for (char& c : expected)
        if (c == ',') c = '.';
    EXPECT_EQ(repaired, expected);
}

TEST_F(SettingsFile, LinesBeyondTheCutReadAsMissing) {
    std::vector<std::string> lines = writtenDistinctLines();
    lines[14] = std::string(2100, 'x');  // a caption that pushes every later line past the cut
    writeBytes(settingsFile(), crlf(lines));
    loadDefaults();
    repairSettingsFile();
    const SettingsReadResult r = readSettingsFile();
    EXPECT_TRUE(f.widthOption.value());              // before the cut
    EXPECT_EQ(f.depthBox.text(), "410.5");
    EXPECT_EQ(driver().vas.text(), "210");      // after the cut: missing
    EXPECT_EQ(shell().showTipsAtStart, -1);
    EXPECT_FALSE(r.subMeasuresRead);
}

TEST_F(SettingsFile, RepairNeedsNoScratchFile) {
    writeBytes(settingsFile(), crlf({"True", " ,42 "}));
    // The program folder, where the shared scratch file lay, is now a file.
    fs::remove_all(data);
    writeBytes(data, "not a folder");
    repairSettingsFile();
    EXPECT_EQ(readBytes(settingsFile()), crlf({"True", " .42 "}));
    EXPECT_EQ(readBytes(data), "not a folder");
}

TEST_F(SettingsFile, RepairLeavesNoScratchFileBehind) {
    writeBytes(data / "ritning.tmp", "old scratch");
    writeBytes(settingsFile(), crlf({"True", " ,42 "}));
    repairSettingsFile();
    EXPECT_EQ(readBytes(data / "ritning.tmp"), "old scratch");
    EXPECT_EQ(readBytes(settingsFile()), crlf({"True", " .42 "}));
}

// A disk too full for the repaired file: the old file stays as it was.
TEST_F(SettingsFile, RepairKeepsTheOldFileWhenItCannotWrite) {
    const std::string old = crlf(writtenDistinctLines(','));
    writeBytes(settingsFile(), old);
    {
        const DiskFullBeyond full(100);
        repairSettingsFile();
    }
    EXPECT_EQ(readBytes(settingsFile()), old);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(config)) ++files;
    EXPECT_EQ(files, 1u);  // no half-written file left beside it
    // The reader repairs in memory all the same.
    loadDefaults();
    readSettingsFile();
    EXPECT_FLOAT_EQ(driver().qts, 0.42f);
    EXPECT_FLOAT_EQ(results().totalVolume, 61.25f);
}

// Settings that cannot be written at exit are said to be lost, naming the file, in the interface
// language; the old file stays as it was. (The cases stop any user, as a folder without write
// access does not.)
TEST_F(SettingsFile, SettingsThatCannotBeWrittenAtExitAreSaidToBeLost) {
    struct Case {
        const char* what;
        std::function<fs::path()> make;  // the settings path
        std::int16_t english;
        bool diskFull = false;
    };
    const Case cases[] = {
        {"a link loop",
         [&] {
             fs::create_symlink("quarnel2000.ini", config / "quarnel2000.ini");
             return config / "quarnel2000.ini";
         },
         -1},
        {"a folder that does not exist", [&] { return dir / "gone" / "quarnel2000.ini"; }, 0},
        {"a full disk",
         [&] {
             writeBytes(config / "quarnel2000.ini", "old settings\r\n");
             return config / "quarnel2000.ini";
         },
         0, true},
    };
    setDistinctDesign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(config);
        fs::create_directories(config);
        const fs::path path = c.make();
        shell().settingsPath = path.string();
        shell().englishUi = c.english;
        host.log.clear();
        {
            std::optional<DiskFullBeyond> full;
            if (c.diskFull) full.emplace(100);
            saveSettingsAtExit();
        }
        EXPECT_EQ(host.log, std::vector<std::string>{"msg:Quarnel 2000:" +
                                                     std::string(c.english ? "Could not save the settings in the file "
                                                                           : "Kunde inte spara inställningarna i filen ") +
                                                     path.string() + "."});
        if (c.diskFull) {
            EXPECT_EQ(readBytes(path), "old settings\r\n");
        }
    }

    // Settings that are written say nothing.
    fs::remove_all(config);
    fs::create_directories(config);
    shell().settingsPath = (config / "quarnel2000.ini").string();
    host.log.clear();
    saveSettingsAtExit();
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(crlfLines(readBytes(settingsFile())).size(), 77u);
}

TEST_F(SettingsFile, RepairLeavesARepairedFileUntouched) {
    writeBytes(settingsFile(), crlf({"True", " .42 "}));
    const auto stamp = fs::last_write_time(settingsFile());
    const auto links = fs::hard_link_count(settingsFile());
    fs::create_hard_link(settingsFile(), config / "link");  // a rewrite would break the link
    repairSettingsFile();
    EXPECT_EQ(fs::last_write_time(settingsFile()), stamp);
    EXPECT_EQ(fs::hard_link_count(settingsFile()), links + 1);
}
