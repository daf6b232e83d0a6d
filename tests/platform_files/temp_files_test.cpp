// Temporary files of writes: every name the folder takes can be written (a temporary name that
// would be too long is shortened); a write takes a free one of its file's few temporary names and
// removes the stale ones of them, the start's sweep clears a folder; only entries of the writer's
// own naming go, only regular files, only in that folder, never through a link, and never one
// that a write in progress holds.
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
#include <vector>

#include "platform/files.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace {

class TempFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = q2k::testing::freshCaseFolder("q2k-tempfiles-");
        dir_ = root_ / "folder";
        fs::create_directories(dir_);
        nameMax_ = static_cast<std::size_t>(::pathconf(dir_.c_str(), _PC_NAME_MAX));
    }
    void TearDown() override {
        for (int fd : held_) ::close(fd);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    static void put(const fs::path& p, const std::string& bytes = "left over") {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::set<std::string> entries() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    // The temporary name of a slot of the file in this folder.
    std::string temp(const std::string& name, int slot) const { return ui::tempFileName(name, slot, nameMax_); }
    // A write in progress (here, or in another copy of the program): its temporary file, locked.
    fs::path hold(const fs::path& p) {
        put(p, "being written");
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        held_.push_back(fd);
        return p;
    }
    // The writer is gone (a killed one lets go of its lock with it).
    void letGo() {
        for (int fd : held_) ::close(fd);
        held_.clear();
    }
    fs::path root_, dir_;
    std::size_t nameMax_ = 0;
    std::vector<int> held_;
};

// Entry names beside "quarnel2000.ini", and whether each goes by the write of that file, by the
// sweep of the whole folder, and by the sweep of the names that begin with "quarnel2000".
struct NameCase {
    std::string name;
    bool byWrite, bySweep, byPrefixSweep;
};

std::vector<NameCase> entryCases() {
    const std::string longOwn = "quarnel2000-" + std::string(240, 'x');
    const std::string longOther = std::string(240, 'y');
    return {
        // The write's own names, one for each slot.
        {ui::tempFileName("quarnel2000.ini", 0, 255), true, true, true},
        {ui::tempFileName("quarnel2000.ini", ui::kTempFileSlots - 1, 255), true, true, true},
        // Of the same file, but not names a write looks up: the start's sweep takes them.
        {ui::tempFileName("quarnel2000.ini", ui::kTempFileSlots, 255), false, true, true},
        {".quarnel2000.ini.0123456789abcdef.tmp", false, true, true},
        // Other files', plain and shortened.
        {".quarnel2000-owner.ini.fedcba9876543210.tmp", false, true, true},
        {".other.ini.0000000000000000.tmp", false, true, false},
        {".a.b.0000000000000000.tmp", false, true, false},
        {ui::tempFileName(longOwn, 0, 255), false, true, true},
        {ui::tempFileName(longOther, 1, 255), false, true, false},
        // Not of the writer's naming: upper-case or too few hex digits, no leading point, other ends.
        {".quarnel2000.ini.0123456789ABCDEF.tmp", false, false, false},
        {".quarnel2000.ini.0123456789abcde.tmp", false, false, false},
        {".quarnel2000.ini.0123456789abcdeg.tmp", false, false, false},
        {"quarnel2000.ini.0000000000000000.tmp", false, false, false},
        {".quarnel2000.ini.0000000000000000.tmp.bak", false, false, false},
        {".quarnel2000.ini0000000000000000.tmp", false, false, false},
        {"..0123456789abcdef.tmp", false, false, false},
        {".quarnel2000.ini-0000000000000000.tmp", false, false, false},
        {".quarnel2000.ini.0123ABCD-0000000000000000.tmp", false, false, false},
        {".quarnel2000.ini0123abcd-0000000000000000.tmp", false, false, false},
        {"..0123abcd-0000000000000000.tmp", false, false, false},
    };
}

TEST_F(TempFiles, OnlyTheWritersOwnNamesGoAndTheWriteLeavesNoneOfItsOwn) {
    ASSERT_EQ(nameMax_, 255u);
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
        for (const NameCase& c : entryCases()) {
            put(dir_ / c.name);
            const bool goes = a == 0 ? c.byWrite : a == 1 ? c.bySweep : c.byPrefixSweep;
            if (!goes) expected.insert(c.name);
        }
        actions[a]();
        EXPECT_EQ(entries(), expected);
        EXPECT_EQ(read(dir_ / "quarnel2000.ini"), a == 0 ? "new" : "old");
    }
}

