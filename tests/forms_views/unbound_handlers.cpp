// The main window is tested here without its handlers: the hook that would bind them is bound
// to nothing, on purpose, before the first case.
#include <gtest/gtest.h>

#include "model/upcalls.h"

namespace {

class WindowWithoutHandlers : public ::testing::Environment {
    void SetUp() override { q2k::upcalls().bindMainWindowHandlers = [] {}; }
};

const ::testing::Environment* const kWithoutHandlers =
    ::testing::AddGlobalTestEnvironment(new WindowWithoutHandlers);

}  // namespace
