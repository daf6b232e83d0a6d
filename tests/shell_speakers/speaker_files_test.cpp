// The readers and writers of the speaker files and the register over plain texts: safe names,
// the speaker parameter file's lines, the fixed-width table read by lines and the list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "shell/speaker_files.h"
#include "speaker_fixture.h"

namespace q2k {
namespace {

using namespace speakerfiles;
using testing::tableRecord;

// ---------------------------------------------------------------- names

struct NameCase {
    // The bytes handed to isSafeName; a case may hold a NUL, control bytes or bytes that are not
    // valid UTF-8.
    std::string name;
    bool safe;
};

// Prints a case for gtest's messages: bytes below 0x20 and from 0x7F up appear as \x escapes so a
// NUL or stray byte stays visible, e.g. a tab (0x09) gives digits[0] and digits[9], "\x09".
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"';
    // Unsigned so that bytes from 0x80 compare as 128 to 255 and the shift and mask index the
    // sixteen digits.
    for (unsigned char ch : c.name) {
        static const char* const digits = "0123456789abcdef";
        if (ch < 0x20 || ch >= 0x7F)
            *os << "\\x" << digits[ch >> 4] << digits[ch & 15];
        else
            *os << ch;
    }
    *os << '"';
}

class SafeNames : public ::testing::TestWithParam<NameCase> {};

// The name is streamed into the failure message as well.
TEST_P(SafeNames, OnlyPlainNamesMayBecomeAFolderOrFile) {
    EXPECT_EQ(isSafeName(GetParam().name), GetParam().safe) << GetParam().name;
}

// Empty, "." and "..", either slash, a drive colon, control characters, DEL, the UTF-8 form of a
// control of the second set and an invalid byte are unsafe; a non-ASCII letter and "..." are safe.
// The NUL case gives its length, 3, because a literal alone would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeNames,
    ::testing::Values(NameCase{"RQN", true}, NameCase{"RQN 12.spc", true}, NameCase{"Höga", true},
                      NameCase{"...", true}, NameCase{"", false}, NameCase{".", false}, NameCase{"..", false},
                      NameCase{"../x", false}, NameCase{"a/b", false}, NameCase{"/", false},
                      NameCase{"a\\b", false}, NameCase{"c:", false}, NameCase{"a\tb", false},
                      NameCase{std::string("a\0b", 3), false}, NameCase{"x\r", false}, NameCase{"\x7f", false},
                      NameCase{"\xc2\x85", false},  // a control character of the second set
                      NameCase{"\xff", false}));    // not a character at all

// "HögaLjudX" is 9 characters but 10 bytes, since ö takes two; 8 characters are the 9 bytes
// "HögaLjud". Shorter or empty texts come back whole.
TEST(FirstCharacters, CountsCharactersNotBytes) {
    EXPECT_EQ(firstCharacters("HögaLjudX", 8), "HögaLjud");
    EXPECT_EQ(firstCharacters("ab", 8), "ab");
    EXPECT_EQ(firstCharacters("", 8), "");
}

// ---------------------------------------------------------------- speaker parameter file

TEST(SpeakerFile, EightLinesGiveEveryValueWithCommasReadAsPoints) {
    // Lines in the order Vas, Fs, size, Qts and the four sub measures, with CRLF ends, spaces
    // around values and commas as decimal marks.
    const SpeakerFile f = parseSpeakerFile("96,5\r\n22\r\n 15 \r\n0,41\r\n 380 \r\n 15 \r\n 150,5 \r\n 220 \r\n");
    // Asserted first so that no empty optional below is dereferenced.
    ASSERT_TRUE(f.vas && f.fs && f.size && f.qts && f.subT1 && f.subT2 && f.subD1 && f.subM1);
    EXPECT_TRUE(f.vas->isNumber());
    EXPECT_DOUBLE_EQ(f.vas->number(), 96.5);
    EXPECT_DOUBLE_EQ(f.fs->number(), 22);
    EXPECT_EQ(*f.size, 15);
    EXPECT_FLOAT_EQ(*f.qts, 0.41f);
    EXPECT_FLOAT_EQ(*f.subT1, 380);
    EXPECT_FLOAT_EQ(*f.subT2, 15);
    EXPECT_FLOAT_EQ(*f.subD1, 150.5f);
    EXPECT_FLOAT_EQ(*f.subM1, 220);
}

// Four lines only: the sub measures stay empty, not zero; ".42" without a leading zero reads as a
// number.
TEST(SpeakerFile, FourLinesLeaveTheSubMeasuresUnread) {
    const SpeakerFile f = parseSpeakerFile("45.5\n31\n10\n.42\n");
    EXPECT_EQ(*f.size, 10);
    EXPECT_FLOAT_EQ(*f.qts, 0.42f);
    EXPECT_FALSE(f.subT1);
    EXPECT_FALSE(f.subM1);
}

