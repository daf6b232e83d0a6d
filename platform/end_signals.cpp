// The system's requests to end the program (hang-up, termination, interrupt), served by the
// program's own exit. The signal handler writes one byte into a pipe, nothing more; the event
// loop reads it and ends the program as the user would.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "platform/qt_peers_internal.h"
#include "platform/system.h"

namespace ui {

namespace {

constexpr int kEndSignals[] = {SIGHUP, SIGINT, SIGTERM};

// The pipe the handler writes into: made once, kept for the whole process.
int g_pipe[2] = {-1, -1};
// Set by the first signal. The signals may come to any of the program's threads at once: the
// exchange tells the first from the second.
std::atomic<int> g_noted{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");
std::function<void()> g_endRequested;
// The event loop's side, made with the application object that owns them.
QPointer<QSocketNotifier> g_notifier;
QPointer<QTimer> g_ender;

extern "C" void noteEndSignal(int signal) {
    const int savedErrno = errno;
    if (g_noted.exchange(1) != 0) {
        // A second request ends the process at once: the signal's default action, taken as soon
        // as this handler returns (the signal is blocked while it runs).
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        sigaction(signal, &standard, nullptr);
        raise(signal);
    } else {
        const char byte = static_cast<char>(signal);
        [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
    }
    errno = savedErrno;
}

bool makePipe() {
    if (g_pipe[0] >= 0) return true;
    return pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

void drainPipe() {
    char bytes[16];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

void installHandlers() {
    struct sigaction action {};
    action.sa_handler = noteEndSignal;
    sigemptyset(&action.sa_mask);
    // One handler at a time in a thread.
    for (const int s : kEndSignals) sigaddset(&action.sa_mask, s);
    action.sa_flags = SA_RESTART;
    for (const int s : kEndSignals) sigaction(s, &action, nullptr);
}

// A window that waits for an answer is answered as a user who cancels: Escape (a dialog's cancel
// button), then its close box, then, for a dialog of the toolkit, its rejection.
void cancelWindow(QWidget* w) {
    const QPointer<QWidget> window(w);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &escape);
    if (window && window == QApplication::activeModalWidget()) window->close();
    if (window && window == QApplication::activeModalWidget())
        if (auto* dialog = qobject_cast<QDialog*>(window.data())) dialog->reject();
}

// One step towards the end, from whatever event loop runs: an open menu or modal window is
// closed (its own loop then returns, and the step comes again in the loop below it); the end
// itself runs from the application's own loop, never in the middle of the program's work.
void serveEndRequest() {
    if (detail::yieldingToEvents()) return;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        cancelWindow(modal);
        return;
    }
    if (QThread::currentThread()->loopLevel() != 1) return;
    if (g_ender) g_ender->stop();
    if (g_endRequested) {
        // A copy: the handler may replace itself.
        const std::function<void()> handler = g_endRequested;
        handler();
    } else {
        Application::quit(0);
    }
}

void signalNoted() {
    drainPipe();
    if (g_ender && !g_ender->isActive()) g_ender->start();
}

}  // namespace

void Application::setEndRequested(std::function<void()> handler) { g_endRequested = std::move(handler); }

void endOnSignals() {
    if (!makePipe()) return;
    drainPipe();
    g_noted.store(0);
    installHandlers();
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || g_notifier) {
        if (g_ender) g_ender->stop();
        return;
    }
    g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(g_notifier, &QSocketNotifier::activated, app, [] { signalNoted(); });
    g_ender = new QTimer(app);
    // A window that does not close at once is tried again a little later, without a busy wait.
    g_ender->setInterval(10);
    QObject::connect(g_ender, &QTimer::timeout, app, [] { serveEndRequest(); });
}

}  // namespace ui
