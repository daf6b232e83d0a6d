// The register import over a program folder of its own: known records become exactly their
// brand folders and speaker files and the import files go; unsafe names write nothing anywhere;
// a failed write keeps only its record in the import file; the splash's progress line reports what was skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "model/state.h"
#include "forms/splash_window.h"
#include "shell/register_import.h"
#include "speaker_fixture.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace q2k {
namespace {

using testing::fileBytes;
using testing::listing;
using testing::tableRecord;
using testing::writeBytes;

class RegisterImport : public ::testing::Test {
protected:
    void SetUp() override {
        folders_.create("q2k-register-");
        resetDesignState();
    }
    void TearDown() override {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        folders_.remove();
    }
    fs::path data() const { return folders_.data(); }
    fs::path root() const { return folders_.root(); }

    // The known table and list: two records each.
    std::string table(const char* end) const {
        return tableRecord("RQN", "RQN10", ".42", "45.5", "31", "10") + end +
               tableRecord("  Aurex ", " AX 12  ", "0.38", "120", "25.5", "12") + end;
    }
    static std::string list() {
        return "\"RQN\"\r\n\"RQN15.spc\"\r\n96,5\r\n22\r\n15\r\n0,41\r\n380\r\n15\r\n150\r\n220\r\n"
               "\"Delta\"\r\n\"DL8\"\r\n45\r\n30\r\n8\r\n.5\r\n204\r\n8\r\n80\r\n120\r\n";
    }

