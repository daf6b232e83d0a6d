// Two ways to a dialog over a dialog, on screen (offscreen) and with real key presses: the
// sub-measures dialog that the parameter dialog's "Save" opens after its question, and the printer
// set-up that the print dialog's "Skrivarinställning" opens. The dialog on top answers the keys,
// and when it closes the dialog under it has the activation and its focus back.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "forms/main_window.h"
#include "forms/parameter_dialog.h"
#include "forms/print_dialog.h"
#include "forms/sub_measures_dialog.h"
#include "model/state.h"
#include "platform/host.h"
#include "tests/support/shown_program.h"

using namespace q2k;

namespace {

// Runs `act` from a timer of its own once `ready` holds, or (as a guard that fails the case, `act`
// checks what it finds) once ten seconds have passed. The timer is stopped before `act`, which may
// open a modal window and so serve the next step inside that window's loop.
void when(std::function<bool()> ready, std::function<void()> act) {
    auto* poll = new QTimer(QCoreApplication::instance());
    const QDeadlineTimer guard(10000);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, guard, ready = std::move(ready), act = std::move(act)] {
        if (!ready() && !guard.hasExpired()) return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(1);
}

// Serves events until `done` holds or the guard has passed.
bool serveUntil(const bool& done) {
    const QDeadlineTimer guard(30000);
    while (!done && !guard.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done;
}

bool activeOnScreen(const ui::Form& f) {
    const QWidget* top = q2k::testing::visibleTopWindow(f.name());
    return top != nullptr && top->isActiveWindow();
}

// The key pressed where the user's key goes: the focused control, else the active window.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
}

class DialogOverADialog : public q2k::testing::ShownProgram {
protected:
    DialogOverADialog() : ShownProgram("q2k-dialog-over-") {}
    void TearDown() override {
        for (ui::Form* f : {static_cast<ui::Form*>(&subMeasuresDialog()), static_cast<ui::Form*>(&parameterDialog()),
                            static_cast<ui::Form*>(&printDialog())})
            if (f->loaded()) f->unload();
        ShownProgram::TearDown();
    }
};

// ---- The sub-measures dialog from the parameter dialog's "Save"

struct SubMeasuresKeyCase {
    const char* label;
    Qt::Key key;
    bool kept;  // the measure typed is kept ("OK") or the opening one put back ("Avbryt")
};

void PrintTo(const SubMeasuresKeyCase& c, std::ostream* os) { *os << c.label; }

// The question on screen in the program's own message box (answered as the user answers it), the
// save dialog after it scripted (cancelled).
class QuestionOnScreenHost : public ui::ScriptedHost {
public:
    explicit QuestionOnScreenHost(ui::DialogHost& own) : own_(own) {}
    ui::MsgResult messageBox(const std::string& text, const std::string& title, ui::MsgButtons buttons,
                             ui::MsgIcon icon) override {
        return own_.messageBox(text, title, buttons, icon);
    }

private:
    ui::DialogHost& own_;
};

class SaveThenSubMeasures : public DialogOverADialog, public ::testing::WithParamInterface<SubMeasuresKeyCase> {};

TEST_P(SaveThenSubMeasures, OpensActiveFocusedAndAnswersTabAndTheKey) {
    const SubMeasuresKeyCase& c = GetParam();
    QuestionOnScreenHost host(ui::host());
    const ui::HostScope scope(host);
    ParameterDialog& params = parameterDialog();
    SubMeasuresDialog& sub = subMeasuresDialog();
    const float flangeBefore = driver().subT2;
    bool subChecked = false;
    bool done = false;

    // The sub-measures dialog, inside its own loop: active, its first control focused; Tab goes to
    // the second (the flange thickness), a measure is typed there, then the case's key.
    auto keysOnSubMeasures = [&] {
        subChecked = true;
        EXPECT_TRUE(activeOnScreen(sub));
        ASSERT_GE(sub.tabOrder().size(), 2U);
        EXPECT_EQ(QApplication::focusWidget(), q2k::testing::widgetOf(*sub.tabOrder()[0]));
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), q2k::testing::widgetOf(*sub.tabOrder()[1]));
        ASSERT_EQ(sub.tabOrder()[1], &sub.flangeThicknessBox);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_7);
        EXPECT_FLOAT_EQ(driver().subT2, 7.0F);
        press(c.key);
    };
    auto onSubMeasures = [&] {
        keysOnSubMeasures();
        if (!sub.loaded()) return;
        ADD_FAILURE() << "the keys left the sub-measures dialog open";
        sub.unload();  // (else its loop would hold the case)
    };
    // Back in the parameter dialog (the save dialog cancelled): it is active again and Escape
    // closes it.
    auto onParametersAgain = [&] {
        EXPECT_TRUE(activeOnScreen(params));
        press(Qt::Key_Escape);
        EXPECT_FALSE(params.isVisible());
        if (params.loaded()) params.unload();  // (else its loop would hold the case)
        done = true;
    };
    // The question, in its own loop: "Yes" pressed.
    auto onQuestion = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        when([&] { return activeOnScreen(sub) && !sub.tabOrder().empty(); }, onSubMeasures);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    };
    // The parameter dialog, inside its own loop: its "Save" pressed with the mouse.
    when([&] { return activeOnScreen(params); },
         [&] {
             QWidget* save = q2k::testing::widgetOf(params.saveButton);
             ASSERT_NE(save, nullptr);
             when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                  onQuestion);
             QTest::mouseClick(save, Qt::LeftButton);
             EXPECT_TRUE(subChecked);
             EXPECT_FALSE(sub.isVisible());
             when([&] { return activeOnScreen(params); }, onParametersAgain);
         });
    mainWindow().parameterDialogButton.userClick();
    EXPECT_TRUE(serveUntil(done));
    settle();
    EXPECT_TRUE(subChecked);
    EXPECT_FALSE(params.isVisible());
    EXPECT_FLOAT_EQ(driver().subT2, c.kept ? 7.0F : flangeBefore);
    EXPECT_EQ(host.fileRequests.size(), 1U);  // the save dialog came after the sub-measures
}

