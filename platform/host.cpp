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
#include <QPixmapCache>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <QWindow>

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

// A window that a dialog can stand over: one on screen that is no menu or tip. A window being
// closed (hidden, its widgets about to go) is none.
bool canOwnDialog(const QWidget* w) {
    if (w == nullptr || !w->isWindow() || !w->isVisible()) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

// The window a dialog is asked from (the modal one on top, the active one, or else the first
// window on screen) and the control that has the focus in it.
struct AskingWindow {
    QPointer<QWidget> window;
    QPointer<QWidget> focus;

    static AskingWindow now() {
        AskingWindow a;
        for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
            if (canOwnDialog(w)) {
                a.window = w;
                break;
            }
        if (!a.window)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (canOwnDialog(w)) {
                    a.window = w;
                    break;
                }
        if (a.window) a.focus = a.window->focusWidget();
        return a;
    }

    // The dialog has closed: the window it was asked from is the active one again, with the focus
    // where it was (unless the window or the control has gone or been hidden meanwhile).
    void giveBack() const {
        if (!canOwnDialog(window)) return;
        if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::ActiveWindowFocusReason);
        window->activateWindow();
    }
};

// The toolkit keeps the scaled pictures of icons (and the pieces of the style's drawing) in one
// cache for the whole program, keyed by the picture they came from. A dialog makes its icons anew
// at every opening, so each opening would leave its own pictures there until the cache is full.
// While a dialog is open the cache keeps nothing; its limit comes back when the dialog closes.
class PictureCacheHold {
public:
    PictureCacheHold() : limit_(QPixmapCache::cacheLimit()) { QPixmapCache::setCacheLimit(0); }
    ~PictureCacheHold() { QPixmapCache::setCacheLimit(limit_); }
    PictureCacheHold(const PictureCacheHold&) = delete;
    PictureCacheHold& operator=(const PictureCacheHold&) = delete;

private:
    int limit_;
};

// Runs a dialog modally over the window it was asked from, and returns its result. The dialog is
// made without a parent widget: it belongs to no window, so no window that closes while it is open
// (a form unloaded by its timer, a dialog whose last act asked for this one) can take it along;
// the window system keeps it above the asking window (its transient parent), which it is also
// centred on. When it closes the asking window gets the activation and its focus back.
int runDialog(QDialog& dlg) {
    const AskingWindow asker = AskingWindow::now();
    if (asker.window) {
        dlg.winId();  // the native window, so that it can have a transient parent
        if (QWindow* own = dlg.windowHandle()) own->setTransientParent(asker.window->windowHandle());
    }
    int result = QDialog::Rejected;
    {
        const PictureCacheHold hold;
        result = dlg.exec();
    }
    asker.giveBack();
    return result;
}

class QtHost : public DialogHost {
public:
    MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override {
        QMessageBox box;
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
            return runDialog(box) == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        runDialog(box);
        return MsgResult::Ok;
    }

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        QInputDialog dlg;
        dlg.setWindowTitle(qs(title));
        dlg.setLabelText(qs(prompt));
        dlg.setTextValue(qs(defaultText));
        dlg.setInputMode(QInputDialog::TextInput);
        if (runDialog(dlg) != QDialog::Accepted) return "";
        return dlg.textValue().toStdString();
    }

    FileDialogResult fileDialog(const FileDialogRequest& r) override {
        QFileDialog dlg(nullptr, qs(r.title), qs(detail::dialogStartFolder(r.initDir)));
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        // A typed name that does not exist is a valid answer of the open dialog too.
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !(r.save && (r.flags & kOverwritePrompt)));
        const std::string filters = detail::toQtFilter(r.filter);
        if (!filters.empty()) dlg.setNameFilters(qs(filters).split(QStringLiteral(";;")));
        if (!r.defaultExt.empty()) dlg.setDefaultSuffix(qs(r.defaultExt));
        if (!r.fileName.empty()) dlg.selectFile(qs(r.fileName));
        if (runDialog(dlg) != QDialog::Accepted) return {};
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
        QPrintDialog dlg(device ? device : &local);
        return runDialog(dlg) == QDialog::Accepted;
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
