// The main of every test that drives the program: the program bound together as main binds it
// (bindProgram), then the cases.
#include <gtest/gtest.h>

#include "shell/bind_program.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    q2k::bindProgram();
    return RUN_ALL_TESTS();
}