INSTANTIATE_TEST_SUITE_P(Keys, SaveThenSubMeasures,
                         ::testing::Values(SubMeasuresKeyCase{"ReturnIsOk", Qt::Key_Return, true},
                                           SubMeasuresKeyCase{"EscapeIsAbort", Qt::Key_Escape, false}),
                         [](const ::testing::TestParamInfo<SubMeasuresKeyCase>& i) { return std::string(i.param.label); });

// ---- The printer set-up from the print dialog (the program's own host: the toolkit's dialog)

struct SetUpAnswerCase {
    const char* label;
    int result;
};

void PrintTo(const SetUpAnswerCase& c, std::ostream* os) { *os << c.label; }

class PrinterSetUpFromThePrintDialog : public DialogOverADialog,
                                       public ::testing::WithParamInterface<SetUpAnswerCase> {};

// The printer set-up on screen: the modal toolkit dialog (the program's own windows are no dialogs).
QDialog* setUpOnScreen() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return d != nullptr && d->isVisible() ? d : nullptr;
}

TEST_P(PrinterSetUpFromThePrintDialog, LeavesThePrintDialogActiveWithItsFocusAndItsKeys) {
    PrintDialog& dlg = printDialog();
    int setUps = 0;
    bool done = false;
    QPointer<QWidget> setUpButton;
    auto printDialogBack = [&] { return setUpOnScreen() == nullptr && activeOnScreen(dlg); };

    // Last: the set-up closed a second time; Escape closes the print dialog, not the main window's.
    auto escapeAtLast = [&] {
        EXPECT_TRUE(activeOnScreen(dlg));
        EXPECT_EQ(QApplication::focusWidget(), setUpButton.data());
        press(Qt::Key_Escape);
        done = true;
    };
    // The set-up opened again (by the Space below): cancelled.
    auto secondSetUp = [&] {
        QDialog* d = setUpOnScreen();
        ASSERT_NE(d, nullptr) << "Space did not reach the print dialog's set-up button";
        ++setUps;
        when(printDialogBack, escapeAtLast);
        d->reject();
    };
    // After the set-up: the print dialog active, the focus on its set-up button; Space on the
    // focused control presses that button again.
    auto afterSetUp = [&] {
        EXPECT_TRUE(activeOnScreen(dlg));
        EXPECT_EQ(QApplication::focusWidget(), setUpButton.data());
        when([] { return setUpOnScreen() != nullptr; }, secondSetUp);
        press(Qt::Key_Space);
    };
    // The set-up on screen: answered as the case says.
    auto firstSetUp = [&] {
        QDialog* d = setUpOnScreen();
        ASSERT_NE(d, nullptr);
        ++setUps;
        when(printDialogBack, afterSetUp);
        d->done(GetParam().result);
    };
    when([&] { return activeOnScreen(dlg); },
         [&] {
             setUpButton = q2k::testing::widgetOf(dlg.printerSetupButton);
             ASSERT_NE(setUpButton, nullptr);
             when([] { return setUpOnScreen() != nullptr; }, firstSetUp);
             QTest::mouseClick(setUpButton, Qt::LeftButton);
         });
    mainWindow().printDialogItem.userClick();  // "Skriv ut..."
    EXPECT_TRUE(serveUntil(done));
    settle();
    EXPECT_EQ(setUps, 2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(mainWindow().filterViewCheck.value(), 0);  // still the box view
}

INSTANTIATE_TEST_SUITE_P(Answers, PrinterSetUpFromThePrintDialog,
                         ::testing::Values(SetUpAnswerCase{"Cancelled", QDialog::Rejected},
                                           SetUpAnswerCase{"Accepted", QDialog::Accepted}),
                         [](const ::testing::TestParamInfo<SetUpAnswerCase>& i) { return std::string(i.param.label); });

}  // namespace
