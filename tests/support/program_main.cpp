// The main of every test that drives the program: the program bound together as main binds it
// (bindProgram), then the cases, each on a fresh program (resetProgram), so that the cases of a
// binary pass run whole and in any order as they do one by one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "shell/bind_program.h"

namespace {

class FreshProgram : public ::testing::EmptyTestEventListener {
    // Runs before the case's fixture is made, so the fixture starts on the fresh program.
    void OnTestStart(const ::testing::TestInfo&) override { q2k::resetProgram(); }
};

// Cases that make no folders of their own write their settings and program files into a scratch
// home of this process, never into the user's: two binaries run side by side then never read
// each other's files either.
class ScratchHome {
public:
    ScratchHome() {
        std::string templ = (std::filesystem::temp_directory_path() / "q2k-home-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) return;
        root_ = templ;
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    }
    ~ScratchHome() {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ScratchHome home;
    q2k::bindProgram();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgram);
    return RUN_ALL_TESTS();
}
