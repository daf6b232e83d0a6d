// A fresh settings folder and program folder per case, the main window headless with the load's
// defaults, and the controls' own handlers detached, so each case sees only what the file
// routines do. Helpers to write and read files as raw bytes, and a snapshot of everything the
// settings and box files carry.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "shell/shell.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k::testing {

namespace fs = std::filesystem;

// Binary mode writes the bytes exactly as given, with no newline translation, and trunc replaces
// any earlier content; if the file cannot be opened, nothing is written and nothing is reported.
inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads the whole file unchanged, so CR LF pairs and single-byte characters come back as written;
// a missing file gives an empty string.
inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines joined with CR LF, each ended by one.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    // Each line gets its own CR LF, so {"a", "b"} gives "a\r\nb\r\n" and an empty list gives an
    // empty string.
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The file's lines (split at CR LF only, to see exactly what was written).
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final CR LF adds no empty last line, so "a\r\nb\r\n" gives {"a", "b"}; an empty line
    // inside the file is kept, so "\r\n\r\n" gives {"", ""}.
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        // Text after the last CR LF, with no ending of its own, still becomes the final line; a
        // lone LF stays inside its line.
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        // Skips both characters of the CR LF pair.
        start = end + 2;
    }
    return lines;
}

class FilesFixture : public MainWindowTest {
protected:
    // Installed as the platform host in SetUp and removed in TearDown; the tests read the messages
    // it logs.
    ui::ScriptedHost host;
    TempFolders folders;
    // The temporary root, its settings folder and its program folder, copied from folders once it
    // is created.
    fs::path dir;
    fs::path config;
    fs::path data;

    void SetUp() override {
        folders.create("q2k-shell-files-");
        dir = folders.root();
        config = folders.config();
        data = folders.data();
        ui::setHost(&host);
        // The writer uses the point as the decimal mark unless a test sets the regional mark
        // itself.
        setRegionalDecimalMark('.');
        // This is set before loadDefaults, which keeps the path through its reset.
        shell().settingsPath = (ui::windowsDirectory() / "quarnel2000.ini").string();

        // Handlers are detached before loadDefaults sets any control, so setting a value runs none
        // of the controls' own reactions.
        detachHandlers(f, {.frame = true, .texts = true, .spinners = true, .options = true, .check1 = true});
        f.onUnload = nullptr;
        for (ui::Spinner* s : {&f.driverCountSpinner, &f.boardThicknessSpinner}) s->onChange = nullptr;
        loadDefaults();
    }

    // The design state and the controls as the load leaves them before any file is read.
    void loadDefaults() {
        // resetDesignState may replace the settings path, so the path is saved first and restored
        // after it; a test that moves the file keeps its own path.
        const std::string settingsPath = shell().settingsPath;
        resetDesignState();
        shell().settingsPath = settingsPath;
        // Zero selects the Swedish texts, as the exit-message test checks.
        shell().englishUi = 0;
        f.setWindowState(ui::WindowState::Normal);
        f.setGeometry({0, 0, 8160, 6000});
        f.filterViewCheck.setValue(0);
        f.filterViewButton.setBorderStyle(0);
        applyLoadMarks();
        applyLoadTexts();
        f.heightBox.setEnabled(true);
        f.widthBox.setEnabled(true);
        // Only the depth box starts disabled; setDistinctDesign reverses this so the enabled flags
        // differ.
        f.depthBox.setEnabled(false);
        f.extraLengthBox.setEnabled(true);
        f.setCaption("Namnlös");
        f.tag = "";
        f.statusBar.setText("");
        f.totalVolumeLabel.setCaption(" Vbtot:");
    }

    void TearDown() override {
        ui::setHost(nullptr);
        std::error_code ec;
        // The process leaves the temporary folders before they are removed; the error code lets a
        // failure here pass silently.
        fs::current_path(fs::temp_directory_path(), ec);  // out of the folders before they go
        folders.remove();
    }

    fs::path settingsFile() const { return fs::path(shell().settingsPath); }

    // A design unlike the defaults in every value the files carry.
    void setDistinctDesign() {
        // Several box values are texts with a leading blank, such as " 650", so a read-back shows
        // the reader dropping that blank. The brand and title hold non-ASCII letters to test
        // single-byte text.
        f.widthOption.setValue(true);
        box().baffleType1 = 0;
        box().baffleType2 = -1;
        box().baffleType3 = 0;
        f.heightBox.setText("450");
        f.widthBox.setText("650");
        f.depthBox.setText("410.5");
        f.extraLengthBox.setText("80");
        f.heightBox.setEnabled(true);
        f.widthBox.setEnabled(false);
        f.depthBox.setEnabled(true);
        f.extraLengthBox.setEnabled(true);
        f.setCaption("Min låda.box");
        box().boxWidth = " 650";
        box().boxHeight = " 450";
        box().extraLength = " 80";
        driver().vas = "123.4";
        driver().fs = "31";
        box().f3dB = " 38.5";
        box().port2Count = " 2";
        box().port2Diameter = "103";
        box().port1Count = " 3";
        box().port1Diameter = "70";
        f.setGeometry({1230, 915, 9060, 7020});
        f.setWindowState(ui::WindowState::Maximized);
        box().setType(BoxType::TwoChamberIsobaric);
        driver().driverSizeInch = 10;
        driver().qts = 0.42f;
        driver().driverCount = 4;
        // Checks only the small-room item of the listening-space menu, so the group's marks differ
        // from the defaults.
        checkOnly(f.listeningSpaceMenu, f.smallRoomItem);
        results().fb1 = 33;
        results().fb2 = 66;
        shell().showTipsAtStart = 0;
        shell().tipNumber = 7;
        checkOnly(f.musicMenu, f.deepBassItem);
        driver().speakerBrand = "Ångström";
        driver().speakerFileTitle = "ÅS10 €";
        box().materialThickness = "22";
        results().totalVolume = 61.25f;
        results().chamber1Volume = 40;
        results().chamber2Volume = 21;
        results().baseFb1 = 34;
        results().baseFb2 = 68;
        results().port2Length = 12;
        results().port1Length = 23;
        box().lockedLitres = 150;
        f.totalVolumeLabel.setCaption("Vbtot: 61");
        f.statusBar.setText("Tvåkammars isobarik totalvolym 61 l. Qtc .71 SPL 121 dB");
        driver().subT1 = 255.5f;
        driver().subT2 = 10;
        driver().subD1 = 100;
        driver().subM1 = 150;
        shell().printDrawingTicked = 1;
        shell().printCalculationTicked = 0;
        shell().printTipsTicked = 1;
        // Switches the unit to inch, so the unit flags differ from the millimetre default.
        checkOnly(f.optionsMenu, f.inchItem);
    }