    testing::TempFolders folders_;
};

// What the known table and list become, byte for byte.
const std::map<std::string, std::string> kImported = {
    {"Aurex", "<dir>"},
    {"Aurex/AX 12.spc", "120\r\n25.5\r\n12\r\n.38\r\n"},
    {"Delta", "<dir>"},
    {"Delta/DL8.spc", "45\r\n30\r\n8\r\n.5\r\n204\r\n8\r\n80\r\n120\r\n"},
    {"RQN", "<dir>"},
    {"RQN/RQN10.spc", "45.5\r\n31\r\n10\r\n.42\r\n"},
    {"RQN/RQN15.spc", "96.5\r\n22\r\n15\r\n.41\r\n380\r\n15\r\n150\r\n220\r\n"},
};

class RegisterImportEnds : public RegisterImport, public ::testing::WithParamInterface<const char*> {};

TEST_P(RegisterImportEnds, KnownRecordsBecomeExactlyTheirFoldersAndFilesAndTheImportFilesGo) {
    writeBytes(data() / "spekar.txt", table(GetParam()));
    writeBytes(data() / "quarnel.ocx", list());
    writeBytes(data() / "quarnel.tmp", "left by an earlier import");
    const ImportReport listReport = importRegisterList(data());
    const ImportReport tableReport = importRegisterTable(data());
    EXPECT_EQ(listReport.written + tableReport.written, 4);
    EXPECT_EQ(listReport.skipped + tableReport.skipped + listReport.failed + tableReport.failed, 0);
    EXPECT_EQ(listing(data()), kImported);
    // The design is the import's business no more: it stays as it was.
    EXPECT_EQ(driver().driverSizeInch, 12);
    EXPECT_FLOAT_EQ(driver().qts, 0.35f);
    EXPECT_FLOAT_EQ(driver().subT1, 306.0f);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, RegisterImportEnds, ::testing::Values("\r\n", "\n"));

TEST_F(RegisterImport, UnsafeBrandsAndNamesWriteNothingAnywhere) {
    fs::create_directories(data() / "x");
    writeBytes(data() / "x" / "keep.spc", "1\r\n");
    std::string tableText;
    for (const char* bad : {"..", "../x", "a/b", ""}) {
        tableText += tableRecord(bad, "M1", ".3", "50", "30", "8") + "\r\n";
        tableText += tableRecord("RQN", bad, ".3", "50", "30", "8") + "\r\n";
    }
    std::string listText;
    for (const char* bad : {"..", "../x", "a/b", "", "x/../../y"}) {
        listText += std::string("\"") + bad + "\"\r\n\"M2.spc\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n";
        listText += std::string("\"RQN\"\r\n\"") + bad + "\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n";
    }
    writeBytes(data() / "spekar.txt", tableText);
    writeBytes(data() / "quarnel.ocx", listText);
    std::map<std::string, std::string> before = listing(root());

    importSpeakerRegister();

    // Every record was skipped as unsafe, so both import files went, and nothing else changed.
    before.erase("data/spekar.txt");
    before.erase("data/quarnel.ocx");
    EXPECT_EQ(listing(root()), before);
    EXPECT_FALSE(fs::exists(root().parent_path() / "y"));
    // The progress line says so.
    const SplashWindow& s = splashWindow();
    EXPECT_TRUE(s.importProgressLabel.visible());
    EXPECT_EQ(s.importProgressLabel.caption(), "18 speaker records with an unusable name skipped.");
}

// A delivery with a record that cannot be written (a file stands where its brand folder goes),
// in either form: each start writes what it can once, and keeps only the failed record for the
// next start, so the user's edits of what was imported are never written over.
struct BlockedDelivery {
    const char* name;      // the delivery file
    std::string delivery;  // its bytes: a record of the brand "Blocked" among others
    std::string kept;      // the delivery after the first start: the blocked record as it stood
    const char* imported;  // a speaker file the first start writes
    const char* blocked;   // the blocked record's speaker file, once the way is clear
    std::string blockedBytes;
    bool english;
    const char* said;  // the progress line after the first and the second start
};

void PrintTo(const BlockedDelivery& c, std::ostream* os) { *os << c.name; }

class RegisterImportBlocked : public RegisterImport, public ::testing::WithParamInterface<BlockedDelivery> {};

TEST_P(RegisterImportBlocked, WrittenRecordsAreNeverWrittenAgainAndTheFailedOneIsKept) {
    const BlockedDelivery& c = GetParam();
    const fs::path delivery = data() / c.name;
    writeBytes(data() / "Blocked", "not a folder");
    writeBytes(delivery, c.delivery);
    shell().englishUi = c.english ? -1 : 0;

    importSpeakerRegister();
    EXPECT_EQ(fileBytes(delivery), c.kept);
    ASSERT_TRUE(fs::exists(data() / c.imported));
    EXPECT_EQ(splashWindow().importProgressLabel.caption(), c.said);
    EXPECT_TRUE(splashWindow().importProgressLabel.visible());

    // The user changes an imported speaker; the next start leaves it so.
    writeBytes(data() / c.imported, "my own\r\n");
    importSpeakerRegister();
    EXPECT_EQ(fileBytes(data() / c.imported), "my own\r\n");
    EXPECT_EQ(fileBytes(delivery), c.kept);
    EXPECT_EQ(splashWindow().importProgressLabel.caption(), c.said);

    // Once the way is clear, the kept record is written and the delivery goes; the edit stays.
    fs::remove(data() / "Blocked");
    importSpeakerRegister();
    EXPECT_FALSE(fs::exists(delivery));
    EXPECT_EQ(fileBytes(data() / c.blocked), c.blockedBytes);
    EXPECT_EQ(fileBytes(data() / c.imported), "my own\r\n");
    EXPECT_FALSE(splashWindow().importProgressLabel.visible());
    EXPECT_EQ(listing(data() / "Blocked").size(), 1u);
}

const std::string kBlockedRecord = tableRecord("Blocked", "B1", ".3", "50", "30", "8") + "\r\n";
// The blocked list record last, its last line without a line end; its commas as delivered.
const std::string kBlockedListRecord = "\"Blocked\"\r\n\"B2.spc\"\r\n12,5\r\n40\r\n8\r\n0,4\r\n204\r\n8\r\n80\r\n120";

INSTANTIATE_TEST_SUITE_P(
    BothForms, RegisterImportBlocked,
    ::testing::Values(
        BlockedDelivery{"spekar.txt",
                        kBlockedRecord + tableRecord("RQN", "RQN10", ".42", "45.5", "31", "10") + "\r\n" +
                            tableRecord("Aurex", "AX12", ".38", "120", "25.5", "12") + "\r\n",
                        kBlockedRecord, "RQN/RQN10.spc", "Blocked/B1.spc", "50\r\n30\r\n8\r\n.3\r\n", false,
                        "1 kunde inte skrivas; den ligger kvar till nästa start."},
        BlockedDelivery{"quarnel.ocx",
                        "\"Delta\"\r\n\"DL8\"\r\n45\r\n30\r\n8\r\n.5\r\n204\r\n8\r\n80\r\n120\r\n" +
                            kBlockedListRecord,
                        kBlockedListRecord + "\r\n", "Delta/DL8.spc", "Blocked/B2.spc",
                        "12.5\r\n40\r\n8\r\n.4\r\n204\r\n8\r\n80\r\n120\r\n", true,
                        "1 could not be written; it is kept for the next start."}));

TEST_F(RegisterImport, ATableBeyondItsLimitImportsTheFirst1001AndGoes) {
    std::string text;
    for (int i = 1; i <= 1200; ++i) text += tableRecord("B", "M" + std::to_string(i), ".3", "50", "30", "8") + "\r\n";
    writeBytes(data() / "spekar.txt", text);
    const ImportReport r = importRegisterTable(data());
    EXPECT_EQ(r.written, 1001);
    EXPECT_TRUE(fs::exists(data() / "B" / "M1001.spc"));
    EXPECT_FALSE(fs::exists(data() / "B" / "M1002.spc"));
    EXPECT_FALSE(fs::exists(data() / "spekar.txt"));
}

TEST_F(RegisterImport, NeitherFilePresentChangesNothing) {
    const auto before = listing(root());
    importSpeakerRegister();
    EXPECT_EQ(listing(root()), before);
    EXPECT_FALSE(splashWindow().importProgressLabel.visible());
    EXPECT_EQ(splashWindow().importProgressLabel.font().size, 8);
    EXPECT_FALSE(splashWindow().importProgressLabel.font().bold);
}

}  // namespace
}  // namespace q2k
