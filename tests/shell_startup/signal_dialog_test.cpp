// A signal that comes while a modal dialog waits for the user: the dialog is answered as
// cancelled, and the program then ends as closing its main window does.
#include <gtest/gtest.h>

#include <signal.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "forms/parameter_dialog.h"
#include "tests/support/shown_program.h"

namespace q2k {
namespace {

class SignalInDialog : public testing::ShownProgram {
protected:
    SignalInDialog() : ShownProgram("q2k-signal-dialog-") {}
    void SetUp() override {
        ShownProgram::SetUp();
        ui::endOnSignals();
    }

    std::vector<std::string> settingsLines() const {
        const std::optional<std::string> text = ui::readTextFile(folders_.config() / "quarnel2000.ini");
        return text ? ui::splitLines(*text) : std::vector<std::string>{};
    }
};

// The parameter dialog open with a new Vas typed, a message box over it: the signal closes the
// box, then "Avbryt" closes the dialog (the typed Vas is dropped), and the main window's unload
// writes the settings and ends the event loop.
TEST_F(SignalInDialog, ClosesTheDialogsAsCancelledAndEndsWithTheSettingsWritten) {
    driver().vas = "210";
    bool messageAnswered = false;
    ui::MsgResult answer = ui::MsgResult::Yes;
    QTimer::singleShot(0, [&] {  // inside the parameter dialog's own loop
        parameterDialog().vasBox.userSetText("99");
        QTimer::singleShot(0, [] { raise(SIGTERM); });  // inside the message box's loop
        answer = ui::host().messageBox("Vill du ange högtalarens fysiska mått?", "Quarnel 2000", ui::MsgButtons::YesNo,
                                       ui::MsgIcon::Question);
        messageAnswered = true;
    });
    mainWindow().editParametersItem.userClick();  // returns when the dialog has closed
    EXPECT_TRUE(messageAnswered);
    EXPECT_EQ(answer, ui::MsgResult::No);
    EXPECT_FALSE(parameterDialog().loaded());
    EXPECT_EQ(driver().vas.text(), "210");
    EXPECT_TRUE(mainWindow().loaded()) << "the main window closes from the program's own loop";

    EXPECT_EQ(app_->run(), 0);
    EXPECT_FALSE(mainWindow().loaded());
    const std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_FALSE(lines[0].empty()) << "the settings were not written";
}

}  // namespace
}  // namespace q2k
