// The program told by the system to end, run as its own process (the window system offscreen, a
// home of its own): a hang-up, a termination request or an interrupt ends it as closing its main
// window does, with the settings written; a second signal ends it at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "tests/support/shown_program.h"
#include "tests/support/temp_folders.h"

extern char** environ;

namespace fs = std::filesystem;

namespace q2k {
namespace {

// A guard against a program that never gets there: the case fails instead of hanging.
constexpr auto kDeadline = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(20);
// The settings line of the box type; 0 is the sealed box, the vented one (1) the default.
constexpr std::size_t kBoxTypeLine = 32;

// How a run of the program ended.
struct Ending {
    bool exited = false;  // by its own exit (else killed by a signal)
    int code = -1;        // the exit code, or the signal that ended it
};

std::ostream& operator<<(std::ostream& os, const Ending& e) {
    return os << (e.exited ? "exit code " : "signal ") << e.code;
}

class Program {
public:
    // Starts the program with its settings and program folders under `home`.
    explicit Program(const fs::path& home) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
                entry.rfind("XDG_DATA_HOME=", 0) == 0)
                continue;
            env.push_back(entry);
        }
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
        env.push_back("XDG_DATA_HOME=" + (home / "data").string());
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = Q2K_PROGRAM_PATH;
        char* argv[] = {path.data(), nullptr};

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string log = (home / "program.log").string();
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        // The program starts with the signals as a desktop session hands them over.
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, standard;
        sigemptyset(&none);
        sigemptyset(&standard);
        for (const int s : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&standard, s);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &standard);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        if (posix_spawn(&pid_, path.c_str(), &files, &attr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&files);
    }
    ~Program() {
        if (pid_ > 0 && !ending_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    void send(int signal) const { kill(pid_, signal); }

    // Whether the program has a handler for the signal, and whether one sent to it is still
    // pending (not yet taken by that handler), as the system shows them.
    bool catches(int signal) const { return statusMask("SigCgt:", signal); }
    bool pending(int signal) const { return statusMask("ShdPnd:", signal); }

    // How it ended, or nothing when it still runs at the deadline.
    std::optional<Ending> waitForEnd() {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                ending_ = WIFEXITED(status) ? Ending{true, WEXITSTATUS(status)} : Ending{false, WTERMSIG(status)};
                return ending_;
            }
            if (r < 0) return std::nullopt;
            std::this_thread::sleep_for(kPoll);
        }
        return std::nullopt;
    }

private:
    bool statusMask(const std::string& field, int signal) const {
        const std::optional<std::string> status = ui::readTextFile("/proc/" + std::to_string(pid_) + "/status");
        if (!status) return false;
        for (const std::string& line : ui::splitLines(*status))
            if (line.rfind(field, 0) == 0)
                return ((std::stoull(line.substr(field.size()), nullptr, 16) >> (signal - 1)) & 1) != 0;
        return false;
    }

    pid_t pid_ = -1;
    std::optional<Ending> ending_;
};

// True once `done` holds, false at the deadline.
bool until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

bool waitForFile(const fs::path& file) {
    return until([&] {
        std::error_code ec;
        return fs::exists(file, ec);
    });
}

struct SignalCase {
    const char* label;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.label; }

class SignalExit : public ::testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override { folders.create("q2k-signal-"); }
    void TearDown() override { folders.remove(); }

    fs::path settingsFile() const { return folders.config() / "quarnel2000.ini"; }
    std::vector<std::string> settingsLines() const {
        const std::optional<std::string> text = ui::readTextFile(settingsFile());
        return text ? ui::splitLines(*text) : std::vector<std::string>{};
    }

    // Runs the program from the settings it finds until it is up (it writes the drawing template
    // into its program folder while it starts, after it watches for the signals), then sends the
    // signals in turn, each once the one before has been taken, and says how the program ended.
    std::optional<Ending> runAndSignal(const std::vector<int>& toSend) {
        std::error_code ec;
        fs::remove(folders.data() / "quarnel2000" / "header.dll", ec);
        Program program(folders.root());
        EXPECT_TRUE(program.started());
        if (!program.started()) return std::nullopt;
        EXPECT_TRUE(waitForFile(folders.data() / "quarnel2000" / "header.dll")) << "the program did not come up";
        for (std::size_t i = 0; i < toSend.size(); ++i) {
            EXPECT_TRUE(program.catches(toSend[i])) << "signal " << toSend[i];
            program.send(toSend[i]);
            if (i + 1 < toSend.size()) {
                EXPECT_TRUE(until([&] { return !program.pending(toSend[i]); }));
            }
        }
        return program.waitForEnd();
    }

    testing::TempFolders folders;
};

// The first run ends by the signal with the settings written in full (the seed has empty lines
// only); the second starts from them with the sealed box chosen (and a line too many that a
// write drops), ends by the signal too, and its settings keep the sealed box.
TEST_P(SignalExit, EndsAsClosingTheMainWindowWithTheSettingsWritten) {
    const int signal = GetParam().signal;
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), testing::quietSettings()));

    const std::optional<Ending> first = runAndSignal({signal});
    ASSERT_TRUE(first.has_value()) << "the program did not end";
    EXPECT_TRUE(first->exited) << *first;
    EXPECT_EQ(first->code, 0);
    std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_FALSE(lines[0].empty()) << "the settings were not written";
    EXPECT_NE(lines[kBoxTypeLine - 1], " 0 ") << "the default box is the vented one";

    lines[kBoxTypeLine - 1] = " 0 ";
    lines.push_back("a line the program does not write");
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), lines));
    const std::optional<Ending> second = runAndSignal({signal});
    ASSERT_TRUE(second.has_value()) << "the program did not end";
    EXPECT_TRUE(second->exited) << *second;
    EXPECT_EQ(second->code, 0);
    const std::vector<std::string> kept = settingsLines();
    ASSERT_EQ(kept.size(), 77u) << "the settings were not written";
    EXPECT_EQ(kept[kBoxTypeLine - 1], " 0 ");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalExit,
                         ::testing::Values(SignalCase{"HangUp", SIGHUP}, SignalCase{"Interrupt", SIGINT},
                                           SignalCase{"Terminate", SIGTERM}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.label); });

// Settings that cannot be written: the exit says so and waits for the message to be read, as a
// normal exit does (the first run's tips window is closed on the way, as cancelled). A second
// signal, sent once the first has been taken, ends the program at once, by that signal.
TEST_F(SignalExit, ASecondSignalEndsItAtOnce) {
    fs::create_directories(settingsFile());  // a folder where the file should be: no write succeeds
    const std::optional<Ending> end = runAndSignal({SIGINT, SIGTERM});
    ASSERT_TRUE(end.has_value()) << "the program did not end";
    EXPECT_FALSE(end->exited) << *end;
    EXPECT_EQ(end->code, SIGTERM) << *end;
}

}  // namespace
}  // namespace q2k
