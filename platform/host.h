// Every dialog, message box, input box and beep goes through one host object. The window system
// has a host that shows real dialogs; tests install a ScriptedHost that answers from a script and
// keeps a log of what was asked.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace ui {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question, Exclamation, Information, Critical };
enum class MsgResult { Ok, Yes, No };

// Flags of the open and save dialogs: 4 hides the read-only box, 2 asks before overwriting.
constexpr int kHideReadOnly = 4;
constexpr int kOverwritePrompt = 2;

struct FileDialogRequest {
    bool save = false;
    std::string title;
    // Pairs of description and pattern separated by "|": "Lådfiler (*.box)|*.box".
    std::string filter;
    std::string defaultExt;  // without the dot
    std::string initDir;
    std::string fileName;    // proposed name
    int flags = 0;
};

// Empty fileName on cancel. fileTitle is the name without its folder.
// The open dialog also returns a typed name that does not exist.
struct FileDialogResult {
    std::string fileName;
    std::string fileTitle;
};

class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                                 MsgIcon icon) = 0;
    // Cancel gives "".
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual FileDialogResult fileDialog(const FileDialogRequest& request) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool printerSetup() = 0;
    virtual void beep() = 0;
};

// The host in use. Without an installed host a quiet one answers: OK / No, "", cancel, false.
DialogHost& host();
// Installs a host (nullptr puts the default back). The caller keeps ownership.
void setHost(DialogHost* h);

// A host for tests: answers come from queues, every question is logged as one line.
class ScriptedHost : public DialogHost {
public:
    std::deque<MsgResult> messageAnswers;       // default Ok (or No for Yes/No)
    std::deque<std::string> inputAnswers;       // default ""
    std::deque<FileDialogResult> fileAnswers;   // default cancel
    std::deque<bool> printerSetupAnswers;       // default false
    std::vector<std::string> log;               // "msg:<title>:<text>", "input:<title>:<prompt>", "file:open|save:<title>", "printer", "beep"
    std::vector<FileDialogRequest> fileRequests;
    int beeps = 0;

    MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    FileDialogResult fileDialog(const FileDialogRequest& request) override;
    bool printerSetup() override;
    void beep() override;
};

// Installs a host for the lifetime of a scope.
class HostScope {
public:
    explicit HostScope(DialogHost& h) { setHost(&h); }
    ~HostScope() { setHost(nullptr); }
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;
};

}  // namespace ui
