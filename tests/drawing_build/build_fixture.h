// The main window (headless, visible) with one vented box designed, its program folder and its
// settings folder fresh temporary folders; the controls' own handlers are detached, so that each
// case sees only what the drawing build does. Reading helpers for both forms of the drawing file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k::testing {

// The template of the line-by-line case: short, so that the expected file stays readable.
inline constexpr const char* kSmallTemplate =
    "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\n";
inline constexpr const char* kSummary = "Vb1= 70 l Fb1= 35 Hz Qtc= .7 Grad 90% F3= 40 Hz Spl= 92 dB";

// One record of the compact form.
struct CompactRecord {
    std::string kind;                // LINE, TEXT, POLYLINE, CIRCLE
    std::string text;                // TEXT only
    std::vector<double> values;      // LINE x1 y1 x2 y2; TEXT x y; POLYLINE x1 y1 .. x4 y4; CIRCLE x y r
};

class BuildFixture : public MainWindowTest {
protected:
    TempFolders folders_;

    void SetUp() override {
        folders_.create("q2k-build-");
        setRegionalDecimalMark('.');
        ui::setFixedToday({2001, 5, 18});

        resetDesignState();
        detachHandlers(f, {.frame = true, .texts = true});
        f.redrawTimer.onTimer = nullptr;
        f.inchItem.setChecked(false);
        f.millimetreItem.setChecked(true);
        f.filterViewCheck.setValue(0);
        f.tag = "";

        // A vented box as the program starts with it: two 12-inch drivers, one unit each.
        setBox(BoxType::Vented, "800", "480", "500", "100");
        setBaffle(BafflePlacement::Type1);
        box().materialThickness = "19";
        box().port1Count = 1;
        box().port1Diameter = 70;
        box().f3dB = "40";
        driver().driverUnits = 2;
        results().chamber1Volume = 70;
        results().chamber2Volume = 20;
        results().totalVolume = 70;
        results().port1Length = 10;
        results().port2Length = 10;
        driver().speakerBrand = "RQN";
        driver().speakerFileTitle = "Bas12.spc";
        owner().userCompany = "Ljud AB";
        owner().userName = "Anna Berg";
        owner().userStreet = "Storgatan 1";
        owner().userPostal = "123 45 Tregolt";
        shell().englishUi = 0;
        shell().loadingDone = -1;
        f.statusBar.setText(kSummary);
        f.show();
    }

    void TearDown() override {
        setRegionalDecimalMark('.');
        ui::clearFixedClock();
        folders_.remove();
    }

    void setBox(BoxType type, const char* width, const char* height, const char* depth, const char* extra) {
        box().setType(type);
        setDimensions(depth, width, height, extra);
    }

    std::filesystem::path programFile(const char* name) const { return folders_.data() / name; }

    void writeTemplate(const std::string& text) {
        std::ofstream out(programFile("header.dll"), std::ios::binary | std::ios::trunc);
        out << text;
    }

    static std::string readBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The lines of a file (bytes as stored), split at CR LF; a file not ended by CR LF gets its
    // last line marked so that the comparison shows it.
    static std::vector<std::string> fileLines(const std::filesystem::path& p) {
        const std::string bytes = readBytes(p);
        std::vector<std::string> lines;
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", pos);
            if (end == std::string::npos) {
                lines.push_back(bytes.substr(pos) + "<no CR LF>");
                break;
            }
            lines.push_back(bytes.substr(pos, end - pos));
            pos = end + 2;
        }
        return lines;
    }

    // The export command, as the menu item runs it.
    void exportDxf() { f.exportDxfItem.userClick(); }

    // A build in the compact form (preview and printout), read back.
    std::vector<CompactRecord> buildCompact() {
        f.tag = "";
        buildDrawingFile();
        return readCompact(programFile("ritning.dxf"));
    }

    static std::vector<CompactRecord> readCompact(const std::filesystem::path& p) {
        std::vector<CompactRecord> records;
        const std::vector<std::string> lines = fileLines(p);
        std::size_t i = 0;
        auto number = [&]() { return leadingNumber(lines.at(i++)); };
        while (i < lines.size()) {
            CompactRecord r;
            r.kind = lines.at(i++);
            if (r.kind == "LINE") {
                for (int k = 0; k < 4; ++k) r.values.push_back(number());
            } else if (r.kind == "TEXT") {
                r.text = ui::cp1252ToUtf8(lines.at(i++));
                r.values.push_back(number());
                r.values.push_back(number());
            } else if (r.kind == "POLYLINE") {
                for (int k = 0; k < 4; ++k) {
                    EXPECT_EQ(lines.at(i++), "VERTEX");
                    r.values.push_back(number());
                    r.values.push_back(number());
                }
            } else if (r.kind == "CIRCLE") {
                for (int k = 0; k < 3; ++k) r.values.push_back(number());
            } else {
                ADD_FAILURE() << "unknown compact record '" << r.kind << "' at line " << i;
                break;
            }
            records.push_back(r);
        }
        return records;
    }

    static std::vector<std::string> texts(const std::vector<CompactRecord>& records) {
        std::vector<std::string> out;
        for (const CompactRecord& r : records)
            if (r.kind == "TEXT") out.push_back(r.text);
        return out;
    }
};

}  // namespace q2k::testing
