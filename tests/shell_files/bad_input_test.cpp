// Outside files that are not what they claim to be: a box file or a settings file that is a pipe
// with no writer, a device that never ends, a folder or a huge file. Each reads at once: as a
// missing file, or as no more than the format's own lines.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "files_fixture.h"
#include "model/state.h"
#include "platform/files.h"
#include "shell/file_lines.h"
#include "forms/main_window.h"
#include "shell/shell.h"

using namespace q2k;
using namespace q2k::testing;

namespace {

// Something named as a file that no reader may take as one.
struct NotAFile {
    const char* label;
    std::function<fs::path(const fs::path& dir)> make;
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.label; }

const NotAFile kNotFiles[] = {
    {"PipeWithoutWriter",
     [](const fs::path& dir) {
         const fs::path p = dir / "pipe.box";
         ::mkfifo(p.c_str(), 0600);
         return p;
     }},
    {"EndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); }},
    {"Folder",
     [](const fs::path& dir) {
         const fs::path p = dir / "folder.box";
         fs::create_directories(p);
         return p;
     }},
};

class NotAFileTest : public FilesFixture, public ::testing::WithParamInterface<NotAFile> {};

// Named on the command line, it opens as a missing file does: every value stays.
TEST_P(NotAFileTest, AsTheBoxFileItReadsAsMissing) {
    setDistinctDesign();
    f.driverCountSpinner.setValue(driver().driverCount);
    f.boardThicknessSpinner.setValue(22);
    const auto before = snapshot(false);
    const fs::path p = GetParam().make(dir);
    shell().commandLineFile = p.string();
    openBox();
    EXPECT_EQ(snapshot(false), before);
    EXPECT_EQ(shell().commandLineFile, "");
    EXPECT_EQ(shell().loadingDone, -1);
}

// As the settings file, it reads as a missing settings file and the repair leaves it alone.
TEST_P(NotAFileTest, AsTheSettingsFileItReadsAsMissing) {
    const fs::path p = GetParam().make(dir);
    shell().settingsPath = p.string();
    const auto before = snapshot();
    repairSettingsFile();
    const SettingsReadResult r = readSettingsFile();
    EXPECT_FALSE(r.settingsRead);
    EXPECT_FALSE(r.subMeasuresRead);
    auto after = snapshot();
    EXPECT_EQ(after["tips"], "-1/0");  // no tips line: the tips window opens, as on a first run
    after["tips"] = before.at("tips");
    EXPECT_EQ(after, before);
    EXPECT_EQ(fs::is_regular_file(p), false);  // not replaced by the repair
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest, ::testing::ValuesIn(kNotFiles),
                         [](const ::testing::TestParamInfo<NotAFile>& info) {
                             return std::string(info.param.label);
                         });

// A box file of 64 good lines followed by 100 MB: the 64 lines are read, nothing more.
TEST_F(FilesFixture, AHugeBoxFileGivesItsSixtyFourLines) {
    setDistinctDesign();
    f.driverCountSpinner.setValue(driver().driverCount);
    f.boardThicknessSpinner.setValue(22);
    host.fileAnswers.push_back({(data / "good.box").string(), "good.box"});
    saveBox();
    const auto saved = snapshot(false);
    const std::string good = readBytes(data / "good.box");
    writeBytes(data / "huge.box", good);
    fs::resize_file(data / "huge.box", good.size() + 100u * 1024 * 1024);

    const std::optional<std::vector<std::string>> lines =
        filelines::repairedLines((data / "huge.box").string(), 64 * 1024, 64);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->size(), 64u);

    loadDefaults();
    f.driverCountSpinner.setValue(driver().driverCount);
    shell().commandLineFile = (data / "huge.box").string();
    openBox();
    auto opened = snapshot(false);
    EXPECT_EQ(opened.at("Text1"), saved.at("Text1"));
    EXPECT_EQ(opened.at("brand"), saved.at("brand"));
    EXPECT_EQ(opened.at("status"), saved.at("status"));
    EXPECT_EQ(opened.at("marks"), saved.at("marks"));
}

// 100 MB without a line end: the first line is no longer than 64 KiB, and the file is only
// that far read (the rest would otherwise become one enormous caption of a box).
TEST_F(FilesFixture, AHugeBoxFileWithoutLineEndsGivesOneBoundedLine) {
    writeBytes(data / "huge.box", "");
    fs::resize_file(data / "huge.box", 100u * 1024 * 1024);
    const std::optional<std::vector<std::string>> lines =
        filelines::repairedLines((data / "huge.box").string(), 64 * 1024, 64);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().size(), 64u * 1024);
}

}  // namespace
