// The real dialogs of the host (offscreen), answered inside their own loops as the user answers
// them: a dialog never goes down with a window that closes while it is open, the window it was
// asked from gets the activation and its focused control back when it closes, and a closed file
// dialog leaves no memory behind.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/system.h"

namespace {

using namespace ui;

QWidget* topWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Serves events until `done` holds or, as a guard that fails the case, the deadline has passed.
template <class F>
bool serveUntil(F done) {
    const QDeadlineTimer guard(10000);
    while (!done() && !guard.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// Runs `act` on the host's dialog once it is open, inside the dialog's own loop, as the user
// answers it. The poll belongs to the application, so that it goes with it if no dialog comes.
void whenDialogOpens(std::function<void(QDialog&)> act) {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || !d->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*d);
    });
    poll->start(1);
}

// Each dialog of the host: how the program asks, what the user answers, and the answer the
// program gets (as text), for an answer and for a cancel.
struct HostDialogCase {
    const char* label;
    std::function<std::string(const std::filesystem::path& folder)> ask;
    std::function<void(QDialog&)> answer;
    std::string answered;
    std::string cancelled;
};

const HostDialogCase kMessageBox{
    "MessageBox",
    [](const std::filesystem::path&) {
        const MsgResult r = host().messageBox("Vill du ange högtalarens fysiska mått?", "Quarnel 2000",
                                              MsgButtons::YesNo, MsgIcon::Question);
        return std::string(r == MsgResult::Yes ? "Yes" : "No");
    },
    [](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        box.button(QMessageBox::Yes)->click();
    },
    "Yes", "No"};
const HostDialogCase kInputBox{
    "InputBox",
    [](const std::filesystem::path&) {
        return host().inputBox("Mata in leverantörens namn med max 8 bokstäver.", "Ny leverantör.", "");
    },
    [](QDialog& d) {
        auto& box = dynamic_cast<QInputDialog&>(d);
        box.setTextValue(QStringLiteral("RQN"));
        box.accept();
    },
    "RQN", ""};
const HostDialogCase kFileDialog{
    "FileDialog",
    [](const std::filesystem::path& folder) {
        FileDialogRequest r;
        r.title = "Hämta låda";
        r.filter = "Lådfiler (*.box)|*.box";
        r.defaultExt = "box";
        r.initDir = folder.string();
        return host().fileDialog(r).fileTitle;
    },
    // The name typed in its name box, then its "Open".
    [](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("svar.box"));
        d.accept();
    },
    "svar.box", ""};
const HostDialogCase kPrinterSetup{
    "PrinterSetup",
    [](const std::filesystem::path&) { return std::string(host().printerSetup() ? "chosen" : "cancelled"); },
    // The choice made, as its OK makes it (without the checks of a printer that is not there).
    [](QDialog& d) { d.done(QDialog::Accepted); },
    "chosen", "cancelled"};

class HostDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<Application>(argc_, argv_);
        folder_ = std::filesystem::temp_directory_path() / ("q2k-host-dialogs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        main_.move(0, 0, 9000, 6000);
        main_.show();
        ASSERT_TRUE(serveUntil([] { return topWindow("Form1") != nullptr && topWindow("Form1")->isActiveWindow(); }));
    }
    void TearDown() override {
        for (Form* f : {&asking_, &main_})
            if (f->loaded()) f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The dialog that asks (a print dialog: two ticks, the set-up and "OK"), shown over the main
    // window and active, with the focus on its second control.
    QWidget* showAskingWindow() {
        asking_.move(600, 600, 4500, 3000);
        drawingTick_.move(120, 120, 2400, 240);
        calculationTick_.move(120, 420, 2400, 240);
        setUp_.move(120, 900, 2400, 300);
        ok_.move(120, 1300, 1200, 300);
        asking_.show(false, &main_);
        QWidget* top = topWindow("Form10");
        if (top == nullptr) return nullptr;
        serveUntil([&] { return top->isActiveWindow(); });
        if (QWidget* second = top->findChild<QWidget*>(QStringLiteral("Check2"))) second->setFocus();
        return top;
    }

    std::filesystem::path folder_;
    int argc_ = 1;
    char name_[16] = "platform_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
    Form main_{"Form1", "Namnlös"};
    Form asking_{"Form10", "Skriv ut"};
    CheckBox drawingTick_{&asking_, "Check1", "Konstruktionsritning"};
    CheckBox calculationTick_{&asking_, "Check2", "Beräkning"};
    CommandButton setUp_{&asking_, "Command1", "Skrivarinställning"};
    CommandButton ok_{&asking_, "Command3d1", "OK"};
};

class DialogOverAClosingWindow : public HostDialogs, public ::testing::WithParamInterface<HostDialogCase> {};

void PrintTo(const HostDialogCase& c, std::ostream* os) { *os << c.label; }