// Names from one byte to the longest the folder takes, and names of characters of two and three
// bytes (a cut of the shortened temporary name that falls inside a character moves before it).
struct LengthCase {
    const char* what;
    std::string name;
    bool shortened;  // the temporary name is too long in its plain form
};

std::string repeat(const std::string& s, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += s;
    return out;
}

const LengthCase kLengths[] = {
    {"1 byte", "q", false},
    {"233 bytes", std::string(229, 'a') + ".box", false},
    {"234 bytes", std::string(230, 'a') + ".box", true},
    {"240 bytes", std::string(236, 'a') + ".box", true},
    {"255 bytes", std::string(251, 'a') + ".box", true},
    {"233 bytes of two-byte characters", "b" + repeat("å", 114) + ".box", false},
    {"240 bytes of two-byte characters", repeat("å", 118) + ".box", true},
    {"255 bytes, a three-byte character at the cut", "c" + repeat("€", 84) + "de", true},
    {"255 bytes of three-byte characters", repeat("€", 85), true},
};

TEST_F(TempFiles, EveryNameTheFolderTakesCanBeWrittenAndItsStaleFilesGo) {
    ASSERT_EQ(nameMax_, 255u);
    for (const LengthCase& c : kLengths) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path file = dir_ / c.name;

        // The temporary names fit the folder, are the file's own and keep whole characters.
        std::set<std::string> temps;
        for (int slot = 0; slot < ui::kTempFileSlots; ++slot) {
            const std::string t = temp(c.name, slot);
            ASSERT_FALSE(t.empty());
            EXPECT_LE(t.size(), nameMax_);
            if (!c.shortened) {
                EXPECT_EQ(t.size(), c.name.size() + 22);
            }
            const std::string start = t.substr(1, t.size() - (c.shortened ? 31 : 22));
            EXPECT_EQ(start.size() < c.name.size(), c.shortened);
            EXPECT_TRUE(c.name.starts_with(start));
            if (c.shortened) {
                EXPECT_GE(start.size(), nameMax_ - 31 - 2);
                EXPECT_NE(static_cast<unsigned char>(c.name[start.size()]) & 0xC0, 0x80);
            }
            temps.insert(t);
        }
        EXPECT_EQ(temps.size(), static_cast<std::size_t>(ui::kTempFileSlots));

        // Written, and again over the first, nothing else left.
        ASSERT_TRUE(ui::writeTextFileAtomic(file, "first"));
        ASSERT_TRUE(ui::writeTextFileAtomic(file, "second"));
        EXPECT_EQ(read(file), "second");
        EXPECT_EQ(entries(), std::set<std::string>{c.name});

        // Stale files of every slot, and those of a file whose name begins alike and of another
        // file: the write removes its own, the sweep of the names beginning as this one all three.
        std::string alike = c.name.size() > 1 ? c.name : c.name + "x";
        alike.back() = alike.back() == 'z' ? 'y' : 'z';
        const std::string otherStale = temp("other.box", 0);
        const std::string alikeStale = temp(alike, 0);
        for (const std::string& t : temps) put(dir_ / t);
        put(dir_ / otherStale);
        put(dir_ / alikeStale);
        if (c.shortened) {
            EXPECT_NE(alikeStale, temp(c.name, 0));
        }
        ASSERT_TRUE(ui::writeTextFileAtomic(file, "third"));
        EXPECT_EQ(read(file), "third");
        EXPECT_EQ(entries(), (std::set<std::string>{c.name, otherStale, alikeStale}));
        for (const std::string& t : temps) put(dir_ / t);
        ui::removeStaleTempFiles(dir_, c.name.substr(0, 1));
        EXPECT_EQ(entries(), (std::set<std::string>{c.name, otherStale}));
    }
}

TEST_F(TempFiles, ANameLongerThanTheFolderTakesIsNotWritten) {
    ASSERT_EQ(nameMax_, 255u);
    EXPECT_FALSE(ui::writeTextFileAtomic(dir_ / std::string(256, 'a'), "text"));
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(ui::tempFileName(std::string(20, 'n'), 0, 30), "");  // not even the shortened form fits
}

