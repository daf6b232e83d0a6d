// What the writes do with names that are not regular files, and with folders that take shorter
// names than they say (FAT file systems on memory sticks report 1530 bytes and take 255).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "tests/support/temp_folders.h"
#include "tests/support/deadline.h"

namespace fs = std::filesystem;

namespace {

class Writing : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = q2k::testing::freshCaseFolder("q2k-writing-");
    }
    void TearDown() override {
        ui::setTempFileCalls({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::set<std::string> entries() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

// ---------------------------------------------------------------- names that are not files

struct NodeCase {
    const char* what;
    // Makes the node at the path; false when this user cannot make it here.
    bool (*make)(const fs::path& p, const fs::path& folder);
    fs::file_type kind;  // of what the name leads to
};

bool makePipe(const fs::path& p, const fs::path&) { return ::mkfifo(p.c_str(), 0600) == 0; }

const NodeCase kNodes[] = {
    {"a pipe that nobody reads", makePipe, fs::file_type::fifo},
    {"a link to a pipe",
     [](const fs::path& p, const fs::path& folder) {
         if (::mkfifo((folder / "pipe").c_str(), 0600) != 0) return false;
         fs::create_symlink(folder / "pipe", p);
         return true;
     },
     fs::file_type::fifo},
    {"a socket",
     [](const fs::path& p, const fs::path&) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un a{};
         a.sun_family = AF_UNIX;
         if (s < 0 || p.string().size() >= sizeof a.sun_path) return false;
         std::strcpy(a.sun_path, p.c_str());
         const bool bound = ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
         ::close(s);
         return bound;
     },
     fs::file_type::socket},
    // A null device of its own (only root makes one): a write never replaces a device.
    {"a device",
     [](const fs::path& p, const fs::path&) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
     fs::file_type::character},
    {"a folder", [](const fs::path& p, const fs::path&) { return fs::create_directory(p); }, fs::file_type::directory},
};

// Each write fails at once and leaves the node as it was, with nothing beside it; the check for an
// unchanged file reads nothing from it either.
TEST_F(Writing, ANameThatIsNotARegularFileFailsTheWriteAndStays) {
    for (const NodeCase& c : kNodes) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path p = dir_ / "quarnel.x";
        if (!c.make(p, dir_)) {
            ASSERT_NE(::geteuid(), 0u) << "root makes every kind";
            continue;
        }
        const std::set<std::string> before = entries();
        const q2k::testing::ChildRun run = q2k::testing::runWithin(30, [&] {
            std::string r;
            r += ui::writeTextFileAtomic(p, "xof 0303txt 0032\r\n") ? "written " : "failed ";
            r += ui::writeTextFileIfChanged(p, "") ? "written " : "failed ";
            r += ui::writeTextFileIfChanged(p, "xof 0303txt 0032\r\n") ? "written" : "failed";
            return r;
        });
        ASSERT_TRUE(run.finished) << run.how;
        EXPECT_EQ(run.report, "failed failed failed");
        EXPECT_EQ(fs::status(p).type(), c.kind);
        EXPECT_EQ(entries(), before);
    }
}

// ---------------------------------------------------------------- folders that take shorter names

// A folder that takes entry names of at most `takes` bytes and says it takes 1530, refusing a
// longer name in the way its file system does. The names the write asked for are kept.
struct ShortNames {
    int refusal;
    std::size_t takes = 255;
    std::vector<std::string> asked;
};

ShortNames* g_folder = nullptr;

void useShortNames(ShortNames& folder) {
    g_folder = &folder;
    ui::setTempFileCalls({
        .create =
            [](const char* path, int flags, unsigned mode) {
                const std::string name = fs::path(path).filename().string();
                g_folder->asked.push_back(name);
                if (name.size() > g_folder->takes) {
                    errno = g_folder->refusal;
                    return -1;
                }
                return ::open(path, flags, static_cast<mode_t>(mode));
            },
        .nameMax = [](const char*) { return 1530L; },
    });
}

std::string refusalName(int e) { return e == ENAMETOOLONG ? "too long" : e == EPERM ? "not permitted" : "invalid"; }

// Names from short to the longest such a folder takes, each refused in each of the three ways: the
// file is written, through the plain temporary name where it fits and else through the shortened
// one at the second try, and nothing else is left. The start's sweep knows the name used.
TEST_F(Writing, EveryNameAFolderTakesIsWrittenWhateverLimitItReports) {
    for (const int refusal : {ENAMETOOLONG, EPERM, EINVAL}) {
        for (const std::size_t length : {std::size_t{12}, std::size_t{233}, std::size_t{234}, std::size_t{240},
                                         std::size_t{255}}) {
            SCOPED_TRACE(refusalName(refusal) + ", " + std::to_string(length) + " bytes");
            fs::remove_all(dir_);
            fs::create_directories(dir_);
            ShortNames folder{refusal, 255, {}};
            useShortNames(folder);
            const std::string name = std::string(length - 4, 'n') + ".box";
            const fs::path file = dir_ / name;
            ASSERT_TRUE(ui::writeTextFileAtomic(file, "box"));
            EXPECT_EQ(read(file), "box");
            EXPECT_EQ(entries(), std::set<std::string>{name});

            const bool shortened = length + 22 > 255;
            ASSERT_EQ(folder.asked.size(), shortened ? 2u : 1u);
            EXPECT_EQ(folder.asked[0], ui::tempFileName(name, 0, 1530));
            const std::string used = folder.asked.back();
            EXPECT_EQ(used, ui::tempFileName(name, 0, 255));
            EXPECT_LE(used.size(), 255u);

            // A write cut short leaves its temporary file: the start's sweep removes it.
            ui::setTempFileCalls({});
            std::ofstream(dir_ / used) << "cut short";
            ui::removeStaleTempFiles(dir_);
            EXPECT_EQ(entries(), std::set<std::string>{name});
        }
    }
}

// A folder that refuses every new name in the same way: a name the shortened form cannot make
// shorter, or a refusal that is not about names, fails at once; a long name refused as not
// permitted or invalid is tried shortened once, and then the write fails. Nothing is left.
TEST_F(Writing, AFolderThatRefusesEveryNameFailsTheWriteAfterOneShortenedTry) {
    struct Case {
        int refusal;
        std::size_t length;
        std::size_t tries;
    };
    const Case cases[] = {
        {EPERM, 12, 1},  {EPERM, 240, 2},  {EINVAL, 233, 1}, {EINVAL, 255, 2},
        {EACCES, 240, 1}, {EROFS, 240, 1}, {ENAMETOOLONG, 240, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(std::strerror(c.refusal)) + ", " + std::to_string(c.length) + " bytes");
        const std::string name = std::string(c.length - 4, 'n') + ".box";
        ShortNames folder{c.refusal, 0, {}};
        useShortNames(folder);
        EXPECT_FALSE(ui::writeTextFileAtomic(dir_ / name, "box"));
        ASSERT_EQ(folder.asked.size(), c.tries);
        EXPECT_EQ(folder.asked[0], ui::tempFileName(name, 0, 1530));
        if (c.tries == 2) {
            EXPECT_EQ(folder.asked[1], ui::tempFileName(name, 0, 255));
        }
        EXPECT_TRUE(entries().empty());
    }
}

}  // namespace
