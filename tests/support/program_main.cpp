// The main of every test that drives the program: the program bound together as main binds it
// (bindProgram), then the cases, each on a fresh program (resetProgram), so that the cases of a
// binary pass run whole and in any order as they do one by one.
#include <gtest/gtest.h>

#include "shell/bind_program.h"

namespace {

class FreshProgram : public ::testing::EmptyTestEventListener {
    // Runs before the case's fixture is made, so the fixture starts on the fresh program.
    void OnTestStart(const ::testing::TestInfo&) override { q2k::resetProgram(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    q2k::bindProgram();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgram);
    return RUN_ALL_TESTS();
}