TEST_F(TempFiles, FoldersLinksAndEntriesOfOtherFoldersStay) {
    // Under the first temporary names of a.ini and b.ini: a folder with a file in it, and links to
    // a file and a folder outside; the writes pass over them.
    fs::create_directories(dir_ / temp("a.ini", 0));
    put(dir_ / temp("a.ini", 0) / "inside");
    put(root_ / "outside.ini", "theirs");
    fs::create_directories(root_ / "outside");
    fs::create_symlink(root_ / "outside.ini", dir_ / temp("b.ini", 0));
    fs::create_symlink(root_ / "outside", dir_ / temp("b.ini", 1));
    // The same names in a folder below and in a folder outside: not this folder's.
    const std::string stale = ".c.ini.0123456789abcdef.tmp";
    fs::create_directories(dir_ / ("sub" + stale));
    fs::create_directories(dir_ / "below");
    put(dir_ / "below" / stale);
    put(dir_ / "below" / temp("a.ini", 1));
    put(root_ / "outside" / temp("b.ini", 2));
    const std::set<std::string> before = entries();

    ui::removeStaleTempFiles(dir_);
    ASSERT_TRUE(ui::writeTextFileAtomic(dir_ / "b.ini", "new"));
    ASSERT_TRUE(ui::writeTextFileAtomic(dir_ / "a.ini", "new"));

    std::set<std::string> after = before;
    after.insert({"a.ini", "b.ini"});
    EXPECT_EQ(entries(), after);
    EXPECT_TRUE(fs::exists(dir_ / temp("a.ini", 0) / "inside"));
    EXPECT_TRUE(fs::exists(dir_ / "below" / stale));
    EXPECT_TRUE(fs::exists(dir_ / "below" / temp("a.ini", 1)));
    EXPECT_TRUE(fs::exists(root_ / "outside" / temp("b.ini", 2)));
    EXPECT_EQ(read(root_ / "outside.ini"), "theirs");
}

// A write in progress holds its temporary name: another write takes the next name and leaves it
// alone, and once the holder is gone the next write removes it.
TEST_F(TempFiles, ANameThatAWriteInProgressHoldsStaysUntilItIsLetGo) {
    for (const std::string& name : {std::string("a.ini"), std::string(240, 'a')}) {
        SCOPED_TRACE(name.size());
        const fs::path file = dir_ / name;
        const fs::path first = hold(dir_ / temp(name, 0));
        put(dir_ / temp(name, 1));  // stale: the writer that held it was killed
        ASSERT_TRUE(ui::writeTextFileAtomic(file, "new"));
        EXPECT_EQ(read(file), "new");
        EXPECT_EQ(read(first), "being written");
        EXPECT_EQ(entries(), (std::set<std::string>{name, temp(name, 0)}));

        ui::removeStaleTempFiles(dir_);
        EXPECT_TRUE(fs::exists(first));

        letGo();
        ASSERT_TRUE(ui::writeTextFileAtomic(file, "newer"));
        EXPECT_EQ(read(file), "newer");
        EXPECT_EQ(entries(), std::set<std::string>{name});
        fs::remove(file);
    }
}

// As many writes in progress as a file has temporary names: one more fails and touches nothing.
TEST_F(TempFiles, AWriteThatFindsEveryNameHeldFailsAndKeepsTheOldFile) {
    put(dir_ / "a.ini", "old");
    for (int slot = 0; slot < ui::kTempFileSlots; ++slot) hold(dir_ / temp("a.ini", slot));
    const std::set<std::string> before = entries();
    EXPECT_FALSE(ui::writeTextFileAtomic(dir_ / "a.ini", "new"));
    EXPECT_EQ(read(dir_ / "a.ini"), "old");
    EXPECT_EQ(entries(), before);
    for (int slot = 0; slot < ui::kTempFileSlots; ++slot) EXPECT_EQ(read(dir_ / temp("a.ini", slot)), "being written");

    letGo();
    ASSERT_TRUE(ui::writeTextFileAtomic(dir_ / "a.ini", "new"));
    EXPECT_EQ(entries(), std::set<std::string>{"a.ini"});
}

}  // namespace
