// Temporary files of writes cut short: a write removes the ones of its own file, the start's sweep
// the ones of a folder; only entries of the writer's own naming go, only regular files, only in
// that folder, never through a link, and never one that a write in progress holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

class TempFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("q2k-tempfiles-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        dir_ = root_ / "folder";
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    static void put(const fs::path& p, const std::string& bytes = "left over") {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::set<std::string> entries() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    fs::path root_, dir_;
};

// Entry names beside "quarnel2000.ini", and whether each goes by the write of that file, by the
// sweep of the whole folder, and by the sweep of the names that begin with "quarnel2000".
struct NameCase {
    const char* name;
    bool byWrite, bySweep, byPrefixSweep;
};

const NameCase kNames[] = {
    {".quarnel2000.ini.0123456789abcdef.tmp", true, true, true},
    {".quarnel2000-owner.ini.fedcba9876543210.tmp", false, true, true},
    {".other.ini.0123456789abcdef.tmp", false, true, false},
    {".a.b.0000000000000000.tmp", false, true, false},
    // Not of the writer's naming: upper-case or too few hex digits, no leading point, other ends.
    {".quarnel2000.ini.0123456789ABCDEF.tmp", false, false, false},
    {".quarnel2000.ini.0123456789abcde.tmp", false, false, false},
    {".quarnel2000.ini.0123456789abcdeg.tmp", false, false, false},
    {"quarnel2000.ini.0123456789abcdef.tmp", false, false, false},
    {".quarnel2000.ini.0123456789abcdef.tmp.bak", false, false, false},
    {".quarnel2000.ini0123456789abcdef.tmp", false, false, false},
    {"..0123456789abcdef.tmp", false, false, false},
};

TEST_F(TempFiles, OnlyTheWritersOwnNamesGoAndTheWriteLeavesNoneOfItsOwn) {
    const std::function<void()> actions[] = {
        [&] { ASSERT_TRUE(ui::writeTextFileAtomic(dir_ / "quarnel2000.ini", "new")); },
        [&] { ui::removeStaleTempFiles(dir_); },
        [&] { ui::removeStaleTempFiles(dir_, "quarnel2000"); },
    };
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        put(dir_ / "quarnel2000.ini", "old");
        std::set<std::string> expected = {"quarnel2000.ini"};
        for (const NameCase& c : kNames) {
            put(dir_ / c.name);
            const bool goes = a == 0 ? c.byWrite : a == 1 ? c.bySweep : c.byPrefixSweep;
            if (!goes) expected.insert(c.name);
        }
        actions[a]();
        EXPECT_EQ(entries(), expected);
    }
    std::ifstream in(dir_ / "quarnel2000.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_F(TempFiles, FoldersLinksAndEntriesOfOtherFoldersStay) {
    const std::string temp = ".a.ini.0123456789abcdef.tmp";
    // A folder of that name with a file in it, and links of that name to a file and a folder
    // outside.
    fs::create_directories(dir_ / ("sub" + temp));
    fs::create_directories(dir_ / temp);
    put(dir_ / temp / "inside");
    put(root_ / "outside.ini", "theirs");
    fs::create_directories(root_ / "outside");
    put(root_ / "outside" / temp);
    fs::create_symlink(root_ / "outside.ini", dir_ / ".b.ini.0123456789abcdef.tmp");
    fs::create_symlink(root_ / "outside", dir_ / ".c.ini.0123456789abcdef.tmp");
    // A stale one in a folder below: not this folder's.
    fs::create_directories(dir_ / "below");
    put(dir_ / "below" / temp);
    const std::set<std::string> before = entries();

    ui::removeStaleTempFiles(dir_);
    ASSERT_TRUE(ui::writeTextFileAtomic(dir_ / "b.ini", "new"));
    ASSERT_TRUE(ui::writeTextFileAtomic(dir_ / "a.ini", "new"));

    std::set<std::string> after = before;
    after.insert({"a.ini", "b.ini"});
    EXPECT_EQ(entries(), after);
    EXPECT_TRUE(fs::exists(dir_ / temp / "inside"));
    EXPECT_TRUE(fs::exists(dir_ / "below" / temp));
    EXPECT_TRUE(fs::exists(root_ / "outside" / temp));
    std::ifstream in(root_ / "outside.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs");
}

TEST_F(TempFiles, OneThatAWriteInProgressHoldsStaysUntilItIsLetGo) {
    // A write in progress (here, or in another copy of the program) holds its temporary file locked.
    const fs::path held = dir_ / ".a.ini.0123456789abcdef.tmp";
    put(held);
    const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    ui::removeStaleTempFiles(dir_);
    ASSERT_TRUE(ui::writeTextFileAtomic(dir_ / "a.ini", "new"));
    EXPECT_TRUE(fs::exists(held));

    ::close(fd);  // the writer is gone (a killed one lets go of its lock with it)
    ui::removeStaleTempFiles(dir_);
    EXPECT_FALSE(fs::exists(held));
}

}  // namespace
