// A fresh program folder, the design state at its defaults and the main window's request word
// chosen per case; helpers to split the drawing file into its lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/drawing_file.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "forms/main_window.h"
#include "tests/support/main_window.h"
#include "tests/support/temp_folders.h"

namespace q2k::testing {

// The lines of a text whose every line ends with CR LF; a line end of any other kind fails.
inline std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text does not end with CR LF: " << text.substr(start);
            lines.push_back(text.substr(start));
            break;
        }
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone line break in " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// No handler is detached: the window is never shown and no control is written.
class DrawingFileFixture : public MainWindowTest {
protected:
    TempFolders folders_;

    void SetUp() override {
        folders_.create("q2k-dxf-");
        resetDesignState();
        setRegionalDecimalMark('.');
        f.tag.clear();
        f.inchItem.setChecked(false);
        f.millimetreItem.setChecked(true);
        box().boxWidth = "600";
        resetDrawingExtents();
    }

    void TearDown() override {
        f.tag.clear();
        setRegionalDecimalMark('.');
        folders_.remove();
    }

    std::filesystem::path programFile(const char* name) const { return folders_.data() / name; }

    void useDxf() { f.tag = std::string(MainWindowTag::DxfExport); }
    void useCompact() { f.tag.clear(); }

    void setQuad(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                 std::int32_t y3, std::int32_t x4, std::int32_t y4) {
        GeometryQuad& g = drawing().geometryPoints;
        g[1] = {x1, y1};
        g[2] = {x2, y2};
        g[3] = {x3, y3};
        g[4] = {x4, y4};
    }
};

}  // namespace q2k::testing