// The window the dialog is asked from is unloaded while the dialog is open (as a form's own timer
// unloads it): its widgets go inside the dialog's loop, and the dialog, which belongs to no
// window, stays and answers.
TEST_P(DialogOverAClosingWindow, StaysAndAnswers) {
    const HostDialogCase& c = GetParam();
    const QPointer<QWidget> asking = showAskingWindow();
    ASSERT_NE(asking, nullptr);
    bool goneBeforeTheAnswer = false;
    whenDialogOpens([&](QDialog& d) {
        asking_.unload();
        // The answer comes once the window's widgets are gone (at the latest with the guard).
        const QPointer<QDialog> dialog(&d);
        auto* wait = new QTimer(QCoreApplication::instance());
        const QDeadlineTimer guard(10000);
        QObject::connect(wait, &QTimer::timeout, wait, [&, wait, dialog, guard] {
            if (!asking.isNull() && !guard.hasExpired()) return;
            wait->stop();
            wait->deleteLater();
            goneBeforeTheAnswer = asking.isNull();
            if (dialog) c.answer(*dialog);
        });
        wait->start(1);
    });
    EXPECT_EQ(c.ask(folder_), c.answered);
    EXPECT_TRUE(goneBeforeTheAnswer);
    EXPECT_FALSE(asking_.loaded());
}

INSTANTIATE_TEST_SUITE_P(Host, DialogOverAClosingWindow,
                         ::testing::Values(kMessageBox, kInputBox, kFileDialog, kPrinterSetup),
                         [](const ::testing::TestParamInfo<HostDialogCase>& i) { return std::string(i.param.label); });

struct FocusCase {
    HostDialogCase dialog;
    bool cancel;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.dialog.label << (c.cancel ? "Cancelled" : "Answered"); }

class FocusAfterADialog : public HostDialogs, public ::testing::WithParamInterface<FocusCase> {};

// However the dialog is closed, the window it was asked from is the active one again, with the
// focus on the control that had it (not its owner, the main window).
TEST_P(FocusAfterADialog, GoesBackToTheWindowThatAsked) {
    const FocusCase& c = GetParam();
    QWidget* asking = showAskingWindow();
    ASSERT_NE(asking, nullptr);
    ASSERT_TRUE(asking->isActiveWindow());
    QWidget* focused = asking->focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->objectName(), "Check2");
    if (c.cancel)
        whenDialogOpens([](QDialog& d) { d.reject(); });
    else
        whenDialogOpens(c.dialog.answer);
    EXPECT_EQ(c.dialog.ask(folder_), c.cancel ? c.dialog.cancelled : c.dialog.answered);
    EXPECT_TRUE(serveUntil([&] { return QApplication::activeWindow() == asking; }))
        << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    EXPECT_EQ(asking->focusWidget(), focused);
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

std::vector<FocusCase> focusCases() {
    std::vector<FocusCase> out;
    for (const HostDialogCase& d : {kMessageBox, kInputBox, kFileDialog, kPrinterSetup})
        for (bool cancel : {false, true}) out.push_back({d, cancel});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Host, FocusAfterADialog, ::testing::ValuesIn(focusCases()),
                         [](const ::testing::TestParamInfo<FocusCase>& i) {
                             return std::string(i.param.dialog.label) + (i.param.cancel ? "Cancelled" : "Answered");
                         });

// The objects that the program's windows hold, all generations down.
std::size_t objectsOfTheWindows() {
    std::size_t n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += 1 + static_cast<std::size_t>(w->findChildren<QObject*>().size());
    return n;
}

// Opening and closing the real file dialog again and again (a Save As and an Open a pair, each
// closed by the user's cancel) keeps no memory: the heap in use after 50 pairs is within half a
// megabyte of the heap after 5, and the windows hold the same objects. The toolkit's picture
// cache, which the dialog's icons would fill, has its limit back after each dialog.
TEST_F(HostDialogs, AClosedFileDialogLeavesNothingBehind) {
    // A program folder as the user has it: box files and brand folders.
    for (int i = 0; i < 12; ++i) {
        std::ofstream(folder_ / ("låda" + std::to_string(i) + ".box")) << "0\n";
        std::filesystem::create_directories(folder_ / ("MÄRKE" + std::to_string(i)));
    }
    const int cacheLimit = QPixmapCache::cacheLimit();
    auto pairOfDialogs = [&] {
        for (bool save : {true, false}) {
            // The dialog drawn whole (as the user sees it: its icons and its list) before the cancel.
            whenDialogOpens([](QDialog& d) {
                (void)d.grab();
                d.reject();
            });
            FileDialogRequest r;
            r.save = save;
            r.title = save ? "Spara låda" : "Hämta låda";
            r.filter = "Lådfiler (*.box)|*.box";
            r.defaultExt = "box";
            r.initDir = folder_.string();
            r.flags = kHideReadOnly | (save ? kOverwritePrompt : 0);
            EXPECT_EQ(host().fileDialog(r).fileName, "");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < 5; ++i) pairOfDialogs();
    const std::size_t heapAfter5 = mallinfo2().uordblks;
    const std::size_t objectsAfter5 = objectsOfTheWindows();
    for (int i = 5; i < 50; ++i) pairOfDialogs();
    const std::size_t heapAfter50 = mallinfo2().uordblks;
    EXPECT_LT(heapAfter50, heapAfter5 + 512 * 1024) << "grew by " << (heapAfter50 - heapAfter5) / 1024 << " KB";
    EXPECT_EQ(objectsOfTheWindows(), objectsAfter5);
    EXPECT_EQ(QPixmapCache::cacheLimit(), cacheLimit);
}

}  // namespace
