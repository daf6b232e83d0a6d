// The readers take only regular files, and no more of them than asked: a pipe with no writer,
// a device that never ends, a folder and a huge file each read at once as what they are.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace {

class Reading : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = q2k::testing::freshCaseFolder("q2k-reading-");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path dir_;
};

// A pipe nobody writes to, a device and a folder: each reads as a missing file, at once (a pipe
// opened for reading would otherwise wait for a writer for ever).
TEST_F(Reading, AnythingButARegularFileReadsAsMissing) {
    const fs::path fifo = dir_ / "box.box";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir_ / "folder.box";
    fs::create_directories(folder);
    for (const fs::path& p : {fifo, fs::path("/dev/zero"), fs::path("/dev/null"), folder}) {
        EXPECT_EQ(ui::readFileBytes(p), std::nullopt) << p;
        EXPECT_EQ(ui::readTextFile(p), std::nullopt) << p;
        EXPECT_EQ(ui::readLines(p), std::nullopt) << p;
    }
    EXPECT_EQ(ui::readLines(dir_ / "missing.box"), std::nullopt);
}

TEST_F(Reading, ALinkToARegularFileIsRead) {
    const fs::path target = write("target.box", "a\r\nb\r\n");
    const fs::path link = dir_ / "link.box";
    fs::create_symlink(target, link);
    EXPECT_EQ(ui::readLines(link), (std::vector<std::string>{"a", "b"}));
}

struct BoundCase {
    const char* label;
    std::string bytes;
    std::size_t maxLines, maxBytes;
    std::string expectedBytes;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.label; }

class ReadingBounds : public Reading, public ::testing::WithParamInterface<BoundCase> {};

// The bytes stop after the line end of the last line asked for (a CR LF is one line end), or at
// the byte bound, whichever comes first.
TEST_P(ReadingBounds, StopAtTheFirstBound) {
    const BoundCase& c = GetParam();
    const fs::path p = write("f.box", c.bytes);
    EXPECT_EQ(ui::readFileBytes(p, c.maxBytes, c.maxLines), c.expectedBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingBounds,
    ::testing::Values(
        BoundCase{"WholeFile", "a\r\nb\r\nc", ui::kWholeFile, ui::kWholeFile, "a\r\nb\r\nc"},
        BoundCase{"TwoCrLfLines", "a\r\nb\r\nc\r\n", 2, ui::kWholeFile, "a\r\nb\r\n"},
        BoundCase{"LoneLfAndCr", "a\nb\rc\n", 2, ui::kWholeFile, "a\nb\r"},
        BoundCase{"EmptyLinesCount", "\r\n\r\n\r\nx", 2, ui::kWholeFile, "\r\n\r\n"},
        BoundCase{"FewerLinesThanAsked", "a\r\nb", 64, ui::kWholeFile, "a\r\nb"},
        BoundCase{"ByteBoundFirst", "0123456789\r\n", 64, 4, "0123"},
        BoundCase{"LineBoundFirst", "01\r\n23456789", 1, 8, "01\r\n"},
        BoundCase{"NothingAsked", "abc", ui::kWholeFile, 0, ""}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.label); });

// The readers read in blocks of 64 KiB: a CR LF split between two blocks is still one line end.
TEST_F(Reading, ACrLfAcrossTwoBlocksIsOneLineEnd) {
    const std::string first(65535, 'a');
    const fs::path p = write("f.box", first + "\r\nb\r\nc\r\n");
    const std::optional<std::vector<std::string>> lines = ui::readLines(p, 2);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string>{first, "b"}));
}

// A file of 100 MB gives no more than asked of it.
TEST_F(Reading, AHugeFileGivesOnlyWhatIsAsked) {
    const fs::path p = write("huge.box", "");
    fs::resize_file(p, 100u * 1024 * 1024);  // no line ends in it at all
    const std::optional<std::vector<std::string>> lines = ui::readLines(p, 64, 64 * 1024);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().size(), 64u * 1024);
}

TEST_F(Reading, LinesAreCutToTheNumberAsked) {
    std::string text;
    for (int k = 1; k <= 70; ++k) text += std::to_string(k) + "\r\n";
    const fs::path p = write("f.box", text);
    const std::optional<std::vector<std::string>> lines = ui::readLines(p, 64);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 64u);
    EXPECT_EQ(lines->back(), "64");
}

}  // namespace
