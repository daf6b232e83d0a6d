// The program's dialogs on screen (offscreen), opened the usual way: each comes up active with its
// first control focused, and Escape, a real key press, closes it (the gallery without a choice).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "forms/box_type_gallery.h"
#include "forms/main_window.h"
#include "forms/parameter_dialog.h"
#include "forms/print_dialog.h"
#include "forms/splash_window.h"
#include "forms/sub_measures_dialog.h"
#include "forms/welcome_window.h"
#include "model/state.h"
#include "tests/support/shown_program.h"

using namespace q2k;

namespace {

struct DialogCase {
    const char* label;
    std::function<void()> open;
    std::function<ui::Form&()> form;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.label; }

class DialogKeys : public q2k::testing::ShownProgram, public ::testing::WithParamInterface<DialogCase> {
protected:
    DialogKeys() : ShownProgram("q2k-dialog-keys-") {}
    void TearDown() override {
        // A case opens one dialog: it goes, whatever the case left of it.
        if (ui::Form& f = GetParam().form(); f.loaded()) f.unload();
        ShownProgram::TearDown();
    }
};

TEST_P(DialogKeys, OpensActiveWithItsFirstControlFocusedAndEscapeClosesIt) {
    const DialogCase& c = GetParam();
    ui::Form& f = c.form();
    const std::int16_t typeBefore = box().boxType;
    bool checked = false;
    // Inside the dialog's own loop when it is modal, once it is on screen.
    auto* poll = new QTimer(QCoreApplication::instance());
    const QDeadlineTimer guard(10000);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll, guard] {
        QWidget* top = q2k::testing::visibleTopWindow(f.name());
        // (The About box's load yields to events while it works: its "Ok" comes at the load's end.)
        const bool ready = top != nullptr && top->isActiveWindow() && !f.tabOrder().empty();
        if (top == nullptr || (!ready && !guard.hasExpired())) return;
        poll->stop();
        poll->deleteLater();
        checked = true;
        EXPECT_TRUE(top->isActiveWindow());
        ASSERT_FALSE(f.tabOrder().empty());
        QWidget* first = q2k::testing::widgetOf(*f.tabOrder().front());
        EXPECT_NE(first, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), first);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, Qt::Key_Escape);
    });
    poll->start(1);
    c.open();
    const QDeadlineTimer done(10000);
    while (!checked && !done.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(checked);
    settle();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(box().boxType, typeBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogKeys,
    ::testing::Values(
        DialogCase{"AboutBox", [] { mainWindow().aboutItem.userClick(); }, []() -> ui::Form& { return splashWindow(); }},
        DialogCase{"WelcomeWindow", [] { showTipsWindow(); }, []() -> ui::Form& { return welcomeWindow(); }},
        DialogCase{"PrintDialog", [] { mainWindow().printDialogItem.userClick(); }, []() -> ui::Form& { return printDialog(); }},
        DialogCase{"ParameterDialog", [] { mainWindow().parameterDialogButton.userClick(); },
                   []() -> ui::Form& { return parameterDialog(); }},
        DialogCase{"SubMeasuresDialog", [] { mainWindow().subMeasuresItem.userClick(); },
                   []() -> ui::Form& { return subMeasuresDialog(); }},
        DialogCase{"BoxTypeGallery", [] { mainWindow().galleryButton.userClick(); },
                   []() -> ui::Form& { return boxTypeGallery(); }}),
    [](const ::testing::TestParamInfo<DialogCase>& i) { return std::string(i.param.label); });

}  // namespace
