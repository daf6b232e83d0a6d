// A first-run main window, loaded headless in fresh folders, with the printer drawing into its
// recording pages; the owner details and today's date fixed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "model/state.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "shell/startup.h"
#include "tests/support/gui_app.h"
#include "tests/support/temp_folders.h"

namespace q2k::testing {

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication("printing_tests");
        folders_.create("q2k-printing-");
        ui::setFixedToday({2024, 5, 17});
        prepareSplash();
        prepareMainWindowLoad();
        owner().userCompany = "Privat";
        owner().userName = "Anna Berg";
        owner().userStreet = "Storgatan 1";
        owner().userPostal = "123 45 Lund";
        mainWindow().load();
        printer().useRecorder(true);
    }
    void TearDown() override {
        printer().useRecorder(false);
        ui::clearFixedClock();
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        folders_.remove();
    }

    static ui::Printer& printer() { return ui::Printer::instance(); }
    // New, empty recorded pages and the owner details of the next case of a table.
    static void nextCase(const std::string& company, const std::string& user) {
        printer().useRecorder(false);
        printer().useRecorder(true);
        owner().userCompany = company;
        owner().userName = user;
    }
    // The text without its blanks: a text broken over lines at its blanks gives the same.
    static std::string withoutBlanks(std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    }
    static const ui::RecordingCanvas& page(int k) { return *printer().recordedPage(k); }

    // The texts drawn on a recorded page, in order.
    static std::vector<std::string> texts(const ui::RecordingCanvas& p) {
        std::vector<std::string> out;
        for (const auto& op : p.ops)
            if (op.kind == "text") out.push_back(op.text);
        return out;
    }
    // The first text op with exactly this text, or null.
    static const ui::RecordingCanvas::Op* findText(const ui::RecordingCanvas& p, const std::string& text) {
        for (const auto& op : p.ops)
            if (op.kind == "text" && op.text == text) return &op;
        return nullptr;
    }

    std::filesystem::path programFolder() const { return folders_.data(); }
    TempFolders folders_;
};

}  // namespace q2k::testing
