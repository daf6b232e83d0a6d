// A window made the active one, as the window system activates a window the user brings up.
// The wait serves events until the window is active; the deadline is only a guard: a window that
// never becomes active fails the case, naming the window, instead of holding up the run.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QWidget>

namespace q2k::testing {

inline constexpr int kActivationGuardMs = 10000;

// Asks for `top` to be the active window and serves events until it is. False, with a failure
// of the case, when the guard passes first.
inline bool activateWindow(QWidget& top) {
    top.activateWindow();
    const QDeadlineTimer guard(kActivationGuardMs);
    while (!top.isActiveWindow() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (top.isActiveWindow()) return true;
    ADD_FAILURE() << "the window \"" << top.objectName().toStdString() << "\" (\"" << top.windowTitle().toStdString()
                  << "\") did not become the active window within " << kActivationGuardMs / 1000 << " s";
    return false;
}

}  // namespace q2k::testing