    // Everything the settings file carries, as texts. Design values held as text or number
    // are compared by their number (a text read back loses the blanks before it).
    std::map<std::string, std::string> snapshot(bool withWindow = true) {
        std::map<std::string, std::string> s;
        // Flags become "T" or "F", and numbers go through numberText. A box value such as " 650",
        // read back as "650 ", then compares equal by its number.
        auto flag = [](bool b) { return std::string(b ? "T" : "F"); };
        auto num = [](const TextOrNumber& v) { return numberText(v.value()); };
        s["Option1"] = flag(f.depthOption.value());
        s["Option3"] = flag(f.widthOption.value());
        s["Option4"] = flag(f.heightOption.value());
        // The three baffle values are joined with no separator, so 0, -1 and 0 give "0-10".
        s["baffle"] = std::to_string(box().baffleType1) + std::to_string(box().baffleType2) +
                      std::to_string(box().baffleType3);
        s["Text1"] = f.heightBox.text();
        s["Text2"] = f.widthBox.text();
        s["Text3"] = f.depthBox.text();
        s["Text4"] = f.extraLengthBox.text();
        // Four letters, one for each measure box in the order height, width, depth, extra length;
        // the defaults give "TTFT".
        s["enabled"] = flag(f.heightBox.enabled()) + flag(f.widthBox.enabled()) + flag(f.depthBox.enabled()) +
                       flag(f.extraLengthBox.enabled());
        s["boxWidth"] = num(box().boxWidth);
        s["boxHeight"] = num(box().boxHeight);
        s["extraLength"] = num(box().extraLength);
        s["vas"] = driver().vas.text();
        s["fs"] = driver().fs.text();
        s["f3dB"] = box().f3dB.text();
        // The four port values are joined in the order port1Count, port1Diameter, port2Count,
        // port2Diameter.
        s["ports"] = num(box().port1Count) + num(box().port1Diameter) + num(box().port2Count) +
                     num(box().port2Diameter);
        s["boxType"] = std::to_string(box().boxType);
        s["size"] = std::to_string(driver().driverSizeInch);
        s["qts"] = numberText(driver().qts);
        s["count"] = std::to_string(driver().driverCount);
        std::string marks;
        for (ui::MenuItem* m :
             {&f.givenF3dBItem, &f.smallCarItem, &f.sedanCarItem, &f.combiCoupeItem, &f.stationWagonItem,
              &f.vanItem, &f.smallRoomItem, &f.largeRoomItem, &f.lockedVolumeItem, &f.hardRockItem,
              &f.discoItem, &f.allRoundItem, &f.deepBassItem})
            marks += flag(m->checked());
        s["marks"] = marks;
        s["fb"] = std::to_string(results().fb1) + "/" + std::to_string(results().fb2) + "/" +
                  std::to_string(results().baseFb1) + "/" + std::to_string(results().baseFb2);
        s["brand"] = driver().speakerBrand;
        s["title"] = driver().speakerFileTitle;
        s["thickness"] = box().materialThickness;
        s["volumes"] = numberText(results().totalVolume) + "/" + std::to_string(results().chamber1Volume) +
                       "/" + std::to_string(results().chamber2Volume);
        s["portLengths"] = std::to_string(results().port1Length) + "/" + std::to_string(results().port2Length);
        s["locked"] = std::to_string(box().lockedLitres);
        s["Label13"] = f.totalVolumeLabel.caption();
        s["status"] = f.statusBar.text();
        s["sub"] = numberText(driver().subT1) + numberText(driver().subT2) + numberText(driver().subD1) +
                   numberText(driver().subM1);
        // With withWindow false, the caption, geometry, window state, tips, print ticks and unit
        // marks are left out, so only the design values are compared.
        if (withWindow) {
            s["caption"] = f.caption();
            const ui::Rect g = f.geometry();
            // Left, top, width and height are joined with the window state as an integer; a
            // maximised window adds the state value to the end.
            s["window"] = std::to_string(g.left) + "," + std::to_string(g.top) + "," + std::to_string(g.width) +
                          "," + std::to_string(g.height) + "," +
                          std::to_string(static_cast<int>(f.windowState()));
            s["tips"] = std::to_string(shell().showTipsAtStart) + "/" + std::to_string(shell().tipNumber);
            s["print"] = std::to_string(shell().printDrawingTicked) +
                         std::to_string(shell().printCalculationTicked) + std::to_string(shell().printTipsTicked);
            s["unit"] = flag(f.millimetreItem.checked()) + flag(f.inchItem.checked());
        }
        return s;
    }
};

}  // namespace q2k::testing
