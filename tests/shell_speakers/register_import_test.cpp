// The register import over a program folder of its own: known records become exactly their
// brand folders and speaker files and the import files go; unsafe names write nothing anywhere;
// a failed write keeps the import file; the splash's progress line reports what was skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "model/state.h"
#include "forms/form3.h"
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

    laggupp();

    // Every record was skipped as unsafe, so both import files went, and nothing else changed.
    before.erase("data/spekar.txt");
    before.erase("data/quarnel.ocx");
    EXPECT_EQ(listing(root()), before);
    EXPECT_FALSE(fs::exists(root().parent_path() / "y"));
    // The progress line says so.
    const Form3& s = form3();
    EXPECT_TRUE(s.Label2.visible());
    EXPECT_EQ(s.Label2.caption(), "18 speaker records with an unusable name skipped.");
}

TEST_F(RegisterImport, AFailedWriteKeepsTheImportFileForTheNextStart) {
    // A file where the brand folder "RQN" should go: its speakers cannot be written.
    writeBytes(data() / "RQN", "not a folder");
    writeBytes(data() / "spekar.txt", table("\r\n"));
    shell().englishUi = 0;
    laggupp();
    EXPECT_TRUE(fs::exists(data() / "spekar.txt"));
    EXPECT_EQ(fileBytes(data() / "Aurex" / "AX 12.spc"), "120\r\n25.5\r\n12\r\n.38\r\n");
    EXPECT_EQ(fileBytes(data() / "RQN"), "not a folder");
    EXPECT_EQ(form3().Label2.caption(), "1 kunde inte skrivas; registret ligger kvar till nästa start.");
    // Once the way is clear, the next import writes it and the file goes.
    fs::remove(data() / "RQN");
    laggupp();
    EXPECT_FALSE(fs::exists(data() / "spekar.txt"));
    EXPECT_EQ(fileBytes(data() / "RQN" / "RQN10.spc"), "45.5\r\n31\r\n10\r\n.42\r\n");
    EXPECT_FALSE(form3().Label2.visible());
}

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
    laggupp();
    EXPECT_EQ(listing(root()), before);
    EXPECT_FALSE(form3().Label2.visible());
    EXPECT_EQ(form3().Label2.font().size, 8);
    EXPECT_FALSE(form3().Label2.font().bold);
}

}  // namespace
}  // namespace q2k
