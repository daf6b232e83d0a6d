/*
 * Checks the file layer: code page conversions, atomic writes of text and lines, reading and
 * splitting at line ends, the folder locations from overrides or XDG variables, the print and
 * write forms of numbers under the regional decimal mark, and the splitting of a line into fields.
 * The Files fixture gives each case an empty folder named by process id and case name. It saves
 * the regional decimal mark before the case and puts it back afterwards. It also clears the folder
 * overrides and gives the owner full rights on the folder again, so the folder can be removed even
 * after a case that made it read-only.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/numbers.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using namespace ui;

namespace {

// Reads in binary mode, so no line-end translation happens and the bytes compare exactly as they
// lie on disk.
std::string rawBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary and truncating by default, so the file holds exactly these bytes, CR and LF included.
void writeRaw(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A fresh folder per case, used as both places.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and case name keep parallel runs and separate cases out of each other's
        // folders; any folder left from an earlier run is removed first.
        dir_ = fs::temp_directory_path() /
               ("q2k-files-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The decimal mark is global state that PrintAndWriteForms changes; it is saved here so
        // later cases start from the same mark.
        savedMark_ = q2k::regionalDecimalMark();
    }
    void TearDown() override {
        setFolders({}, {});
        q2k::setRegionalDecimalMark(savedMark_);
        std::error_code ec;
        // FailedWriteLeavesTheOldFileWhole may leave the folder without write permission; the
        // rights are added back so remove_all can delete its entries. The error_code forms keep
        // teardown from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    // Returns names only, in directory order (unspecified), and is used to prove no scratch file
    // was left behind.
    std::vector<fs::path> entries() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
        return out;
    }
    fs::path dir_;
    char savedMark_ = '.';
};

}  // namespace

TEST(Encoding, Cp1252OfSwedishLettersIsOneByte) {
    EXPECT_EQ(utf8ToCp1252("\xC3\xB6"), "\xF6");  // ö
    EXPECT_EQ(cp1252ToUtf8("\xF6"), "\xC3\xB6");
    EXPECT_EQ(utf8ToCp1252("L\xC3\xA5" "dtyp"), "L\xE5" "dtyp");  // Lådtyp
    EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");             // €
    EXPECT_EQ(utf8ToCp1252("\xC2\xB5"), "\xB5");                 // µ
    EXPECT_EQ(cp1252ToUtf8("\x9F"), "\xC5\xB8");                 // Ÿ
}

// Every byte 0x00 to 0xFF must come back unchanged from UTF-8, so each code-page byte, even one
// with no defined letter, maps to its own UTF-8 form.
TEST(Encoding, AllBytesRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

// A whole valid character outside the page, even a four-byte one, becomes a single "?", while the
// two bytes of the overlong form give one "?" each.
TEST(Encoding, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("a\xE2\x86\x92" "b"), "a?b");        // → not in the code page
    EXPECT_EQ(utf8ToCp1252("\xF0\x9F\x94\x8A"), "?");           // a 4-byte character
    EXPECT_EQ(utf8ToCp1252("x\xC3"), "x?");                      // cut short
    EXPECT_EQ(utf8ToCp1252("\x80z"), "?z");                      // stray continuation byte
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "??");                   // overlong form
}

TEST_F(Files, WriteLinesEndsEveryLineWithCrLfInCp1252) {
    const fs::path p = dir_ / "quarnel2000.ini";
    // The empty last string still gets its own CRLF, so four lines end in four CRLF pairs and the
    // file ends "\r\n\r\n".
    ASSERT_TRUE(writeLinesAtomic(p, {"True", " 12 ", "Sk\xC3\xB6n", ""}));
    EXPECT_EQ(rawBytes(p), "True\r\n 12 \r\nSk\xF6n\r\n\r\n");
    EXPECT_EQ(entries(), std::vector<fs::path>{"quarnel2000.ini"});  // no scratch left
}

TEST_F(Files, WriteReplacesTheOldFileAndKeepsItsPermissions) {
    const fs::path p = dir_ / "a.box";
    writeRaw(p, "old");
    // Narrowed to owner read and write so the check shows the new file took over the old mode
    // rather than getting a default one.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeTextFileAtomic(p, "new"));
    EXPECT_EQ(rawBytes(p), "new");
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, FailedWriteLeavesTheOldFileWhole) {
    // A parent that is a file cannot hold a new file, for root too.
    const fs::path blocker = dir_ / "blocker";
    writeRaw(blocker, "x");
    // Writing fails because the parent path is a regular file.
    EXPECT_FALSE(writeTextFileAtomic(blocker / "child.ini", "data"));

    // A folder without write permission (ignored when running as root).
    const fs::path p = dir_ / "keep.ini";
    writeRaw(p, "old contents\r\n");
    // Root ignores permission bits, so this step runs only for other users, and the folder's
    // rights are given back at once so the next steps can create entries.
    if (::geteuid() != 0) {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(writeTextFileAtomic(p, "new"));
        fs::permissions(dir_, fs::perms::owner_all);
    }
    // A path that is a folder cannot be replaced either.
    fs::create_directory(dir_ / "folder");
    EXPECT_FALSE(writeTextFileAtomic(dir_ / "folder", "new"));
    EXPECT_EQ(rawBytes(p), "old contents\r\n");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    // Nothing but what was there.
    EXPECT_EQ(entries().size(), 3u);
}

TEST_F(Files, WriteThroughASymbolicLinkKeepsTheLink) {
    const fs::path real = dir_ / "real.ini";
    const fs::path link = dir_ / "link.ini";
    writeRaw(real, "old");
    fs::create_symlink(real, link);
    // The write goes to the link's target, and the link itself must stay a symbolic link rather
    // than become a regular file.
    ASSERT_TRUE(writeTextFileAtomic(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(rawBytes(real), "new");
}

TEST_F(Files, ReadDecodesAndSplitsAtEveryLineEnd) {
    const fs::path p = dir_ / "x.spc";
    // Mixes CRLF, a bare LF, a bare CR, an empty line and an unterminated last line with byte
    // 0xE4. readTextFile decodes it but keeps the line ends, and readLines splits at each of the
    // three kinds.
    writeRaw(p, "210\r\n25\n12\r.35\r\n\r\nsl\xE4pp");
    EXPECT_EQ(readTextFile(p), std::optional<std::string>("210\r\n25\n12\r.35\r\n\r\nsl\xC3\xA4pp"));
    const std::vector<std::string> expected = {"210", "25", "12", ".35", "", "sl\xC3\xA4pp"};
    EXPECT_EQ(readLines(p), expected);

    writeRaw(p, "a\r\nb\r\n");
    // A final line end adds no empty line. An empty file gives an empty list, not nullopt. Only a
    // missing file gives nullopt.
    EXPECT_EQ(readLines(p), (std::vector<std::string>{"a", "b"}));
    writeRaw(p, "");
    EXPECT_EQ(readLines(p), std::vector<std::string>{});
    EXPECT_EQ(readTextFile(dir_ / "missing"), std::nullopt);
    EXPECT_EQ(readLines(dir_ / "missing"), std::nullopt);
}

TEST_F(Files, FoldersFollowTheOverrides) {
    // The overridden folders are created when they are asked for, and cDrive resolves to the same
    // place as programFolder.
    setFolders(dir_ / "config", dir_ / "data" / "quarnel2000");
    EXPECT_EQ(windowsDirectory(), dir_ / "config");
    EXPECT_EQ(programFolder(), dir_ / "data" / "quarnel2000");
    EXPECT_EQ(cDrive(), programFolder());
    EXPECT_TRUE(fs::is_directory(dir_ / "config"));
    EXPECT_TRUE(fs::is_directory(dir_ / "data" / "quarnel2000"));
}

TEST_F(Files, FoldersComeFromTheXdgVariables) {
    // Put the environment back at the end, for the cases that run after this one.
    struct Restore {
        std::vector<std::pair<std::string, std::optional<std::string>>> saved;
        Restore() {
            for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"}) {
                const char* v = std::getenv(name);
                saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            }
        }
        ~Restore() {
            for (const auto& [name, value] : saved) {
                if (value)
                    ::setenv(name.c_str(), value->c_str(), 1);
                else
                    ::unsetenv(name.c_str());
            }
        }
    } restore;
    ::setenv("XDG_CONFIG_HOME", (dir_ / "cfg").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "share").c_str(), 1);
    EXPECT_EQ(windowsDirectory(), dir_ / "cfg");
    EXPECT_EQ(programFolder(), dir_ / "share" / "quarnel2000");
    EXPECT_TRUE(fs::is_directory(dir_ / "share" / "quarnel2000"));
    // A relative value is not a valid base folder: the home folder's default is used.
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // A relative XDG_DATA_HOME is ignored, so the data folder falls back to HOME/.local/share;
    // with XDG_CONFIG_HOME unset, the config folder is HOME/.config.
    EXPECT_EQ(programFolder(), dir_ / "home" / ".local" / "share" / "quarnel2000");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(windowsDirectory(), dir_ / "home" / ".config");
}

TEST_F(Files, PrintAndWriteForms) {
    // With ',' as the mark, numbers print with a blank before a non-negative value and one after
    // every value, and without a leading zero: 0.35 gives " ,35 ", -80 gives "-80 ". Text prints
    // as it is.
    q2k::setRegionalDecimalMark(',');
    EXPECT_EQ(printForm(12), " 12 ");
    EXPECT_EQ(printForm(static_cast<std::int16_t>(-80)), "-80 ");
    EXPECT_EQ(printForm(0.35f), " ,35 ");
    EXPECT_EQ(printForm(612.5), " 612,5 ");
    EXPECT_EQ(printForm("Namnl\xC3\xB6s"), "Namnl\xC3\xB6s");
    EXPECT_EQ(printForm(q2k::TextOrNumber("800")), "800");
    EXPECT_EQ(printForm(q2k::TextOrNumber(70)), " 70 ");
    // -1 and true both give "True"; 0 gives "False".
    EXPECT_EQ(flagText(-1), "True");
    EXPECT_EQ(flagText(0), "False");
    EXPECT_EQ(flagText(true), "True");
    // The write form keeps "." whatever the region.
    EXPECT_EQ(writeForm("210"), "\"210\"");
    EXPECT_EQ(writeForm(0.35f), ".35");
    EXPECT_EQ(writeForm(-80), "-80");
    EXPECT_EQ(writeForm(97.6), "97.6");
    EXPECT_EQ(writeForm(q2k::TextOrNumber("25")), "\"25\"");
    EXPECT_EQ(writeForm(q2k::TextOrNumber(25.5)), "25.5");
}

TEST(Fields, SequentialInputSemantics) {
    const struct {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"", {""}},
        {"True", {"True"}},
        {"  800 ", {"800 "}},                      // leading blanks skipped, the rest as it stands
        {"\"210\"", {"210"}},
        {"  \"a, b\"", {"a, b"}},                  // a quoted field may hold commas
        {"\"a, b\",c", {"a, b", "c"}},
        {"\"a\"junk,c", {"a", "c"}},               // after the closing quote up to the comma: dropped
        {"\"open", {"open"}},                      // no closing quote: to the end of the line
        {"1,2, 3", {"1", "2", "3"}},
        {"x,", {"x", ""}},
        {",", {"", ""}},
        {"\"\"", {""}},
    };
    // Each failure prints the line it came from.
    for (const auto& c : cases) EXPECT_EQ(readFields(c.line), c.fields) << c.line;
    EXPECT_EQ(readField("\"Sk\xC3\xB6n, bra\""), "Sk\xC3\xB6n, bra");
    // Leading blanks are dropped, trailing ones kept: " 35 " gives "35 ".
    EXPECT_EQ(readField(" 35 "), "35 ");
}

TEST_F(Files, LinesWrittenInPrintFormReadBackThroughFields) {
    // A settings-like round trip: print form out, fields in, the leading number back.
    q2k::setRegionalDecimalMark('.');
    const fs::path p = dir_ / "round.ini";
    // One line each of a number, quoted text, a negative integer and a flag; readField takes off
    // the blanks and quotes before each value is compared.
    ASSERT_TRUE(writeLinesAtomic(p, {printForm(0.35f), writeForm("f3.45"), printForm(-1), flagText(-1)}));
    auto lines = readLines(p);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);
    EXPECT_DOUBLE_EQ(q2k::leadingNumber(readField((*lines)[0])), 0.35);
    EXPECT_EQ(readField((*lines)[1]), "f3.45");
    EXPECT_EQ(q2k::leadingNumber(readField((*lines)[2])), -1);
    EXPECT_EQ(readField((*lines)[3]), "True");
}
