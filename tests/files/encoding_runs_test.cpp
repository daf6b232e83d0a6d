// The code-page conversions copy runs of plain ASCII whole and look at the other characters one by
// one: a character at any place relative to the eight-byte steps of the run scan, between long
// runs or at either end, converts as it does alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;
using namespace ui;

namespace {

struct Letter {
    const char* name;
    const char* utf8;
    const char* cp1252;
};
void PrintTo(const Letter& l, std::ostream* os) { *os << l.name; }

class EncodingAtEveryOffset : public ::testing::TestWithParam<Letter> {};

TEST_P(EncodingAtEveryOffset, ConvertsAsItDoesAloneWhereverItStands) {
    const Letter& l = GetParam();
    for (std::size_t before = 0; before <= 17; ++before) {
        for (std::size_t after : {0u, 1u, 7u, 8u, 9u, 23u}) {
            const std::string a(before, 'a'), b(after, 'b');
            const std::string utf8 = a + l.utf8 + b;
            const std::string bytes = a + l.cp1252 + b;
            EXPECT_EQ(utf8ToCp1252(utf8), bytes) << before << " before, " << after << " after";
            if (std::string(l.cp1252) != "?") {
                EXPECT_EQ(cp1252ToUtf8(bytes), utf8) << before << ", " << after;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Letters, EncodingAtEveryOffset,
    ::testing::Values(Letter{"o_umlaut", "\xC3\xB6", "\xF6"}, Letter{"euro", "\xE2\x82\xAC", "\x80"},
                      Letter{"y_diaeresis_of_0x9F", "\xC5\xB8", "\x9F"}, Letter{"nbsp", "\xC2\xA0", "\xA0"},
                      Letter{"undefined_0x81", "\xC2\x81", "\x81"}, Letter{"arrow_not_in_page", "\xE2\x86\x92", "?"},
                      Letter{"stray_continuation", "\x80", "?"}, Letter{"cut_short_lead", "\xC3", "?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodingRuns, ManyLettersBetweenLongRunsKeepTheirOrder) {
    std::string utf8, bytes;
    for (int k = 0; k < 200; ++k) {
        const std::string run(static_cast<std::size_t>(k % 13), static_cast<char>('A' + k % 26));
        utf8 += run + (k % 2 ? "\xC3\xA5" : "\xE2\x80\x93");  // å, en dash
        bytes += run + (k % 2 ? "\xE5" : "\x96");
    }
    EXPECT_EQ(utf8ToCp1252(utf8), bytes);
    EXPECT_EQ(cp1252ToUtf8(bytes), utf8);
}

// ---------------------------------------------------------------------------------------
// A file written only when its content changes.

class WriteIfChanged : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = q2k::testing::freshCaseFolder("q2k-ifchanged-");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static ino_t inode(const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    static std::string bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(WriteIfChanged, TheSameTextLeavesTheFileAsItIs) {
    const fs::path p = dir_ / "quarnel.x";
    ASSERT_TRUE(writeTextFileIfChanged(p, "xof\r\nS\xC3\xB6\r\n"));
    const ino_t first = inode(p);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(writeTextFileIfChanged(p, "xof\r\nS\xC3\xB6\r\n"));
    EXPECT_EQ(inode(p), first);  // not replaced by a new file
    EXPECT_EQ(bytes(p), "xof\r\nS\xF6\r\n");
}

TEST_F(WriteIfChanged, AnyDifferenceReplacesTheFile) {
    struct Case {
        const char* name;
        std::string before;  // the bytes on disk
    };
    const std::string text = "xof 0303txt 0032\r\n24;\r\n";
    for (const Case& c : {Case{"longer", text + "x"}, Case{"shorter", text.substr(0, text.size() - 1)},
                          Case{"one byte changed", "xof 0303txt 0032\r\n25;\r\n"}, Case{"empty", ""}}) {
        const fs::path p = dir_ / "quarnel.x";
        {
            std::ofstream out(p, std::ios::binary | std::ios::trunc);
            out << c.before;
        }
        EXPECT_TRUE(writeTextFileIfChanged(p, text)) << c.name;
        EXPECT_EQ(bytes(p), text) << c.name;
    }
}

TEST_F(WriteIfChanged, AMissingFileIsWrittenAndAFolderInTheWayFails) {
    EXPECT_TRUE(writeTextFileIfChanged(dir_ / "new.x", "a\r\n"));
    EXPECT_EQ(bytes(dir_ / "new.x"), "a\r\n");
    fs::create_directories(dir_ / "folder.x");
    EXPECT_FALSE(writeTextFileIfChanged(dir_ / "folder.x", "a\r\n"));
}

}  // namespace
