// A drawing file open in memory with a box designed; its records read back for the checks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/enums.h"
#include "model/state.h"
#include "platform/files.h"
#include "forms/main_window.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k::testing {

// One record of the drawing file: its name and the items that follow it up to the next record.
struct Record {
    std::string name;
    std::vector<std::string> items;
};

inline bool isRecordName(const std::string& line, bool dxf) {
    static const std::vector<std::string> compact{"LINE", "TEXT", "POLYLINE", "VERTEX", "CIRCLE"};
    static const std::vector<std::string> full{"LINE",   "TEXT",   "POLYLINE", "VERTEX", "CIRCLE",
                                               "SOLID",  "BLOCK",  "ENDBLK",   "SEQEND"};
    const auto& names = dxf ? full : compact;
    return std::find(names.begin(), names.end(), line) != names.end();
}

// Splits the file into its lines (each must end with CR LF) and the lines into records. In the
// DXF form a record name follows the group code "0" that ends the record before it; the compact
// form has no group codes, and a text record's text is taken as an item (it never equals a
// record name in these drawings).
inline std::vector<Record> parseRecords(const std::string& text, bool dxf) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at the end of the file";
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    std::vector<Record> records;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool starts = dxf ? (i == 0 || lines[i - 1] == "0") && isRecordName(lines[i], true)
                                : isRecordName(lines[i], false) && !(records.size() && records.back().name == "TEXT" &&
                                                                     records.back().items.empty());
        if (starts) records.push_back({lines[i], {}});
        else if (!records.empty()) records.back().items.push_back(lines[i]);
    }
    return records;
}

// A compact record in one line: "POLYLINE (0,-650) (0,-288) ...", "TEXT ' 462' 181,-725",
// "CIRCLE 484,133.333333333333,35", "LINE 0,-730 462,-730". Print items lose their outer blanks.
inline std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The compact records as short descriptions, VERTEX records folded into their polyline.
inline std::vector<std::string> describe(const std::vector<Record>& records) {
    std::vector<std::string> out;
    for (const Record& r : records) {
        const auto item = [&](std::size_t k) { return k < r.items.size() ? trimmed(r.items[k]) : std::string("?"); };
        if (r.name == "POLYLINE") {
            out.push_back("POLYLINE");
        } else if (r.name == "VERTEX") {
            if (out.empty()) out.push_back("VERTEX");
            out.back() += " (" + item(0) + "," + item(1) + ")";
        } else if (r.name == "TEXT") {
            out.push_back("TEXT '" + (r.items.empty() ? std::string() : r.items[0]) + "' " + item(1) + "," + item(2));
        } else if (r.name == "LINE") {
            out.push_back("LINE " + item(0) + "," + item(1) + " " + item(2) + "," + item(3));
        } else if (r.name == "CIRCLE") {
            out.push_back("CIRCLE " + item(0) + "," + item(1) + "," + item(2));
        } else {
            out.push_back(r.name);
        }
    }
    return out;
}

inline std::vector<std::string> only(const std::vector<std::string>& described, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : described)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

class DrawingFixture : public MainWindowTest {
protected:
    TempFolders folders_;
    std::unique_ptr<DrawingFileWriter> file_;

    void SetUp() override {
        folders_.create("q2k-parts-");

        resetDesignState();
        detachHandlers(f, {.texts = true});  // the window's own handlers stay; it is never shown
        f.inchItem.setChecked(false);
        f.millimetreItem.setChecked(true);
        f.tag = "";
        shell().englishUi = 0;

        // A rectangular box 600 wide, 400 high and 500 deep of 19 mm boards, chamber 1 of 50 l.
        setBox(BoxType::Vented, "600", "400", "500", "0");
        setBaffle(BafflePlacement::Type1);
        driver().driverUnits = 1;
        driver().subT1 = 306;
        results().chamber1Volume = 50;
        results().chamber2Volume = 20;
        results().totalVolume = 70;
        results().port1Length = 10;
        results().port2Length = 10;
        box().port1Count = 1;
        box().port1Diameter = 70;
        box().port2Count = 1;
        box().port2Diameter = 70;
        resetDrawingExtents();
    }

    void TearDown() override {
        file_.reset();
        folders_.remove();
    }

    void setBox(BoxType type, const std::string& w, const std::string& h, const std::string& depth,
                const std::string& extra) {
        box().setType(type);
        box().boxWidth = w;
        box().boxHeight = h;
        f.depthBox.setText(depth);
        box().extraLength = extra;
        box().materialThickness = "19";
    }

    // Opens the drawing file: the compact form, or the DXF form behind a small template.
    void open(bool dxf = false) {
        if (dxf) {
            std::ofstream(ui::programFolder() / "header.dll", std::ios::binary) << "0\r\nSECTION\r\n0\r\n";
            f.tag = std::string(MainWindowTag::DxfExport);
        }
        file_ = std::make_unique<DrawingFileWriter>();
    }

    std::string written() const { return file_->text(); }
    std::vector<Record> records(bool dxf = false) const {
        std::string text = file_->text();
        if (dxf) text = text.substr(text.find("0\r\nSECTION\r\n0\r\n") + 15);
        return parseRecords(text, dxf);
    }
    std::vector<std::string> described() const { return describe(records()); }
};

}  // namespace q2k::testing