TEST(SpeakerFile, ValuesThatAreNoNumbersAreKeptAsTexts) {
    // Three lines only, so Qts and everything after it stay empty.
    const SpeakerFile f = parseSpeakerFile("\"12\"\r\nca 30\r\n12\r\n");
    EXPECT_TRUE(f.vas->isText());  // a quoted field is a text even when it looks like a number
    EXPECT_EQ(f.vas->text(), "12");
    EXPECT_TRUE(f.fs->isText());
    EXPECT_EQ(f.fs->text(), "ca 30");
    EXPECT_FALSE(f.qts);  // the file ended
}

TEST(SpeakerFile, AnEmptyTextReadsNothing) {
    const SpeakerFile f = parseSpeakerFile("");
    EXPECT_FALSE(f.vas || f.fs || f.size || f.qts || f.subT1);
}

// The regional mark is set to a comma for the numbers written here and set back at the end, so
// later cases read with a point. Vas, Fs and Qts go in as texts and come out unchanged; the
// numbers are written with a space on each side.
TEST(SpeakerFile, SavedLinesFollowTheFileForms) {
    setRegionalDecimalMark(',');
    EXPECT_EQ(savedSpeakerFileLines(" 97.6", "31", 10, false, "0.38", 255, 10, 100, 150),
              (std::vector<std::string>{" 97.6", "31", " 10 ", "0.38", " 255 ", " 10 ", " 100 ", " 150 "}));
    // A size typed under "Annan:" is a decimal line.
    EXPECT_EQ(savedSpeakerFileLines("50", "40", 7.5f, true, ".3", 191.25f, 7.5f, 75, 112.5f),
              (std::vector<std::string>{"50", "40", " 7,5 ", ".3", " 191,25 ", " 7,5 ", " 75 ", " 112,5 "}));
    setRegionalDecimalMark('.');
}

// ---------------------------------------------------------------- register table

TEST(RegisterTable, RecordsGiveTrimmedNamesAndTheirValues) {
    // The second record pads its brand and model with spaces inside their columns to check the
    // trimming.
    const std::string text = tableRecord("RQN", "RQN10", ".42", "45.5", "31", "10") + "\r\n" +
                             tableRecord("  Aurex ", " AX 12  ", "0.38", "120", "25.5", "12") + "\r\n";
    const RegisterRead read = parseRegisterTable(text);
    ASSERT_EQ(read.records.size(), 2u);
    const RegisterRecord& a = read.records[0];
    EXPECT_EQ(a.brand, "RQN");
    EXPECT_EQ(a.fileName, "RQN10.spc");
    // Lines come as Vas, Fs, size, Qts; the table's "0.38" is written ".38" without its leading
    // zero, while ".42" stays as it is.
    EXPECT_EQ(registerFileLines(a), (std::vector<std::string>{"45.5", "31", "10", ".42"}));
    const RegisterRecord& b = read.records[1];
    EXPECT_EQ(b.brand, "Aurex");
    EXPECT_EQ(b.name, "AX 12");
    EXPECT_EQ(b.fileName, "AX 12.spc");
    EXPECT_EQ(registerFileLines(b), (std::vector<std::string>{"120", "25.5", "12", ".38"}));
}

TEST(RegisterTable, LineEndsAndAShortRecordDoNotShiftLaterRecords) {
    const std::string first = tableRecord("RQN", "RQN10", ".42", "45.5", "31", "10");
    const std::string second = tableRecord("Aurex", "AX12", "0.38", "120", "25.5", "12");
    const RegisterRead crlf = parseRegisterTable(first + "\r\n" + second + "\r\n");
    // The LF input has no line end after its last record.
    const RegisterRead lf = parseRegisterTable(first + "\n" + second);
    // The first record cut after its model: what it lacks is empty (or kept), the next is whole.
    const RegisterRead shortFirst = parseRegisterTable(first.substr(0, 30) + "\r\n" + second + "\r\n");
    ASSERT_EQ(crlf.records.size(), 2u);
    for (const RegisterRead* r : {&lf, &shortFirst}) {
        ASSERT_EQ(r->records.size(), 2u);
        EXPECT_EQ(r->records[1].brand, "Aurex");
        EXPECT_EQ(r->records[1].fileName, "AX12.spc");
        // The second record must read the same from all three inputs.
        EXPECT_EQ(registerFileLines(r->records[1]), registerFileLines(crlf.records[1]));
    }
    EXPECT_EQ(registerFileLines(lf.records[0]), registerFileLines(crlf.records[0]));
    EXPECT_EQ(shortFirst.records[0].fileName, "RQN10.spc");
}

