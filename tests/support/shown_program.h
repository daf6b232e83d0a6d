// The program on screen (the window system offscreen) as the user starts it: the splash's
// preparations, a settings file that keeps the defaults and starts without the tips window, the
// application object and the main window's load, in the box view; and the windows' widgets.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QThreadPool>
#include <QWidget>

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/qt_internal_accessible.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "shell/startup.h"
#include "tests/support/temp_folders.h"

namespace q2k::testing {

// A settings file that keeps the defaults and starts without the tips window.
inline std::vector<std::string> quietSettings() {
    std::vector<std::string> lines(77, "");
    lines[30] = " 0 ";
    lines[43] = " 0 ";
    return lines;
}

// The window of the form with this name that is on screen (nullptr when there is none).
inline QWidget* visibleTopWindow(const std::string& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromStdString(name) && w->isVisible()) return w;
    return nullptr;
}

// The widget of a control in its form's window (nullptr when the form has none on screen).
inline QWidget* widgetOf(ui::Control& c) {
    ui::Form* f = c.form();
    if (f == nullptr) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QString::fromStdString(f->name())) continue;
        for (QWidget* w : top->findChildren<QWidget*>(QString::fromStdString(c.name())))
            if (ui::qt::accessibleControl(w) == &c) return w;
    }
    return nullptr;
}

class ShownProgram : public ::testing::Test {
protected:
    // `folderPrefix` names the case's own folders.
    explicit ShownProgram(std::string folderPrefix) : prefix_(std::move(folderPrefix)) {}

    void SetUp() override {
        folders_.create(prefix_);
        prepareSplash();
        prepareMainWindowLoad();
        // The image thread pool of an earlier case is done before this one starts (there is
        // none once an application object has gone).
        if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
        ASSERT_TRUE(ui::writeLinesAtomic(folders_.config() / "quarnel2000.ini", quietSettings()));
        app_.emplace(argc_, argv_);
        mainWindow().load();
        ASSERT_TRUE(mainWindow().isVisible());
        // The window lives for the whole process: a case before this one may have left it in the
        // filter view.
        if (mainWindow().filterViewCheck.value() == 1) mainWindow().filterViewButton.userClick();
        ASSERT_EQ(mainWindow().filterViewCheck.value(), 0);
    }
    void TearDown() override {
        if (mainWindow().loaded()) {
            mainWindow().userClose();
            app_->run();
        }
        app_.reset();
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        folders_.remove();
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempFolders folders_;
    int argc_ = 1;
    char name_[16] = "quarnel2000";
    char* argv_[2] = {name_, nullptr};
    std::optional<ui::Application> app_;

private:
    std::string prefix_;
};

}  // namespace q2k::testing
