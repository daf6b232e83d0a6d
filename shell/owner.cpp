// The owner of the copy: company, name, street and postal address, printed on the construction
// drawing's title block and on the printouts. They are entered from the File menu ("Ägaruppgifter..."),
// one input box after the other, and kept beside the settings file in "quarnel2000-owner.ini":
// four lines (company, name, street, postal address), Windows-1252, CR LF.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "shell/shell.h"

namespace q2k {

namespace {

constexpr const char* kOwnerFileName = "quarnel2000-owner.ini";
// The company that stands for none: the printouts then show the name alone.
constexpr const char* kNoCompany = "Privat";

std::filesystem::path ownerFilePath() { return ui::windowsDirectory() / kOwnerFileName; }

// One field as a file line: a line break typed or pasted into a field would shift the lines
// after it, so it becomes a blank.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

struct OwnerPrompt {
    std::string OwnerDetails::*field;
    const char* swedish;
    const char* english;
};

const OwnerPrompt kPrompts[] = {
    {&OwnerDetails::userCompany, "Företag (Privat om inget):", "Company (Privat for none):"},
    {&OwnerDetails::userName, "Namn:", "Name:"},
    {&OwnerDetails::userStreet, "Gatuadress:", "Street address:"},
    {&OwnerDetails::userPostal, "Postadress:", "Postal address:"},
};

}  // namespace

void readOwnerDetails() {
    // Four lines of a few words each: no more of the file is read.
    const std::optional<std::vector<std::string>> lines = ui::readLines(ownerFilePath(), 4, 16 * 1024);
    if (!lines) return;  // no file yet: the defaults stay
    OwnerDetails& o = owner();
    std::string OwnerDetails::*fields[] = {&OwnerDetails::userCompany, &OwnerDetails::userName,
                                           &OwnerDetails::userStreet, &OwnerDetails::userPostal};
    for (std::size_t k = 0; k < 4 && k < lines->size(); ++k) o.*fields[k] = (*lines)[k];
    if (o.userCompany.empty()) o.userCompany = kNoCompany;
}

bool writeOwnerDetails() {
    const OwnerDetails& o = owner();
    return ui::writeLinesAtomic(ownerFilePath(), {oneLine(o.userCompany), oneLine(o.userName),
                                                  oneLine(o.userStreet), oneLine(o.userPostal)});
}

void editOwnerDetails() {
    const bool english = q2k::english();
    const std::string title = english ? "Owner details" : "Ägaruppgifter";
    OwnerDetails& o = owner();
    const OwnerDetails before = o;
    for (const OwnerPrompt& p : kPrompts) {
        // The box offers the field as it is; Cancel (an empty answer) keeps it.
        const std::string answer = ui::host().inputBox(english ? p.english : p.swedish, title, o.*p.field);
        if (!answer.empty()) o.*p.field = oneLine(answer);
    }
    const bool changed = o.userCompany != before.userCompany || o.userName != before.userName ||
                         o.userStreet != before.userStreet || o.userPostal != before.userPostal;
    if (changed) writeOwnerDetails();
}

void bindOwnerHandlers() {
    mainWindow().ownerDetailsItem.onClick = [] { editOwnerDetails(); };
}

}  // namespace q2k
