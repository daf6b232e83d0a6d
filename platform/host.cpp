// The dialog hosts: the quiet one used without a window system, the scripted one for tests and
// the one that shows real dialogs.
#include "platform/host.h"

#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "platform/qt_internal_canvas.h"
#include "platform/qt_peers_internal.h"

namespace ui {

namespace {

// Answers every question as a user who cancels: OK, No, nothing typed, no file, no printer.
class QuietHost : public DialogHost {
public:
    MsgResult messageBox(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
        return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
    FileDialogResult fileDialog(const FileDialogRequest&) override { return {}; }
    bool printerSetup() override { return false; }
    void beep() override {}
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The window a dialog belongs to: the active one, or else the topmost visible window.
QWidget* dialogParent() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow()) return w;
    return nullptr;
}

class QtHost : public DialogHost {
public:
    MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override {
        QMessageBox box(dialogParent());
        box.setWindowTitle(qs(title));
        box.setText(qs(text));
        switch (icon) {
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        }
        if (buttons == MsgButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgResult::Ok;
    }

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        QInputDialog dlg(dialogParent());
        dlg.setWindowTitle(qs(title));
        dlg.setLabelText(qs(prompt));
        dlg.setTextValue(qs(defaultText));
        dlg.setInputMode(QInputDialog::TextInput);
        if (dlg.exec() != QDialog::Accepted) return "";
        return dlg.textValue().toStdString();
    }

    FileDialogResult fileDialog(const FileDialogRequest& r) override {
        QFileDialog dlg(dialogParent(), qs(r.title), qs(detail::dialogStartFolder(r.initDir)));
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        // A typed name that does not exist is a valid answer of the open dialog too.
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !(r.save && (r.flags & kOverwritePrompt)));
        const std::string filters = detail::toQtFilter(r.filter);
        if (!filters.empty()) dlg.setNameFilters(qs(filters).split(QStringLiteral(";;")));
        if (!r.defaultExt.empty()) dlg.setDefaultSuffix(qs(r.defaultExt));
        if (!r.fileName.empty()) dlg.selectFile(qs(r.fileName));
        if (dlg.exec() != QDialog::Accepted) return {};
        const QStringList files = dlg.selectedFiles();
        if (files.isEmpty() || files.first().isEmpty()) return {};
        FileDialogResult res;
        res.fileName = files.first().toStdString();
        res.fileTitle = QFileInfo(files.first()).fileName().toStdString();
        return res;
    }

    bool printerSetup() override {
        // The settings chosen go to the printer the next print job uses.
        QPrinter* device = qt::printerDevice();
        QPrinter local;  // the default printer, when the job's printer is not at hand
        QPrintDialog dlg(device ? device : &local, dialogParent());
        return dlg.exec() == QDialog::Accepted;
    }

    void beep() override { QApplication::beep(); }
};

QuietHost g_quiet;
DialogHost* g_default = &g_quiet;
DialogHost* g_installed = nullptr;

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace

DialogHost& host() { return g_installed ? *g_installed : *g_default; }

void setHost(DialogHost* h) { g_installed = h; }

namespace detail {

DialogHost& qtDialogHost() {
    static QtHost qtHost;
    return qtHost;
}

void setDefaultHost(DialogHost* h) { g_default = h ? h : &g_quiet; }

std::string dialogStartFolder(const std::string& initDir) {
    namespace fs = std::filesystem;
    if (initDir.empty()) return {};
    std::error_code ec;
    for (fs::path p = fs::path(initDir).lexically_normal(); !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p, ec)) return p.string();
        if (p == p.parent_path()) break;
    }
    return {};
}

std::string toQtFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string desc = trim(parts[i]);
        std::string patterns = trim(parts[i + 1]);
        for (char& c : patterns)
            if (c == ';') c = ' ';
        if (patterns.empty()) continue;
        std::string entry;
        // A description that already shows its patterns in brackets is kept as it is.
        if (!desc.empty() && desc.back() == ')' && desc.find('(') != std::string::npos)
            entry = desc.substr(0, desc.rfind('(')) + "(" + patterns + ")";
        else
            entry = (desc.empty() ? std::string() : desc + " ") + "(" + patterns + ")";
        if (!out.empty()) out += ";;";
        out += entry;
    }
    return out;
}

}  // namespace detail

// ---------------------------------------------------------------- ScriptedHost

MsgResult ScriptedHost::messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                                   MsgIcon) {
    log.push_back("msg:" + title + ":" + text);
    if (!messageAnswers.empty()) {
        const MsgResult r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

std::string ScriptedHost::inputBox(const std::string& prompt, const std::string& title, const std::string&) {
    log.push_back("input:" + title + ":" + prompt);
    if (!inputAnswers.empty()) {
        std::string r = inputAnswers.front();
        inputAnswers.pop_front();
        return r;
    }
    return "";
}

FileDialogResult ScriptedHost::fileDialog(const FileDialogRequest& request) {
    log.push_back(std::string("file:") + (request.save ? "save" : "open") + ":" + request.title);
    fileRequests.push_back(request);
    if (!fileAnswers.empty()) {
        FileDialogResult r = fileAnswers.front();
        fileAnswers.pop_front();
        return r;
    }
    return {};
}

bool ScriptedHost::printerSetup() {
    log.push_back("printer");
    if (!printerSetupAnswers.empty()) {
        const bool r = printerSetupAnswers.front();
        printerSetupAnswers.pop_front();
        return r;
    }
    return false;
}

void ScriptedHost::beep() {
    log.push_back("beep");
    ++beeps;
}

}  // namespace ui
