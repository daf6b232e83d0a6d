// Text, fonts and off-screen pictures need a QGuiApplication; it is made on first use and kept
// to the end of the process.
#pragma once

#include <QGuiApplication>

#include <string>

namespace q2k::testing {

inline void ensureGuiApplication(const char* programName) {
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 1;
    static std::string name = programName;  // the application keeps argv to its end
    static char* argv[] = {name.data(), nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace q2k::testing