TEST(RegisterTable, ColumnsCountCharactersNotBytesHoweverLongTheLine) {
    // Columns 9 to 69 by characters: brand, gap, model, gap, Qts, gap, Vas, gap, Fs, gap, size.
    const std::string fields = "Åkerö      Ö-10       .42       45.5        31           10  ";
    // The unused first eight columns as letters of two bytes, or with an invalid byte, each one
    // character; then the line runs on far past its record.
    for (const std::string& lead : {std::string("ÄÄÄÄÄÄÄÄ"), std::string("\xFF" "ABCDEFG")}) {
        // Over a million characters of 'x' follow the record on the same line.
        const std::string line = lead + fields + std::string(1 << 20, 'x');
        const RegisterRead read = parseRegisterTable(line + "\r\n");
        ASSERT_EQ(read.records.size(), 1u);
        const RegisterRecord& r = read.records[0];
        EXPECT_EQ(r.brand, "Åkerö");
        EXPECT_EQ(r.name, "Ö-10");
        EXPECT_EQ(registerFileLines(r), (std::vector<std::string>{"45.5", "31", "10", ".42"}));
        // sourceEnd is the byte offset just past the record's line end: the whole line plus the
        // two bytes of "\r\n".
        EXPECT_EQ(r.sourceEnd, line.size() + 2);
    }
}

TEST(RegisterTable, BlankLinesHoldNoRecordAndOneImportTakesAtMost1001) {
    // One empty line and one of spaces only; neither may take a record's place.
    std::string text = "\r\n   \r\n";
    for (int i = 1; i <= 1200; ++i) text += tableRecord("B", "M" + std::to_string(i), ".3", "50", "30", "8") + "\r\n";
    const RegisterRead read = parseRegisterTable(text);
    // Of 1200 records only the first 1001 are kept, and the last of them is M1001, so the blank
    // lines counted for none.
    ASSERT_EQ(read.records.size(), 1001u);
    EXPECT_EQ(read.records.back().name, "M1001");
}

// ---------------------------------------------------------------- register list

TEST(RegisterList, TenLinesARecordWithCommasReadAsPointsAndSpcAdded) {
    // Each record is ten lines: brand, file name, then the eight values. Quotes around a field are
    // removed; a quoted Vas stays a text.
    const std::string text =
        "\"RQN\"\r\n\"RQN15.spc\"\r\n96,5\r\n22\r\n15\r\n0,41\r\n380\r\n15\r\n150\r\n220\r\n"
        "\"Delta\"\r\n\"DL8\"\r\n\"ca 30\"\r\n45\r\n8\r\n.5\r\n204\r\n8\r\n80\r\n120\r\n";
    const RegisterRead read = parseRegisterList(text);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.incomplete, 0);
    EXPECT_EQ(read.records[0].brand, "RQN");
    EXPECT_EQ(read.records[0].fileName, "RQN15.spc");
    EXPECT_EQ(registerFileLines(read.records[0]),
              (std::vector<std::string>{"96.5", "22", "15", ".41", "380", "15", "150", "220"}));
    EXPECT_EQ(read.records[1].fileName, "DL8.spc");  // the extension the open dialog lists
    EXPECT_EQ(registerFileLines(read.records[1]),
              (std::vector<std::string>{"\"ca 30\"", "45", "8", ".5", "204", "8", "80", "120"}));
}

TEST(RegisterList, ARecordCutShortIsNoSpeaker) {
    // The second record has its brand, file name and one value before the text runs out, so it
    // counts as incomplete and adds no record.
    const RegisterRead read = parseRegisterList("\"RQN\"\r\n\"A.spc\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"
                                                "\"RQN\"\r\n\"B.spc\"\r\n1\r\n\r\n\r\n");
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.incomplete, 1);
}

TEST(RegisterList, AFieldThatDoesNotConvertKeepsTheValueBeforeIt) {
    // 99999 does not fit the size's 16 bits: the statement is skipped.
    const RegisterRead read = parseRegisterList("A\r\na\r\n1\r\n2\r\n12\r\n.3\r\n1\r\n1\r\n1\r\n1\r\n"
                                                "A\r\nb\r\n1\r\n2\r\n99999\r\n.3\r\n1\r\n1\r\n1\r\n1\r\n");
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1].size, 12);
}

TEST(RegisterRecords, UnsafeBrandsAndNamesAreRecognised) {
    RegisterRecord r;
    r.brand = "RQN";
    r.name = "RQN10";
    r.fileName = "RQN10.spc";
    EXPECT_TRUE(isSafeRecord(r));
    // Each bad value is tried once as the brand and once as the name, with a file name that
    // matches that name.
    for (const char* bad : {"..", "../x", "a/b", ""}) {
        RegisterRecord b = r;
        b.brand = bad;
        EXPECT_FALSE(isSafeRecord(b)) << bad;
        RegisterRecord n = r;
        n.name = bad;
        n.fileName = std::string(bad) + ".spc";
        EXPECT_FALSE(isSafeRecord(n)) << bad;
    }
}

}  // namespace
}  // namespace q2k
